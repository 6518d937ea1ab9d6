#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Card Shuffle developers
#
# SPDX-License-Identifier: MIT

# A scale factor in the environment that gives no usable window (0 or nan made Qt create a
# window of 1 x 1 pixels that never reached the screen, and the program idled for ever)
# must be refused at start with one clear line on stderr and exit status 1; an empty one
# and the ones Qt reads well must start the program as before. The offscreen platform
# needs no display: the refusal comes before Qt starts.
program=$1
failed=0

# variable|value|words the one line must hold
while IFS='|' read -r variable value wanted; do
    errors=$(env -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS QT_QPA_PLATFORM=offscreen \
        "$variable=$value" timeout -s KILL 10 "$program" 2>&1 >/dev/null </dev/null)
    status=$?
    # The first lines only: an old build's painter warnings go on for pages.
    echo "$variable=\"$value\": exit status $status, stderr: $(printf '%s\n' "$errors" | head -n 3)"
    if [ "$status" -ne 1 ]; then
        echo "  FAILED: expected exit status 1"; failed=1
    fi
    if [ "$(printf '%s\n' "$errors" | wc -l)" -ne 1 ]; then
        echo "  FAILED: expected exactly one line"; failed=1
    fi
    case "$errors" in
        "card-shuffling-experiment: "*"$wanted"*) ;;
        *) echo "  FAILED: expected the words: $wanted"; failed=1 ;;
    esac
done <<EOF
QT_SCALE_FACTOR|0|QT_SCALE_FACTOR is "0", but a scale factor is a number from 0.1 to 10
QT_SCALE_FACTOR|-1|QT_SCALE_FACTOR is "-1"
QT_SCALE_FACTOR|nan|QT_SCALE_FACTOR is "nan"
QT_SCALE_FACTOR|inf|QT_SCALE_FACTOR is "inf"
QT_SCALE_FACTOR|1e-300|QT_SCALE_FACTOR is "1e-300"
QT_SCALE_FACTOR|1000|QT_SCALE_FACTOR is "1000"
QT_SCALE_FACTOR|abc|QT_SCALE_FACTOR is "abc"
QT_SCREEN_SCALE_FACTORS|inf|QT_SCREEN_SCALE_FACTORS holds "inf", but a scale factor is
QT_SCREEN_SCALE_FACTORS|1e-5|QT_SCREEN_SCALE_FACTORS holds "1e-5"
QT_SCREEN_SCALE_FACTORS|screen=2;other=0|QT_SCREEN_SCALE_FACTORS holds "other=0"
EOF

# variable|value: the program must still be running after three seconds, and have said
# nothing of scale factors.
while IFS='|' read -r variable value; do
    errors=$(env -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS QT_QPA_PLATFORM=offscreen \
        "$variable=$value" timeout 3 "$program" 2>&1 >/dev/null </dev/null)
    status=$?
    echo "$variable=\"$value\": exit status $status (124: still running after 3 s)"
    if [ "$status" -ne 124 ]; then
        echo "  FAILED: expected the program to run; stderr: $errors"; failed=1
    fi
    case "$errors" in
        *"scale factor"*) echo "  FAILED: it spoke of the scale factor: $errors"; failed=1 ;;
    esac
done <<EOF
QT_SCALE_FACTOR|
QT_SCALE_FACTOR|1.75
QT_SCALE_FACTOR| +2
QT_SCREEN_SCALE_FACTORS|
QT_SCREEN_SCALE_FACTORS|screen=2;
EOF
exit $failed
