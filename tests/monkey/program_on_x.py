# SPDX-FileCopyrightText: 2026 The Card Shuffle developers
#
# SPDX-License-Identifier: MIT

"""The real program alone on a private X server, its event loop pinged throughout: the
ground for the tests that try one kind of input at a time and time the window's answers.
Its controls' places are read from the running window on a private accessibility bus
(controls.py); controls.missing() says beforehand whether that bus can be had."""

import os
import shutil
import subprocess
import tempfile
import threading
import time

import controls
import xsession
from liveness import Watcher


class Failure(Exception):
    pass


def why_not_here():
    """Why a test of the program on a private X server cannot run here, or None."""
    missing = xsession.missing_tools()
    if missing:
        return "skipping: %s not installed (xvfb, xdotool, xclip)" % ", ".join(missing)
    missing = controls.missing()
    if missing:
        return ("skipping, as the controls are found on the accessibility bus: %s not installed"
                % ", ".join(missing))
    return None


class ProgramOnX:
    def __init__(self, program, helper, name):
        self.program_path = program
        self.helper = helper
        self.workdir = tempfile.mkdtemp(prefix=name + "-")
        self.server = xsession.XServer(os.path.join(self.workdir, "xvfb.txt"))
        self.output_path = os.path.join(self.workdir, "program.txt")
        self.process = None
        self.bus = controls.SessionBus()
        self.places = None
        self.watcher = None
        self.window = None
        self.display = None
        self.name = name

    def __enter__(self):
        try:
            self.start()
        except BaseException:
            self.stop()
            raise
        return self

    def __exit__(self, *failure):
        self.stop()

    def start(self):
        self.display = self.server.start()
        launchers = os.path.join(self.workdir, "bin")
        xsession.make_launchers(launchers, os.path.join(self.workdir, "launches.txt"))
        runtime = os.path.join(self.workdir, "runtime")
        os.mkdir(runtime, 0o700)
        env = xsession.program_environment(os.environ, self.display, launchers, runtime,
                                           self.name)
        self.bus.start()
        env.update(self.bus.program_environment())
        with open(self.output_path, "wb") as output:
            self.process = xsession.spawn([self.program_path], env=env,
                                          stdin=subprocess.DEVNULL, stdout=output,
                                          stderr=subprocess.STDOUT)
        self.window = xsession.wait_for_window(self.display, self.process, timeout=60)
        if self.window is None:
            raise Failure("the window did not appear")
        try:
            self.places = controls.find(self.process.pid, self.display, self.bus)
        except RuntimeError as error:
            raise Failure(str(error))
        self.watcher = Watcher(self.helper, self.window, self.display)
        self.watcher.start()
        if not self.watcher.answered_since(time.monotonic(), 30.0):
            raise Failure("the window never answered a ping")

    def stop(self):
        if self.watcher is not None:
            self.watcher.stop()
        xsession.stop(self.process)
        self.bus.stop()
        self.server.stop()

    def remove(self):
        shutil.rmtree(self.workdir, ignore_errors=True)

    def output(self):
        with open(self.output_path, "rb") as said:
            return said.read().decode(errors="replace")

    def env(self):
        return dict(os.environ, DISPLAY=self.display)

    def check_alive(self):
        status = self.process.poll()
        if status is not None:
            raise Failure("the program ended with status %d" % status)

    def xdo(self, *words):
        status, out = xsession.xdotool(list(words), self.display)
        if status != 0:
            raise Failure("xdotool %s: %s" % (" ".join(words), out))

    def at(self, point):
        return ["mousemove", "--window", str(self.window), str(point[0]), str(point[1])]

    def click(self, point, button=1):
        self.xdo(*self.at(point), "mousedown", str(button), "mouseup", str(button))

    def type_into(self, point, text):
        """Replaces the text of the control at `point` by typing."""
        self.click(point)
        self.xdo("key", "--delay", "6", "ctrl+a", "BackSpace", *text)

    def text_of(self, point):
        """The whole text of the control at `point`, copied out through the clipboard."""
        self.click(point)
        self.xdo("key", "ctrl+a", "ctrl+c")
        time.sleep(0.3)
        done = subprocess.run(["xclip", "-selection", "clipboard", "-o"], env=self.env(),
                              capture_output=True, timeout=20)
        return done.stdout.decode(errors="replace")

    def start_helper(self, argv):
        return Helper(xsession.spawn(argv, env=self.env(), stdin=subprocess.DEVNULL,
                                     stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                     text=True))

    def longest_wait_since(self, since):
        wait = self.watcher.longest_wait_since(since)
        if wait is None:
            raise Failure("the window stopped answering pings")
        return wait


class Helper:
    """A helper process beside the program, its output lines collected as they come."""

    def __init__(self, process):
        self.process = process
        self.lines = []
        self.ended = False
        self.changed = threading.Condition()
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        for line in self.process.stdout:
            with self.changed:
                self.lines.append(line.rstrip("\n"))
                self.changed.notify_all()
        with self.changed:
            self.ended = True
            self.changed.notify_all()

    def wait_for(self, words, timeout):
        """True once a line holding `words` has come; False at the end or the timeout."""
        deadline = time.monotonic() + timeout
        with self.changed:
            while not any(words in line for line in self.lines):
                left = deadline - time.monotonic()
                if left <= 0 or self.ended:
                    return False
                self.changed.wait(left)
            return True

    def said(self):
        with self.changed:
            return "; ".join(self.lines)

    def stop(self):
        xsession.stop(self.process)
