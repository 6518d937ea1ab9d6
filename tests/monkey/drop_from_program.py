#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Card Shuffle developers
#
# SPDX-License-Identifier: MIT

"""Text dropped from another program: the window answers every ping within 0.5 s whatever
the source does, and the text that comes lands where it was dropped.

usage: drop_from_program.py PROGRAM MONKEY_WINDOW_HELPER TEXT_SOURCE

The source (text_source drop) drags text onto a point of the window by XDND and then
answers the request for the data at once, 3 s late, in pieces, never, by dying, or by
starting in pieces and sending none. Into the explanatory text the text must go where a
middle-click paste at the same point goes, even after the cursor has moved away; into a
numeric field that does not have the focus, the field's leaving rule applies at once, and
control characters are left out. Prints each case's longest wait for a ping.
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


class Points:
    """Where the cases aim, in window coordinates, from the running window's places."""

    def __init__(self, places):
        x, y, w, h = places.memo
        self.memo = (x + w // 2, y + h // 2)  # where the explanatory text is read from
        self.memo_drop = controls.in_line(places.memo, places.memo_text, 2)
        # Low in the text box, far from the drop.
        self.memo_elsewhere = (x + w // 8, y + h * 7 // 8)
        self.fields = {"deck size": controls.text_start(places.deck_text),
                       "shuffles": controls.text_start(places.shuffles_text)}

# (case, how the source answers, whether the text comes)
MEMO_CASES = (
    ("answered at once", "now", True),
    ("answered 3 s late", "late", True),
    ("handed over in pieces", "pieces", True),
    ("never answered", "never", False),
    ("the source dies at the request", "die", False),
    ("pieces that never come", "no-pieces", False),
)

# (case, field, its text first, whether the focus is elsewhere, dropped, answer, expected)
# Each drop goes just inside the start of the field's text.
FIELD_CASES = (
    ("a number above the range, focus elsewhere", "shuffles", "500", True, "100005", "now",
     "100000"),
    ("a number above the range, answered late, focus elsewhere", "deck size", "50", True,
     "99", "late", "52"),
    ("a number below the range, focus elsewhere", "deck size", "", True, "1", "now", "2"),
    ("a number above the range into the field with the focus", "deck size", "5", False, "9",
     "now", "95"),
    ("control characters", "shuffles", "9", False, "1\x002\t\n", "now", "129"),
)


class Drops:
    def __init__(self, session, source):
        self.session = session
        self.source = source
        self.points = Points(session.places)
        self.failures = []
        self.waits = []

    def fail(self, case, why):
        self.failures.append("%s: %s" % (case, why))

    def drop(self, point, answer, text, after_drop=None):
        """Drops `text` at `point`; returns the source, still running."""
        path = os.path.join(self.session.workdir, "dropped.txt")
        with open(path, "wb") as dropped:
            dropped.write(text.encode())
        source = self.session.start_helper([self.source, "drop", str(self.session.window),
                                      str(point[0]), str(point[1]), answer, path])
        if not source.wait_for("dropped at", 10):
            source.stop()
            raise Failure("the drop did not happen: %s" % source.said())
        if after_drop is not None:
            after_drop()
        return source

    def settle(self, source, comes):
        """Waits until the text has come, or for as long as the program waits for it."""
        if comes:
            if not source.wait_for("handed over", 15):
                raise Failure("the source did not hand the text over: %s" % source.said())
            time.sleep(0.5)
        else:
            time.sleep(NOTHING_COMES_WITHIN)
        source.stop()

    def check_wait(self, case, began):
        wait = self.session.longest_wait_since(began)
        self.waits.append((case, wait))
        if wait > ANSWER_WITHIN:
            self.fail(case, "a ping waited %.2f s for its answer" % wait)

    def memo_cases(self):
        session = self.session
        memo, memo_drop = self.points.memo, self.points.memo_drop
        before = session.text_of(memo)
        # Where a middle click's paste at the drop point goes: where the drop must go.
        reference = "[where]"
        path = os.path.join(session.workdir, "reference.txt")
        with open(path, "w") as text:
            text.write(reference)
        owner = session.start_helper([self.source, "own", "PRIMARY", "now", path])
        if not owner.wait_for("owning", 10):
            raise Failure("could not own the selection: %s" % owner.said())
        session.click(memo_drop, button=2)
        time.sleep(0.5)
        pasted = session.text_of(memo)
        owner.stop()
        place = pasted.find(reference)
        if place < 0 or pasted != before[:place] + reference + before[place:]:
            raise Failure("the middle-click paste went wrong: %r" % pasted[:200])
        session.xdo("key", "ctrl+z")
        if session.text_of(memo) != before:
            raise Failure("undoing the middle-click paste did not bring the text back")

        for number, (case, answer, comes) in enumerate(MEMO_CASES):
            case = "explanatory text, " + case
            failures = len(self.failures)
            marker = "[drop %d]" % number
            began = time.monotonic()
            session.click(self.points.memo_elsewhere)
            # The cursor goes to the end while the text is on its way.
            source = self.drop(memo_drop, answer, marker,
                               after_drop=lambda: session.xdo("key", "ctrl+End"))
            self.settle(source, comes)
            self.check_wait(case, began)
            now = session.text_of(memo)
            expected = before[:place] + marker + before[place:] if comes else before
            if now != expected:
                where = now.find(marker)
                self.fail(case, "the text holds the drop at %d (expected %s), %d characters"
                          % (where, place if comes else "nowhere", len(now)))
            if now != before:
                session.xdo("key", "ctrl+z")
                if session.text_of(memo) != before:
                    raise Failure("%s: undo did not bring the text back" % case)
            if len(self.failures) == failures:
                print("ok: %s" % case, flush=True)

    def field_cases(self):
        session = self.session
        for case, name, first, focus_elsewhere, dropped, answer, expected in FIELD_CASES:
            case = "numeric field, " + case
            field = self.points.fields[name]
            began = time.monotonic()
            session.type_into(field, first)
            if focus_elsewhere:
                session.click(self.points.memo_elsewhere)
            source = self.drop(field, answer, dropped)
            self.settle(source, True)
            self.check_wait(case, began)
            got = session.text_of(field)
            if got != expected:
                self.fail(case, "the field holds %r, not %r" % (got, expected))
            else:
                print("ok: %s" % case, flush=True)
            session.type_into(field, "50")
            session.click(self.points.memo_elsewhere)


def main(argv):
    if len(argv) != 4:
        print(__doc__)
        return 2
    reason = why_not_here()
    if reason:
        print(reason)
        return 77
    program, helper, source = (os.path.abspath(path) for path in argv[1:])
    with ProgramOnX(program, helper, "drops") as session:
        drops = Drops(session, source)
        try:
            drops.memo_cases()
            drops.field_cases()
            session.check_alive()
        except Failure as failure:
            drops.failures.append(str(failure))
        for case, wait in drops.waits:
            print("longest wait for a ping: %.3f s (%s)" % (wait, case))
        for failure in drops.failures:
            print("FAILED: " + failure)
        if drops.failures:
            print("the program's output:\n" + session.output())
    if not drops.failures:
        session.remove()
    return 1 if drops.failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
