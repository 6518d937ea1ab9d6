# SPDX-FileCopyrightText: 2026 The Card Shuffle developers
#
# SPDX-License-Identifier: MIT

"""The program's command line, run as a user would: usage with no display, bad arguments,
the batch mode's CSV, JSON and text, a locale with a decimal comma, outputs that cannot be
written, Ctrl+C, a run repeated from its JSON, and another program's decks tested with
--permutations.

    python3 command_line_test.py PROGRAM SCHEMA GROUP

GROUP names one of the test classes below; Schema exits 77 without python3-jsonschema.
Permutations and Schema take the run_decks tool from RUN_DECKS.
"""

import csv
import io
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest

PROGRAM = ""
SCHEMA = ""
RUN_DECKS = os.environ.get("RUN_DECKS", "")


def run(*arguments, env=None, **options):
    return subprocess.run([PROGRAM, *arguments], capture_output=True, env=env, timeout=60,
                          **options)


def batch(*arguments, env=None):
    result = run("--batch", *arguments, env=env)
    if result.returncode != 0:
        raise AssertionError(f"{arguments}: exit {result.returncode}: {result.stderr!r}")
    return result.stdout


def as_nobody():
    """Root writes anywhere: a test of a read-only folder runs the program as nobody."""
    if os.getuid() != 0:
        return []
    setpriv = shutil.which("setpriv")
    if setpriv is None:
        raise unittest.SkipTest("running as root without setpriv (util-linux)")
    return [setpriv, "--reuid=65534", "--regid=65534", "--clear-groups"]


class HelpAndVersion(unittest.TestCase):
    """--help and --version need no display and load no platform plugin."""

    def environment(self):
        env = {k: v for k, v in os.environ.items()
               if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
        env["QT_QPA_PLATFORM"] = "bogus"
        env["QT_DEBUG_PLUGINS"] = "1"  # any plugin Qt looks for is reported on stderr
        return env

    def test_help_goes_to_stdout(self):
        for option in ("--help", "-h"):
            result = run(option, env=self.environment())
            self.assertEqual(result.returncode, 0, result.stderr)
            self.assertEqual(result.stderr, b"")
            usage = result.stdout.decode()
            self.assertTrue(usage.startswith("Usage: "), usage)
            for name in ("--batch", "--deck-size", "--shuffles", "--no-reset", "--seed",
                         "--generator-state", "--format", "--output", "--permutations",
                         "--version"):
                self.assertIn(name, usage)
            self.assertNotIn("platformpluginpath", usage)

    def test_version(self):
        for option in ("--version", "-v"):
            result = run(option, env=self.environment())
            self.assertEqual(result.returncode, 0, result.stderr)
            self.assertEqual(result.stderr, b"")
            self.assertRegex(result.stdout.decode(),
                             r"^card-shuffling-experiment \d+\.\d+\.\d+\n"
                             r"Copyright 2026 The Card Shuffle developers\nMIT licence: ")

    def test_batch_needs_no_display(self):
        result = run("--batch", "--shuffles", "10", env=self.environment())
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stderr, b"")
        self.assertEqual(len(result.stdout.splitlines()), 51)


