# SPDX-FileCopyrightText: 2026 The Card Shuffle developers
#
# SPDX-License-Identifier: MIT

"""The private X server, the program on it and the processes the storm starts beside it."""

import ctypes
import os
import select
import shutil
import signal
import subprocess
import time

TITLE = "Card shuffling experiment"

_libc = ctypes.CDLL(None, use_errno=True)
_PR_SET_PDEATHSIG = 1


def _die_with_driver():
    # A driver killed by a test timeout takes its X server and program with it.
    _libc.prctl(_PR_SET_PDEATHSIG, signal.SIGTERM)


def spawn(argv, **kwargs):
    return subprocess.Popen(argv, preexec_fn=_die_with_driver, **kwargs)


def missing_tools():
    return [tool for tool in ("Xvfb", "xdotool", "xclip") if shutil.which(tool) is None]


def stop(process, grace=2.0):
    """Ends one process the storm started, politely first."""
    if process is None or process.poll() is not None:
        return
    process.terminate()
    try:
        process.wait(grace)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


class XServer:
    def __init__(self, log_path):
        self.process = None
        self.display = None
        self.log_path = log_path

    def start(self, timeout=20.0):
        # Xvfb picks a free display itself and writes its number to the descriptor.
        read_end, write_end = os.pipe()
        with open(self.log_path, "wb") as log:
            self.process = spawn(
                ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24",
                 "-nolisten", "tcp", "-noreset"],
                pass_fds=(write_end,), stdin=subprocess.DEVNULL, stdout=log, stderr=log)
        os.close(write_end)
        number = b""
        deadline = time.monotonic() + timeout
        try:
            while not number.endswith(b"\n"):
                left = deadline - time.monotonic()
                if left <= 0 or not select.select([read_end], [], [], left)[0]:
                    raise RuntimeError("Xvfb did not report its display")
                chunk = os.read(read_end, 16)
                if not chunk:
                    raise RuntimeError("Xvfb ended before it reported its display")
                number += chunk
        finally:
            os.close(read_end)
        self.display = ":" + number.decode().strip()
        return self.display

    def stop(self):
        stop(self.process)


def program_environment(base, display, launcher_dir, runtime_dir, mark):
    """The program's environment: no desktop to hand addresses to, stand-ins for browsers."""
    env = dict(base)
    for name in ("DBUS_SESSION_BUS_ADDRESS", "SESSION_MANAGER", "WAYLAND_DISPLAY",
                 "XDG_CURRENT_DESKTOP", "XDG_SESSION_DESKTOP", "DESKTOP_SESSION",
                 "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID", "XAUTHORITY"):
        env.pop(name, None)
    recorder = os.path.join(launcher_dir, "record-launch")
    env.update({
        "DISPLAY": display,
        "XDG_RUNTIME_DIR": runtime_dir,
        "QT_QPA_PLATFORM": "xcb",
        "BROWSER": recorder,
        "DEFAULT_BROWSER": recorder,
        "PATH": launcher_dir + os.pathsep + env.get("PATH", "/usr/bin:/bin"),
        "MONKEY_PROGRAM_MARK": mark,
    })
    return env


# Whatever the program might start to open a web address finds one of these first.
LAUNCHER_NAMES = ("record-launch", "xdg-open", "gio", "gvfs-open", "kde-open", "kde-open5",
                  "kfmclient", "gnome-open", "sensible-browser", "x-www-browser", "firefox",
                  "firefox-esr", "chromium", "google-chrome", "mozilla", "opera", "epiphany")


def make_launchers(directory, launch_log):
    os.makedirs(directory, exist_ok=True)
    script = ("#!/bin/sh\n"
              "# Stands in for a web browser: notes what it was asked to open.\n"
              'printf "%%s %%s\\n" "$(basename "$0")" "$*" >> "%s"\n' % launch_log)
    for name in LAUNCHER_NAMES:
        path = os.path.join(directory, name)
        with open(path, "w") as stand_in:
            stand_in.write(script)
        os.chmod(path, 0o755)


def marked_processes(mark, exclude_pids):
    """Processes that inherited the program's environment mark: what the program started."""
    found = []
    needle = ("MONKEY_PROGRAM_MARK=" + mark).encode()
    for entry in os.listdir("/proc"):
        if not entry.isdigit() or int(entry) in exclude_pids:
            continue
        try:
            with open("/proc/%s/environ" % entry, "rb") as environ:
                if needle not in environ.read().split(b"\0"):
                    continue
            with open("/proc/%s/cmdline" % entry, "rb") as cmdline:
                command = cmdline.read().replace(b"\0", b" ").decode(errors="replace").strip()
            # A process that has ended but is not yet reaped has no command line left.
            if command:
                found.append((int(entry), command))
        except OSError:
            continue
    return found


def xdotool(args, display, timeout=30.0):
    """Runs one xdotool call; returns (exit status, its words on stdout and stderr)."""
    env = dict(os.environ, DISPLAY=display)
    try:
        done = subprocess.run(["xdotool"] + args, env=env, stdin=subprocess.DEVNULL,
                              capture_output=True, timeout=timeout)
    except subprocess.TimeoutExpired:
        return None, "xdotool timed out"
    return done.returncode, (done.stdout + done.stderr).decode(errors="replace").strip()


def visible_windows(display, title=TITLE):
    status, out = xdotool(["search", "--onlyvisible", "--name", "^%s$" % title], display)
    if status != 0:
        return []
    return [int(word) for word in out.split() if word.isdigit()]


def wait_for_window(display, program, timeout):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if program.poll() is not None:
            return None
        windows = visible_windows(display)
        if windows:
            return windows[0]
        time.sleep(0.1)
    return None


def backtrace(pid, timeout=60.0):
    """Every thread's stack of a running process, from gdb if it is installed."""
    if shutil.which("gdb") is None:
        return "(gdb is not installed: no stack)"
    try:
        done = subprocess.run(["gdb", "-p", str(pid), "-batch", "-ex", "thread apply all bt"],
                              stdin=subprocess.DEVNULL, capture_output=True, timeout=timeout)
    except subprocess.TimeoutExpired:
        return "(gdb did not finish)"
    lines = (done.stdout + done.stderr).decode(errors="replace").splitlines()
    # gdb's own chatter (symbol loading, detaching) is left out.
    return "\n".join(line for line in lines if line.startswith(("Thread", "#", "    ")))
