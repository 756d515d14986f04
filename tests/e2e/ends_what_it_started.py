#!/usr/bin/env python3
"""A test that is killed leaves no game, X server or window manager behind.

    ends_what_it_started.py PROGRAM

A child Python starts a desktop and the game on it, as every end-to-end
test does, says the process ids it started and then waits for ever.  It is
killed with SIGKILL, as CTest kills a test that runs out of time, and no
process it started may outlive it."""

import os
import signal
import subprocess
import sys
import time
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

from desktop import EVENT_TIMEOUT, Failure, check, run_check  # noqa: E402

CHILD = """
import sys, time
sys.path.insert(0, {here!r})
from desktop import Desktop, Game
desktop = Desktop().__enter__()
game = Game(desktop, {program!r}, "pindle\\n")
print(game.process.pid, desktop._xvfb.pid, desktop._wm.pid, flush=True)
time.sleep(3600)
"""


def alive(pid):
    """Whether pid runs, a zombie not counted."""
    try:
        state = Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()[0]
    except OSError:
        return False
    return state != "Z"


def killed_test_leaves_nothing_running(program):
    child = subprocess.Popen([sys.executable, "-c", CHILD.format(here=str(HERE), program=str(program))],
                             stdout=subprocess.PIPE, text=True)
    try:
        started = [int(pid) for pid in child.stdout.readline().split()]
        check(len(started) == 3, "the test's child did not start the game on a desktop")
    finally:
        child.send_signal(signal.SIGKILL)
        child.wait()
    deadline = time.monotonic() + EVENT_TIMEOUT
    while any(alive(pid) for pid in started) and time.monotonic() < deadline:
        time.sleep(0.05)
    left = [pid for pid in started if alive(pid)]
    for pid in left:
        os.kill(pid, signal.SIGKILL)
    check(not left, f"processes {left} (game, X server, window manager) outlived the killed test")


if __name__ == "__main__":
    sys.exit(run_check({"killed_test_leaves_nothing_running": killed_test_leaves_nothing_running},
                       f"usage: {sys.argv[0]} killed_test_leaves_nothing_running PROGRAM"))