class BadArguments(unittest.TestCase):
    """Each bad argument: a message naming the option and what it takes, exit status 2,
    nothing on stdout."""

    CASES = [
        (["--batch", "--deck-size", "1"], "--deck-size takes a whole number from 2 to 52, not '1'"),
        (["--batch", "--deck-size", "53"], "--deck-size takes a whole number from 2 to 52, not '53'"),
        (["--batch", "--deck-size", "ten"], "--deck-size takes a whole number from 2 to 52, not 'ten'"),
        (["--batch", "--deck-size", "5.0"], "--deck-size takes a whole number from 2 to 52"),
        (["--batch", "--deck-size=99999999999999999999"], "--deck-size takes a whole number from 2 to 52"),
        (["--batch", "--deck-size"], "Missing value after '--deck-size'"),
        (["--batch", "--shuffles", "0"],
         "--shuffles takes a whole number from 1 to 43826196 for a deck of 50 cards, not '0'"),
        (["--batch", "--deck-size", "52", "--shuffles", "42107523"],
         "--shuffles takes a whole number from 1 to 42107522 for a deck of 52 cards"),
        (["--batch", "--shuffles", "42107523", "--deck-size", "52"],
         "--shuffles takes a whole number from 1 to 42107522 for a deck of 52 cards"),
        (["--batch", "--shuffles", "-5"], "--shuffles takes a whole number from 1 to"),
        (["--batch", "--shuffles", "1e3"], "--shuffles takes a whole number from 1 to"),
        (["--batch", "--shuffles"], "Missing value after '--shuffles'"),
        (["--batch", "--seed", "-1"],
         "--seed takes a whole number from 0 to 18446744073709551615, not '-1'"),
        (["--batch", "--seed", "18446744073709551616"],
         "--seed takes a whole number from 0 to 18446744073709551615"),
        (["--batch", "--seed", "0x10"], "--seed takes a whole number from 0 to"),
        (["--seed", "abc"], "--seed takes a whole number from 0 to 18446744073709551615"),
        (["--batch", "--seed"], "Missing value after '--seed'"),
        (["--batch", "--generator-state", "12ab"],
         "--generator-state takes the 64 or 72 hexadecimal digits that a run's JSON records"),
        (["--batch", "--generator-state", "0" * 64],
         "--generator-state takes the 64 or 72 hexadecimal digits"),
        (["--batch", "--generator-state", "g" * 64],
         "--generator-state takes the 64 or 72 hexadecimal digits"),
        (["--batch", "--seed", "1", "--generator-state", "1" * 64],
         "--seed and --generator-state cannot be given together"),
        (["--batch", "--format", "xml"], "--format takes csv, json or text, not 'xml'"),
        (["--batch", "--format"], "Missing value after '--format'"),
        (["--batch", "--output"], "Missing value after '--output'"),
        (["--batch", "--output="], "--output takes a file name"),
        (["--batch", "--frobnicate"], "Unknown option 'frobnicate'"),
        (["--bogus-option"], "Unknown option 'bogus-option'"),
        (["--batch", "extra"], "unexpected argument 'extra'"),
        (["--batch", "-platform", "xcb"], "-platform is a window option, of no use with --batch"),
        (["--deck-size", "5"], "--deck-size is used only with --batch"),
        (["--shuffles", "5"], "--shuffles is used only with --batch"),
        (["--no-reset"], "--no-reset is used only with --batch"),
        (["--format", "csv"], "--format is used only with --batch"),
        (["--output", "x.csv"], "--output is used only with --batch"),
    ]

    def test_each_is_refused_with_status_2(self):
        for arguments, message in self.CASES:
            with self.subTest(arguments=arguments):
                result = run(*arguments)
                self.assertEqual(result.returncode, 2, result.stderr)
                self.assertEqual(result.stdout, b"")
                error = result.stderr.decode()
                self.assertTrue(error.startswith("card-shuffling-experiment: "), error)
                self.assertIn(message, error)
                self.assertIn("Try 'card-shuffling-experiment --help'", error)


class Csv(unittest.TestCase):
    def test_rows_hold_the_jsons_doubles(self):
        arguments = ["--deck-size", "7", "--shuffles", "30", "--seed", "424242"]
        text = batch(*arguments)
        values = json.loads(batch(*arguments, "--format", "json"))
        self.assertTrue(text.endswith(b"\r\n"))
        self.assertNotIn(b"\n", text.replace(b"\r\n", b""))  # every line ends in CRLF
        rows = list(csv.reader(io.StringIO(text.decode("utf-8"), newline="")))
        self.assertEqual(rows[0], ["position", "old_average", "new_average", "expected_mean"])
        self.assertEqual(len(rows), 8)
        for position, row in enumerate(rows[1:]):
            self.assertEqual(row[0], str(position))
            self.assertEqual(float(row[1]), values["old"]["averages"][position])
            self.assertEqual(float(row[2]), values["new"]["averages"][position])
            self.assertEqual(row[3], "3")
            # The sums are whole numbers: each average is some k/30 in its nearest double.
            for field in row[1:3]:
                sum_ = round(float(field) * 30)
                self.assertEqual(float(field), sum_ / 30, row)

    def test_output_file_and_dash_are_the_same_bytes(self):
        with tempfile.TemporaryDirectory() as folder:
            target = os.path.join(folder, "values.csv")
            batch("--seed", "9", "--output", target)
            with open(target, "rb") as written:
                self.assertEqual(written.read(), batch("--seed", "9", "--output", "-"))
            self.assertEqual(os.listdir(folder), ["values.csv"])


