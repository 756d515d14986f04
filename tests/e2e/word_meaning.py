#!/usr/bin/env python3
"""The word's meaning in the box that reveals it, on the real program file:
a give-up's "THE WORD" box offers the meaning from the dictionary that
WNSEARCHDIR names, behind the box's "Show Details..." button, and has no such
button without a dictionary.  The box is read as a screen reader reads it,
over AT-SPI on buses of the script's own.

    /usr/bin/python3 word_meaning.py SCENARIO PROGRAM [SCREENSHOT]

SCREENSHOT, when given, is where the screen is saved with the details open."""

import os
import shutil
import sys
import tempfile
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent / "accessibility"))

from desktop import Desktop, Failure, Game, check, on_buses_of_its_own, run_check  # noqa: E402
from e2e import MAIN_CLIENT_WIDTH, answer_box, wait_for_main_window  # noqa: E402
from screen_reader import Reader, showing, walk  # noqa: E402

import pyatspi  # noqa: E402

# A dictionary of one noun, goose, whose plural "geese" the exception list explains.
FIXTURE_DICTIONARY = HERE / "dictionary"
MEANING = ("goose (noun)\n"
           "1. a large water bird with a long neck and webbed feet; \"the geese flew south\"\n"
           "2. a silly person")


def details_field(reader):
    """The box's details text field as a screen reader finds it: (showing, text), or None."""
    app = reader.app()
    for node in walk(app) if app is not None else ():
        try:
            if node.getRoleName() == "text" and node.name == "Meaning of the word":
                text = node.queryText()
                return showing(node), text.getText(0, text.characterCount)
        except Exception:  # a node that went away while we looked
            continue
    return None


def box_buttons(reader):
    """The names of the showing buttons in the box "THE WORD"."""
    app = reader.app()
    for node in walk(app) if app is not None else ():
        try:
            if node.getRoleName() == "alert" and node.name == "THE WORD" and showing(node):
                return [button.name for button in walk(node)
                        if button.getRoleName() == "push button" and showing(button)]
        except Exception:  # a node that went away while we looked
            continue
    return []


def give_up_on_geese(desktop, program, dictionary_folder, look_at_box):
    """Gives up on "geese" with Ctrl+G, lets look_at_box look at "THE WORD",
    closes it with Enter and ends the program with No."""
    pyatspi.Registry.getDesktop(0)
    desktop.env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
    desktop.env["WNSEARCHDIR"] = str(dictionary_folder)
    reader = Reader(desktop)
    with Game(desktop, program, "geese\n") as game:
        desktop.activate(wait_for_main_window(desktop))
        desktop.keys("ctrl+g")
        box = desktop.wait_for_window("^THE WORD$")
        desktop.activate(box)
        reader.wait_until("the give-up box", reader.boxes, [("THE WORD", "GEESE")])
        look_at_box(reader, box)
        answer_box(desktop, "THE WORD", "Return")
        answer_box(desktop, "Play Again?", "n")
        game.wait_for_exit()


def give_up_shows_the_words_meaning(program, screenshot=None):
    with Desktop() as desktop:
        def look(reader, box):
            reader.wait_until("the box's buttons", lambda: box_buttons(reader), ["OK", "Show Details..."])
            field = details_field(reader)
            check(field is not None and not field[0], f"the details show before they are asked for: {field}")
            # From OK, the default button, Tab reaches the details button; Space presses it.
            desktop.keys("Tab", "space")
            reader.wait_until("the meaning, open", lambda: details_field(reader), (True, MEANING))
            # The box grows, then moves back onto its centre: the window
            # manager may show the one before the other.
            seen = []

            def grown_on_its_centre():
                seen[:] = [w for w in desktop.windows_named("^THE WORD$") if w.height > box.height]
                return next((w for w in seen if abs((w.x + w.width / 2) - (box.x + box.width / 2)) <= 1), None)
            try:
                opened = desktop.wait_for("the box grown by its details", grown_on_its_centre)
            except Failure:
                raise Failure(f"the box did not keep its centre as it grew: from {box} to {seen}")
            check(opened.width == MAIN_CLIENT_WIDTH,
                  f"open, the box is {opened.width} wide, not as wide as the main window ({MAIN_CLIENT_WIDTH})")
            check(box_buttons(reader) == ["OK", "Hide Details..."], f"the buttons read {box_buttons(reader)}")
            if screenshot:
                desktop.screenshot(screenshot)
            # Enter, with the focus left on the details button, still presses OK.
        give_up_on_geese(desktop, program, FIXTURE_DICTIONARY, look)


def give_up_without_a_dictionary_has_no_details(program):
    empty = Path(tempfile.mkdtemp(prefix="hang-pindle-no-dictionary-"))
    try:
        with Desktop() as desktop:
            def look(reader, _box):
                reader.wait_until("the box's buttons", lambda: box_buttons(reader), ["OK"])
                check(details_field(reader) is None, "the box has a details field")
            give_up_on_geese(desktop, program, empty, look)
    finally:
        shutil.rmtree(empty, ignore_errors=True)


if __name__ == "__main__":
    if "HANG_PINDLE_OWN_BUSES" not in os.environ:
        sys.exit(on_buses_of_its_own(__file__))
    sys.exit(run_check({
        "give_up_shows_the_words_meaning": give_up_shows_the_words_meaning,
        "give_up_without_a_dictionary_has_no_details": give_up_without_a_dictionary_has_no_details,
    }, f"usage: {sys.argv[0]} SCENARIO PROGRAM [SCREENSHOT]"))
