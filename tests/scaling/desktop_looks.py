#!/usr/bin/env python3
"""The real program on a real X desktop (Xvfb with openbox) at a scale
factor, looked at as the window manager shows it.

    desktop_looks.py CHECK PROGRAM SCALE

    boxes_fit_and_show_their_titles
        No box is wider than the main window, and the title bar of every box
        shows its whole title: the title's pixels match those of the same
        title in a wide window's title bar.
    main_window_offers_no_maximise
        The main window tells the window manager that its size is fixed
        (least size = largest size), the window manager allows no maximising,
        and asking it to maximise changes nothing.
"""

import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "e2e"))
from boxes import every_box, main_window_of, title_pattern  # noqa: E402
from desktop import Desktop, Game, check, run_check  # noqa: E402
from framed import frame_extents, grab  # noqa: E402


def title_bar(picture, height):
    """The rows of the title bar, one tuple of pixels per column."""
    return [tuple(picture.pixel(x, y) for y in range(height)) for x in range(picture.width)]


def title_text(columns):
    """The columns from the first to the last that differ from the title
    bar's plain background, between the window icon on the left and the
    buttons on the right: the title as drawn, in a title bar wide enough to
    leave plain background on both sides of it."""
    background = max(set(columns), key=columns.count)
    plain = [column == background for column in columns]
    middle = len(columns) // 2
    # From the middle of a wide title bar, the title's ends are the last
    # marks before a long plain stretch on each side.
    gap = 12

    def end(step):
        at = middle
        last_mark = None
        plain_run = 0
        while 0 <= at < len(columns) and plain_run < gap:
            if plain[at]:
                plain_run += 1
            else:
                plain_run = 0
                last_mark = at
            at += step
        return last_mark

    left, right = end(-1), end(1)
    check(left is not None and right is not None, "no title in the wide window's title bar")
    return columns[left:right + 1]


def shows_in_full(box_columns, text):
    width = len(text)
    return any(box_columns[x:x + width] == text for x in range(len(box_columns) - width + 1))


def reference_title(desktop, box, folder):
    """The box's title as the window manager draws it in a wide, active window."""
    reference = subprocess.Popen(["display", "-title", box.title, "-size", "700x40", "xc:gray"], env=desktop.env,
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        window = desktop.wait_for(f"a wide window named {box.title!r}", lambda: [
            w for w in desktop.windows_named(title_pattern(box.title)) if w.id != box.window.id])[0]
        desktop.activate(window)
        time.sleep(0.3)
        top = frame_extents(desktop, window)[2]
        picture = grab(desktop, window, folder / "reference.ppm", framed=True)
        return title_text(title_bar(picture, top))
    finally:
        reference.kill()
        reference.wait()


def boxes_fit_and_show_their_titles(program, scale):
    with Desktop(2400, 2000, scale_factor=scale) as desktop, tempfile.TemporaryDirectory() as scratch:
        folder = Path(scratch)
        main_width = None
        for box in every_box(desktop, program):
            if box.main is not None:
                main_width = box.main.width
            check(main_width is not None, "no main window to measure the boxes against")
            check(box.window.width <= main_width,
                  f"the {box.title!r} box is {box.window.width} pixels wide, the main window {main_width}")
            top = frame_extents(desktop, box.window)[2]
            check(top > 0, f"the {box.title!r} box has no title bar")
            shown = title_bar(grab(desktop, box.window, folder / "box.ppm", framed=True), top)
            text = reference_title(desktop, box, folder)
            check(shows_in_full(shown, text), f"the {box.title!r} box does not show its whole title")
            desktop.activate(box.window)
            print(f"{box.title!r}: {box.window.width} pixels wide, title shown in full")


def size_hints(desktop, window):
    out = desktop.run("xprop", "-id", window.id, "WM_NORMAL_HINTS")
    hints = {}
    for line in out.splitlines():
        key, _, value = line.strip().partition(":")
        if " by " in value:
            width, _, height = value.strip().partition(" by ")
            hints[key] = (int(width), int(height))
    return hints


def main_window_offers_no_maximise(program, scale):
    with Desktop(2400, 2000, scale_factor=scale) as desktop, Game(desktop, program, "pindle\n"):
        main = main_window_of(desktop)
        time.sleep(0.3)
        hints = size_hints(desktop, main)
        size = (main.width, main.height)
        check(hints.get("program specified minimum size") == size, f"least size {hints} for a window of {size}")
        check(hints.get("program specified maximum size") == size, f"largest size {hints} for a window of {size}")
        allowed = desktop.run("xprop", "-id", main.id, "_NET_WM_ALLOWED_ACTIONS")
        check("_NET_WM_ACTION_RESIZE" not in allowed, f"the window manager allows resizing: {allowed}")
        check("_NET_WM_ACTION_MAXIMIZE" not in allowed, f"the window manager allows maximising: {allowed}")
        desktop.run("wmctrl", "-i", "-r", main.id, "-b", "add,maximized_vert,maximized_horz")
        time.sleep(0.5)
        after = desktop.geometry(main.id)
        check((after.width, after.height) == size, f"maximising made the window {after.width}x{after.height}")
        print(f"main window {size[0]}x{size[1]}: fixed size, no maximising")


CHECKS = {f.__name__: f for f in (boxes_fit_and_show_their_titles, main_window_offers_no_maximise)}


if __name__ == "__main__":
    sys.exit(run_check(CHECKS, __doc__))
