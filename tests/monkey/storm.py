# SPDX-FileCopyrightText: 2026 The Card Shuffle developers
#
# SPDX-License-Identifier: MIT

"""The seeded event storm: every event as a list of steps, worked out from the seed alone.

Steps: ("xdo", [xdotool words]) joins the current xdotool call; ("sleep", seconds),
("select", operation, selection, ...) and ("drop", point, answer, data) run between
calls.
Window coordinates are the places of the running window's controls (controls.py), which
aim() takes before a storm; the window starts at its own size, WIDTH x HEIGHT.
"""

import random

# Set by aim(): (x, y, width, height) in window coordinates, CHECKS and LABELS tuples of them.
WIDTH = HEIGHT = None
MEMO = CHART = PLOT = DECK = SHUFFLES = START_STOP = LIST = CREDIT = None
CHECKS = LABELS = ()


def aim(places):
    """Takes the controls' places, a controls.Places read from the running window."""
    global WIDTH, HEIGHT, MEMO, CHART, PLOT, DECK, SHUFFLES, START_STOP, LIST, CHECKS, CREDIT, \
        LABELS
    WIDTH, HEIGHT = places.width, places.height
    MEMO, CHART, PLOT = places.memo, places.chart, places.plot
    DECK, SHUFFLES, START_STOP = places.deck, places.shuffles, places.start_stop
    LIST, CHECKS, CREDIT, LABELS = places.list, places.checks, places.credit, places.labels

KEYS = ("Tab", "Tab", "shift+Tab", "Return", "KP_Enter", "space", "Escape", "Up", "Down",
        "Left", "Right", "Home", "End", "BackSpace", "Delete", "Page_Up", "Page_Down",
        "0", "1", "2", "5", "7", "9", "a", "e", "x", "minus", "plus", "comma", "period",
        "ctrl+a", "ctrl+c", "ctrl+v", "ctrl+x", "ctrl+z", "shift+Insert", "ctrl+Insert",
        "shift+Delete", "shift+Left", "shift+End", "Menu", "shift+F10")

KEY_NAMES = {"-": "minus", ".": "period", " ": "space"}

NUMBERS = ("2", "3", "5", "7", "10", "12", "20", "25", "40", "50", "52", "53", "99", "0",
           "1", "-4", "100", "500", "2000", "99999", "100000", "100001", "123456789", "abc",
           "1e3", "4.5", " 8", "")

TEXTS = (b"", b"7", b"52", b"99", b"100000", b"-3", b"abc", b"12 34", b" 5\n", b"1e5",
         b"3,5", "\u0661\u0662".encode(), "\u00e9t\u00e9 \u2014 \U0001f0a1".encode(),
         b"x" * 5000, b"\t\n\r", b"0" * 40, b"\xff\xfe bad utf-8")


class Event:
    def __init__(self, kind, detail, steps):
        self.kind = kind
        self.detail = detail
        self.steps = steps


def inside(rng, rect, margin=2):
    x, y, w, h = rect
    return (x + rng.randint(margin, max(margin, w - 1 - margin)),
            y + rng.randint(margin, max(margin, h - 1 - margin)))


def arrow(field, up):
    x, y, w, h = field
    return x + w - 7, y + (6 if up else h - 6)


def editor(field):
    x, y, w, h = field
    return x + 8, y + h // 2


