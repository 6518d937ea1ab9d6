#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Card Shuffle developers
#
# SPDX-License-Identifier: MIT

# Starts the program on a private X server, closes its window as a window manager would,
# and expects the program to end by itself with exit status 0. Exit 77: skipped.
program=$1
closer=$2
if ! command -v xvfb-run >/dev/null 2>&1; then
    echo "xvfb-run not found (install xvfb and xauth); skipping"
    exit 77
fi
exec xvfb-run -a -s "-screen 0 1280x1024x24" sh -c '
    env -u QT_QPA_PLATFORM "$0" &
    pid=$!
    if ! "$1" "Card shuffling experiment"; then
        kill "$pid"
        exit 1
    fi
    # The program must end on its own; give up after ten seconds.
    tries=0
    while kill -0 "$pid" 2>/dev/null && [ "$tries" -lt 100 ]; do
        sleep 0.1
        tries=$((tries + 1))
    done
    if kill -0 "$pid" 2>/dev/null; then
        echo "the program was still running ten seconds after the close request"
        kill "$pid"
        exit 1
    fi
    wait "$pid"
    status=$?
    echo "the program ended with exit status $status"
    [ "$status" -eq 0 ]
' "$program" "$closer"
