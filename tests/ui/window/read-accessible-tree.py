#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Card Shuffle developers
#
# SPDX-License-Identifier: MIT

"""Reads the running program through the AT-SPI bus as a screen reader does: finds the
application by name, walks its tree, checks what the reader hears of the fields, the
list, the explanatory text and the chart, sets the deck size and presses Start through
the reader's own calls, reads the chart's values back, and opens the position × card
window from the chart's menu to read its heat maps cell by cell.

usage: read-accessible-tree.py PROGRAM [APPLICATION_NAME]
Prints the tree as read. Exit status 77: the Python bindings for AT-SPI are missing.
"""

import os
import re
import subprocess
import sys
import time
import warnings

# Debian 12's bindings mark the per-interface getters deprecated but still offer them.
warnings.filterwarnings("ignore", category=DeprecationWarning)

try:
    import gi

    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi
except (ImportError, ValueError) as error:
    print(f"AT-SPI for Python not found ({error}; Debian: python3-gi, gir1.2-atspi-2.0); skipping")
    sys.exit(77)

WINDOW = "Card shuffling experiment"
MATRIX = "Position \u00d7 Card"
CHART = "Average Shuffled Card Value (By position in deck)"

failures = []


def check(condition, what):
    print(("ok: " if condition else "FAILED: ") + what)
    if not condition:
        failures.append(what)
    return condition


def wait_for(probe, seconds, step=0.1):
    """Polls probe() until it gives something true, or None after the time."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = probe()
        if found:
            return found
        time.sleep(step)
    return None


def children(node):
    return [node.get_child_at_index(i) for i in range(node.get_child_count())]


def find_application(name):
    desktop = Atspi.get_desktop(0)
    for app in children(desktop):
        if app is not None and app.get_name() == name:
            return app
    return None


def walk(node, depth=0):
    yield node, depth
    for child in children(node):
        if child is not None:
            yield from walk(child, depth + 1)


def showing(node):
    return node.get_state_set().contains(Atspi.StateType.SHOWING)


def describe(node):
    line = f"{node.get_role_name()} \"{node.get_name()}\""
    value = node.get_value_iface()
    if value is not None:
        line += (f" value={value.get_current_value():g}"
                 f" range={value.get_minimum_value():g}..{value.get_maximum_value():g}")
    description = node.get_description()
    if description:
        shown = description if len(description) <= 90 else description[:87] + "..."
        line += " description=\"" + shown.replace("\n", "\\n") + "\""
    return line


def find(app, role, name):
    for node, _ in walk(app):
        if node.get_role() == role and node.get_name() == name:
            return node
    return None


def labelled_by(node):
    names = []
    for relation in node.get_relation_set() or []:
        if relation.get_relation_type() == Atspi.RelationType.LABELLED_BY:
            names += [relation.get_target(i).get_name() for i in range(relation.get_n_targets())]
    return names


def press(node, action="Press"):
    iface = node.get_action_iface()
    for i in range(iface.get_n_actions()):
        if iface.get_action_name(i) == action:
            return iface.do_action(i)
    return False


def do_named_action(node, wanted):
    """Does the action whose name, spaces and case aside, is `wanted`."""
    iface = node.get_action_iface()
    if iface is None:
        return False
    for i in range(iface.get_n_actions()):
        if iface.get_action_name(i).replace(" ", "").lower() == wanted.lower():
            return iface.do_action(i)
    return False


def matrix_cells(description, title):
    """The cells' texts of table `title` in the matrix's description, row by row."""
    lines = description.split("\n")
    start = next((i for i, line in enumerate(lines) if line.startswith(title + " after ")), None)
    if start is None:
        return None
    rows = []
    for position, line in enumerate(lines[start + 1:]):
        heading = f"Position {position}: "
        if not line.startswith(heading):
            break
        rows.append(line[len(heading):].split("; "))
    return rows


def check_matrix_tables(app, chart):
    """Opens the position × card window from the chart's menu and reads both heat maps
    through the table interface; each cell must read as the description has it."""
    check(do_named_action(chart, "ShowMenu"), "the chart's menu shown through the reader")
    # A popup menu is no child of the application on the bus: its item is chosen by its
    # mnemonic, typed as the reader types keys, into the menu, which holds the keyboard.
    time.sleep(0.5)
    check(Atspi.generate_keyboard_event(ord("p"), None, Atspi.KeySynthType.SYM),
          f"\"p\" typed for the menu's \"{MATRIX}\u2026\"")
    # A window of the program's own, not a main window: Qt gives it no frame role.
    frame = wait_for(lambda: next((c for c in children(app)
                                   if c is not None and c.get_name() == MATRIX), None), 10)
    if not check(frame is not None, f"window \"{MATRIX}\""):
        return
    view = wait_for(lambda: find(frame, Atspi.Role.CHART, MATRIX), 5)
    if not check(view is not None, f"the heat maps, \"{MATRIX}\""):
        return
    tables = [c for c in children(view) if c is not None and c.get_role() == Atspi.Role.TABLE]
    check([t.get_name() for t in tables] == ["Old Shuffle", "New Shuffle"],
          "the heat maps are two tables, \"Old Shuffle\" and \"New Shuffle\"")
    description = view.get_description()
    for table in tables:
        grid = table.get_table_iface()
        expected = matrix_cells(description, table.get_name())
        if not check(grid is not None and expected is not None and len(expected) == 10
                     and grid.get_n_rows() == 10 and grid.get_n_columns() == 10,
                     f"{table.get_name()}: 10 rows and 10 columns, as the description reads"):
            continue
        check(grid.get_row_description(3) == "Position 3"
              and grid.get_column_description(7) == "Card 7",
              f"{table.get_name()}: rows are positions, columns cards")
        for row, column in ((0, 0), (4, 6), (9, 9)):
            cell = grid.get_accessible_at(row, column)
            name = cell.get_name() if cell is not None else None
            check(cell is not None and cell.get_role() == Atspi.Role.TABLE_CELL
                  and name == expected[row][column],
                  f"{table.get_name()}: cell ({row}, {column}) reads \"{name}\" as described")


def chart_values(description):
    """The chart's description as {line title: [values]}; None where it does not parse."""
    lines = {}
    for text in description.split("\n"):
        title, _, points = text.partition(": ")
        if points == "no values":
            lines[title] = []
            continue
        values = []
        for position, point in enumerate(points.split("; ")):
            match = re.fullmatch(r"(\d+): (-?\d+\.\d{3})", point)
            if not match or int(match.group(1)) != position:
                return None
            values.append(float(match.group(2)))
        lines[title] = values
    return lines


