#!/bin/bash

# SPDX-FileCopyrightText: 2026 The Card Shuffle developers
#
# SPDX-License-Identifier: MIT

# The bash completion offers the options that fit where the cursor is: usage:
# completion-test.sh COMPLETION_FILE. bash-completion's own helpers are stood in for by the
# least that the file needs of them, so the test runs without the package.
set -u
source "$1"

_init_completion()
{
    words=("${COMP_WORDS[@]}")
    cword=$COMP_CWORD
    cur=${COMP_WORDS[COMP_CWORD]}
    prev=${COMP_WORDS[COMP_CWORD - 1]}
}
_filedir() { COMPREPLY=(FILES); }

failures=0
expect()
{
    local wanted=$1
    shift
    COMP_WORDS=("$@")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _card_shuffling_experiment
    local got="${COMPREPLY[*]}"
    if [[ $got != "$wanted" ]]; then
        echo "FAIL: '$*' offers '$got', not '$wanted'"
        failures=$((failures + 1))
    fi
}

expect "--batch" card-shuffling-experiment --ba
expect "--help --version --batch --seed --generator-state" card-shuffling-experiment ""
expect "--deck-size" card-shuffling-experiment --batch --deck
expect "--no-reset" card-shuffling-experiment --batch --no
expect "" card-shuffling-experiment --no
expect "csv json text" card-shuffling-experiment --batch --format ""
expect "json" card-shuffling-experiment --batch --format j
expect "5 50 51 52" card-shuffling-experiment --batch --deck-size 5
expect "FILES" card-shuffling-experiment --batch --output ""
expect "" card-shuffling-experiment --batch --seed ""
expect "--permutations" card-shuffling-experiment --batch --per
expect "FILES" card-shuffling-experiment --batch --permutations ""
expect "--format" card-shuffling-experiment --batch --permutations - --fo
expect "" card-shuffling-experiment --batch --permutations - --deck
complete -p card-shuffling-experiment | grep -q _card_shuffling_experiment ||
    { echo "FAIL: no completion registered"; failures=$((failures + 1)); }
[ "$failures" -eq 0 ] && echo "completion: as expected"
exit $((failures > 0))
