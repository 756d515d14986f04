#!/usr/bin/env python3
"""Runs a Qt test program on a real X desktop of its own: Xvfb with openbox,
a screen large enough for the main window at the scale factor asked for.

    on_desktop.py SCALE PROGRAM [ARGUMENT...]

Exits with the program's status."""

import subprocess
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "e2e"))
from desktop import Desktop  # noqa: E402


def main():
    if len(sys.argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    scale, command = sys.argv[1], sys.argv[2:]
    with Desktop(2400, 2000, scale_factor=scale) as desktop:
        env = dict(desktop.env, QT_QPA_PLATFORM="xcb")
        return subprocess.run(command, env=env, check=False).returncode


if __name__ == "__main__":
    sys.exit(main())
