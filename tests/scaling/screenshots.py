#!/usr/bin/env python3
"""Screenshots of the splash and of the main window in mid-game, at scale
factors 1, 1.5 and 2, on a real X desktop, to look at by eye.

    screenshots.py PROGRAM [FOLDER]    (PNG files land in FOLDER, default /tmp/hang-pindle-shots)
"""

import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "e2e"))
from desktop import Desktop, Game  # noqa: E402
from e2e import SPLASH_SIZE, TITLE_PATTERN  # noqa: E402


def shoot(program, folder, scale):
    with Desktop(2400, 2000, scale_factor=scale) as desktop, Game(desktop, program, "pindle\n"):
        def splash():
            return [w for w in desktop.windows_named(TITLE_PATTERN) if w.width >= SPLASH_SIZE[0]]
        shown = desktop.wait_for("the splash", splash)[0]
        time.sleep(2.4)  # every noose frame and LOADING...... are up by now
        desktop.run("import", "-window", shown.id, str(folder / f"splash_{scale}.png"))

        def main_window():
            return [w for w in desktop.windows_named(TITLE_PATTERN) if w.height > w.width]
        main = desktop.wait_for("the main window", main_window)[0]
        desktop.activate(main)
        for letter in "paxbqdy":
            desktop.type(letter)
            desktop.keys("Return")
        time.sleep(0.5)
        frame = f"{main.width + 20}x{main.height + 60}+{main.x - 10}+{main.y - 50}"
        desktop.run("import", "-window", "root", "-crop", frame, str(folder / f"main_{scale}.png"))
        print(f"scale {scale}: splash {shown.width}x{shown.height}, main window {main.width}x{main.height}")


def main():
    if len(sys.argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    folder = Path(sys.argv[2] if len(sys.argv) > 2 else "/tmp/hang-pindle-shots")
    folder.mkdir(parents=True, exist_ok=True)
    for scale in ("1", "1.5", "2"):
        shoot(sys.argv[1], folder, scale)
    return 0


if __name__ == "__main__":
    sys.exit(main())
