#!/usr/bin/env python3
"""Launch to splash: how long a player waits, from starting the game, for its
first window, against a minimal Qt Widgets program that shows an empty
frameless window of the same size.  The two run in turns on one Xvfb with no
window manager, and each run gives two times:

- mapped: until the window is mapped (its MapNotify on the root window);
- painted: until the player sees the window drawn: the window's pixels where
  the splash has its title "Hang Pindle" and Pindle are polled until they are
  the settled picture (for the minimal window: its background).  The settled
  picture is taken once the window has been up for a while, and for the game
  it must show the title's black text and Pindle's pink.

    launch_to_splash.py GAME [GAME...] MINIMAL [ROUNDS]

Given several games (two builds of the game, say), each round starts every
one of them and the minimal program in turn, so that a machine busy with
other work slows them alike, and each game's times and ratio are given.

A session bus runs, as on any desktop, so that neither program pays for
starting one.  The X server is read through libX11, which every Qt program
on X already needs."""

import ctypes
import ctypes.util
import hashlib
import os
import select
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

SPLASH_SIZE = (594, 506)
# Where the title and Pindle stand on the splash (x, y, width, height): the
# title on top, Pindle below it, between the noose frames of the left and
# the right side.
TITLE_AND_PICTURE = (122, 8, 350, 277)
PINDLE_PINK = (0xF9, 0x4C, 0xD5)
BLACK = (0, 0, 0)
SETTLED_AFTER_S = 0.4  # after the map; the first noose frame comes at 0.25 s, outside the box
POLL_PAUSE_S = 0.001  # leaves the X server and the program most of the time
TIMEOUT_S = 10.0

MAP_NOTIFY = 19
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19
Z_PIXMAP = 2
ALL_PLANES = ctypes.c_ulong(~0 & 0xFFFFFFFFFFFFFFFF)


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int),
                ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
                ("bits_per_pixel", ctypes.c_int)]


class XMapEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("event", ctypes.c_ulong), ("window", ctypes.c_ulong),
                ("override_redirect", ctypes.c_int)]


class XEvent(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("xmap", XMapEvent), ("pad", ctypes.c_long * 24)]


ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)


class Screen:
    """One connection to the X server, watching windows being mapped."""

    def __init__(self, display_name):
        self.x = ctypes.CDLL(ctypes.util.find_library("X11"))
        self.x.XOpenDisplay.restype = ctypes.c_void_p
        self.x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
        self.x.XPending.argtypes = [ctypes.c_void_p]
        self.x.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(XEvent)]
        self.x.XConnectionNumber.argtypes = [ctypes.c_void_p]
        self.x.XGetImage.restype = ctypes.POINTER(XImage)
        self.x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                     ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        self.x.XDestroyImage.argtypes = [ctypes.POINTER(XImage)]
        self.x.XGetGeometry.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + [ctypes.c_void_p] * 7
        self.x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self.x.XCloseDisplay.argtypes = [ctypes.c_void_p]
        # A window that vanishes between its map and a read is not an error here.
        self._ignore_errors = ERROR_HANDLER(lambda display, error: 0)
        self.x.XSetErrorHandler(self._ignore_errors)
        self.display = self.x.XOpenDisplay(display_name.encode())
        if not self.display:
            raise RuntimeError(f"cannot open display {display_name}")
        self.x.XSelectInput(self.display, self.x.XDefaultRootWindow(self.display), SUBSTRUCTURE_NOTIFY_MASK)
        self.x.XSync(self.display, 0)
        self.fd = self.x.XConnectionNumber(self.display)

    def close(self):
        self.x.XCloseDisplay(self.display)

    def drain(self):
        event = XEvent()
        while self.x.XPending(self.display):
            self.x.XNextEvent(self.display, ctypes.byref(event))

    def size(self, window):
        root, x, y = ctypes.c_ulong(), ctypes.c_int(), ctypes.c_int()
        width, height, border, depth = ctypes.c_uint(), ctypes.c_uint(), ctypes.c_uint(), ctypes.c_uint()
        if not self.x.XGetGeometry(self.display, window, *(ctypes.byref(v) for v in
                                                           (root, x, y, width, height, border, depth))):
            return None
        return width.value, height.value

    def wait_for_map(self, size, deadline):
        """The window of that size that is mapped next, and when."""
        event = XEvent()
        while time.perf_counter() < deadline:
            if not self.x.XPending(self.display):
                select.select([self.fd], [], [], max(0.0, deadline - time.perf_counter()))
                continue
            self.x.XNextEvent(self.display, ctypes.byref(event))
            if event.type == MAP_NOTIFY:
                seen = time.perf_counter()
                if self.size(event.xmap.window) == size:
                    return event.xmap.window, seen
        raise TimeoutError("no window was mapped")

    def pixels(self, window, box):
        """The window's pixels in the box as bytes B, G, R, pad; None if it is gone."""
        image = self.x.XGetImage(self.display, window, *box, ALL_PLANES, Z_PIXMAP)
        if not image:
            return None
        try:
            content = image.contents
            if content.bits_per_pixel != 32:
                raise RuntimeError("the benchmark reads 32-bit pixels only")
            return ctypes.string_at(content.data, content.bytes_per_line * content.height)
        finally:
            self.x.XDestroyImage(image)


