#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Card Shuffle developers
#
# SPDX-License-Identifier: MIT

# Runs a command on a private Wayland compositor (weston) with a private session bus that
# offers the accessibility bus, as a screen reader's user on a Wayland desktop would run
# the program: weston's headless backend, with XWayland when it is installed. The backend
# has no input of its own, so no seat and no clipboard; WESTON_SEAT_MODULE, the path of
# weston-seat-on-signals.c built as a module, gives it a seat with a keyboard and signals
# that act as the user. usage: [WESTON_SEAT_MODULE=PATH] with-weston.sh COMMAND...
# The command finds WAYLAND_DISPLAY, WESTON_PID (to end the compositor), WESTON_LOG (what
# weston and the module say), with the module SEAT_OFFER_FILE (the text it offers) and, with
# XWayland, WESTON_X_DISPLAY in its environment.
# Exit status 77 tells CTest a tool is missing.
need() {
    command -v "$1" >/dev/null 2>&1 || { echo "$1 not found (Debian: $2); skipping"; exit 77; }
}
need weston weston
need dbus-run-session dbus-daemon
need dbus-send dbus-bin
if ! ls /usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so >/dev/null 2>&1; then
    echo "Qt's Wayland plugin is not installed (Debian: qt6-wayland); skipping"
    exit 77
fi
if [ ! -f /usr/share/dbus-1/services/org.a11y.Bus.service ]; then
    echo "the accessibility bus is not installed (Debian: at-spi2-core); skipping"
    exit 77
fi

# Made before the session bus, so that the accessibility bus it starts keeps its socket there
# too: elsewhere it goes to ~/.cache/at-spi, where another test's bus may take its place.
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
session='
    trap "kill \$weston 2>/dev/null; rm -rf \"\$XDG_RUNTIME_DIR\"" EXIT
    options="--backend=headless-backend.so"
    if command -v Xwayland >/dev/null 2>&1; then options="$options --xwayland"; fi
    if [ -n "${WESTON_SEAT_MODULE:-}" ]; then
        options="$options --modules=$WESTON_SEAT_MODULE"
        # What the module offers on the clipboard, written by the command before each offer.
        SEAT_OFFER_FILE=$XDG_RUNTIME_DIR/offer
        export SEAT_OFFER_FILE
    fi
    log=$XDG_RUNTIME_DIR/weston.log
    weston $options --socket=wayland-test --width=1280 --height=1024 --idle-time=0 \
        >"$log" 2>&1 &
    weston=$!
    tries=0
    until [ -S "$XDG_RUNTIME_DIR/wayland-test" ]; do
        tries=$((tries + 1))
        if [ $tries -gt 100 ] || ! kill -0 $weston 2>/dev/null; then
            echo "weston did not start:"; cat "$log"; exit 1
        fi
        sleep 0.1
    done
    export WAYLAND_DISPLAY=wayland-test WESTON_PID=$weston WESTON_LOG=$log
    # The module says so once the seat is there, before weston takes in any client.
    if [ -n "${WESTON_SEAT_MODULE:-}" ]; then
        tries=0
        until grep -q "seat: a keyboard is ready" "$log"; do
            tries=$((tries + 1))
            if [ $tries -gt 50 ] || ! kill -0 $weston 2>/dev/null; then
                echo "weston did not load $WESTON_SEAT_MODULE:"; cat "$log"; exit 1
            fi
            sleep 0.1
        done
    fi
    # XWayland says its display once weston has started it.
    case $options in *--xwayland*)
        tries=0
        until grep -q "xserver listening on display" "$log" || [ $tries -gt 50 ]; do
            tries=$((tries + 1)); sleep 0.1
        done
        WESTON_X_DISPLAY=$(sed -n "s/.*xserver listening on display \(:[0-9]*\).*/\1/p" "$log")
        export WESTON_X_DISPLAY ;;
    esac
    # Qt asks for the accessibility bus once, at start-up: start it first.
    if ! dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
            org.a11y.Bus.GetAddress >/dev/null; then
        echo "the accessibility bus did not start"
        exit 1
    fi
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$@"
'
exec dbus-run-session -- sh -c "$session" sh "$@"
