#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Card Shuffle developers
#
# SPDX-License-Identifier: MIT

# Runs a command as a desktop with a screen reader would run the program: on a private X
# server, with a private session bus that offers the accessibility bus, and with Qt's
# accessibility bridge switched on. Exit status 77 tells CTest a tool is missing.
for tool in xvfb-run xauth dbus-run-session dbus-send; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "$tool not found (Debian: xvfb, xauth, dbus-daemon, dbus-bin); skipping"
        exit 77
    fi
done
if ! command -v "$1" >/dev/null 2>&1; then
    echo "$1 not found; skipping"
    exit 77
fi
if [ ! -f /usr/share/dbus-1/services/org.a11y.Bus.service ]; then
    echo "the accessibility bus is not installed (Debian: at-spi2-core); skipping"
    exit 77
fi
exec xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- sh -c '
    # Qt asks for the accessibility bus once, at start-up: start it first.
    if ! dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
            org.a11y.Bus.GetAddress >/dev/null; then
        echo "the accessibility bus did not start"
        exit 1
    fi
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb exec "$@"
' sh "$@"
