# shellcheck shell=sh
# SPDX-FileCopyrightText: 2026 The Card Shuffle developers
#
# SPDX-License-Identifier: MIT

# Sourced by the X tests: close_and_wait CLOSER TITLE PID closes the window titled TITLE as a
# window manager would (CLOSER is close_window_by_title) and succeeds when the program PID
# then ends by itself, within ten seconds, with exit status 0. It says how it ended.
close_and_wait() {
    if ! "$1" "$2"; then
        kill "$3" 2>/dev/null
        wait "$3"
        return 1
    fi
    tries=0
    while kill -0 "$3" 2>/dev/null && [ "$tries" -lt 100 ]; do
        sleep 0.1
        tries=$((tries + 1))
    done
    if kill -0 "$3" 2>/dev/null; then
        echo "the program was still running ten seconds after the close request"
        kill "$3"
        wait "$3"
        return 1
    fi
    wait "$3"
    status=$?
    echo "the program ended with exit status $status"
    [ "$status" -eq 0 ]
}
