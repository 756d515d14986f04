#!/usr/bin/env python3
"""Launch to splash on screen: the time from starting a program until its
first window is mapped on an X server, for the game and for a minimal Qt
Widgets program showing an empty frameless window of the same size, run in
turns on one Xvfb with no window manager.

    launch_to_splash.py GAME MINIMAL [ROUNDS]

The map is seen by `xev` listening to the root window's substructure.  A
session bus runs, as on any desktop, so that neither program pays for
starting one."""

import os
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path


def start_display():
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-noreset", "-screen", "0", "1280x1024x24",
                             "-nolisten", "tcp"], pass_fds=(write_end,),
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as number:
        return xvfb, ":" + number.readline().strip()


def time_to_map(program, env, cwd):
    watcher = subprocess.Popen(["stdbuf", "-oL", "xev", "-root", "-event", "substructure"], env=env,
                               stdout=subprocess.PIPE, text=True)
    time.sleep(0.3)  # let xev select its events before the program starts
    started = time.perf_counter()
    process = subprocess.Popen([program], env=env, cwd=cwd,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    mapped = None
    for line in watcher.stdout:
        if line.startswith("MapNotify"):
            mapped = time.perf_counter()
            break
    process.kill()
    process.wait()
    watcher.kill()
    watcher.wait()
    return (mapped - started) * 1000.0


def main():
    game, minimal = (str(Path(p).resolve()) for p in sys.argv[1:3])
    rounds = int(sys.argv[3]) if len(sys.argv) > 3 else 20
    xvfb, display = start_display()
    env = {k: v for k, v in os.environ.items() if not k.startswith("QT_")}
    env["DISPLAY"] = display
    bus = subprocess.run(["dbus-daemon", "--session", "--fork", "--print-address=1", "--print-pid=1"],
                         capture_output=True, text=True, check=True).stdout.split()
    env["DBUS_SESSION_BUS_ADDRESS"], bus_pid = bus[0], int(bus[1])
    times = {"game": [], "minimal": []}
    try:
        with tempfile.TemporaryDirectory() as cwd:
            for _ in range(2):  # warm the file cache
                time_to_map(game, env, cwd)
                time_to_map(minimal, env, cwd)
            for _ in range(rounds):
                times["game"].append(time_to_map(game, env, cwd))
                times["minimal"].append(time_to_map(minimal, env, cwd))
    finally:
        xvfb.kill()
        os.kill(bus_pid, 15)
    for name, values in times.items():
        print(f"{name:8s} median {statistics.median(values):7.1f} ms  "
              f"min {min(values):7.1f}  max {max(values):7.1f}  ({len(values)} runs)")
    ratio = statistics.median(times["game"]) / statistics.median(times["minimal"])
    print(f"ratio    {ratio:.2f} (game / minimal)")


if __name__ == "__main__":
    main()
