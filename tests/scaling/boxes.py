"""Every box the game shows, opened on a real desktop the way a player meets
them: a game lost, the word it was, the question to play again, the rules,
the about box, a game won, and the box for a missing word list."""

import time
from dataclasses import dataclass

from desktop import Game
from e2e import TITLE_PATTERN, answer_box, guess


@dataclass(frozen=True)
class OpenBox:
    title: str
    name: str      # a short name for files: "the_word", "play_again", ...
    window: object  # the box's desktop.Window
    main: object    # the main window's desktop.Window, or None before it shows


def title_pattern(title):
    return "^" + title.replace("?", "\\?").replace("!", "\\!") + "$"


def _box(desktop, title, name, main):
    window = desktop.wait_for_window(title_pattern(title))
    desktop.activate(window)
    time.sleep(0.3)  # the window manager has drawn the frame
    return OpenBox(title, name, window, main)


def main_window_of(desktop):
    return desktop.wait_for("the main window",
                            lambda: [w for w in desktop.windows_named(TITLE_PATTERN) if w.height > w.width])[0]


def every_box(desktop, program, on_main_window=None):
    """Opens each box in turn and yields it open; the box is closed as a
    player would once the caller has looked.  `on_main_window(main)` runs
    first, on the main window in mid-game with five wrong letters guessed."""
    with Game(desktop, program, "pindle\n"):
        main = main_window_of(desktop)
        desktop.activate(main)
        for letter in "paxbqdy":
            guess(desktop, letter)
        time.sleep(0.5)
        if on_main_window is not None:
            on_main_window(main)

        def answered(title, name, key="Return"):
            yield _box(desktop, title, name, main)
            answer_box(desktop, title, key)

        guess(desktop, "c")  # the sixth wrong letter
        yield from answered("You are a LOSER", "loser")
        yield from answered("THE WORD", "the_word")
        yield from answered("Play Again?", "play_again")
        for keys, title, name in (("ctrl+r", "Rules of the Game", "rules"), ("ctrl+a", "About the Game", "about")):
            desktop.activate(main)
            desktop.keys(keys)
            yield from answered(title, name)
        desktop.activate(main)
        for letter in "pindle":
            guess(desktop, letter)
        yield from answered("You are a WINNER", "winner")
        yield from answered("Play Again?", "play_again_after_win", key="n")

    with Game(desktop, program, None) as game:
        yield _box(desktop, "NO WORDS!", "no_words", None)
        answer_box(desktop, "NO WORDS!", "Return")
        game.wait_for_exit(expected_status=1)
