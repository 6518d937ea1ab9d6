#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Card Shuffle developers
#
# SPDX-License-Identifier: MIT

# Runs a test binary on a private X server. Exit status 77 tells CTest it was skipped.
if ! command -v xvfb-run >/dev/null 2>&1; then
    echo "xvfb-run not found (install xvfb and xauth); skipping the X11 run of $1"
    exit 77
fi
exec xvfb-run -a -s "-screen 0 1280x1024x24" env QT_QPA_PLATFORM=xcb "$@"
