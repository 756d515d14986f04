#!/usr/bin/env python3
"""The game's newer windows on the real program file, read as a screen reader
reads them, over AT-SPI on buses of the script's own, while a player types
with xdotool on a real X desktop: the statistics box, the hints, and the
level of words chosen, kept for the next run in the player's settings, the
topic chosen with it, and a word typed for a friend.

    /usr/bin/python3 read_aloud.py SCENARIO PROGRAM [SCREENSHOT]

SCREENSHOT, when given, is where the screen is saved with the scenario's
box open (the statistics box, the second hint, the Topic submenu, or the
friend's box with its refusal)."""

import configparser
import os
import re
import sys
from contextlib import contextmanager
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent / "accessibility"))

from desktop import Desktop, Game, GAME_TITLE, check, on_buses_of_its_own, run_check  # noqa: E402
from e2e import SIX_FIELD_RECORD_HEADER, guess, wait_for_main_window, win_with  # noqa: E402
from screen_reader import Reader, showing, walk  # noqa: E402

import pyatspi  # noqa: E402

# Its one noun, goose, is an animal (lexicographer file 5).
FIXTURE_DICTIONARY = HERE / "dictionary"


@contextmanager
def spoken_game(desktop, program, word_list, arguments=()):
    """The game on the desktop with the accessibility bridge on, its main
    window up and active; yields the game, its main window and a reader."""
    pyatspi.Registry.getDesktop(0)
    desktop.env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
    desktop.env["WNSEARCHDIR"] = str(FIXTURE_DICTIONARY)
    with Game(desktop, program, word_list, arguments) as game:
        main = wait_for_main_window(desktop)
        desktop.activate(main)
        yield game, main, Reader(desktop)


def level_played(reader):
    """The main window's description, which tells the level of words played."""
    return [description for _, name, description in reader.shown("frame", GAME_TITLE)
            if description.startswith("Playing ")]


def names_within(reader, role, title):
    """The names of the showing nodes inside the showing window (role, title), in order."""
    app = reader.app()
    for node in walk(app) if app is not None else ():
        try:
            if node.getRoleName() == role and node.name == title and showing(node):
                return [inner.name for inner in walk(node) if inner is not node and showing(inner)]
        except Exception:  # a node that went away while we looked
            continue
    return []


def ask_hint(desktop, reader, expected, title="Hint"):
    desktop.keys("ctrl+h")
    reader.wait_until("the hint", reader.boxes, [(title, expected)])
    return desktop.wait_for_window(f"^{re.escape(title)}$")


def close_box(desktop, reader, box, main):
    desktop.activate(box)
    desktop.keys("Return")
    reader.wait_until("the box to close", reader.boxes, [])
    desktop.activate(main)


def two_hints_read_aloud(program, screenshot=None):
    """On "geese", which the small dictionary knows as goose, the first hint
    shows goose's picture, which a screen reader hears as the kind of thing,
    never as the emoji's name, and the second the meaning, the word masked;
    each shows a body part."""
    with Desktop() as desktop, spoken_game(desktop, program, "geese\n") as (game, main, reader):
        box = ask_hint(desktop, reader, "It is an animal.", title="Hint: a Picture")
        close_box(desktop, reader, box, main)
        box = ask_hint(desktop, reader, "It means: a large water bird with a long neck and webbed feet.")
        if screenshot:
            desktop.screenshot(screenshot)
        close_box(desktop, reader, box, main)
        parts = reader.body_parts()
        check(len(parts) == 2 and {description for _, description in parts} == {"2 of 6 body parts shown"},
              f"after two hints the figure reads {parts}")
        desktop.keys("ctrl+x")
        game.wait_for_exit()


# Three games on record before the run, in a record begun before topics: a
# win with one wrong guess, a loss, a give-up.
RECORD_BEFORE = "".join(line + "\n" for line in (
    SIX_FIELD_RECORD_HEADER,
    "2026-12-13T19:00:00Z\tall\tGOOSE\twon\t1\t0",
    "2026-12-13T19:05:00Z\tall\tGOOSE\tlost\t6\t0",
    "2026-12-13T19:10:00Z\tall\tGOOSE\tgave-up\t2\t0",
))
# With one more win with one wrong guess, for "All Words" and for all levels together.
FRAMES = ["All Words", "All levels together"]
FIGURES = ["Played: 4", "Share won: 50%", "All Words wins in a row: 1", "Best streak: 1"]
FIGURES_AT_ALL = ["Played: 4", "Share won: 50%", "Wins in a row: 1", "Best streak: 1"]
BARS = ["Won with 0 wrong guesses: 0 games", "Won with 1 wrong guess: 2 games", "Lost: 1 game", "Gave up: 1 game"]


def statistics_box_read_aloud(program, screenshot=None):
    """Games on record and one won in this run: Ctrl+T opens "Statistics",
    whose figures and chart a screen reader reads as sentences; Escape
    closes it and the game goes on."""
    with Desktop() as desktop:
        desktop.record_file.parent.mkdir(parents=True)
        desktop.record_file.write_text(RECORD_BEFORE)
        with spoken_game(desktop, program, "pindle\n") as (game, main, reader):
            guess(desktop, "z")
            win_with(desktop, game, "pindle", ask_again="Return")
            reader.wait_until("the next game", reader.boxes, [])
            desktop.activate(main)
            desktop.keys("ctrl+t")
            box = desktop.wait_for_window("^Statistics$")

            def figures_and_bars():
                names = names_within(reader, "dialog", "Statistics")
                return ([name for name in names if name in FRAMES or name in FIGURES or name in FIGURES_AT_ALL],
                        [name for name in names if name in BARS])
            reader.wait_until("the statistics read aloud", figures_and_bars,
                              ([FRAMES[0], *FIGURES, FRAMES[1], *FIGURES_AT_ALL], BARS))
            if screenshot:
                desktop.screenshot(screenshot)
            desktop.activate(box)
            desktop.keys("Escape")
            desktop.wait_for("the statistics box to close", lambda: not desktop.windows_named("^Statistics$"))
            check(game.still_running(), "closing the statistics box ended the game")
            desktop.activate(main)
            desktop.keys("ctrl+x")
            game.wait_for_exit()
        check(desktop.record_file.read_text().startswith(RECORD_BEFORE), "the record was rewritten")