class Json(unittest.TestCase):
    def test_records_the_run(self):
        values = json.loads(batch("--deck-size", "52", "--shuffles", "4000", "--no-reset",
                                  "--seed", "18446744073709551615", "--format", "json"))
        self.assertEqual(values["program"], "card-shuffling-experiment")
        self.assertEqual(values["deck_size"], 52)
        self.assertEqual(values["shuffles_done"], 4000)
        self.assertEqual(values["shuffles_asked"], 4000)
        self.assertFalse(values["reset_each_shuffle"])
        self.assertFalse(values["stopped"])
        self.assertEqual(values["expected_mean"], 25.5)
        for method in ("old", "new"):
            self.assertEqual(len(values[method]["averages"]), 52)
            self.assertEqual(values[method]["degrees_of_freedom"], 51)
            self.assertAlmostEqual(sum(values[method]["averages"]) / 52, 25.5, places=9)
        self.assertEqual(values["repeat"]["seed"], 18446744073709551615)
        self.assertIn("--no-reset", values["repeat"]["command"])

    def test_holds_each_methods_matrices(self):
        # Reset on, N = 3: the naive shuffle's exact averages are 1, 26/27, 28/27.
        exact = {"old": [1, 26 / 27, 28 / 27], "new": [1, 1, 1]}
        for n, reset in ((3, []), (7, ["--no-reset"])):
            shuffles = 500
            values = json.loads(batch("--deck-size", str(n), "--shuffles", str(shuffles), *reset,
                                      "--seed", "11", "--format", "json"))
            for method in ("old", "new"):
                with self.subTest(n=n, method=method):
                    figures = values[method]
                    counts = figures["counts"]
                    self.assertEqual([len(row) for row in counts], [n] * n)
                    self.assertEqual([sum(row) for row in counts], [shuffles] * n)
                    self.assertEqual([sum(column) for column in zip(*counts)], [shuffles] * n)
                    # The chart's averages, counted again from the table.
                    for row, average in zip(counts, figures["averages"]):
                        recount = sum(card * count for card, count in enumerate(row)) / shuffles
                        self.assertAlmostEqual(recount, average, places=12)
                    for row in figures["exact_probabilities"]:
                        self.assertEqual(len(row), n)
                        self.assertAlmostEqual(sum(row), 1, places=14)
                    self.assertEqual(len(figures["exact_averages"]), n)
                    if n == 3:
                        for got, expected in zip(figures["exact_averages"], exact[method]):
                            self.assertAlmostEqual(got, expected, places=15)
                    elif method == "new":
                        self.assertEqual(figures["exact_averages"], [(n - 1) / 2] * n)

    def test_a_clock_seeded_run_records_its_seed(self):
        values = json.loads(batch("--shuffles", "3", "--format", "json"))
        self.assertIsInstance(values["repeat"]["seed"], int)
        again = json.loads(batch("--shuffles", "3", "--format", "json",
                                 "--seed", str(values["repeat"]["seed"])))
        self.assertEqual(again["old"], values["old"])


class Text(unittest.TestCase):
    def test_prints_the_windows_texts(self):
        lines = batch("--seed", "1", "--format", "text").decode("utf-8").splitlines()
        self.assertEqual(len(lines), 6, lines)
        self.assertEqual(lines[0], "Mean card value: 24.5")
        self.assertEqual(lines[1], "After 500 shuffles")
        self.assertRegex(lines[2], r"^Variance from expected: Old: *\d+\.\d  New: *\d+\.\d$")
        self.assertRegex(lines[3], r"^Old: χ²\(49\) = \d+\.\d, p [<=] .*: biased$")
        self.assertRegex(lines[4], r"^New: χ²\(49\) = \d+\.\d, p = .*$")
        self.assertTrue(lines[5].startswith("p: the chance that a fair shuffle strays"))


