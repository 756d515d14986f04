#!/usr/bin/env python3
"""The game in German (LANG=de_DE.UTF-8) on the real program file, read over
AT-SPI as a screen reader reads it, on buses of the script's own, while a
player types with xdotool: the menu bar, the Words menu opened by its German
access key, the level chosen by its German key, and the window's description.
The expected texts are read from the German catalogue, so a test fails when
the program does not speak it, not when a translation is reworded.

    /usr/bin/python3 in_german.py SCENARIO PROGRAM [SCREENSHOT]

SCREENSHOT, when given, is where the screen is saved with the Words menu open."""

import os
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent / "accessibility"))

from desktop import GAME_TITLE, Desktop, catalogue, on_buses_of_its_own, run_check, speaking  # noqa: E402
from read_aloud import spoken_game  # noqa: E402
from screen_reader import showing, walk  # noqa: E402

def as_read(caption):
    """A caption as a screen reader hears it: without its access key's "&"."""
    return caption.replace("&", "")


def access_key(caption):
    return caption[caption.index("&") + 1].lower()


def items_of(reader, role, name=None):
    """The names of the showing items of the first showing node of `role`
    (and `name`, if given)."""
    app = reader.app()
    for node in walk(app) if app is not None else ():
        try:
            if node.getRoleName() == role and (name is None or node.name == name) and showing(node):
                return [child.name for child in walk(node) if child is not node and child.getRoleName() in
                        ("menu", "menu item", "check menu item", "radio menu item") and showing(child)]
        except Exception:  # a node that went away while we looked
            continue
    return []


def window_description(reader):
    return [description for _, _, description in reader.shown("frame", GAME_TITLE)]


def menu_bar_read_aloud(program, screenshot=None):
    """The menu bar reads File, Words and Help in German; the Words menu
    opens on its German key and lists the levels and the topics' submenu in
    German; Easy Words, chosen by its German key, is described in German."""
    de = catalogue("de")
    levels = ["&Easy Words", "&Medium Words", "&Hard Words", "&All Words", "&Words You Missed"]
    with Desktop() as desktop:
        speaking(desktop.env, "de_DE.UTF-8")
        with spoken_game(desktop, program, "pindle\n") as (game, main, reader):
            menus = [de[("HangPersonWindow", caption)] for caption in ("&File", "&Words", "&Help")]
            reader.wait_until("the menu bar", lambda: items_of(reader, "menu bar"), [as_read(m) for m in menus])
            reader.wait_until("the window's description", lambda: window_description(reader),
                              [de[("Levels", "Playing all %1")].replace("%1", de[("Topics", "words")])])
            desktop.keys("alt+" + access_key(menus[1]))
            expected = [as_read(de[("Levels", level)]) for level in levels] + [as_read(de[("HangPersonWindow", "&Topic")])]
            reader.wait_until("the Words menu", lambda: items_of(reader, "menu item", as_read(menus[1]))[:len(expected)],
                              expected)
            if screenshot:
                desktop.screenshot(screenshot)
            desktop.keys(access_key(de[("Levels", "&Easy Words")]))
            reader.wait_until("the level chosen", lambda: window_description(reader),
                              [de[("Levels", "Playing easy %1")].replace("%1", de[("Topics", "words")])])
            desktop.activate(main)
            desktop.keys("ctrl+x")
            game.wait_for_exit()


if __name__ == "__main__":
    if "HANG_PINDLE_OWN_BUSES" not in os.environ:
        sys.exit(on_buses_of_its_own(__file__))
    sys.exit(run_check({"menu_bar_read_aloud": menu_bar_read_aloud},
                       f"usage: {sys.argv[0]} SCENARIO PROGRAM [SCREENSHOT]"))
