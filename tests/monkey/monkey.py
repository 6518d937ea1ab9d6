#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Card Shuffle developers
#
# SPDX-License-Identifier: MIT

"""A seeded monkey storm of real X input at the real program's window.

usage: monkey.py PROGRAM MONKEY_WINDOW_HELPER [TEXT_SOURCE]

Starts a private Xvfb, the program on it, and throws MONKEY_EVENTS (default 5000) events
drawn from MONKEY_SEED (a number; "commit" for one taken from the source tree's commit, so
that each commit explores a storm of its own that can still be replayed; default: a random
seed; printed first either way) through xdotool, while
xclip changes the CLIPBOARD and PRIMARY selections from outside and TEXT_SOURCE drops text
from another program (left out without it). Fails when the program
dies, when its event loop leaves a ping unanswered for 2 s, when it starts anything but
the stand-in browser, or when it does not end with exit status 0 within 10 s of a close
request. The storm aims at the controls' places as the running window gives them on the
accessibility bus (controls.py). Exit status 77: a tool or the accessibility bus is
missing, the storm is skipped.
MONKEY_LOG_DIR: where the event log goes (default: the working folder).
MONKEY_WRAPPER: words put before the program, e.g. "gdb -q -batch -ex run -ex bt --args".
MONKEY_BOX_PICTURES: a folder for a picture of each error box (needs xwd, from x11-apps).
"""

import sys

sys.dont_write_bytecode = True  # nothing is written into the source folder

import os
import random
import shlex
import shutil
import subprocess
import tempfile
import threading
import time
import uuid

import controls
import xsession
from liveness import Watcher
from selections import Selections
from storm import Storm

BATCH = 25  # events between two looks at the process
CHAIN = 6  # events at most in one xdotool call, so that the log's times stay close
CHECK_EVERY = 200  # events between two required answers
PROGRESS_EVERY = 500  # events between two progress lines, so that a log never falls silent
ANSWER_WITHIN = 2.0
EXIT_WITHIN = 10.0


class Failure(Exception):
    pass


