# SPDX-FileCopyrightText: 2026 The Card Shuffle developers
#
# SPDX-License-Identifier: MIT

"""Other programs on the desktop changing the CLIPBOARD and PRIMARY selections.

xclip owns a selection for as long as it runs (and ends when another program takes the
selection); monkey_window disown clears one politely. A busy owner takes a selection and
then does not answer for a while (it is stopped, then let go on), as a program hard at
work does; an abandoned selection's owner is killed a moment after taking it, while the
storm goes on, so that a request sent to it in that moment is never answered.
"""

import os
import signal
import subprocess
import tempfile
import threading
import time

from xsession import spawn, stop

ATOMS = {"clipboard": "CLIPBOARD", "primary": "PRIMARY"}


class Selections:
    def __init__(self, display, workdir, helper, note):
        self.env = dict(os.environ, DISPLAY=display)
        self.workdir = workdir
        self.helper = helper
        self.note = note
        self.lock = threading.Lock()
        self.owners = []  # (process, selection, its output file)
        self.timers = []
        self.failures = 0

    def _owner(self, selection, data, target, loops):
        """An xclip that owns `selection` in the foreground until it loses it or is ended."""
        argv = ["xclip", "-selection", selection, "-i", "-quiet"]
        if target:
            argv += ["-t", target]
        if loops:
            argv += ["-loops", str(loops)]
        output = tempfile.NamedTemporaryFile(dir=self.workdir, prefix="xclip-", delete=False)
        process = spawn(argv, env=self.env, stdin=subprocess.PIPE, stdout=output,
                        stderr=subprocess.STDOUT)
        process.stdin.write(data)
        process.stdin.close()
        with self.lock:
            self.owners.append((process, selection, output))
        if not self._wait_owning(process, output):
            self.failures += 1
            self.note("xclip did not take the %s selection" % selection)
        return process

    @staticmethod
    def _wait_owning(process, output, timeout=2.0):
        # xclip's second line comes just before it first waits for an event, which sends
        # its claim on the selection to the server.
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            with open(output.name, "rb") as said:
                if b"\n  Waiting" in said.read():
                    time.sleep(0.01)
                    return True
            if process.poll() is not None:
                return False
            time.sleep(0.003)
        return False

    def set(self, selection, data, target=None, loops=None):
        self._owner(selection, data, target, loops)

    def clear(self, selection):
        """No owner afterwards; the owner before answers what it was asked first."""
        done = subprocess.run([self.helper, "disown", ATOMS[selection]], env=self.env,
                              stdin=subprocess.DEVNULL, capture_output=True)
        if done.returncode != 0:
            self.failures += 1
            self.note("disown %s failed: %s" % (selection, done.stderr.decode(errors="replace")))

    def abandon(self, selection, after):
        """A new owner takes the selection and is killed `after` seconds later, mid-storm."""
        process = self._owner(selection, b"going", None, None)
        timer = threading.Timer(after, self._kill, args=(process,))
        timer.daemon = True
        with self.lock:
            self.timers.append(timer)
        timer.start()

    def busy(self, selection, seconds):
        """A new owner takes the selection and then answers nothing for `seconds`."""
        process = self._owner(selection, b"busy", None, None)
        if process.poll() is None:
            process.send_signal(signal.SIGSTOP)
        timer = threading.Timer(seconds, self._resume, args=(process,))
        timer.daemon = True
        with self.lock:
            self.timers.append(timer)
        timer.start()

    @staticmethod
    def _resume(process):
        if process.poll() is None:
            process.send_signal(signal.SIGCONT)

    @staticmethod
    def _kill(process):
        if process.poll() is None:
            process.send_signal(signal.SIGKILL)

    def read(self, selection):
        """Asks for the selection's text as a pasting program would; whoever owns it answers."""
        try:
            subprocess.run(["xclip", "-selection", selection, "-o"], env=self.env,
                           stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL, timeout=3)
        except subprocess.TimeoutExpired:
            self.failures += 1
            self.note("reading the %s selection took more than 3 s" % selection)

    def reap(self):
        with self.lock:
            kept = []
            for process, selection, output in self.owners:
                if process.poll() is None:
                    kept.append((process, selection, output))
                else:
                    output.close()
                    os.unlink(output.name)
            self.owners = kept
            self.timers = [timer for timer in self.timers if timer.is_alive()]

    def stop(self):
        with self.lock:
            timers = list(self.timers)
            owners = list(self.owners)
        for timer in timers:
            timer.cancel()
        for process, _, _ in owners:
            self._resume(process)
            stop(process)
        self.reap()