def saved_setting(desktop, name):
    settings = configparser.ConfigParser(interpolation=None)
    try:
        settings.read(desktop.settings_file)
        return settings.get("words", name, fallback=None)
    except configparser.Error:  # read while it was being replaced
        return None


def chosen_level_is_kept_for_the_next_run(program):
    """A first run plays all words; Easy Words chosen from the menu by keys
    is saved as it is chosen, and the next run plays easy words."""
    with Desktop() as desktop:
        with spoken_game(desktop, program, "pindle\n") as (game, main, reader):
            reader.wait_until("the first run's level", lambda: level_played(reader), ["Playing all words"])
            desktop.keys("alt+w")
            desktop.keys("e")
            reader.wait_until("the level chosen", lambda: level_played(reader), ["Playing easy words"])
            desktop.wait_for("the level saved", lambda: saved_setting(desktop, "level") == "easy")
            desktop.activate(main)
            desktop.keys("ctrl+x")
            game.wait_for_exit()
        with spoken_game(desktop, program, "pindle\n") as (game, main, reader):
            reader.wait_until("the next run's level", lambda: level_played(reader), ["Playing easy words"])
            desktop.keys("ctrl+x")
            game.wait_for_exit()
        level = saved_setting(desktop, "level")
        check(level == "easy", f"the level saved is now {level!r}")


def broken_settings_play_all_words(program):
    with Desktop() as desktop:
        desktop.settings_file.parent.mkdir(parents=True)
        desktop.settings_file.write_bytes(b"\x00\xff[words\nlevel=\xfe\xfdeasy\x00\n\x80" * 8)
        with spoken_game(desktop, program, "pindle\n") as (game, main, reader):
            reader.wait_until("the level played", lambda: level_played(reader), ["Playing all words"])
            desktop.keys("ctrl+x")
            game.wait_for_exit()


def easy_animals_chosen_by_keys(program, screenshot=None):
    """Easy Words, then Animals from the Topic submenu, chosen with keys:
    the window's description names both, and both are saved."""
    with Desktop() as desktop:
        with spoken_game(desktop, program, "pindle\n") as (game, main, reader):
            desktop.keys("alt+w", "e")
            reader.wait_until("the level chosen", lambda: level_played(reader), ["Playing easy words"])
            # A, the access key of "Animals" alone, chooses it at once.
            desktop.keys("alt+w", "t")
            desktop.wait_for("the Topic submenu", lambda: reader.shown("menu item", "Animals"))
            if screenshot:
                desktop.screenshot(screenshot)
            desktop.keys("a")
            reader.wait_until("the topic chosen", lambda: level_played(reader), ["Playing easy animals"])
            desktop.wait_for("the topic saved", lambda: saved_setting(desktop, "topic") == "animals")
            desktop.activate(main)
            desktop.keys("ctrl+x")
            game.wait_for_exit()


def friends_word_typed_by_keys(program, screenshot=None):
    """File > Word for a Friend... (Ctrl+F): an unplayable word is refused in
    the box, which stays open; a playable one is played, unseen until the
    game ends, and recorded with the level "friend"."""
    with Desktop() as desktop, spoken_game(desktop, program, "pindle\n") as (game, main, reader):
        desktop.keys("ctrl+f")
        box = desktop.wait_for_window("^Word for a Friend$")
        desktop.activate(box)
        desktop.type("ox2")
        desktop.keys("Return")
        refusal = "Only the letters A to Z: no spaces, digits, accents or other signs."
        reader.wait_until("the refusal", lambda: [name for name in names_within(reader, "dialog", "Word for a Friend")
                                                  if name == refusal], [refusal])
        check(not any("ox" in name.lower() for name in names_within(reader, "dialog", "Word for a Friend")),
              "the box names the word typed")
        if screenshot:
            desktop.screenshot(screenshot)
        desktop.type("ox")
        desktop.keys("Return")
        desktop.wait_for("the box to close", lambda: not desktop.windows_named("^Word for a Friend$"))
        reader.wait_until("the friend's word's slots", reader.slots,
                          ["Letter 1 of 2, not yet guessed", "Letter 2 of 2, not yet guessed"])
        desktop.activate(main)
        guess(desktop, "o")
        guess(desktop, "x")
        desktop.wait_for_window("^You are a WINNER$")
        desktop.keys("Return")
        desktop.wait_for_window("^Play Again\\?$")
        desktop.keys("n")
        game.wait_for_exit()
        check(desktop.record_file.read_text().endswith("\tfriend\tOX\twon\t0\t0\tany\n"),
              f"the record ends {desktop.record_file.read_text()[-60:]!r}")


if __name__ == "__main__":
    if "HANG_PINDLE_OWN_BUSES" not in os.environ:
        sys.exit(on_buses_of_its_own(__file__))
    sys.exit(run_check({f.__name__: f for f in (
        two_hints_read_aloud,
        statistics_box_read_aloud,
        chosen_level_is_kept_for_the_next_run,
        broken_settings_play_all_words,
        easy_animals_chosen_by_keys,
        friends_word_typed_by_keys,
    )}, f"usage: {sys.argv[0]} SCENARIO PROGRAM [SCREENSHOT]"))