def count_colour(pixels, colour):
    red, green, blue = colour
    wanted = red << 16 | green << 8 | blue
    return sum(1 for pixel in memoryview(pixels).cast("I") if pixel & 0xFFFFFF == wanted)


def start_display():
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-noreset", "-screen", "0", "1280x1024x24",
                             "-nolisten", "tcp"], pass_fds=(write_end,),
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as number:
        return xvfb, ":" + number.readline().strip()


def start_desktop():
    """Xvfb and a session bus, and an environment without Qt's variables
    that reaches both: the X server, the bus's process id, the environment."""
    xvfb, display = start_display()
    env = {k: v for k, v in os.environ.items() if not k.startswith("QT_")}
    env["DISPLAY"] = display
    bus = subprocess.run(["dbus-daemon", "--session", "--fork", "--print-address=1", "--print-pid=1"],
                         capture_output=True, text=True, check=True).stdout.split()
    env["DBUS_SESSION_BUS_ADDRESS"], bus_pid = bus[0], int(bus[1])
    return xvfb, bus_pid, env


def launch(screen, program, env, cwd):
    """Milliseconds from start to the window mapped and to the window painted,
    and the settled pixels of the box."""
    screen.drain()
    started = time.perf_counter()
    process = subprocess.Popen([program], env=env, cwd=cwd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        window, mapped = screen.wait_for_map(SPLASH_SIZE, started + TIMEOUT_S)
        frames = []  # (when it was seen, a digest of the box)
        while True:
            pixels = screen.pixels(window, TITLE_AND_PICTURE)
            seen = time.perf_counter()
            if pixels is None:
                raise RuntimeError(f"{program}: its window vanished")
            frames.append((seen, hashlib.blake2b(pixels, digest_size=16).digest()))
            if seen - mapped >= SETTLED_AFTER_S:
                break
            time.sleep(POLL_PAUSE_S)
    finally:
        process.kill()
        process.wait()
    settled = frames[-1][1]
    painted = next(when for when, digest in frames if digest == settled)
    return (mapped - started) * 1000.0, (painted - started) * 1000.0, pixels


def check_splash_drawn(pixels):
    if count_colour(pixels, PINDLE_PINK) < 1000 or count_colour(pixels, BLACK) < 100:
        raise RuntimeError("the splash settled without its title and Pindle")


def summary(name, values):
    quartiles = statistics.quantiles(values, n=4)
    return (f"{name:8s} median {statistics.median(values):6.1f} ms  quartiles {quartiles[0]:6.1f} "
            f"{quartiles[2]:6.1f}  min {min(values):6.1f}  max {max(values):6.1f}  ({len(values)} runs)")


def main():
    arguments = sys.argv[1:]
    rounds = int(arguments.pop()) if len(arguments) > 2 and arguments[-1].isdigit() else 30
    if len(arguments) < 2:
        sys.exit(__doc__)
    *games, minimal = (str(Path(p).resolve()) for p in arguments)
    names = ["game"] if len(games) == 1 else [f"game {number}" for number in range(1, len(games) + 1)]
    programs = list(zip(names, games)) + [("minimal", minimal)]
    xvfb, bus_pid, env = start_desktop()
    display = env["DISPLAY"]
    times = {(name, moment): [] for name, _ in programs for moment in ("mapped", "painted")}
    try:
        screen = Screen(display)
        with tempfile.TemporaryDirectory() as cwd:
            # The game reads the player's settings at launch: folders of its
            # own keep the machine's settings and files out of the figures.
            for folder in ("config", "data"):
                env[f"XDG_{folder.upper()}_HOME"] = str(Path(cwd) / folder)
            for round_number in range(-2, rounds):  # the first two warm the file cache
                for name, program in programs:
                    mapped, painted, pixels = launch(screen, program, env, cwd)
                    if name != "minimal":
                        check_splash_drawn(pixels)
                    if round_number >= 0:
                        times[name, "mapped"].append(mapped)
                        times[name, "painted"].append(painted)
        screen.close()
    finally:
        xvfb.kill()
        os.kill(bus_pid, 15)
    if len(games) > 1:
        for name, program in programs[:-1]:
            print(f"{name}: {program}")
    for moment in ("mapped", "painted"):
        print(f"{moment}:")
        for name, _ in programs:
            print("  " + summary(name, times[name, moment]))
        for name, _ in programs[:-1]:
            ratio = statistics.median(times[name, moment]) / statistics.median(times["minimal", moment])
            print(f"  ratio    {ratio:.2f} ({name} / minimal, medians)")

if __name__ == "__main__":
    main()