class Run:
    def __init__(self, program, helper, text_source, seed, events, log_dir):
        self.program_path = program
        self.helper = helper
        self.text_source = text_source
        self.sources = []  # the dropping programs still running
        self.seed = seed
        self.events = events
        self.workdir = tempfile.mkdtemp(prefix="monkey-")
        self.log_path = os.path.join(log_dir, "monkey-%d.log" % seed)
        self.output_path = os.path.join(log_dir, "monkey-%d-program.txt" % seed)
        self.launch_log = os.path.join(self.workdir, "launches.txt")
        self.log_lines = []
        self.log_lock = threading.Lock()
        self.log_file = open(self.log_path, "w")
        self.started = time.monotonic()
        self.server = xsession.XServer(os.path.join(self.workdir, "xvfb.txt"))
        self.program = None
        self.bus = controls.SessionBus()
        self.places = None
        self.watcher = None
        self.selections = None
        self.window = None
        self.mark = uuid.uuid4().hex
        self.chain = []
        self.index = 0
        self.boxes_seen = set()
        self.boxes_waiting = {}
        self.xdotool_failures = 0
        self.stall_report = None

    def note(self, text):
        line = "%8.3f %s" % (time.monotonic() - self.started, text)
        with self.log_lock:  # the stall's stack and xclip's timers write from other threads
            self.log_lines.append(line)
            self.log_file.write(line + "\n")

    # Starting.
    def start(self):
        display = self.server.start()
        self.display = display
        launchers = os.path.join(self.workdir, "bin")
        xsession.make_launchers(launchers, self.launch_log)
        runtime = os.path.join(self.workdir, "runtime")
        os.mkdir(runtime, 0o700)
        env = xsession.program_environment(os.environ, display, launchers, runtime, self.mark)
        self.bus.start()
        env.update(self.bus.program_environment())
        wrapper = shlex.split(os.environ.get("MONKEY_WRAPPER", ""))
        self.output = open(self.output_path, "wb")
        self.program = xsession.spawn(wrapper + [self.program_path], env=env,
                                      stdin=subprocess.DEVNULL, stdout=self.output,
                                      stderr=subprocess.STDOUT)
        self.window = xsession.wait_for_window(display, self.program, timeout=60)
        if self.window is None:
            raise Failure("the window did not appear")
        self.note("window %d on display %s, program pid %d" % (self.window, display,
                                                                self.program.pid))
        try:
            self.places = controls.find(self.program.pid, display, self.bus)
        except RuntimeError as error:
            raise Failure(str(error))
        self.note("controls read from the accessibility bus: " + ", ".join(
            "%s %s" % (name, value) for name, value in sorted(vars(self.places).items())))
        self.watcher = Watcher(self.helper, self.window, display, limit=ANSWER_WITHIN,
                               on_stall=self.capture_stall)
        self.watcher.start()
        if not self.watcher.answered_since(time.monotonic(), 30.0):
            raise Failure("the window never answered a ping")
        self.selections = Selections(display, self.workdir, self.helper, self.note)

    def capture_stall(self, since):
        self.note("STALL: a ping sent at %.3f is unanswered after %.1f s; taking the stack"
                  % (since - self.started, ANSWER_WITHIN))
        self.stall_report = xsession.backtrace(self.program.pid)

    # Throwing events.
    def flush(self):
        if not self.chain:
            return
        began = time.monotonic()
        status, out = xsession.xdotool(self.chain, self.display)
        self.note("       sent up to event %d in %.3f s" % (self.index, time.monotonic() - began))
        if status != 0:
            self.xdotool_failures += 1
            self.note("xdotool ended with %s: %s" % (status, " ".join(out.split())[:300]))
        self.chain = []
        self.check_alive()

    def check_alive(self):
        status = self.program.poll()
        if status is not None:
            how = "killed by signal %d" % -status if status < 0 else "exit status %d" % status
            raise Failure("the program died (%s) by event %d" % (how, self.index))

    def perform(self, event):
        for step in event.steps:
            if step[0] == "xdo":
                self.chain += step[1]
                continue
            self.flush()
            if step[0] == "sleep":
                time.sleep(max(0.0, step[1]))
            elif step[0] == "select":
                operation = getattr(self.selections, step[1])
                operation(*step[2:])
            elif step[0] == "drop":
                self.drop(*step[1:])

    def drop(self, point, answer, data):
        """Another program drops `data` at `point` and answers for it as `answer` says."""
        if self.text_source is None:
            self.note("no text source given: the drop is left out")
            return
        with tempfile.NamedTemporaryFile(dir=self.workdir, prefix="dropped-",
                                         delete=False) as dropped:
            dropped.write(data)
        output = open(dropped.name + ".txt", "wb")
        self.sources.append((xsession.spawn(
            [self.text_source, "drop", str(self.window), str(point[0]), str(point[1]), answer,
             dropped.name], env=dict(os.environ, DISPLAY=self.display),
            stdin=subprocess.DEVNULL, stdout=output, stderr=subprocess.STDOUT), output))

    def reap_sources(self):
        running = []
        for process, output in self.sources:
            if process.poll() is None:
                running.append((process, output))
            else:
                output.close()
        self.sources = running

    def look(self, index):
        """After each batch: alive, answering, no stray process, no box left open for long."""
        self.flush()
        self.check_alive()
        if self.watcher.stalled():
            raise Failure("the window stopped answering (after event %d)" % index)
        self.selections.reap()
        self.reap_sources()
        own = {self.program.pid}
        for pid, command in xsession.marked_processes(self.mark, own):
            if os.path.join(self.workdir, "bin") not in command and not command.startswith(
                    self.program_path):
                raise Failure("the program started another program: %d %s" % (pid, command))
        self.handle_boxes(index)

    def handle_boxes(self, index):
        boxes = set(xsession.visible_windows(self.display)) - {self.window}
        for box in boxes - self.boxes_seen:
            self.note("error box %d is open (after event %d)" % (box, index))
            self.picture(box)
        self.boxes_seen |= boxes
        for box in boxes:
            # The storm's own keys close most boxes; one left open too long is closed here.
            self.boxes_waiting[box] = self.boxes_waiting.get(box, 0) + 1
            if self.boxes_waiting[box] >= 3:
                self.note("driver closes error box %d" % box)
                xsession.xdotool(["mousemove", "--window", str(box), "20", "20", "click", "1",
                                  "key", "Escape"], self.display)

    def picture(self, box):
        """With MONKEY_BOX_PICTURES set to a folder, an error box's picture goes there."""
        folder = os.environ.get("MONKEY_BOX_PICTURES")
        if folder and shutil.which("xwd"):
            path = os.path.join(folder, "box-%d-%d.xwd" % (self.seed, len(self.boxes_seen)))
            subprocess.run(["xwd", "-id", str(box), "-silent", "-out", path],
                           env=dict(os.environ, DISPLAY=self.display), timeout=10)

    def storm(self):
        storm = Storm(self.seed, self.window, self.places)
        for index in range(1, self.events + 1):
            self.index = index
            event = storm.next()
            self.note("%6d %-12s %s" % (index, event.kind, event.detail))
            self.perform(event)
            if index % CHAIN == 0:
                self.flush()
            if index % BATCH == 0 or index == self.events:
                self.look(index)
            if index % CHECK_EVERY == 0:
                if not self.watcher.answered_since(time.monotonic(), ANSWER_WITHIN):
                    raise Failure("no answer within %.0f s after event %d"
                                  % (ANSWER_WITHIN, index))
                self.note("answered (longest wait so far %.3f s)" % self.watcher.longest)
            if index % PROGRESS_EVERY == 0:
                print("%d of %d events after %.0f s, longest wait %.3f s"
                      % (index, self.events, time.monotonic() - self.started,
                         self.watcher.longest), flush=True)

    # Ending.
    def close(self):
        self.flush()
        # No button left down and no box in the way of the close request.
        xsession.xdotool(["mouseup", "1", "mouseup", "2", "mouseup", "3"], self.display)
        for _ in range(20):
            boxes = set(xsession.visible_windows(self.display)) - {self.window}
            if not boxes:
                break
            for box in boxes:
                self.note("closing error box %d before the end" % box)
                xsession.xdotool(["mousemove", "--window", str(box), "20", "20", "click", "1",
                                  "key", "Escape"], self.display)
            time.sleep(0.25)
        if not self.watcher.answered_since(time.monotonic(), ANSWER_WITHIN):
            raise Failure("no answer before the close request")
        self.note("asking the window to close")
        asked = time.monotonic()
        closer = subprocess.run([self.helper, "close", str(self.window)],
                                env=dict(os.environ, DISPLAY=self.display),
                                stdin=subprocess.DEVNULL, capture_output=True, text=True)
        self.note((closer.stdout + closer.stderr).strip())
        try:
            status = self.program.wait(max(0.1, EXIT_WITHIN - (time.monotonic() - asked)))
        except subprocess.TimeoutExpired:
            raise Failure("the program was still running %.0f s after the close request"
                          % EXIT_WITHIN)
        self.note("the program ended with status %d after %.2f s"
                  % (status, time.monotonic() - asked))
        if status != 0:
            raise Failure("the program ended with status %d after the close request" % status)

    def launches(self):
        try:
            with open(self.launch_log) as launched:
                return launched.read().splitlines()
        except OSError:
            return []

    def cleanup(self):
        if self.watcher:
            self.watcher.stop()
        if self.selections:
            self.selections.stop()
        for process, output in self.sources:
            xsession.stop(process)
            output.close()
        xsession.stop(self.program)
        self.bus.stop()
        self.server.stop()
        self.log_file.close()
        shutil.rmtree(self.workdir, ignore_errors=True)

    def report_failure(self, failure):
        print("FAILED: %s" % failure)
        if self.watcher is not None and self.watcher.stalls:
            length = self.watcher.wait_for_stall_end(self.watcher.stalls[0], 30.0)
            print("the window answered again after %s" % (
                "%.1f s" % length if length is not None else "more than 30 s"))
            if self.stall_report is None:
                self.stall_report = xsession.backtrace(self.program.pid)
        if self.stall_report:
            print("stack of the stalled program:\n" + self.stall_report)
        print("seed: MONKEY_SEED=%d (replay with it)" % self.seed)
        print("last events (the whole log: %s):" % self.log_path)
        for line in self.log_lines[-200:]:
            print("  " + line)
        self.output.flush()
        with open(self.output_path, "rb") as output:
            said = output.read().decode(errors="replace").splitlines()
        print("the program's output (%s), last 300 lines:" % self.output_path)
        for line in said[-300:]:
            print("  " + line)


