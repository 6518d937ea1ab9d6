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
here=$(dirname "$0")
exec xvfb-run -a -s "-screen 0 1280x1024x24" sh -c '
    . "$2/close-and-wait.sh"
    env -u QT_QPA_PLATFORM "$0" &
    close_and_wait "$1" "Card shuffling experiment" $!
' "$program" "$closer" "$here"
