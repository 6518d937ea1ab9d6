#!/bin/sh
# The program started with no display at all must fail with one clear line on stderr.
program=$1
errors=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" 2>&1 >/dev/null)
status=$?
echo "exit status $status, stderr: $errors"
[ "$status" -ne 0 ] || { echo "expected a non-zero exit status"; exit 1; }
[ "$(printf '%s\n' "$errors" | wc -l)" -eq 1 ] || { echo "expected exactly one line"; exit 1; }
case "$errors" in
    *"no display found"*) exit 0 ;;
    *) echo "expected the message about the missing display"; exit 1 ;;
esac
