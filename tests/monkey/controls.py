# SPDX-FileCopyrightText: 2026 The Card Shuffle developers
#
# SPDX-License-Identifier: MIT

"""Where the running window's controls are, read through the AT-SPI accessibility bus.

The window names each control and gives its role; a control's extents on the screen, less
the window's own, are its place in window coordinates, the ones `xdotool mousemove --window`
takes. So the storm aims at the window as it is, whatever the form says.

find() is the driver's side. The reading itself runs in a Python that has the AT-SPI
bindings (python3-gi, gir1.2-atspi-2.0), which the driver's interpreter may lack: this
file run as a script, `controls.py PID`, prints what it read as JSON.
"""

import json
import os
import select
import shutil
import subprocess
import sys
import tempfile
import time

from xsession import spawn, stop

TITLE = "Card shuffling experiment"
ACCESSIBILITY_SERVICE = "/usr/share/dbus-1/services/org.a11y.Bus.service"
PYTHONS = (sys.executable, "/usr/bin/python3")
PROBE = "import gi; gi.require_version('Atspi', '2.0'); from gi.repository import Atspi"


class Places:
    """The controls' rectangles (x, y, width, height) in window coordinates."""

    def __init__(self, window, controls):
        self.width, self.height = window

        def found(role, name=None):
            matches = [c for c in controls
                       if c["role"] == role and (name is None or c["name"] == name)]
            if len(matches) != 1:
                raise RuntimeError("the window shows %d %s%s on the accessibility bus, not one"
                                   % (len(matches), role, " \"%s\"" % name if name else ""))
            return matches[0]

        def one(role, name=None):
            return tuple(found(role, name)["rect"])

        def first_character(control, what):
            if "first_character" not in control:
                raise RuntimeError("the %s shows no text on the accessibility bus" % what)
            return tuple(control["first_character"])

        def field_text(field, what):
            """The first character of the editor inside the spin field at `field`."""
            x, y, w, h = field
            editors = [c for c in controls if c["role"] == "text"
                       and x <= c["rect"][0] and c["rect"][0] + c["rect"][2] <= x + w
                       and y <= c["rect"][1] and c["rect"][1] + c["rect"][3] <= y + h]
            if len(editors) != 1:
                raise RuntimeError("the %s shows %d editors on the accessibility bus, not one"
                                   % (what, len(editors)))
            return first_character(editors[0], what)

        def every(role):
            found = sorted(tuple(c["rect"]) for c in controls if c["role"] == role)
            if not found:
                raise RuntimeError("the window shows no %s on the accessibility bus" % role)
            return tuple(found)

        memo = found("text", "Explanation")
        self.memo = tuple(memo["rect"])
        # The explanatory text's first character, whose height is a line's.
        self.memo_text = first_character(memo, "explanatory text")
        self.chart = one("chart")
        self.deck = one("spin button", "Deck size")
        self.shuffles = one("spin button", "Nbr Shuffles per run")
        # Each field's first character, read while the field holds its starting number.
        self.deck_text = field_text(self.deck, "deck size field")
        self.shuffles_text = field_text(self.shuffles, "shuffles field")
        # Stop is hidden until a run starts; then it covers Start and more.
        self.start_stop = one("push button", "Start")
        self.list = one("list", "Results")
        self.checks = every("check box")
        self.credit = one("link")
        self.labels = every("label")
        # The chart shows no plot area of its own on the bus. Its inside, less bands for
        # the title above, the axis labels to the left and below and the legend at the
        # bottom, is where drags zoom and pan; the bands are shares of the chart's size.
        x, y, w, h = self.chart
        self.plot = (x + w * 5 // 100, y + h * 11 // 100, w * 93 // 100, h * 74 // 100)
        # A place off the window or of no size would aim the storm blind.
        for x, y, w, h in (self.memo, self.memo_text, self.chart, self.plot, self.deck,
                           self.deck_text, self.shuffles, self.shuffles_text,
                           self.start_stop, self.list, self.credit, *self.checks, *self.labels):
            if w <= 0 or h <= 0 or x < 0 or y < 0 or x + w > self.width or y + h > self.height:
                raise RuntimeError("a control's place on the accessibility bus, %s, is not "
                                   "inside the window of %d x %d"
                                   % ((x, y, w, h), self.width, self.height))


def text_start(first_character):
    """Just inside the start of a text whose first character is at `first_character`: a
    click or a drop there lands before that character."""
    x, y, w, h = first_character
    return x + 1, y + h // 2


def in_line(box, first_character, number):
    """Halfway across the text box at `box`, in the middle of its line `number` (from 1),
    the lines as high as the first character."""
    x, _, w, _ = box
    _, top, _, line = first_character
    return x + w // 2, top + (number - 1) * line + line // 2


class SessionBus:
    """A private session bus that starts the accessibility bus when asked, as a desktop's does."""

    def __init__(self):
        self.process = None
        self.address = None
        self.runtime = None

    def start(self, timeout=20.0):
        # A runtime folder of its own: the accessibility bus puts its socket there, and two
        # of them in one folder (two tests at once) would take each other's place.
        self.runtime = tempfile.mkdtemp(prefix="session-bus-")
        env = dict(os.environ, XDG_RUNTIME_DIR=self.runtime)
        self.process = spawn(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                             env=env, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                             stderr=subprocess.DEVNULL)
        if not select.select([self.process.stdout], [], [], timeout)[0]:
            raise RuntimeError("dbus-daemon did not report its address")
        self.address = self.process.stdout.readline().decode().strip()
        # Qt asks for the accessibility bus once, at its start: the bus is started first.
        subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                        "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
                       env=dict(env, DBUS_SESSION_BUS_ADDRESS=self.address),
                       stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, timeout=timeout,
                       check=True)

    def program_environment(self):
        """What the program needs to find the bus and switch Qt's accessibility bridge on."""
        return {"DBUS_SESSION_BUS_ADDRESS": self.address, "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"}

    def stop(self):
        stop(self.process)
        if self.runtime:
            shutil.rmtree(self.runtime, ignore_errors=True)