class Locale(unittest.TestCase):
    def environment(self, name):
        env = dict(os.environ, LC_ALL=name, LANG=name)
        return env

    def test_a_decimal_comma_changes_only_the_text(self):
        if subprocess.run(["locale", "-a"], capture_output=True).stdout.find(b"de_DE.utf8") < 0:
            self.skipTest("no de_DE.UTF-8 locale (Debian package locales-all)")
        german, plain = self.environment("de_DE.UTF-8"), self.environment("C.UTF-8")
        for form in ("csv", "json"):
            arguments = ["--seed", "5", "--deck-size", "9", "--format", form]
            self.assertEqual(batch(*arguments, env=german), batch(*arguments, env=plain), form)
        arguments = ["--seed", "5", "--deck-size", "9", "--format", "text"]
        text = batch(*arguments, env=german).decode()
        self.assertIn("Mean card value:  4,0", text)
        # Every number with a fraction, and only those, has a comma for its point.
        self.assertEqual(text, re.sub(r"(\d)\.(\d)", r"\1,\2",
                                      batch(*arguments, env=plain).decode()))


class Unwritable(unittest.TestCase):
    """An output that cannot be written: a message naming it and the reason, exit 1, and
    an earlier file left as it was."""

    def setUp(self):
        self.folder = tempfile.mkdtemp()
        os.chmod(self.folder, 0o755)

    def tearDown(self):
        os.chmod(self.folder, 0o755)
        shutil.rmtree(self.folder)

    def refused(self, target, reason, prefix=()):
        result = subprocess.run([*prefix, PROGRAM, "--batch", "--output", target],
                                capture_output=True, timeout=60)
        self.assertEqual(result.returncode, 1, result.stderr)
        self.assertEqual(result.stdout, b"")
        self.assertEqual(result.stderr.decode(),
                         f"card-shuffling-experiment: cannot write {target}: {reason}\n")

    def test_a_read_only_folder(self):
        earlier = os.path.join(self.folder, "values.csv")
        with open(earlier, "w") as file:
            file.write("earlier\n")
        os.chmod(earlier, 0o666)
        os.chmod(self.folder, 0o555)
        prefix = as_nobody()
        self.refused(earlier, "Permission denied", prefix)
        self.refused(os.path.join(self.folder, "new.csv"), "Permission denied", prefix)
        with open(earlier) as file:
            self.assertEqual(file.read(), "earlier\n")
        self.assertEqual(os.listdir(self.folder), ["values.csv"])

    def test_a_read_only_file(self):
        earlier = os.path.join(self.folder, "values.csv")
        with open(earlier, "w") as file:
            file.write("earlier\n")
        os.chmod(earlier, 0o444)
        self.refused(earlier, "Permission denied", as_nobody())
        with open(earlier) as file:
            self.assertEqual(file.read(), "earlier\n")

    def test_a_folder(self):
        self.refused(self.folder, "Is a directory")
        self.assertEqual(os.listdir(self.folder), [])

    def test_a_missing_folder(self):
        self.refused(os.path.join(self.folder, "none", "values.csv"), "No such file or directory")

    def test_a_full_device(self):
        if not os.path.exists("/dev/full"):
            self.skipTest("no /dev/full")
        self.refused("/dev/full", "No space left on device")
        self.assertTrue(os.path.exists("/dev/full") and not os.path.isfile("/dev/full"))
        with open("/dev/full", "wb") as full:
            result = subprocess.run([PROGRAM, "--batch"], stdout=full, stderr=subprocess.PIPE,
                                    timeout=60)
        self.assertEqual(result.returncode, 1)
        self.assertEqual(result.stderr,
                         b"card-shuffling-experiment: cannot write standard output: "
                         b"No space left on device\n")


