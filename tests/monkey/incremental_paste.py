#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Card Shuffle developers
#
# SPDX-License-Identifier: MIT

"""Pastes that come in pieces (the INCR protocol, which programs use for large texts):
the whole text arrives, and a paste that fails changes nothing.

usage: incremental_paste.py PROGRAM MONKEY_WINDOW_HELPER TEXT_SOURCE

Another program (text_source own) holds the clipboard and hands its text over in pieces.
Some 240 KB must arrive whole in the explanatory text, a number sent a byte at a time in
the deck size field. When the owner starts in pieces and sends none, never answers or
dies at the request, the field's selected text must stay as it was, and the window must
answer every ping within 0.5 s. Prints each case's longest wait for a ping.
The controls are found where the running window shows them on the accessibility bus
(controls.py). Exit status 77: a tool or the accessibility bus is missing.
"""

import sys

sys.dont_write_bytecode = True  # nothing is written into the source folder

import os
import time

import controls
from program_on_x import Failure, ProgramOnX, why_not_here

ANSWER_WITHIN = 0.5
# Longer than the 5 s the program waits for each answer.
NOTHING_COMES_WITHIN = 6.5

# Some 240 KB, near as much as the text box takes, in lines of 64 characters, each line
# numbered so that a lost or doubled piece shows; it comes in four pieces.
LARGE = "".join("%08d %s\n" % (line, "incremental paste " * 3)[:64] for line in range(3840))

# (case, control, its keys before the paste, text, piece size, expected)
ARRIVING = (
    ("240 KB into the explanatory text", "memo", ["ctrl+End"], LARGE, 65536, None),
    ("a number a byte at a time into the selected deck size", "deck", ["ctrl+a"], "17", 1,
     "17"),
)
# (case, how the owner fails)
FAILING = (
    ("pieces that never come", "no-pieces"),
    ("an owner that never answers", "never"),
    ("an owner that dies at the request", "die"),
)


def points(places):
    """Where each control is clicked: in the middle of the explanatory text, and at the
    start of the deck size's text."""
    x, y, w, h = places.memo
    return {"memo": (x + w // 2, y + h // 2), "deck": controls.text_start(places.deck_text)}


def paste(session, source, control, keys, answer, text, piece):
    path = os.path.join(session.workdir, "clipboard.txt")
    with open(path, "w") as clipboard:
        clipboard.write(text)
    owner = session.start_helper([source, "own", "CLIPBOARD", answer, path, str(piece)])
    if not owner.wait_for("owning", 10):
        raise Failure("could not own the clipboard: %s" % owner.said())
    session.click(control)
    session.xdo("key", *keys, "ctrl+v")
    return owner


def main(argv):
    if len(argv) != 4:
        print(__doc__)
        return 2
    reason = why_not_here()
    if reason:
        print(reason)
        return 77
    program, helper, source = (os.path.abspath(path) for path in argv[1:])
    failures = []
    waits = []
    with ProgramOnX(program, helper, "incremental-paste") as session:
        spots = points(session.places)
        deck = spots["deck"]
        try:
            for case, name, keys, text, piece, expected in ARRIVING:
                control = spots[name]
                before = session.text_of(control)
                began = time.monotonic()
                owner = paste(session, source, control, keys, "pieces", text, piece)
                if not owner.wait_for("handed over in pieces", 20):
                    failures.append("%s: the owner did not hand it over: %s"
                                    % (case, owner.said()[-300:]))
                owner.stop()
                time.sleep(0.5)
                waits.append((case, session.longest_wait_since(began)))
                now = session.text_of(control)
                wanted = before + text if expected is None else expected
                if now != wanted:
                    failures.append("%s: %d characters arrived, not %d (it ends %r)"
                                    % (case, len(now), len(wanted), now[-40:]))
                else:
                    print("ok: %s" % case, flush=True)
                if name == "memo":
                    session.xdo("key", "ctrl+z")
            for case, answer in FAILING:
                case = "the deck size's selected text after " + case
                session.type_into(deck, "50")
                began = time.monotonic()
                owner = paste(session, source, deck, ["ctrl+a"], answer, "17", 65536)
                time.sleep(NOTHING_COMES_WITHIN)
                owner.stop()
                wait = session.longest_wait_since(began)
                waits.append((case, wait))
                now = session.text_of(deck)
                if now != "50":
                    failures.append("%s: the field holds %r" % (case, now))
                elif wait > ANSWER_WITHIN:
                    failures.append("%s: a ping waited %.2f s for its answer" % (case, wait))
                else:
                    print("ok: %s" % case, flush=True)
            session.check_alive()
        except Failure as failure:
            failures.append(str(failure))
        for case, wait in waits:
            print("longest wait for a ping: %.3f s (%s)" % (wait, case))
        for failure in failures:
            print("FAILED: " + failure)
        if failures:
            print("the program's output:\n" + session.output())
    if not failures:
        session.remove()
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