def missing():
    """What the accessibility bus needs that is not installed, as words for a skip message."""
    words = ["%s (%s)" % (tool, package) for tool, package in
             (("dbus-daemon", "dbus-daemon"), ("dbus-send", "dbus-bin")) if not shutil.which(tool)]
    if not os.path.exists(ACCESSIBILITY_SERVICE):
        words.append("the accessibility bus (at-spi2-core)")
    if reader_python() is None:
        words.append("AT-SPI for Python (python3-gi, gir1.2-atspi-2.0)")
    return words


def reader_python():
    """The first interpreter that has the AT-SPI bindings, or None."""
    for python in PYTHONS:
        try:
            if python and subprocess.run([python, "-c", PROBE], stdout=subprocess.DEVNULL,
                                         stderr=subprocess.DEVNULL).returncode == 0:
                return python
        except OSError:  # not installed there
            continue
    return None


def find(pid, display, bus, timeout=30.0):
    """The places of the window of process `pid`, read on `bus`, a started SessionBus.

    Raises RuntimeError when the window is not found on it or lacks a control the storm
    aims at. missing() says beforehand whether the bus can be read at all."""
    python = reader_python()
    if python is None:
        raise RuntimeError("AT-SPI for Python not found (python3-gi, gir1.2-atspi-2.0)")
    # -B: nothing is written into the source folder.
    done = subprocess.run([python, "-B", os.path.abspath(__file__), str(pid), str(timeout)],
                          env=dict(os.environ, DISPLAY=display,
                                   DBUS_SESSION_BUS_ADDRESS=bus.address),
                          stdin=subprocess.DEVNULL, capture_output=True, text=True,
                          timeout=timeout + 30)
    if done.returncode != 0:
        raise RuntimeError("the window's controls could not be read from the accessibility "
                           "bus: " + (done.stderr.strip() or done.stdout.strip()))
    read = json.loads(done.stdout)
    return Places(read["window"], read["controls"])


# The reading side, in a Python with the AT-SPI bindings.
def _read(pid, timeout):
    import warnings

    import gi

    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi

    # Debian 12's bindings mark the per-interface getters deprecated but still offer them.
    warnings.filterwarnings("ignore", category=DeprecationWarning)

    def children(node):
        return [node.get_child_at_index(i) for i in range(node.get_child_count())]

    def walk(node):
        for child in children(node):
            if child is not None:
                yield child
                yield from walk(child)

    def frame():
        for app in children(Atspi.get_desktop(0)):
            if app is not None and app.get_process_id() == pid:
                for node in children(app):
                    if node.get_role() == Atspi.Role.FRAME and node.get_name() == TITLE:
                        return node
        return None

    def extents(node):
        rect = node.get_component_iface().get_extents(Atspi.CoordType.SCREEN)
        return rect.x, rect.y, rect.width, rect.height

    deadline = time.monotonic() + timeout
    window = None
    while window is None or extents(window)[2] <= 1:
        if time.monotonic() > deadline:
            sys.exit("no window \"%s\" of process %d on the accessibility bus" % (TITLE, pid))
        time.sleep(0.1)
        window = frame()
    left, top, width, height = extents(window)
    controls = []
    for node in walk(window):
        if not node.get_state_set().contains(Atspi.StateType.SHOWING):
            continue
        x, y, w, h = extents(node)
        control = {"role": node.get_role_name(), "name": node.get_name(),
                   "rect": [x - left, y - top, w, h]}
        # A text's first character: where its text starts, and how high a line is.
        if "Text" in node.get_interfaces() and node.get_character_count() > 0:
            first = node.get_character_extents(0, Atspi.CoordType.SCREEN)
            control["first_character"] = [first.x - left, first.y - top, first.width,
                                          first.height]
        controls.append(control)
    json.dump({"window": [width, height], "controls": controls}, sys.stdout)


if __name__ == "__main__":
    _read(int(sys.argv[1]), float(sys.argv[2]))
