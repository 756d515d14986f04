#!/usr/bin/env python3
"""Screenshots of the splash, of the main window in mid-game and of every box
the game shows, at scale factors 1, 1.5 and 2, on a real X desktop, to look
at by eye.  Windows are shot in their window manager's frame, title bar and all.

    screenshots.py PROGRAM [FOLDER [SCALE...]]
        PNG files land in FOLDER (default /tmp/hang-pindle-shots);
        SCALE defaults to 1 1.5 2.
"""

import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "e2e"))
from boxes import every_box  # noqa: E402
from desktop import Desktop, Game  # noqa: E402
from e2e import SPLASH_SIZE, TITLE_PATTERN  # noqa: E402
from framed import shoot_framed  # noqa: E402


def shoot_splash(desktop, program, folder, scale):
    with Game(desktop, program, "pindle\n"):
        def splash():
            return [w for w in desktop.windows_named(TITLE_PATTERN) if w.width >= SPLASH_SIZE[0]]
        shown = desktop.wait_for("the splash", splash)[0]
        time.sleep(2.4)  # every noose frame and LOADING...... are up by now
        desktop.run("import", "-window", shown.id, str(folder / f"splash_{scale}.png"))
        print(f"scale {scale}: splash {shown.width}x{shown.height}")


def shoot_game(desktop, program, folder, scale):
    def shoot_main(main):
        shoot_framed(desktop, main, folder / f"main_{scale}.png")
        print(f"scale {scale}: main window {main.width}x{main.height}")

    for box in every_box(desktop, program, on_main_window=shoot_main):
        shoot_framed(desktop, box.window, folder / f"{box.name}_{scale}.png")
        print(f"scale {scale}: {box.title!r} box {box.window.width}x{box.window.height}")


def main():
    if len(sys.argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    folder = Path(sys.argv[2] if len(sys.argv) > 2 else "/tmp/hang-pindle-shots")
    scales = sys.argv[3:] or ["1", "1.5", "2"]
    folder.mkdir(parents=True, exist_ok=True)
    for scale in scales:
        with Desktop(2400, 2000, scale_factor=scale) as desktop:
            shoot_splash(desktop, sys.argv[1], folder, scale)
            shoot_game(desktop, sys.argv[1], folder, scale)
    return 0


if __name__ == "__main__":
    sys.exit(main())
