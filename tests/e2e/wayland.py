#!/usr/bin/env python3
"""The real program file as a native Wayland client, under a headless Weston:
the splash, its hand-over to the main window and a whole game, with not a
word on standard error or standard output.

    /usr/bin/python3 wayland.py PROGRAM

Wayland gives a test no way to type into another client's window, so the
game is played as a screen reader's user plays it, over AT-SPI on buses of
the script's own: a letter is put into the entry field and "Submit Guess"
pressed, and the boxes' buttons are pressed the same way.  The game has no
DISPLAY at all, so it can only be on Wayland."""

import os
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent / "accessibility"))

from desktop import Desktop, Failure, Game, check, on_buses_of_its_own, run_check, speaking, start, stop  # noqa: E402
from screen_reader import Reader, showing, slot_names, walk  # noqa: E402

import pyatspi  # noqa: E402

SOCKET = "hang-pindle-wayland"
WORD = "pindle"


class Weston(Desktop):
    """A headless Weston on a socket in a runtime folder of its own, with
    data and configuration folders of its own for the game."""

    def __enter__(self):
        self.folder = Path(tempfile.mkdtemp(prefix="hang-pindle-weston-"))
        runtime = self.folder / "runtime"
        runtime.mkdir(mode=0o700)
        self.data_home = self.folder / "data"
        self.data_home.mkdir()
        (self.folder / "config").mkdir()
        self.env = speaking({name: value for name, value in os.environ.items()
                             if name not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE",
                                             "QT_SCALE_FACTOR")})
        self.env.update(XDG_RUNTIME_DIR=str(runtime), WAYLAND_DISPLAY=SOCKET, XDG_DATA_HOME=str(self.data_home),
                        XDG_CONFIG_HOME=str(self.folder / "config"))
        self.log = open(self.folder / "weston.log", "wb")
        self._weston = start(
            ["weston", "--backend=headless-backend.so", f"--socket={SOCKET}", "--width=1280", "--height=1024",
             "--idle-time=0", "--no-config"],
            env=self.env, stdout=self.log, stderr=subprocess.STDOUT)
        try:
            self.wait_for("Weston's socket", lambda: (runtime / SOCKET).exists() or self._weston.poll() is not None)
            check(self._weston.poll() is None, f"Weston ended: {(self.folder / 'weston.log').read_text()}")
        except Failure:
            self.__exit__()
            raise
        return self

    def __exit__(self, *exc):
        stop(self._weston)
        self.log.close()
        shutil.rmtree(self.folder, ignore_errors=True)
        return False


def node_named(reader, role, name, within=None):
    """The first showing node of this role and name, or None."""
    root = within if within is not None else reader.app()
    for node in walk(root) if root is not None else ():
        try:
            if node.getRoleName() == role and node.name == name and showing(node):
                return node
        except Exception:  # a node that went away while we looked
            continue
    return None


def press(reader, describe, button, within=None):
    """Presses a showing push button through its action, as a screen reader does."""
    node = reader.desktop.wait_for(describe, lambda: node_named(reader, "push button", button, within))
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    check("Press" in names, f"{button!r} offers the actions {names}")
    action.doAction(names.index("Press"))


def guess(reader, letter):
    field = reader.desktop.wait_for("the entry field", lambda: node_named(reader, "text", "Your guess, one letter"))
    field.queryEditableText().setTextContents(letter)
    press(reader, "Submit Guess", "Submit Guess")


def answer(reader, title, button):
    box = reader.desktop.wait_for(f"the box {title!r}", lambda: node_named(reader, "alert", title))
    press(reader, f"{button} in {title!r}", button, within=box)


def splash_hand_over_and_a_game(program):
    with Weston() as weston:
        # The accessibility bus first, as a desktop session brings it up.
        pyatspi.Registry.getDesktop(0)
        weston.env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        reader = Reader(weston)
        with Game(weston, program, WORD + "\n") as game:
            reader.wait_until("the splash's title and picture", lambda: (reader.shown("label", "Hang Pindle"),
                                                                        reader.shown("image", "Pindle, grinning")),
                              ([("label", "Hang Pindle", "")], [("image", "Pindle, grinning", "")]))
            splash_seen = time.monotonic()
            reader.wait_until("the main window's letter slots", reader.slots, slot_names("_" * len(WORD)))
            waited = time.monotonic() - splash_seen
            check(3.0 <= waited <= 6.0, f"the main window came {waited:.1f} s after the splash, not about 4 s")
            reader.wait_until("the splash to hide", lambda: reader.shown("image", "Pindle, grinning"), [])

            found = ""
            for letter in dict.fromkeys(WORD):
                guess(reader, letter)
                found += letter
                shown = "".join(c.upper() if c in found else "_" for c in WORD)
                reader.wait_until(f"the slots after {letter.upper()}", reader.slots, slot_names(shown))
            answer(reader, "You are a WINNER", "OK")
            answer(reader, "Play Again?", "No")
            output = game.wait_for_exit()
        check(output == "", f"the game wrote to standard error or output on Wayland:\n{output}")


if __name__ == "__main__":
    if "HANG_PINDLE_OWN_BUSES" not in os.environ:
        sys.exit(on_buses_of_its_own(__file__))
    sys.exit(run_check({"splash_hand_over_and_a_game": splash_hand_over_and_a_game},
                       f"usage: {sys.argv[0]} splash_hand_over_and_a_game PROGRAM"))
