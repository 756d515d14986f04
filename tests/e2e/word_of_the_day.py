#!/usr/bin/env python3
"""The word of the day played by keys on a real X desktop, on a date set
for the game alone with libfaketime, its result read from the clipboard.

    word_of_the_day.py SCENARIO PROGRAM"""

import datetime
import os
import sys
from pathlib import Path

from desktop import Desktop, Game, check, run_check
from e2e import answer_box, guess, wait_for_main_window

REPOSITORY = Path(__file__).resolve().parents[2]
# As words/daily_word.h: line n + 1 of the list is the word of day n.
FIRST_DAY = datetime.date(2026, 12, 14)
PLAYED_ON = datetime.date(2027, 3, 9)


def word_of(day):
    words = (REPOSITORY / "words" / "data" / "daily.txt").read_text().split()
    return words[(day - FIRST_DAY).days % len(words)].upper()


def on_the_day(day):
    """The game's environment for a clock set to 10 o'clock on day, in UTC.
    ASan refuses to start when libfaketime is loaded before it, unless told
    not to check."""
    library = next(Path("/usr/lib").glob("*/faketime/libfaketime.so.1"))
    env = {"LD_PRELOAD": str(library), "FAKETIME": f"@{day.isoformat()} 10:00:00",
           "FAKETIME_DONT_FAKE_MONOTONIC": "1", "TZ": "UTC"}
    if "ASAN_OPTIONS" in os.environ:
        env["ASAN_OPTIONS"] = os.environ["ASAN_OPTIONS"] + ":verify_asan_link_order=0"
    return env


def clipboard(desktop):
    return desktop.run("xclip", "-selection", "clipboard", "-o")


def played_by_keys_and_its_result_copied(desktop, program):
    word = word_of(PLAYED_ON)
    wrong = next(letter for letter in "zqxjkvwyfbgmphcduotnslriea" if letter.upper() not in word)
    with Game(desktop, program, "pindle\n", ["--daily"], env=on_the_day(PLAYED_ON)) as game:
        main = wait_for_main_window(desktop)
        desktop.activate(main)
        guess(desktop, wrong)
        for letter in dict.fromkeys(word.lower()):
            guess(desktop, letter)
        answer_box(desktop, "You are a WINNER", "Return")

        result = answer_box(desktop, "Word of the Day", "alt+c")
        expected = f"Hang Pindle {PLAYED_ON.isoformat()}\nFound, 1 wrong guess, 0 hints\n\u25a0\u25a1\u25a1\u25a1\u25a1\u25a1\n"
        desktop.wait_for(f"the result {expected!r} on the clipboard", lambda: clipboard(desktop) == expected)
        check(desktop.windows_named("^Word of the Day$"), "the box closed when its result was copied")
        desktop.activate(result)
        desktop.keys("Return")

        answer_box(desktop, "Play Again?", "y")
        guess(desktop, "p")
        desktop.keys("ctrl+d")
        answer_box(desktop, "Word of the Day", "Return")
        desktop.keys("ctrl+x")
        game.wait_for_exit()

    lines = desktop.record_file.read_text().splitlines()
    check(len(lines) == 2 and lines[1].split("\t")[1:] == ["daily", word, "won", "1", "0", "any", "2027-03-09"],
          f"the record holds: {lines!r}")


def on_a_desktop(scenario):
    def run(program):
        with Desktop() as desktop:
            scenario(desktop, program)
    return run


SCENARIOS = {f.__name__: on_a_desktop(f) for f in (played_by_keys_and_its_result_copied,)}


if __name__ == "__main__":
    sys.exit(run_check(SCENARIOS, __doc__))
