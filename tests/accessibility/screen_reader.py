#!/usr/bin/env python3
"""Reads the running game's accessibility tree as a screen reader does, over
AT-SPI, while a player types on a real X desktop.

    screen_reader.py PROGRAM

It runs itself again on a session bus of its own, starts the accessibility
bus on it (at-spi2-core), then the game with Qt's bridge forced on in the
game's environment, and follows the splash, a guess or two, the boxes of a
give-up and the next game through pyatspi."""

import os
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "e2e"))

from desktop import EVENT_TIMEOUT, Desktop, Failure, Game, GAME_TITLE, check, on_buses_of_its_own  # noqa: E402

import pyatspi  # noqa: E402  (reads the session bus address when first used)

MAIN_CLIENT_WIDTH = 508


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


class Reader:
    """The game as its accessibility tree tells it, read afresh on every look."""

    def __init__(self, desktop):
        self.desktop = desktop

    def app(self):
        registry = pyatspi.Registry.getDesktop(0)
        for i in range(registry.childCount):
            app = registry.getChildAtIndex(i)
            if app is not None and app.name == "Hang Pindle":
                app.clear_cache()
                return app
        return None

    def shown(self, role=None, prefix=""):
        """(role, name, description) of every showing node whose name starts with prefix."""
        app = self.app()
        if app is None:
            return []
        found = []
        for node in walk(app):
            try:
                if (role is None or node.getRoleName() == role) and node.name.startswith(prefix) and showing(node):
                    found.append((node.getRoleName(), node.name, node.description))
            except Exception:  # a node that went away while we looked
                continue
        return found

    def wait_until(self, describe, look, expected, timeout=EVENT_TIMEOUT):
        seen = []

        def matches():
            seen[:] = [look()]
            return seen[0] == expected
        try:
            self.desktop.wait_for(describe, matches, timeout)
        except Failure:
            raise Failure(f"{describe}: expected {expected!r}, the reader found {seen[0]!r}")

    def slots(self):
        return [name for _, name, _ in self.shown("label", "Letter ")]

    def guessed(self):
        return [name for _, name, _ in self.shown("label", "Guessed: ")]

    def body_parts(self):
        return [(name, description) for _, name, description in self.shown("image", "Pindle's ")]

    def boxes(self):
        return [(name, description) for _, name, description in self.shown("alert")]


def slot_names(shown):
    return [f"Letter {i} of {len(shown)}, " + ("not yet guessed" if c == "_" else c)
            for i, c in enumerate(shown, start=1)]


def play(desktop, reader, program):
    game = Game(desktop, program, "apple\n")
    try:
        reader.wait_until("the splash's title and picture", lambda: (reader.shown("label", "Hang Pindle"),
                                                                    reader.shown("image", "Pindle, grinning")),
                          ([("label", "Hang Pindle", "")], [("image", "Pindle, grinning", "")]))
        reader.wait_until("the splash saying it is loading", lambda: [n for _, n, _ in reader.shown("label", "Loading")],
                          ["Loading"])

        main = desktop.wait_for("the main window", lambda: next(
            (w for w in desktop.windows_named("^" + GAME_TITLE + "$") if w.width == MAIN_CLIENT_WIDTH), None))
        reader.wait_until("the new game's slots", reader.slots, slot_names("_____"))
        check(reader.shown("text", "Your guess, one letter")[0][2] != "", "the entry field has no description")
        check([n for _, n, _ in reader.shown("push button")] == ["Submit Guess", "Give Up"],
              f"the buttons read {reader.shown('push button')}")
        check(reader.guessed() == ["Guessed: none"], f"the guessed letters read {reader.guessed()}")
        check(reader.body_parts() == [], f"body parts announced before a wrong guess: {reader.body_parts()}")

        desktop.activate(main)
        desktop.type("p")
        desktop.keys("Return")
        reader.wait_until("the slots after P", reader.slots, slot_names("_PP__"))
        reader.wait_until("the guessed letters after P", reader.guessed, ["Guessed: P"])
        desktop.type("z")
        desktop.keys("Return")
        reader.wait_until("the guessed letters after Z", reader.guessed, ["Guessed: P Z"])
        reader.wait_until("the figure after Z", reader.body_parts, [("Pindle's head", "1 of 6 body parts shown")])

        desktop.keys("ctrl+g")
        reader.wait_until("the give-up box", reader.boxes, [("THE WORD", "APPLE")])
        desktop.activate(desktop.wait_for_window("^THE WORD$"))
        desktop.keys("Return")
        reader.wait_until("the replay question", reader.boxes, [("Play Again?", "Do you want to play again?")])
        desktop.activate(desktop.wait_for_window("^Play Again\\?$"))
        desktop.keys("Return")

        reader.wait_until("the next game's slots", reader.slots, slot_names("_____"))
        reader.wait_until("the next game's guessed letters", reader.guessed, ["Guessed: none"])
        reader.wait_until("the next game's figure", reader.body_parts, [])
        desktop.activate(main)
        desktop.keys("ctrl+x")
        game.wait_for_exit()
    finally:
        game.cleanup()


def main():
    if len(sys.argv) != 2:
        print(f"usage: {sys.argv[0]} PROGRAM", file=sys.stderr)
        return 2
    if "HANG_PINDLE_OWN_BUSES" not in os.environ:
        return on_buses_of_its_own(__file__)
    with Desktop() as desktop:
        # Bring the accessibility bus up first, as a desktop session does, so
        # that the game finds it when it starts.
        pyatspi.Registry.getDesktop(0)
        desktop.env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        try:
            play(desktop, Reader(desktop), sys.argv[1])
        except Failure as failure:
            print(f"screen_reader: FAILED: {failure}")
            return 1
    print("screen_reader: passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
