#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Card Shuffle developers
#
# SPDX-License-Identifier: MIT

# The program started with no display, with one it cannot reach, or with a platform plugin
# that is not installed, must fail with one clear line on stderr and a plain non-zero exit
# status, not an abort.
program=$1
failed=0

expect_one_line() {
    description=$1 wanted=$2
    shift 2
    errors=$("$@" 2>&1 >/dev/null)
    status=$?
    echo "$description: exit status $status, stderr: $errors"
    if [ "$status" -eq 0 ] || [ "$status" -gt 125 ]; then
        echo "  expected a plain non-zero exit status"; failed=1
    fi
    if [ "$(printf '%s\n' "$errors" | wc -l)" -ne 1 ]; then
        echo "  expected exactly one line"; failed=1
    fi
    case "$errors" in
        *"$wanted"*) ;;
        *) echo "  expected the words: $wanted"; failed=1 ;;
    esac
}

expect_one_line "no display" "no display found" \
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program"
# A display number no X server answers on.
expect_one_line "unreachable display" "cannot open the display :87" \
    env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:87 "$program"
# A platform asked for by name that Qt does not have: the display does not come into it.
expect_one_line "platform plugin not installed" \
    'the Qt platform plugin "nosuchplugin" is not installed; installed plugins: ' \
    env QT_QPA_PLATFORM=nosuchplugin DISPLAY=:0 "$program"
expect_one_line "installed plugins named" "offscreen" \
    env QT_QPA_PLATFORM=nosuchplugin DISPLAY=:0 "$program"
exit $failed