class Interrupt(unittest.TestCase):
    def test_ctrl_c_writes_a_stopped_result(self):
        with tempfile.TemporaryDirectory() as folder:
            target = os.path.join(folder, "run.json")
            program = subprocess.Popen(
                [PROGRAM, "--batch", "--deck-size", "52", "--shuffles", "42107522", "--seed",
                 "3", "--format", "json", "--output", target],
                stdout=subprocess.PIPE, stderr=subprocess.PIPE)
            time.sleep(0.5)
            program.send_signal(signal.SIGINT)
            out, err = program.communicate(timeout=30)
            self.assertEqual(program.returncode, 130, err)
            with open(target) as file:
                values = json.load(file)
            self.assertTrue(values["stopped"])
            self.assertGreater(values["shuffles_done"], 0)
            self.assertLess(values["shuffles_done"], 42107522)
            self.assertEqual(len(values["old"]["averages"]), 52)
            self.assertEqual(
                err.decode(),
                f"card-shuffling-experiment: stopped after {values['shuffles_done']} of "
                "42107522 shuffles; their results are written\n")

            # What it reached, repeated, is the same to the last bit.
            command = values["repeat"]["command"].split()
            self.assertIn(f"--shuffles {values['shuffles_done']}", values["repeat"]["command"])
            repeated = json.loads(subprocess.run([PROGRAM, *command[1:], "--format", "json"],
                                                 capture_output=True, check=True).stdout)
            self.assertEqual(repeated["old"], values["old"])
            self.assertEqual(repeated["new"], values["new"])


    def test_a_second_ctrl_c_ends_at_once(self):
        # The results wait for a reader of the FIFO that never comes: only the second
        # Ctrl+C ends the program, killed by the signal as Ctrl+C ordinarily does.
        with tempfile.TemporaryDirectory() as folder:
            fifo = os.path.join(folder, "fifo")
            os.mkfifo(fifo)
            program = subprocess.Popen(
                [PROGRAM, "--batch", "--shuffles", "40000000", "--output", fifo],
                stdout=subprocess.PIPE, stderr=subprocess.PIPE)
            time.sleep(0.3)
            program.send_signal(signal.SIGINT)
            with self.assertRaises(subprocess.TimeoutExpired):
                program.wait(timeout=0.5)
            program.send_signal(signal.SIGINT)
            program.communicate(timeout=10)
            self.assertEqual(program.returncode, -signal.SIGINT)


class Repeat(unittest.TestCase):
    def test_the_recorded_command_gives_the_same_csv(self):
        for settings in (["--deck-size", "52", "--shuffles", "2000"],
                         ["--deck-size", "3", "--shuffles", "1", "--no-reset"],
                         ["--deck-size", "17", "--shuffles", "999", "--no-reset"]):
            with self.subTest(settings=settings):
                values = json.loads(batch(*settings, "--seed", "77", "--format", "json"))
                command = values["repeat"]["command"].split()
                self.assertEqual(command[0], "card-shuffling-experiment")
                repeated = batch(*command[2:])
                self.assertEqual(repeated, batch(*settings, "--seed", "77"))
                self.assertEqual(
                    batch("--generator-state", values["repeat"]["generator_state"], *settings),
                    repeated)


def run_decks(method, seed, n, shuffles, *options):
    """A batch run's decks of one method, one a line."""
    return subprocess.run([RUN_DECKS, method, str(seed), str(n), str(shuffles), *options],
                          capture_output=True, check=True, timeout=60).stdout


def tested(decks, *arguments):
    result = run("--batch", "--permutations", "-", *arguments, input=decks)
    if result.returncode != 0:
        raise AssertionError(f"{arguments}: exit {result.returncode}: {result.stderr!r}")
    return result.stdout


