#!/usr/bin/env python3
"""The main window's memory: the game's resident and anonymous memory two
seconds after the splash has handed over, against a minimal Qt Widgets
program that shows a frameless window with one label, and the X
shared-memory buffers each still maps (a window's backing store under X).  The programs run in turns on one Xvfb with
no window manager and a session bus, as launch_to_splash.py starts them.

    main_window_memory.py GAME [GAME...] MINIMAL [ROUNDS]

Given several games (two builds of the game, say), each round runs every one
of them and the minimal program in turn."""

import os
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from launch_to_splash import start_desktop

HAND_OVER_S = 4.0
AFTER_HAND_OVER_S = 2.0
MINIMAL_SETTLED_S = 2.0


def rollup_kib(pid, field):
    """A field of the process's memory rollup, in kB: Rss, Anonymous..."""
    with open(f"/proc/{pid}/smaps_rollup") as rollup:
        for line in rollup:
            if line.startswith(f"{field}:"):
                return int(line.split()[1])
    raise RuntimeError(f"no {field} for {pid}")


def shared_memory_kib(pid):
    """The X shared-memory buffers the process maps, their count and kB: shared
    writable mappings of a System V segment or of a file in memory (the X
    server hands Qt a memfd when it can)."""
    sizes = []
    with open(f"/proc/{pid}/maps") as maps:
        for line in maps:
            fields = line.split()
            if fields[1].startswith("rw-s") and ("SYSV" in line or "/memfd:" in line):
                start, end = (int(address, 16) for address in line.split()[0].split("-"))
                sizes.append((end - start) // 1024)
    return len(sizes), sum(sizes)


def measure(program, env, cwd, settle_s):
    process = subprocess.Popen(program, env=env, cwd=cwd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        time.sleep(settle_s)
        if process.poll() is not None:
            raise RuntimeError(f"{program} ended with {process.returncode}")
        return (rollup_kib(process.pid, "Rss"), *shared_memory_kib(process.pid),
                rollup_kib(process.pid, "Anonymous"))
    finally:
        process.kill()
        process.wait()


def main():
    arguments = sys.argv[1:]
    rounds = int(arguments.pop()) if len(arguments) > 2 and arguments[-1].isdigit() else 5
    if len(arguments) < 2:
        sys.exit(__doc__)
    *games, minimal = (str(Path(p).resolve()) for p in arguments)
    names = ["game"] if len(games) == 1 else [f"game {number}" for number in range(1, len(games) + 1)]
    programs = [(name, [game], HAND_OVER_S + AFTER_HAND_OVER_S) for name, game in zip(names, games)]
    # A window with one label: fonts loaded, as in every window of the game.
    programs.append(("minimal", [minimal, "--label"], MINIMAL_SETTLED_S))
    xvfb, bus_pid, env = start_desktop()
    figures = {name: [] for name, _, _ in programs}
    try:
        with tempfile.TemporaryDirectory() as cwd:
            for folder in ("config", "data"):
                env[f"XDG_{folder.upper()}_HOME"] = str(Path(cwd) / folder)
            for round_number in range(-1, rounds):  # the first warms the file cache
                for name, program, settle_s in programs:
                    measured = measure(program, env, cwd, settle_s)
                    if round_number >= 0:
                        figures[name].append(measured)
    finally:
        xvfb.kill()
        os.kill(bus_pid, 15)
    if len(games) > 1:
        for name, game in zip(names, games):
            print(f"{name}: {game}")
    minimal_rss = statistics.median(rss for rss, _, _, _ in figures["minimal"])
    for name, _, _ in programs:
        rss = statistics.median(rss for rss, _, _, _ in figures[name])
        anonymous = statistics.median(anon for _, _, _, anon in figures[name])
        segments = max(count for _, count, _, _ in figures[name])
        shared = max(kib for _, _, kib, _ in figures[name])
        print(f"{name:8s} resident median {rss / 1024:6.1f} MiB ({rss / minimal_rss:.2f}x minimal), "
              f"anonymous {anonymous / 1024:4.1f} MiB  "
              f"X shared memory: {segments} buffer(s), {shared} kB  ({len(figures[name])} runs)")


if __name__ == "__main__":
    main()
