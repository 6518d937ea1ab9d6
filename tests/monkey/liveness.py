# SPDX-FileCopyrightText: 2026 The Card Shuffle developers
#
# SPDX-License-Identifier: MIT

"""Whether the program's own event loop answers: _NET_WM_PING through monkey_window watch."""

import os
import subprocess
import threading
import time

from xsession import spawn, stop


class Watcher:
    """Pings the window every `interval` seconds; a ping left unanswered for `limit` is a stall."""

    def __init__(self, helper, window, display, interval=0.1, limit=2.0, on_stall=None):
        self.helper = helper
        self.window = window
        self.display = display
        self.interval = interval
        self.limit = limit
        self.on_stall = on_stall
        self.process = None
        self.lock = threading.Condition()
        self.answers = 0
        self.latest_answered_sent = 0.0  # monotonic time the newest answered ping was sent
        self.longest = 0.0
        self.stalls = []  # monotonic send times of pings that went unanswered past the limit
        self.stall_lengths = {}  # send time of a stall's first silent ping -> its late answer
        self.waits = []  # (monotonic send time, seconds to its answer) of every answered ping
        self.gone = False

    def start(self):
        env = dict(os.environ, DISPLAY=self.display)
        self.process = spawn([self.helper, "watch", str(self.window),
                              str(int(self.interval * 1000)), str(int(self.limit * 1000))],
                             env=env, stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()

    def _read(self):
        for line in self.process.stdout:
            words = line.split()
            if not words:
                continue
            with self.lock:
                if words[0] == "answer":
                    sent = int(words[2]) / 1e9
                    latency = int(words[3]) / 1e6
                    self.answers += 1
                    self.latest_answered_sent = max(self.latest_answered_sent, sent)
                    self.longest = max(self.longest, latency)
                    self.waits.append((sent, latency))
                    for first in self.stalls:
                        if first <= sent and first not in self.stall_lengths:
                            self.stall_lengths[first] = latency + (sent - first)
                elif words[0] == "silent":
                    sent = int(words[2]) / 1e9
                    # One stall, however many pings it swallows.
                    newest = self.stalls[-1] if self.stalls else None
                    if newest is None or newest in self.stall_lengths:
                        self.stalls.append(sent)
                        if self.on_stall is not None:
                            threading.Thread(target=self.on_stall, args=(sent,),
                                             daemon=True).start()
                elif words[0] in ("gone", "lost"):
                    self.gone = True
                self.lock.notify_all()

    def stalled(self):
        with self.lock:
            return bool(self.stalls)

    def answered_since(self, since, within):
        """True once a ping sent at or after `since` has been answered within `within` s."""
        deadline = since + within + 2 * self.interval
        with self.lock:
            while self.latest_answered_sent < since:
                left = deadline - time.monotonic()
                if left <= 0 or self.gone:
                    return False
                self.lock.wait(left)
            return True

    def longest_wait_since(self, since, within=30.0):
        """How long the slowest ping sent at or after `since` waited, once a ping sent now
        is answered (the window answers in order); None when none is within `within` s."""
        if not self.answered_since(time.monotonic(), within):
            return None
        with self.lock:
            return max((latency for sent, latency in self.waits if sent >= since), default=0.0)

    def wait_for_stall_end(self, first, timeout):
        """The length of the stall that began at `first`, or None if it outlasts `timeout`."""
        deadline = time.monotonic() + timeout
        with self.lock:
            while first not in self.stall_lengths:
                left = deadline - time.monotonic()
                if left <= 0 or self.gone:
                    return None
                self.lock.wait(left)
            return self.stall_lengths[first]

    def stop(self):
        if self.process is not None:
            try:
                self.process.stdin.close()
            except OSError:
                pass
            try:
                self.process.wait(2)
            except subprocess.TimeoutExpired:
                stop(self.process)