class Permutations(unittest.TestCase):
    """--permutations: another program's decks, one a line, tested as a run's method."""

    def test_a_runs_decks_read_back_give_its_figures(self):
        for n, shuffles, options in ((52, 2000, []), (17, 999, ["no-reset"]), (2, 1, [])):
            settings = ["--deck-size", str(n), "--shuffles", str(shuffles), "--seed", "9"]
            if options:
                settings.append("--no-reset")
            values = json.loads(batch(*settings, "--format", "json"))
            rows = list(csv.reader(io.StringIO(batch(*settings).decode())))
            for method, column in (("old", 1), ("new", 2)):
                with self.subTest(n=n, method=method):
                    decks = run_decks(method, 9, n, shuffles, *options)
                    read = json.loads(tested(decks, "--format", "json"))
                    self.assertEqual(read["deck_size"], n)
                    self.assertEqual(read["shuffles_done"], shuffles)
                    self.assertFalse(read["stopped"])
                    for key in ("averages", "deviation_sum", "chi_square",
                                "degrees_of_freedom", "p_value", "verdict"):
                        self.assertEqual(read["tested"][key], values[method][key], key)
                    counts = read["tested"]["counts"]
                    self.assertEqual([sum(row) for row in counts], [shuffles] * n)
                    self.assertEqual([sum(column) for column in zip(*counts)], [shuffles] * n)
                    # The CSV's one column of averages is the batch's column, to the byte.
                    read_rows = list(csv.reader(io.StringIO(tested(decks).decode())))
                    self.assertEqual(read_rows[0],
                                     ["position", "tested_average", "expected_mean"])
                    self.assertEqual([row[1] for row in read_rows[1:]],
                                     [row[column] for row in rows[1:]])

    def test_the_text_judges_both_tests(self):
        naive = tested(run_decks("old", 4, 10, 100000), "--format", "text").decode()
        fair = tested(run_decks("new", 4, 10, 100000), "--format", "text").decode()
        self.assertRegex(naive, r"\nPosition × card table: χ²\(81\) = [0-9.]+, "
                                r"p < 1e-300: biased\n")
        self.assertRegex(fair, r"\nPosition × card table: χ²\(81\) = [0-9.]+, "
                               r"p = [0-9.e-]+: consistent with a fair shuffle\n")
        self.assertTrue(fair.startswith("Mean card value:  4.5\nAfter 100000 shuffles\n"), fair)
        few = tested(b"1 0 2\n2 0 1\n", "--format", "text").decode()
        self.assertIn("Position × card table: too few shuffles to test it (15 needed, 5 per "
                      "cell)\n", few)
        self.assertNotIn("table: χ²", few)

    def test_a_file_and_standard_input_give_the_same_bytes(self):
        decks = run_decks("new", 1, 5, 300)
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "decks.txt")
            with open(path, "wb") as file:
                # Other ways of writing the same decks: commas, CR LF, comments, no last
                # line end.
                file.write(b"# my game's shuffle\r\n\r\n"
                           + decks.replace(b" ", b", ").replace(b"\n", b"\r\n")[:-2])
            from_file = batch("--permutations", path, "--format", "json")
        from_stdin = tested(decks, "--format", "json")
        self.assertEqual(json.loads(from_file)["tested"]["source"], path)
        self.assertEqual(json.loads(from_file)["tested"]["lines_read"], 302)
        self.assertEqual(json.loads(from_stdin)["tested"]["source"], "-")
        for key in ("averages", "deviation_sum", "counts", "counts_test"):
            self.assertEqual(json.loads(from_file)["tested"][key],
                             json.loads(from_stdin)["tested"][key])

    def test_bad_input_gives_no_figure(self):
        name = b"card-shuffling-experiment: standard input"
        cases = [
            (b"0 1 2\n2 1 0\n0 3 1\n", b", line 3: card 3 is outside 0 to 2", 2),
            (b"0 1 2 3\n1 3 3 0\n", b", line 2: card 3 appears twice", 2),
            (b"0 1 2 3\n# x\n3 0 1\n", b", line 3: 3 cards where the first deck has 4: "
                                       b"card 2 is missing", 2),
            (b"0 1 2\n2 1 0 3\n", b", line 2: more than the 3 cards of the first deck", 2),
            (b"0 1 2\n0 one 2\n", b", line 2: \"one\" is not a card number", 2),
            (b"0 1 2\n0 1\x002\n", b", line 2: \"1\\x002\" is not a card number", 2),
            (b"0 1 2\n0,,1,2\n", b", line 2: a comma with no card before it", 2),
            (b"5\n", b", line 1: a deck of 1 card; a deck has 2 to 52", 2),
            (b"2 1 0\n0 1", b", line 2: 2 cards where the first deck has 3: card 2 is "
                            b"missing", 2),
            (b"", b": no decks: the input holds no line of cards", 2),
            (b"# nothing\n\n", b": no decks: the input holds no line of cards", 2),
            (b"0 1\n" + b"7" * 10_000_000, b", line 2: longer than 4096 characters, more "
                                           b"than any deck needs", 2),
        ]
        with tempfile.TemporaryDirectory() as folder:
            target = os.path.join(folder, "out.json")
            for decks, message, status in cases:
                with self.subTest(message=message):
                    result = run("--batch", "--permutations", "-", "--output", target,
                                 input=decks)
                    self.assertEqual(result.returncode, status)
                    self.assertEqual(result.stderr, name + message + b"\n")
                    self.assertEqual(result.stdout, b"")
                    self.assertFalse(os.path.exists(target))

            for path, reason in ((os.path.join(folder, "none.txt"), "No such file or directory"),
                                 (folder, "Is a directory")):
                result = run("--batch", "--permutations", path)
                self.assertEqual(result.returncode, 1)
                self.assertEqual(result.stderr.decode(),
                                 f"card-shuffling-experiment: cannot read {path}: {reason}\n")

    def test_options_that_make_no_sense_with_it(self):
        for options in (["--deck-size", "10"], ["--shuffles", "5"], ["--no-reset"],
                        ["--seed", "1"], ["--generator-state", "0" * 64]):
            with self.subTest(options=options):
                result = run("--batch", "--permutations", "-", *options, input=b"0 1\n")
                self.assertEqual(result.returncode, 2)
                self.assertIn(b"of no use with --permutations", result.stderr)
        result = run("--permutations", "-")
        self.assertEqual(result.returncode, 2)
        self.assertIn(b"--permutations is used only with --batch", result.stderr)

    def test_ctrl_c_while_waiting_for_input_writes_what_was_read(self):
        program = subprocess.Popen([PROGRAM, "--batch", "--permutations", "-", "--format",
                                    "json"], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                   stderr=subprocess.PIPE)
        # 1000 decks and half of one more, and then the writer waits.
        program.stdin.write(run_decks("new", 2, 6, 1000) + b"0 1 2")
        program.stdin.flush()
        time.sleep(0.5)
        program.send_signal(signal.SIGINT)
        out, err = program.communicate(timeout=30)
        self.assertEqual(program.returncode, 130, err)
        values = json.loads(out)
        self.assertTrue(values["stopped"])
        self.assertEqual(values["shuffles_done"], 1000)
        self.assertEqual(err, b"card-shuffling-experiment: stopped after 1000 decks in 1000 "
                              b"lines of standard input; their results are written\n")


