"""Another program on the desktop changing the CLIPBOARD and PRIMARY selections, with xclip."""

import os
import subprocess
import tempfile
import time

from xsession import spawn, stop


class Selections:
    def __init__(self, display, workdir):
        self.env = dict(os.environ, DISPLAY=display)
        self.workdir = workdir
        self.owners = []  # (process, selection, its output file)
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
        self.owners.append((process, selection, output))
        return process, output

    def _wait_owning(self, process, output, timeout=2.0):
        # xclip says it waits for requests once it has taken the selection.
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            with open(output.name, "rb") as said:
                if b"Waiting" in said.read():
                    return True
            if process.poll() is not None:
                return False
            time.sleep(0.003)
        return False

    def set(self, selection, data, target=None, loops=None):
        process, output = self._owner(selection, data, target, loops)
        if not self._wait_owning(process, output):
            self.failures += 1

    def clear(self, selection):
        """Leaves the selection with no owner: a new owner takes it and then ends."""
        self._end_owners(selection)
        process, output = self._owner(selection, b"", None, None)
        if not self._wait_owning(process, output):
            self.failures += 1
        self._end_owners(selection)

    def read(self, selection):
        """Asks for the selection's text as a pasting program would; whoever owns it answers."""
        try:
            subprocess.run(["xclip", "-selection", selection, "-o"], env=self.env,
                           stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL, timeout=3)
        except subprocess.TimeoutExpired:
            self.failures += 1

    def _end_owners(self, selection):
        for process, owned, _ in self.owners:
            if owned == selection:
                stop(process)
        self.reap()

    def reap(self):
        kept = []
        for process, selection, output in self.owners:
            if process.poll() is None:
                kept.append((process, selection, output))
            else:
                output.close()
                os.unlink(output.name)
        self.owners = kept

    def stop(self):
        for process, _, _ in self.owners:
            stop(process)
        self.reap()
