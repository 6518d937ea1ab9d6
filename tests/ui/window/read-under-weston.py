#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Card Shuffle developers
#
# SPDX-License-Identifier: MIT

"""The program on a Wayland compositor, read through the AT-SPI bus: through XWayland with
the X11 plugin (where weston offers XWayland), then with Qt's Wayland plugin its window
shows, a Start runs to its end, and a paste with nothing on the clipboard leaves the
explanatory text as it was.

With the seat of weston-seat-on-signals.c (WESTON_SEAT_MODULE), the clipboard works as on a
desktop: pastes into the explanatory text through the reader's own call and by Ctrl+V, of
text the compositor offers (read back through the reader), arrive whole where they were
asked for, and one too long for the text is refused with a message as on X11. Then the
compositor asks the window to close, as a click on its close button would: the program
must end with exit status 0. Without the seat (weston's headless backend has none, so no
clipboard), those checks are skipped.

Last, a second program is started and the compositor terminated: the program must end soon,
with a line that says why, not hang or crash.

usage: read-under-weston.py PROGRAM   (run by with-weston.sh)
Exit status 77: the Python bindings for AT-SPI are missing.
"""

import importlib.util
import os
import signal
import subprocess
import sys
import time

here = os.path.dirname(os.path.abspath(__file__))
found = importlib.util.spec_from_file_location("tree", os.path.join(here, "read-accessible-tree.py"))
tree = importlib.util.module_from_spec(found)
found.loader.exec_module(tree)  # exits 77 where the AT-SPI bindings are missing
Atspi = tree.Atspi
check = tree.check

APP = "card-shuffling-experiment"


def start(program, platform, extra=None):
    env = dict(os.environ, LC_ALL="C", QT_QPA_PLATFORM=platform, **(extra or {}))
    return subprocess.Popen([program], env=env, stderr=subprocess.PIPE, text=True)


def application_of(process):
    def probe():
        for app in tree.children(Atspi.get_desktop(0)):
            if app is not None and app.get_name() == APP and app.get_process_id() == process.pid:
                return app
        return None
    return tree.wait_for(probe, 20)


def shown_frame(app):
    frame = tree.wait_for(lambda: tree.find(app, Atspi.Role.FRAME, tree.WINDOW), 10)
    return frame is not None and tree.wait_for(lambda: tree.showing(frame), 10)


def stop(process):
    process.terminate()
    try:
        process.wait(10)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


def through_xwayland(program):
    display = os.environ.get("WESTON_X_DISPLAY")
    if not display:
        print("skipped: weston offers no XWayland here (Debian: xwayland)")
        return
    process = start(program, "xcb", {"DISPLAY": display})
    try:
        app = application_of(process)
        check(app is not None and shown_frame(app),
              f"through XWayland ({display}) with the X11 plugin the window shows")
    finally:
        stop(process)


def explanation(app):
    memo = tree.find(app, Atspi.Role.TEXT, "Explanation")
    text = memo.get_text_iface() if memo is not None else None
    return memo, (lambda: text.get_text(0, text.get_character_count()) if text else None)


def paste(memo, process, what):
    """Pastes at the end of the text through the reader's own call; False if it failed."""
    memo.get_component_iface().grab_focus()
    length = memo.get_text_iface().get_character_count()
    pasted = memo.get_editable_text_iface().paste_text(length)
    time.sleep(0.5)
    return check(pasted and process.poll() is None, f"{what}: the paste answered, the program runs")


class Seat:
    """The compositor's seat of weston-seat-on-signals.c, worked through its signals; each
    is done when the module's line for it shows in weston's log."""

    def __init__(self):
        self.weston = int(os.environ["WESTON_PID"])
        self.log = os.environ["WESTON_LOG"]
        self.offer_file = os.environ["SEAT_OFFER_FILE"]

    def said(self, words):
        with open(self.log, encoding="utf-8", errors="replace") as log:
            return [line for line in log if "seat: " + words in line]

    def act(self, signal_number, words):
        before = len(self.said(words))
        os.kill(self.weston, signal_number)
        lines = tree.wait_for(lambda: self.said(words)[before:], 5)
        return lines[0].strip() if lines else None

    def offer(self, text):
        with open(self.offer_file, "w", encoding="utf-8") as file:
            file.write(text)
        said = self.act(signal.SIGUSR2, "offered")
        return check(said is not None and f"offered {len(text.encode())} bytes" in said,
                     f"the compositor offers {len(text)} characters")

    def type_paste(self):
        said = self.act(signal.SIGRTMIN, "typed Ctrl+V")
        return check(said is not None and "to the focused window" in said,
                     "Ctrl+V typed to the window with the keyboard focus")

    def clicked(self):
        """Whether the module has had to give a window the keyboard focus."""
        return bool(self.said("clicked"))

    def close_windows(self):
        return self.act(signal.SIGUSR1, "windows asked to close")


def alert_of(app):
    for node, _ in tree.walk(app):
        if node.get_role() == Atspi.Role.ALERT and tree.showing(node):
            return node
    return None


def refusal(app):
    """The message that refuses a text, dismissed through the reader; False if none shows."""
    alert = tree.wait_for(lambda: alert_of(app), 5)
    if alert is None:
        return False
    said = " ".join(node.get_name() or "" for node, _ in tree.walk(alert))
    ok = tree.find(alert, Atspi.Role.PUSH_BUTTON, "OK")
    if ok is not None:
        tree.press(ok)
    tree.wait_for(lambda: alert_of(app) is None, 5)
    return "holds at most" in said