class Schema(unittest.TestCase):
    """Every kind of JSON export against docs/results.schema.json."""

    def test_every_export_is_valid(self):
        import jsonschema
        with open(SCHEMA) as file:
            schema = json.load(file)
        jsonschema.Draft202012Validator.check_schema(schema)
        validator = jsonschema.Draft202012Validator(schema)
        exports = [
            batch("--format", "json"),
            batch("--format", "json", "--deck-size", "2", "--shuffles", "1"),
            batch("--format", "json", "--deck-size", "52", "--shuffles", "5000", "--no-reset",
                  "--seed", "18446744073709551615"),
            batch("--format", "json", "--generator-state", "f" * 72),
        ]
        # Another program's decks: with the table's test, and too few for it.
        tested_exports = [
            tested(run_decks("old", 1, 52, 300), "--format", "json"),
            tested(b"1 0\n", "--format", "json"),
        ]
        for export in exports + tested_exports:
            values = json.loads(export)
            errors = [error.message for error in validator.iter_errors(values)]
            self.assertEqual(errors, [], values.get("repeat", values.get("tested")))
        # The schema refuses what it should: it is no blank cheque.
        broken = json.loads(exports[0])
        broken["old"]["verdict"] = "fair"
        self.assertFalse(validator.is_valid(broken))
        for member in ("counts", "exact_probabilities", "exact_averages"):
            broken = json.loads(exports[0])
            del broken["new"][member]
            self.assertFalse(validator.is_valid(broken), member)
        broken = json.loads(exports[0])
        broken["repeat"]["generator_state"] = "0x12"
        self.assertFalse(validator.is_valid(broken))
        broken = json.loads(tested_exports[0])
        broken["old"] = json.loads(exports[0])["old"]
        self.assertFalse(validator.is_valid(broken))
        broken = json.loads(tested_exports[1])
        broken["tested"]["counts_test"]["verdict"] = "consistent with a fair shuffle"
        self.assertFalse(validator.is_valid(broken))
        broken = json.loads(tested_exports[0])
        broken["tested"]["counts_test"]["verdict"] = "too few shuffles"
        self.assertFalse(validator.is_valid(broken))


if __name__ == "__main__":
    PROGRAM, SCHEMA, group = sys.argv[1:4]
    if group == "Schema":
        try:
            import jsonschema  # noqa: F401
        except ImportError:
            print("python3-jsonschema is missing: skipped")
            sys.exit(77)
    suite = unittest.defaultTestLoader.loadTestsFromName(group, sys.modules[__name__])
    result = unittest.TextTestRunner(verbosity=2).run(suite)
    sys.exit(0 if result.wasSuccessful() else 1)
