#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Card Shuffle developers
#
# SPDX-License-Identifier: MIT

# Started by a launcher that closed its standard descriptors (2>&-, or <&- >&- 2>&-), the
# program must still show its window, answer after Qt has warned of something, and end
# with exit status 0 when its window is closed. A closed stderr must not become the X
# connection's number, where Qt's warnings would be written into the X protocol. With no
# launcher for addresses, a click on the credit line opens the program's own window on the
# page, which closes with the program.
# Exit status 77: skipped.
#
# usage: start-with-closed-descriptors.sh PROGRAM CLOSE_WINDOW_BY_TITLE
title="Card shuffling experiment"
# The page window's own title: WM_NAME, where xdotool looks (_NET_WM_NAME adds the
# program's name).
page_title="About the experiment"

if [ "$1" != --under-x ]; then
    for tool in xvfb-run xdotool; do
        if ! command -v "$tool" >/dev/null 2>&1; then
            echo "$tool not found (Debian: xvfb, xauth, xdotool); skipping"
            exit 77
        fi
    done
    exec xvfb-run -a -s "-screen 0 1280x1024x24" sh "$0" --under-x "$@"
fi
program=$2 closer=$3
. "$(dirname "$0")/close-and-wait.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime" "$work/empty-path"
failed=0

# Starts the program in the background, its pid in $pid. $1: which descriptors are
# closed (stderr, all) or "file" for stderr into $work/stderr.txt; $2: "runtime" to give
# it XDG_RUNTIME_DIR, "none" to leave it out, which makes Qt warn at start. No launcher
# for addresses is on its PATH and no desktop is named, so that the credit line makes Qt
# warn that it found none.
start() {
    set -- "$1" "$2" env -u QT_QPA_PLATFORM -u XDG_RUNTIME_DIR -u BROWSER -u DEFAULT_BROWSER \
        -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION -u KDE_FULL_SESSION \
        -u GNOME_DESKTOP_SESSION_ID -u DBUS_SESSION_BUS_ADDRESS PATH="$work/empty-path"
    [ "$2" = runtime ] && set -- "$@" XDG_RUNTIME_DIR="$work/runtime"
    closed=$1
    shift 2
    case $closed in
        # The loops below read their tables on stdin; the program does not get them.
        stderr) "$@" "$program" </dev/null 2>&- & ;;
        all) "$@" "$program" <&- >&- 2>&- & ;;
        file) "$@" "$program" </dev/null 2>"$work/stderr.txt" & ;;
    esac
    pid=$!
}

# Clicks the credit line, which spans the window's bottom edge.
click_credit_line() {
    window=""
    tries=0
    while [ -z "$window" ] && [ "$tries" -lt 100 ]; do
        window=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -n 1)
        [ -n "$window" ] || sleep 0.1
        tries=$((tries + 1))
    done
    [ -n "$window" ] || return 1
    eval "$(xdotool getwindowgeometry --shell "$window")"
    sleep 0.3
    xdotool mousemove --window "$window" $((WIDTH / 2)) $((HEIGHT - 8)) click 1
}

# The page window the click opens, where nothing opens the address: there within five
# seconds, and only one.
page_window_shown() {
    tries=0
    while [ "$tries" -lt 50 ]; do
        count=$(xdotool search --onlyvisible --name "^$page_title\$" 2>/dev/null | wc -l)
        [ "$count" -eq 1 ] && return 0
        sleep 0.1
        tries=$((tries + 1))
    done
    echo "  FAILED: $count windows titled \"$page_title\" after the click"
    return 1
}

# closed descriptors | XDG_RUNTIME_DIR | credit line clicked | description
while read -r closed runtime click description; do
    echo "$description"
    start "$closed" "$runtime"
    if [ "$click" = click ] && ! click_credit_line; then
        echo "  FAILED: the window did not appear"
        failed=1
        kill "$pid" 2>/dev/null
        wait "$pid"
        continue
    fi
    [ "$click" = click ] && ! page_window_shown && failed=1
    if ! close_and_wait "$closer" "$title" "$pid"; then
        echo "  FAILED"
        failed=1
    fi
done <<EOF
stderr none    no    stderr closed, Qt warns at start (no XDG_RUNTIME_DIR)
all    none    no    stdin, stdout and stderr closed, Qt warns at start
stderr runtime click stderr closed, Qt warns after start (the credit line finds no launcher)
all    runtime click stdin, stdout and stderr closed, Qt warns after start
EOF

# The same warnings where they can be seen, so that the cases above are known to have
# made Qt warn.
while read -r runtime click wanted; do
    echo "stderr open: Qt says \"$wanted\""
    start file "$runtime"
    [ "$click" = click ] && click_credit_line && ! page_window_shown && failed=1
    close_and_wait "$closer" "$title" "$pid" || failed=1
    if ! grep -q "$wanted" "$work/stderr.txt"; then
        echo "  FAILED: stderr holds instead:"
        sed 's/^/    /' "$work/stderr.txt"
        failed=1
    fi
done <<EOF
none    no    XDG_RUNTIME_DIR not set
runtime click Unable to detect a launcher
EOF
exit $failed