def main():
    program = sys.argv[1]
    app_name = sys.argv[2] if len(sys.argv) > 2 else os.path.basename(program)
    process = subprocess.Popen([program], env=dict(os.environ, LC_ALL="C"))
    try:
        app = wait_for(lambda: find_application(app_name), 20)
        if not check(app is not None, f"application \"{app_name}\" on the accessibility bus"):
            return 1
        frame = wait_for(lambda: find(app, Atspi.Role.FRAME, WINDOW), 10)
        if not check(frame is not None, f"frame \"{WINDOW}\""):
            return 1

        print("--- the tree as read (controls on show)")
        for node, depth in walk(app):
            if depth <= 1 or showing(node):
                print("  " * depth + describe(node))
        print("---")

        for name, value, high in (("Deck size", 50, 52), ("Nbr Shuffles per run", 500, 100000)):
            spin = find(app, Atspi.Role.SPIN_BUTTON, name)
            if not check(spin is not None, f"spin button \"{name}\""):
                continue
            number = spin.get_value_iface()
            check(number is not None and number.get_current_value() == value
                  and number.get_minimum_value() == 2 and number.get_maximum_value() == high,
                  f"\"{name}\" reads {value} between 2 and {high}")
            check(bool(spin.get_description()), f"\"{name}\" has a description")
            check(name + ":" in labelled_by(spin), f"\"{name}\" is labelled by \"{name}:\"")
            editors = [c for c in children(spin) if c.get_role() == Atspi.Role.TEXT]
            check(len(editors) == 1 and editors[0].get_name() == name
                  and editors[0].get_state_set().contains(Atspi.StateType.FOCUSABLE),
                  f"the focusable editor inside \"{name}\" is named \"{name}\"")

        results = find(app, Atspi.Role.LIST, "Results")
        check(results is not None and bool(results.get_description()),
              "list \"Results\" with a description")
        memo = find(app, Atspi.Role.TEXT, "Explanation")
        check(memo is not None and memo.get_text_iface().get_text(0, 40).startswith(
            "Comparison of existing shuffle method"), "text \"Explanation\" holds the explanation")

        credit = next((node for node, _ in walk(app) if node.get_role() == Atspi.Role.LINK), None)
        actions = credit.get_action_iface() if credit is not None else None
        check(credit is not None and credit.get_name().startswith(WINDOW) and actions is not None
              and "Press" in [actions.get_action_name(i) for i in range(actions.get_n_actions())],
              "the credit line is a link the reader can press")

        chart = find(app, Atspi.Role.CHART, CHART)
        if not check(chart is not None, f"chart \"{CHART}\""):
            return 1
        check(chart.get_description() == "Old Shuffle: no values\nNew Shuffle: no values",
              "the chart's description says it holds no values yet")

        # As a reader's user would: set the deck size, then press Start.
        deck = find(app, Atspi.Role.SPIN_BUTTON, "Deck size")
        deck.get_value_iface().set_current_value(10)
        check(wait_for(lambda: deck.get_value_iface().get_current_value() == 10, 5),
              "the deck size set to 10 through the reader")
        start = find(app, Atspi.Role.PUSH_BUTTON, "Start")
        check(start is not None and press(start), "Start pressed through the reader")
        done = wait_for(lambda: find(app, Atspi.Role.LABEL, "After 500 shuffles"), 30)
        check(done is not None, "the count reads \"After 500 shuffles\"")

        # The reader hears of the new values without asking again.
        values = wait_for(lambda: chart_values(chart.get_description()), 5)
        print("chart description after the run:\n  " + chart.get_description().replace("\n", "\n  "))
        if check(values is not None and set(values) == {"Old Shuffle", "New Shuffle"},
                 "the chart's description gives both lines' values to three decimals"):
            for title, line in values.items():
                check(len(line) == 10 and all(0 <= v <= 9 for v in line),
                      f"{title}: ten averages between 0 and 9")
                # Averages of either line average (N - 1) / 2; each is rounded by 0.0005 at most.
                check(abs(sum(line) / len(line) - 4.5) <= 0.0005,
                      f"{title}: the averages average 4.5")

        check_matrix_tables(app, chart)
    finally:
        process.terminate()
        try:
            process.wait(10)
        except subprocess.TimeoutExpired:
            process.kill()

    print(f"{len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
