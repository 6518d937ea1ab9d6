#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Card Shuffle developers
#
# SPDX-License-Identifier: MIT

# Installs the build into a fresh staging folder (DESTDIR) and checks what landed there.
# It installs under /usr, as a package does, where the whole tree can be validated.
# usage: install-and-check.sh CMAKE BUILD_DIR CHECKER PAGE_FROM_PROGRAM
set -eu
cmake=$1 build=$2 checker=$3 page=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if ! DESTDIR=$work/root "$cmake" --install "$build" --prefix /usr >"$work/install.log" 2>&1; then
    cat "$work/install.log"
    exit 1
fi
# Not exec: the trap removes the staging folder afterwards.
status=0
sh "$checker" "$work/root/usr" "$page" || status=$?
exit "$status"