TOO_LONG = "7♠\n" * 87382  # 262,146 characters, more than the text holds with anything in it
# What comes to the explanatory text, how, and where: the reader pastes at the offset it
# names, Ctrl+V at the cursor the reader has put there ("middle": the 10th character).
# Ctrl+V comes over the compositor's connection, after its offer; a reader's paste comes
# over the bus, in no order with the offer, so each follows a Ctrl+V of the same text and
# finds that text on the clipboard whichever offer it meets.
PASTES = [
    ("a line with umlauts and a spade by Ctrl+V", "Grüße ♠ 7\n", "keys", "middle", True),
    ("the same through the reader", "Grüße ♠ 7\n", "reader", "end", True),
    ("200,000 characters by Ctrl+V, many pipe reads", "Ünïcödé ♠\n" * 20000, "keys", "end", True),
    ("262,146 characters by Ctrl+V", TOO_LONG, "keys", "end", False),
    ("262,146 characters through the reader", TOO_LONG, "reader", "end", False),
]


def paste_from_compositor(app, process, memo, text, seat):
    focus = memo.get_component_iface()
    for what, offered, how, where, fits in PASTES:
        if not seat.offer(offered):
            continue
        before = text()
        at = len(before) if where == "end" else 10
        focus.grab_focus()
        memo.get_text_iface().set_caret_offset(at)
        if how == "reader":
            asked = memo.get_editable_text_iface().paste_text(at)
        else:
            asked = seat.type_paste()
        expected = before[:at] + offered + before[at:]
        if fits:
            tree.wait_for(lambda: text() != before, 10)
            time.sleep(0.3)  # time for a second arrival, if there were one
            arrived = text()
            check(asked and arrived == expected,
                  f"{what}: arrives whole {'at the end' if where == 'end' else 'at the cursor'}"
                  f" ({len(arrived or '') - len(before)} characters came)")
        else:
            check(asked and refusal(app), f"{what}: refused with a message")
            after = text()
            check(after == before, f"{what}: the text as it was"
                  f" ({len(after) - len(before)} characters came)")
        check(process.poll() is None, f"{what}: the program runs")


def ends_after(process, what):
    """Whether the program ends by itself within 10 s; stopped and failed if not."""
    try:
        process.wait(10)
        return True
    except subprocess.TimeoutExpired:
        check(False, f"the program ends within 10 s of {what}")
        stop(process)
        return False


def closed_by_compositor(app, process, seat):
    said = seat.close_windows()
    check(said is not None and said.endswith(": 1"),
          f"the compositor asks the window to close ({said})")
    if not ends_after(process, "the compositor's close"):
        return
    if not check(process.returncode == 0, f"it ends with exit status 0 (status {process.returncode})"):
        print(f"it said: {process.stderr.read().strip()!r}")
    gone = tree.wait_for(lambda: all(a is None or a.get_process_id() != process.pid
                                     for a in tree.children(Atspi.get_desktop(0))), 5)
    check(gone, "its frame has left the accessibility bus")


def on_wayland(program, seat):
    process = start(program, "wayland")
    try:
        app = application_of(process)
        if not check(app is not None, "with the Wayland plugin the program is on the bus"):
            return process
        check(shown_frame(app), f"frame \"{tree.WINDOW}\" on show")

        deck = tree.find(app, Atspi.Role.SPIN_BUTTON, "Deck size")
        deck.get_value_iface().set_current_value(10)
        start_button = tree.find(app, Atspi.Role.PUSH_BUTTON, "Start")
        began = time.monotonic()
        check(start_button is not None and tree.press(start_button), "Start pressed through the reader")
        done = tree.wait_for(lambda: tree.find(app, Atspi.Role.LABEL, "After 500 shuffles"), 30)
        check(done is not None, f"the run ends: \"After 500 shuffles\" ({time.monotonic() - began:.1f} s)")

        memo, text = explanation(app)
        before = text()
        check(bool(before) and before.startswith("Comparison of existing shuffle method"),
              "the explanatory text holds the explanation")
        if paste(memo, process, "nothing on the clipboard"):
            check(text() == before, "a paste of nothing leaves the text as it was")
        if seat is None:
            print("skipped: no seat (WESTON_SEAT_MODULE), so no clipboard and no close")
            return process
        if seat.type_paste():
            time.sleep(0.5)
            check(text() == before and process.poll() is None,
                  "Ctrl+V with nothing on the clipboard leaves the text as it was")
        check(not seat.clicked(), "the shown window has the keyboard focus from the shell")
        paste_from_compositor(app, process, memo, text, seat)
        closed_by_compositor(app, process, seat)
        process = start(program, "wayland")
        check(application_of(process) is not None, "started again, the program is on the bus")
    except Exception:
        stop(process)
        raise
    return process


def compositor_ends(process):
    os.kill(int(os.environ["WESTON_PID"]), signal.SIGTERM)
    if not ends_after(process, "the compositor's end"):
        return
    said = process.stderr.read()
    print(f"after the compositor ended: status {process.returncode}, said {said.strip()!r}")
    check(process.returncode >= 0, "it ends by itself, not by a signal")
    check("Wayland connection broke" in said, "it says the compositor's connection is gone")


def main():
    program = sys.argv[1]
    seat = None
    if os.environ.get("WESTON_SEAT_MODULE"):
        seat = Seat()
    through_xwayland(program)
    process = on_wayland(program, seat)
    if process.poll() is None:
        compositor_ends(process)
    print(f"{len(tree.failures)} failed")
    return 1 if tree.failures else 0


if __name__ == "__main__":
    sys.exit(main())
