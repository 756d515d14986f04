#!/usr/bin/env python3
"""A test leaves no game, X server, window manager or bus behind, nor
anything they started, whether it ends or is killed.

    ends_what_it_started.py CHECK PROGRAM

    finished_test_leaves_nothing_running
    killed_test_leaves_nothing_running

A child Python starts a desktop and the game on it, as every end-to-end
test does, waits for the game's main window, and says the process ids it
started, the desktop's home and its other folders.  Then it either ends
the game and the desktop as a test that passes does, and leaves none of
those folders, or waits for ever and is killed with SIGKILL, as CTest
kills a test that runs out of time.  No process it started may outlive
it: neither those it named nor any other that runs with the desktop's
home, as everything started on the desktop does."""

import os
import shutil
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
from e2e import wait_for_main_window
with Desktop() as desktop, Game(desktop, {program!r}, "pindle\\n") as game:
    wait_for_main_window(desktop)
    print(desktop.home, game.process.pid, desktop._xvfb.pid, desktop._wm.pid, desktop._bus.pid)
    print(desktop.data_home, desktop.config_home, game.folder, flush=True)
    if {killed!r}:
        time.sleep(3600)
"""


def alive(pid):
    """Whether pid runs, a zombie not counted."""
    try:
        state = Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()[0]
    except OSError:
        return False
    return state != "Z"


def command_line(pid):
    """The command pid runs, or "" once it has gone."""
    try:
        return Path(f"/proc/{pid}/cmdline").read_bytes().replace(b"\0", b" ").decode(errors="replace")
    except OSError:
        return ""


def running_with_home(home):
    """The processes whose environment names home as HOME."""
    wanted = b"HOME=" + os.fsencode(home)
    found = []
    for entry in Path("/proc").iterdir():
        if not entry.name.isdigit():
            continue
        try:
            environment = (entry / "environ").read_bytes().split(b"\0")
        except OSError:
            continue
        if wanted in environment and alive(entry.name):
            found.append(int(entry.name))
    return found


def leaves_nothing_running(program, killed):
    child = subprocess.Popen([sys.executable, "-c", CHILD.format(here=str(HERE), program=str(program),
                                                                 killed=killed)],
                             stdout=subprocess.PIPE, text=True)
    folders = []
    try:
        home, *pids = child.stdout.readline().split()
        check(len(pids) == 4, "the test's child did not start the game on a desktop")
        named = [int(pid) for pid in pids]
        folders = [home, *child.stdout.readline().split()]
        if not killed:
            check(child.wait(timeout=EVENT_TIMEOUT) == 0, "the test's child failed")
            kept = [folder for folder in folders if Path(folder).exists()]
            check(not kept, f"the test left folders behind: {kept}")
    finally:
        child.send_signal(signal.SIGKILL)
        child.wait()
        # A killed child leaves its folders; this test leaves none.
        for folder in folders:
            shutil.rmtree(folder, ignore_errors=True)

    def left():
        return sorted(set(pid for pid in named if alive(pid)) | set(running_with_home(home)))

    deadline = time.monotonic() + EVENT_TIMEOUT
    while left() and time.monotonic() < deadline:
        time.sleep(0.05)
    outlived = {pid: command_line(pid) for pid in left()}
    for pid in outlived:
        try:
            os.kill(pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
    check(not outlived, f"processes outlived the test: {outlived}")


def finished_test_leaves_nothing_running(program):
    leaves_nothing_running(program, killed=False)


def killed_test_leaves_nothing_running(program):
    leaves_nothing_running(program, killed=True)


CHECKS = {f.__name__: f for f in (finished_test_leaves_nothing_running, killed_test_leaves_nothing_running)}


if __name__ == "__main__":
    sys.exit(run_check(CHECKS, __doc__))