class Storm:
    def __init__(self, seed, window, places):
        aim(places)
        self.rng = random.Random(seed)
        self.window = str(window)
        self.width, self.height = WIDTH, HEIGHT
        choices = (
            (16, self.click_anywhere), (14, self.click_control), (2, self.double_click),
            (6, self.left_drag), (3, self.right_drag), (4, self.middle_click),
            (30, self.key), (4, self.type_number), (1.3, self.hold_arrow),
            (5, self.selection_change), (0.8, self.resize), (1.0, self.start_stop_burst),
            (0.25, self.zoom_then_start), (1.0, self.pause),
            (1.0, self.drop_from_other_program), (0.3, self.paste_long_line),
        )
        self.makers = [maker for _, maker in choices]
        self.weights = [weight for weight, _ in choices]

    def next(self):
        return self.rng.choices(self.makers, self.weights)[0]()

    # Pieces of events.
    def move(self, point):
        # "--": a point left of or above the window has negative coordinates.
        return ["mousemove", "--window", self.window, "--", str(point[0]), str(point[1])]

    def click_at(self, point, button=1, repeat=1):
        # xdotool's own click holds the button for a tenth of a second; a press and a
        # release straight after each other are as real and far faster.
        words = self.move(point) + ["mousedown", str(button), "mouseup", str(button)]
        for _ in range(repeat - 1):
            words += ["sleep", "%.3f" % self.rng.uniform(0.02, 0.12), "mousedown", str(button),
                      "mouseup", str(button)]
        return words

    def some_point(self):
        return self.rng.randint(0, max(0, self.width - 1)), self.rng.randint(0, max(0, self.height - 1))

    def control_point(self):
        rng = self.rng
        target = rng.choice(("memo", "chart", "plot", "deck", "shuffles", "deck-arrow",
                             "shuffles-arrow", "start", "list", "check", "credit", "label"))
        if target == "memo":
            return target, inside(rng, MEMO)
        if target == "chart":
            return target, inside(rng, CHART)
        if target == "plot":
            return target, inside(rng, PLOT)
        if target in ("deck", "shuffles"):
            return target, inside(rng, DECK if target == "deck" else SHUFFLES)
        if target.endswith("arrow"):
            return target, arrow(DECK if target == "deck-arrow" else SHUFFLES, rng.random() < 0.5)
        if target == "start":
            return target, inside(rng, START_STOP)
        if target == "list":
            return target, inside(rng, LIST)
        if target == "check":
            return target, inside(rng, rng.choice(CHECKS))
        if target == "credit":
            return target, inside(rng, CREDIT)
        return target, inside(rng, rng.choice(LABELS))

    def path(self, start, end):
        words = []
        steps = self.rng.randint(2, 6)
        for i in range(1, steps + 1):
            words += self.move((start[0] + (end[0] - start[0]) * i // steps,
                                start[1] + (end[1] - start[1]) * i // steps))
        return words

    def type_into(self, field, text):
        # Key by key: xdotool's type command pauses for a tenth of a second before the
        # next command of the same call.
        return self.click_at(editor(field)) + ["key", "--delay", "6", "ctrl+a"] + [
            KEY_NAMES.get(character, character) for character in text]

    def selection_step(self):
        rng = self.rng
        selection = rng.choice(("clipboard", "clipboard", "primary"))
        roll = rng.random()
        if roll < 0.4:
            data = rng.choice(TEXTS)
            target = rng.choice((None, None, None, "text/plain", "image/png", "STRING"))
            loops = rng.choice((None, None, None, 1, 2))
            return ("select", "set", selection, data, target, loops), \
                "set %s %r%s%s" % (selection, data[:20], " as " + target if target else "",
                                   " for %d request(s)" % loops if loops else "")
        if roll < 0.6:
            return ("select", "clear", selection), "clear %s (no owner)" % selection
        if roll < 0.75:
            after = rng.uniform(0.0, 0.3)
            return ("select", "abandon", selection, after), \
                "%s taken by a program killed %.3f s later" % (selection, after)
        if roll < 0.9:
            seconds = rng.uniform(0.5, 4.0)
            return ("select", "busy", selection, seconds), \
                "%s taken by a program that answers nothing for %.1f s" % (selection, seconds)
        return ("select", "read", selection), "read %s" % selection

    # The events.
    def click_anywhere(self):
        point = self.some_point()
        return Event("click", "at %d,%d" % point, [("xdo", self.click_at(point))])

    def click_control(self):
        target, point = self.control_point()
        return Event("click", "%s at %d,%d" % (target, *point), [("xdo", self.click_at(point))])

    def double_click(self):
        target, point = self.control_point()
        return Event("double-click", "%s at %d,%d" % (target, *point),
                     [("xdo", self.click_at(point, repeat=2))])

    def left_drag(self):
        rng = self.rng
        roll = rng.random()
        if roll < 0.4:
            start = inside(rng, PLOT, 5)
            if rng.random() < 0.7:  # down-right zooms in
                end = (min(PLOT[0] + PLOT[2], start[0] + rng.randint(-3, 300)),
                       min(PLOT[1] + PLOT[3], start[1] + rng.randint(-3, 200)))
            else:  # up-left undoes a zoom
                end = (start[0] - rng.randint(5, 200), start[1] - rng.randint(5, 150))
            where = "plot"
        elif roll < 0.6:
            start, end, where = inside(rng, MEMO), inside(rng, MEMO), "memo"
        elif roll < 0.8:
            field = rng.choice((DECK, SHUFFLES))
            start, end, where = inside(rng, field), inside(rng, field), "spin field"
        else:
            start, end, where = self.some_point(), self.some_point(), "anywhere"
        return Event("left-drag", "%s %d,%d -> %d,%d" % (where, *start, *end),
                     [("xdo", self.move(start) + ["mousedown", "1"] + self.path(start, end)
                       + ["mouseup", "1"])])

    def right_drag(self):
        rng = self.rng
        if rng.random() < 0.6:
            start, where = inside(rng, PLOT, 5), "plot"
        else:
            start, where = self.some_point(), "anywhere"
        end = (start[0] + rng.randint(-150, 150), start[1] + rng.randint(-100, 100))
        return Event("right-drag", "%s %d,%d -> %d,%d" % (where, *start, *end),
                     [("xdo", self.move(start) + ["mousedown", "3"] + self.path(start, end)
                       + ["mouseup", "3"])])

    def middle_click(self):
        rng = self.rng
        where = rng.choice(("memo", "deck", "shuffles", "anywhere"))
        point = {"memo": lambda: inside(rng, MEMO), "deck": lambda: editor(DECK),
                 "shuffles": lambda: editor(SHUFFLES), "anywhere": self.some_point}[where]()
        return Event("middle-click", "%s at %d,%d" % (where, *point),
                     [("xdo", self.click_at(point, button=2))])

    def key(self):
        name = self.rng.choice(KEYS)
        return Event("key", name, [("xdo", ["key", "--delay", "8", name])])

    def type_number(self):
        rng = self.rng
        field = rng.choice(("deck", "shuffles"))
        text = rng.choice(NUMBERS)
        words = self.type_into(DECK if field == "deck" else SHUFFLES, text)
        after = rng.choice((None, "Tab", "Return", "shift+Tab"))
        if after:
            words += ["key", after]
        return Event("type", "%s %r then %s" % (field, text, after), [("xdo", words)])

    def hold_arrow(self):
        rng = self.rng
        field = rng.choice(("deck", "deck", "shuffles"))
        up = rng.random() < 0.5
        point = arrow(DECK if field == "deck" else SHUFFLES, up)
        held = rng.uniform(0.5, 1.5)
        steps = [("xdo", self.move(point) + ["mousedown", "1"])]
        changes = []
        # Now and then another program changes a selection while the button is down.
        if rng.random() < 0.6:
            times = sorted(rng.uniform(0.0, held) for _ in range(rng.randint(1, 3)))
            done = 0.0
            for at in times:
                step, what = self.selection_step()
                steps += [("sleep", at - done), step]
                changes.append(what)
                done = at
            steps.append(("sleep", held - done))
        else:
            steps.append(("sleep", held))
        steps.append(("xdo", ["mouseup", "1"]))
        detail = "%s %s arrow for %.2f s" % (field, "up" if up else "down", held)
        if changes:
            detail += " while: " + "; ".join(changes)
        return Event("hold", detail, steps)

    def selection_change(self):
        step, what = self.selection_step()
        return Event("selection", what, [step])

    def resize(self):
        rng = self.rng
        size = rng.choice(((1, 1), (10, 10), (60, 40), (200, 150), (400, 300), (WIDTH, HEIGHT),
                           (1000, 800), (rng.randint(1, 1200), rng.randint(1, 1000))))
        steps = [("xdo", ["windowsize", self.window, str(size[0]), str(size[1])])]
        detail = "%dx%d" % size
        # A size too small to hit anything is kept only for a moment.
        if size[0] < 300 or size[1] < 200 or rng.random() < 0.5:
            size = (WIDTH, HEIGHT)
            steps += [("sleep", rng.uniform(0.05, 0.3)),
                      ("xdo", ["windowsize", self.window, str(WIDTH), str(HEIGHT)])]
            detail += " and back"
        self.width, self.height = size
        return Event("resize", detail, steps)

    def start_stop_burst(self):
        rng = self.rng
        steps = []
        clicks = rng.randint(2, 6)
        for _ in range(clicks):
            steps += [("xdo", self.click_at(inside(rng, START_STOP))),
                      ("sleep", rng.uniform(0.02, 0.15))]
        return Event("start-stop", "%d clicks on Start/Stop" % clicks, steps)

    def zoom_then_start(self):
        """A short run at 52 cards, a zoom into the chart's top, then Start with a small deck."""
        rng = self.rng
        small = str(rng.randint(2, 10))
        shuffles = str(rng.randint(5, 40))
        top_left = (PLOT[0] + rng.randint(5, 100), PLOT[1] + rng.randint(2, 20))
        bottom_right = (top_left[0] + rng.randint(150, 400), top_left[1] + rng.randint(20, 60))
        self.width, self.height = WIDTH, HEIGHT
        steps = [
            ("xdo", ["windowsize", self.window, str(WIDTH), str(HEIGHT)]),
            # A small shuffle count also ends a run that is going on.
            ("xdo", self.type_into(SHUFFLES, shuffles) + ["key", "Tab"]
             + self.type_into(DECK, "52") + ["key", "Tab"]),
            ("sleep", 0.3),
            ("xdo", self.click_at(inside(rng, START_STOP))),
            ("sleep", 0.8),
            ("xdo", self.move(top_left) + ["mousedown", "1"] + self.path(top_left, bottom_right)
             + ["mouseup", "1"]),
            ("xdo", self.type_into(DECK, small) + ["key", "Tab"]),
            ("xdo", self.click_at(inside(rng, START_STOP))),
        ]
        return Event("zoom-start", "run %s x 52, zoom %d,%d -> %d,%d, Start with %s cards"
                     % (shuffles, *top_left, *bottom_right, small), steps)

    def pause(self):
        seconds = self.rng.uniform(0.05, 0.3)
        return Event("pause", "%.2f s" % seconds, [("sleep", seconds)])

    # Text from other programs.
    def text_target(self):
        rng = self.rng
        where = rng.choice(("memo", "deck", "shuffles", "anywhere"))
        point = {"memo": lambda: inside(rng, MEMO), "deck": lambda: editor(DECK),
                 "shuffles": lambda: editor(SHUFFLES), "anywhere": self.some_point}[where]()
        return where, point

    def drop_from_other_program(self):
        """Another program drops text by XDND and answers for it at once, late, never,
        by dying, or in pieces that may never come."""
        rng = self.rng
        where, point = self.text_target()
        answer = rng.choice(("now", "now", "late", "never", "die", "pieces", "no-pieces"))
        data = rng.choice(TEXTS + tuple(number.encode() for number in NUMBERS))
        return Event("drop", "%r on %s at %d,%d, answered %s" % (data[:20], where, *point, answer),
                     [("drop", point, answer, data)])

    def paste_long_line(self):
        """A few hundred KB in one line on a selection, pasted into a text control."""
        rng = self.rng
        length = rng.randint(100000, 400000)
        unit = rng.choice((b"7", b"ab ", "\u00e9\u2014".encode()))
        line = unit * (length // len(unit))
        selection = rng.choice(("clipboard", "primary"))
        where, point = self.text_target()
        if selection == "primary":
            keys = self.click_at(point, button=2)
        else:
            keys = self.click_at(point) + ["key", rng.choice(("ctrl+v", "shift+Insert"))]
        return Event("long-line", "%d bytes on %s pasted into %s at %d,%d"
                     % (len(line), selection, where, *point),
                     [("select", "set", selection, line, None, None), ("xdo", keys)])