def storm_seed(text):
    """The seed MONKEY_SEED names, and where it came from."""
    if text == "commit":
        source = os.environ.get("MONKEY_SOURCE_DIR") or os.path.dirname(os.path.abspath(__file__))
        try:
            commit = subprocess.run(["git", "-C", source, "rev-parse", "HEAD"], check=True,
                                    capture_output=True, text=True).stdout.strip()
            return int(commit[:8], 16) % (2**31 - 1) + 1, "from commit %s" % commit[:12]
        except (OSError, subprocess.CalledProcessError, ValueError):
            text = ""  # no git or no repository: a new storm, still printed for a replay
    if text:
        return int(text), "given"
    return random.SystemRandom().randrange(1, 2**31), "new"


def main(argv):
    if len(argv) not in (3, 4):
        print(__doc__)
        return 2
    missing = xsession.missing_tools()
    if missing:
        print("skipping the monkey storm: %s not installed (xvfb, xdotool, xclip)"
              % ", ".join(missing))
        return 77
    missing = controls.missing()
    if missing:
        print("skipping the monkey storm, which aims at the controls the window shows on the "
              "accessibility bus: %s not installed" % ", ".join(missing))
        return 77
    seed, origin = storm_seed(os.environ.get("MONKEY_SEED", ""))
    events = int(os.environ.get("MONKEY_EVENTS", "") or 5000)
    print("MONKEY_SEED=%d MONKEY_EVENTS=%d (%s)" % (seed, events, origin), flush=True)
    text_source = os.path.abspath(argv[3]) if len(argv) == 4 else None
    run = Run(os.path.abspath(argv[1]), os.path.abspath(argv[2]), text_source, seed, events,
              os.environ.get("MONKEY_LOG_DIR") or os.getcwd())
    began = time.monotonic()
    try:
        run.start()
        run.storm()
        run.close()
    except Failure as failure:
        run.report_failure(failure)
        run.cleanup()
        return 1
    except BaseException:
        run.cleanup()
        raise
    launches = run.launches()
    run.cleanup()
    print("%d events in %.1f s, seed %d: the window answered every ping (longest wait %.3f s), "
          "%d error box(es), %d address launch(es) to the stand-in browser, "
          "%d failed xdotool call(s); closed with exit status 0"
          % (events, time.monotonic() - began, seed, run.watcher.longest, len(run.boxes_seen),
             len(launches), run.xdotool_failures))
    print("event log: %s" % run.log_path)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
