#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Card Shuffle developers
#
# SPDX-License-Identifier: MIT

# Pastes through a real X server with real input: with nobody owning the clipboard or the
# selection (as in a fresh desktop session) every way of pasting into the explanatory text
# and the numeric fields must leave the program running; text put there by another
# program must still arrive. Exit status 77: skipped.
program=$1
for tool in xvfb-run xdotool xclip; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "$tool not found; skipping"
        exit 77
    fi
done
exec xvfb-run -a -s "-screen 0 1280x1024x24" sh -c '
    program=$0
    log=$(mktemp)
    env -u QT_QPA_PLATFORM DBUS_SESSION_BUS_ADDRESS= "$program" 2>"$log" &
    pid=$!
    trap "kill $pid 2>/dev/null; rm -f $log" EXIT
    window=$(timeout 20 xdotool search --sync --name "^Card shuffling experiment\$" | head -n 1)
    [ -n "$window" ] || { echo "the window did not appear"; exit 1; }
    eval "$(xdotool getwindowgeometry --shell "$window")"

    alive() {
        sleep 0.3
        if ! kill -0 "$pid" 2>/dev/null; then
            wait "$pid"
            echo "the program ended with status $? after: $1"
            cat "$log"
            exit 1
        fi
    }
    at() { xdotool mousemove $((X + $1)) $((Y + $2)) sleep 0.1; }
    # Copies the whole text of the control under the pointer and prints it.
    copied() {
        at "$1" "$2"
        xdotool click 1 key ctrl+a key ctrl+c
        sleep 0.3
        timeout 5 xclip -o -selection clipboard
    }

    memo="60 100" deck="125 339" shuffles="135 371"
    for place in memo deck shuffles; do
        eval "set -- \$$place"
        at "$1" "$2"; xdotool click 2; alive "middle click in $place"
        at "$1" "$2"; xdotool click 1 key ctrl+v; alive "Ctrl+V in $place"
        at "$1" "$2"; xdotool click 1 key shift+Insert; alive "Shift+Insert in $place"
        at "$1" "$2"; xdotool click 3; sleep 0.3; xdotool key p; alive "menu Paste in $place"
        xdotool key Escape
    done

    failed=0
    expect() {
        case "$2" in
            *"$3"*) echo "ok: $1" ;;
            *) echo "FAILED: $1: got \"$2\""; failed=1 ;;
        esac
    }
    # The selection, pasted with the middle button at the end of the explanatory text.
    printf "from the selection" | xclip -selection primary
    at 60 100; xdotool click 1 key ctrl+End
    at 150 260; xdotool click 2; alive "middle click with a selection"
    expect "middle click pastes the selection" "$(copied 60 100)" "from the selection"
    # The clipboard, pasted with the keyboard.
    printf " and the clipboard" | xclip -selection clipboard
    at 60 100; xdotool click 1 key ctrl+End key ctrl+v; alive "Ctrl+V with text"
    expect "the explanatory text keeps its lines" "$(copied 60 100)" "Comparison of existing shuffle method"
    expect "Ctrl+V pastes the clipboard" "$(copied 60 100)" "from the selection and the clipboard"
    printf "17" | xclip -selection clipboard
    at 125 339; xdotool click 1 key ctrl+a key shift+Insert; alive "Shift+Insert with text"
    expect "Shift+Insert into the deck size" "$(copied 125 339)" "17"
    exit $failed
' "$program"
