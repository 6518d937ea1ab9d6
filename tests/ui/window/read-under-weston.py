#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Card Shuffle developers
#
# SPDX-License-Identifier: MIT

"""The program on a Wayland compositor, read through the AT-SPI bus: through XWayland with
the X11 plugin (where weston offers XWayland), then with Qt's Wayland plugin its window
shows, a Start runs to its end, a paste with nothing on the clipboard leaves the
explanatory text as it was (weston's headless backend has no seat, so no clipboard, and
Qt's own reading of a paste answers at once with nothing). Last, the compositor is terminated:
the program must end soon, with a line that says why, not hang or crash.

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


def on_wayland(program):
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
    except Exception:
        stop(process)
        raise
    return process


def compositor_ends(process):
    os.kill(int(os.environ["WESTON_PID"]), signal.SIGTERM)
    try:
        process.wait(10)
    except subprocess.TimeoutExpired:
        check(False, "the program ends within 10 s of the compositor's end")
        stop(process)
        return
    said = process.stderr.read()
    print(f"after the compositor ended: status {process.returncode}, said {said.strip()!r}")
    check(process.returncode >= 0, "it ends by itself, not by a signal")
    check("Wayland connection broke" in said, "it says the compositor's connection is gone")


def main():
    program = sys.argv[1]
    through_xwayland(program)
    process = on_wayland(program)
    if process.poll() is None:
        compositor_ends(process)
    print(f"{len(tree.failures)} failed")
    return 1 if tree.failures else 0


if __name__ == "__main__":
    sys.exit(main())
