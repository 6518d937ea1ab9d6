#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Card Shuffle developers
#
# SPDX-License-Identifier: MIT

"""Pastes from a busy program: the window goes on answering, and the text still arrives.

usage: busy_owner.py PROGRAM MONKEY_WINDOW_HELPER

Another program takes the clipboard or the selection and then answers nothing for a while
(an xclip that is stopped, then let go on). Every way of pasting into every control that
takes a paste is tried while it is stopped; the window's event loop must answer each ping
within 2 s all the same, and once the owner goes on, its text must be in the control.
The controls are found where the running window shows them on the accessibility bus
(controls.py). Exit status 77: a tool or the accessibility bus is missing.
"""

import sys

sys.dont_write_bytecode = True  # nothing is written into the source folder

import os
import signal
import subprocess
import time

import controls
import xsession
from program_on_x import Failure, ProgramOnX, why_not_here

BUSY_FOR = 3.0  # longer than the 2 s a ping may wait

# How to make each control's text known, once it has the focus.
CLEAR = {
    "deck size": ["key", "ctrl+a", "9"],
    "shuffles": ["key", "ctrl+a", "9"],
    "explanatory text": ["key", "ctrl+End"],
}


def click_points(places):
    """Where each control takes a click: in a field's editor, left of its arrows, and in
    the explanatory text's first lines."""
    def editor(rect):
        x, y, w, h = rect
        return x + min(13, w // 3), y + h // 2

    x, y, w, h = places.memo
    return {"deck size": editor(places.deck), "shuffles": editor(places.shuffles),
            "explanatory text": (x + w // 4, y + h // 3)}
# (name, selection, xdotool words once the control has the focus)
WAYS = (
    ("Ctrl+V", "clipboard", ["key", "ctrl+v"]),
    ("Shift+Insert", "clipboard", ["key", "shift+Insert"]),
    ("middle click", "primary", ["mousedown", "2", "mouseup", "2"]),
    ("menu Paste", "clipboard", ["mousedown", "3", "mouseup", "3", "sleep", "0.3", "key", "p"]),
    ("Menu key, Paste", "clipboard", ["key", "Menu", "sleep", "0.3", "key", "p"]),
)


def main(argv):
    if len(argv) != 3:
        print(__doc__)
        return 2
    reason = why_not_here()
    if reason:
        print(reason)
        return 77
    program, helper = os.path.abspath(argv[1]), os.path.abspath(argv[2])
    failures = []
    with ProgramOnX(program, helper, "busy-owner") as session:
        spots = click_points(session.places)
        x_env = session.env()

        def holds(selection, text):
            # Read back from whoever owns the selection: once it is xclip, xclip holds it.
            deadline = time.monotonic() + 10
            while time.monotonic() < deadline:
                done = subprocess.run(["xclip", "-selection", selection, "-o"], env=x_env,
                                      capture_output=True, timeout=10)
                if done.stdout.decode(errors="replace") == text:
                    return True
                time.sleep(0.02)
            return False

        try:
            for number, (control, (way, selection, words)) in enumerate(
                    (c, w) for c in CLEAR for w in WAYS):
                case = "%s into the %s" % (way, control)
                marker = "6%d" % number
                spot = spots[control]
                session.xdo(*session.at(spot), "mousedown", "1", "mouseup", "1",
                            *CLEAR[control])
                owner = xsession.spawn(["xclip", "-selection", selection, "-i", "-quiet"],
                                       env=x_env, stdin=subprocess.PIPE,
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                owner.stdin.write(marker.encode())
                owner.stdin.close()
                if not holds(selection, marker):
                    failures.append("%s: xclip did not take the %s selection" % (case, selection))
                    break
                owner.send_signal(signal.SIGSTOP)
                stalls_before = len(session.watcher.stalls)
                session.xdo(*session.at(spot), *words)
                time.sleep(BUSY_FOR)
                owner.send_signal(signal.SIGCONT)
                time.sleep(2.0)  # time enough for the owner's answers, also in a slow build
                if (len(session.watcher.stalls) > stalls_before
                        or session.process.poll() is not None):
                    failures.append("%s: the window stopped answering while the owner was busy"
                                    % case)
                    break
                # What the control holds now, copied out through the clipboard.
                session.xdo(*session.at(spot), "mousedown", "1", "mouseup", "1", "key",
                            "ctrl+a", "ctrl+c")
                time.sleep(0.3)
                copied = subprocess.run(["xclip", "-selection", "clipboard", "-o"], env=x_env,
                                        capture_output=True, timeout=10).stdout.decode(
                                            errors="replace")
                session.xdo("key", "Escape")
                xsession.stop(owner)
                if marker in copied:
                    print("ok: %s" % case)
                else:
                    failures.append("%s: %r never arrived (the control holds %r)"
                                    % (case, marker, copied[-60:]))
        except Failure as failure:
            failures.append(str(failure))
        for failure in failures:
            print("FAILED: " + failure)
        if failures:
            print("the program's output:\n" + session.output())
    session.remove()
    return 1 if failures else 0

if __name__ == "__main__":
    sys.exit(main(sys.argv))
