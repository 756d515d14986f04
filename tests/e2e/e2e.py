#!/usr/bin/env python3
"""Plays the real program file on a real X desktop, as a player would.

    e2e.py SCENARIO PROGRAM

Each scenario copies the program into a fresh folder with a small word list,
starts it under Xvfb with a window manager, drives it with xdotool and checks
what shows, how the program ends and that the folder is left as it was."""

import sys
import tempfile
import time
from contextlib import contextmanager
from datetime import datetime, timezone
from pathlib import Path

from desktop import EVENT_TIMEOUT, Desktop, Failure, Game, GAME_TITLE, check, is_centred, run_check

SPLASH_SIZE = (594, 506)
MAIN_CLIENT_WIDTH = 508
TITLE_PATTERN = "^" + GAME_TITLE + "$"


def wait_for_splash(desktop):
    return desktop.wait_for_window(TITLE_PATTERN, SPLASH_SIZE)


def wait_for_main_window(desktop):
    def find():
        for window in desktop.windows_named(TITLE_PATTERN):
            if window.width == MAIN_CLIENT_WIDTH:
                return window
        return None
    return desktop.wait_for("the main window", find)


def wait_for_box(desktop, title):
    return desktop.wait_for_window("^" + title.replace("?", "\\?") + "$")


def answer_box(desktop, title, key):
    box = wait_for_box(desktop, title)
    desktop.activate(box)
    desktop.keys(key)
    return box


@contextmanager
def game_on_main_window(desktop, program):
    """The game with a one-word list, its main window up and active."""
    with Game(desktop, program, "pindle\n") as game:
        main = wait_for_main_window(desktop)
        desktop.activate(main)
        yield game, main


def guess(desktop, letter):
    desktop.type(letter)
    desktop.keys("Return")


def win_with(desktop, game, word, source="the list", ask_again="n"):
    """Guesses the letters of word: the game is won with the last of them
    and not before, so the secret word was that word.  Then ask_again
    answers "Play Again?": No ("n") ends the program."""
    letters = list(dict.fromkeys(word))
    for letter in letters[:-1]:
        guess(desktop, letter)
    check(not desktop.windows_named("^You are a WINNER$"), "the game was won before the last letter")
    guess(desktop, letters[-1])
    try:
        answer_box(desktop, "You are a WINNER", "Return")
    except Failure:
        raise Failure(f"guessing the letters of {word!r} won no game: the word did not come from {source}")
    answer_box(desktop, "Play Again?", ask_again)
    if ask_again == "n":
        game.wait_for_exit()


def lose(desktop):
    """Six letters that are not in PINDLE lose the game; its two boxes are closed."""
    for letter in "abcfgh":
        guess(desktop, letter)
    answer_box(desktop, "You are a LOSER", "Return")
    answer_box(desktop, "THE WORD", "Return")


@contextmanager
def named_word_list(text):
    """A word list in a folder of its own, for --word-list."""
    with tempfile.TemporaryDirectory(prefix="hang-pindle-named-") as folder:
        path = Path(folder) / "my words.txt"
        path.write_text(text)
        yield path


def splash_first_then_main_window(desktop, program):
    with Game(desktop, program, "pindle\n") as game:
        splash = wait_for_splash(desktop)
        splash_seen = time.monotonic()
        check(is_centred(splash), f"the splash is not centred: {splash}")
        check(not [w for w in desktop.windows_named(TITLE_PATTERN) if w.width == MAIN_CLIENT_WIDTH],
              "the main window showed before the splash handed over")
        main = wait_for_main_window(desktop)
        waited = time.monotonic() - splash_seen
        check(3.0 <= waited <= 6.0, f"the main window came {waited:.1f} s after the splash, not about 4 s")
        check(is_centred(main), f"the main window is not centred: {main}")
        desktop.wait_for("the splash to hide", lambda: not any(
            (w.width, w.height) == SPLASH_SIZE for w in desktop.windows_named(TITLE_PATTERN)))
        desktop.activate(main)
        desktop.keys("ctrl+x")
        game.wait_for_exit()


def game_won_by_keys_then_no(desktop, program):
    with game_on_main_window(desktop, program) as (game, main):
        win_with(desktop, game, "pindle")


def game_lost_then_yes_then_ctrl_x(desktop, program):
    with game_on_main_window(desktop, program) as (game, main):
        lose(desktop)
        answer_box(desktop, "Play Again?", "Return")
        desktop.wait_for("the next game", lambda: not desktop.windows_named("^Play Again\\?$"))
        check(game.still_running(), "Yes ended the program")
        desktop.activate(main)
        desktop.type("q")
        desktop.keys("ctrl+x")
        game.wait_for_exit()


def window_icon(desktop, window):
    """The icon a window gives the window system (_NET_WM_ICON, every size in
    it, as xprop shows it); empty when it gives none."""
    out = desktop.run("xprop", "-id", window.id, "_NET_WM_ICON", check_status=False)
    name, equals, icon = out.partition("=")
    return icon.strip() if equals else ""


def every_box_of_a_lost_game_carries_the_icon(desktop, program):
    """The second and third box come while no window is active: they carry
    the game's icon all the same."""
    with game_on_main_window(desktop, program) as (game, main):
        icon = window_icon(desktop, main)
        check(icon, "the main window gives the window system no icon")
        for letter in "abcfgh":
            guess(desktop, letter)
        wrong = []
        for title, key in (("You are a LOSER", "Return"), ("THE WORD", "Return"), ("Play Again?", "n")):
            if window_icon(desktop, wait_for_box(desktop, title)) != icon:
                wrong.append(title)
            answer_box(desktop, title, key)
        game.wait_for_exit()
    check(not wrong, f"these boxes do not carry the game's icon: {wrong}")


def give_up_by_keys_then_no(desktop, program):
    with game_on_main_window(desktop, program) as (game, main):
        desktop.keys("ctrl+g")
        answer_box(desktop, "THE WORD", "Return")
        answer_box(desktop, "Play Again?", "n")
        game.wait_for_exit()


def missing_word_list_ends_after_no_words(desktop, program):
    with Game(desktop, program, None) as game:
        splash = wait_for_splash(desktop)
        box = desktop.wait_for_window("^NO WORDS!$")
        check(splash in desktop.windows_named(TITLE_PATTERN), "the splash left before the NO WORDS! box")
        check(not [w for w in desktop.windows_named(TITLE_PATTERN) if w.width == MAIN_CLIENT_WIDTH],
              "the main window showed although there are no words")
        desktop.activate(box)
        desktop.keys("Return")
        said = game.wait_for_exit(expected_status=1).splitlines()[-1]
        check(said.startswith('hang-pindle: cannot read the word list "')
              and said.endswith('HangWordList.txt": No such file or directory'), f"the last line on standard error is {said!r}")


def ctrl_x_while_typing_ends(desktop, program):
    with game_on_main_window(desktop, program) as (game, main):
        desktop.type("z")
        desktop.keys("ctrl+x")
        game.wait_for_exit()


def closing_main_window_ends(desktop, program):
    with game_on_main_window(desktop, program) as (game, main):
        desktop.close(main)
        game.wait_for_exit()


def closing_splash_early_ends_without_main_window(desktop, program):
    with Game(desktop, program, "pindle\n") as game:
        splash = wait_for_splash(desktop)
        desktop.close(splash)
        game.wait_for_exit()
        check(not [w for w in desktop.windows_named(TITLE_PATTERN) if w.width == MAIN_CLIENT_WIDTH],
              "a main window appeared after the splash was closed")


# Words that share no letter, so that guessing one can never win another.
BESIDE_PROGRAM, OWN_LIST, NAMED_LIST = "pindle", "gusty", "crow"


def play_list(desktop, program, arguments, word, source):
    with Game(desktop, program, BESIDE_PROGRAM + "\n", arguments) as game:
        main = wait_for_main_window(desktop)
        desktop.activate(main)
        win_with(desktop, game, word, source)


def word_list_option_plays_the_named_file(desktop, program):
    with named_word_list(NAMED_LIST + "\n") as named:
        play_list(desktop, program, ["--word-list", str(named)], NAMED_LIST, "the file named with --word-list")


def own_word_list_wins_over_the_list_beside_the_program(desktop, program):
    desktop.write_own_word_list(OWN_LIST + "\n")
    play_list(desktop, program, [], OWN_LIST, "the player's own list in XDG_DATA_HOME")


def word_list_option_wins_over_the_own_word_list(desktop, program):
    desktop.write_own_word_list(OWN_LIST + "\n")
    with named_word_list(NAMED_LIST + "\n") as named:
        play_list(desktop, program, [f"--word-list={named}"], NAMED_LIST, "the file named with --word-list")


def unplayable_named_file_ends_after_no_words(desktop, program):
    with named_word_list("don't\n") as named, Game(desktop, program, BESIDE_PROGRAM + "\n",
                                                    ["--word-list", str(named)]) as game:
        wait_for_splash(desktop)
        box = desktop.wait_for_window("^NO WORDS!$")
        desktop.activate(box)
        desktop.keys("Return")
        said = game.wait_for_exit(expected_status=1).splitlines()[-1]
        check(said == f'hang-pindle: the word list "{named}" holds no playable word (1 to 12 letters a to z)',
              f"the last line on standard error is {said!r}")


def ends_without_a_window(desktop, program, arguments, why):
    """Starts the game with arguments it refuses: it must end with status 2
    and no window ever shown.  Returns what it printed."""
    with Game(desktop, program, BESIDE_PROGRAM + "\n", arguments) as game:
        while game.still_running() and time.monotonic() - game.started < EVENT_TIMEOUT:
            check(not desktop.windows_named(TITLE_PATTERN), f"a window opened for {why}")
            time.sleep(0.02)
        return game.wait_for_exit(expected_status=2)


def missing_named_file_exits_2_without_a_window(desktop, program):
    missing = Path(tempfile.gettempdir()) / "hang-pindle-no-such-folder" / "missing words.txt"
    output = ends_without_a_window(desktop, program, ["--word-list", str(missing)], "a word list that is missing")
    check(output == f'hang-pindle: cannot read the word list "{missing}": No such file or directory\n',
          f"the message is {output!r}")


def level_with_word_list_exits_2_without_a_window(desktop, program):
    output = ends_without_a_window(desktop, program, ["--level", "hard", "--word-list", "x"],
                                   "--level with --word-list")
    check(output == "hang-pindle: --level cannot be used with --word-list or --check-words: "
          "a list named is played whole\nTry 'hang-pindle --help' for more information.\n",
          f"the message is {output!r}")
    check(not desktop.settings_file.exists(), "a usage error saved the player's settings")


RECORD_HEADER = "ended\tlevel\tword\toutcome\twrong guesses\thints used"


def utc_now():
    return datetime.now(timezone.utc)


def ended_at(line, field):
    try:
        return datetime.strptime(field, "%Y-%m-%dT%H:%M:%SZ").replace(tzinfo=timezone.utc)
    except ValueError:
        raise Failure(f"the record's line {line!r} does not end at a UTC time")


def won_lost_and_gave_up_leave_three_lines_in_the_record(desktop, program):
    """A win with one wrong guess, a loss and a give-up with two wrong
    guesses, Yes between them and No at the end: one whole line each."""
    started = utc_now().replace(microsecond=0)
    with game_on_main_window(desktop, program) as (game, main):
        guess(desktop, "z")
        win_with(desktop, game, "pindle", ask_again="Return")
        desktop.wait_for("the second game", lambda: not desktop.windows_named("^Play Again\\?$"))
        desktop.activate(main)
        lose(desktop)
        answer_box(desktop, "Play Again?", "Return")
        desktop.wait_for("the third game", lambda: not desktop.windows_named("^Play Again\\?$"))
        desktop.activate(main)
        for letter in "qz":
            guess(desktop, letter)
        desktop.keys("ctrl+g")
        answer_box(desktop, "THE WORD", "Return")
        answer_box(desktop, "Play Again?", "n")
        game.wait_for_exit()
    finished = utc_now()

    text = desktop.record_file.read_text()
    check(text.endswith("\n"), f"the record's last line is torn: {text!r}")
    lines = text.splitlines()
    check(lines[:1] == [RECORD_HEADER], f"the record's header is {lines[:1]!r}")
    games = [line.split("\t") for line in lines[1:]]
    check([fields[1:] for fields in games] == [["all", "PINDLE", "won", "1", "0"],
                                               ["all", "PINDLE", "lost", "6", "0"],
                                               ["all", "PINDLE", "gave-up", "2", "0"]],
          f"the record holds:\n{text}")
    times = [ended_at(line, fields[0]) for line, fields in zip(lines[1:], games)]
    check(started <= times[0] <= times[1] <= times[2] <= finished,
          f"the games ended at {[t.isoformat() for t in times]}, not in order within the run "
          f"({started.isoformat()} to {finished.isoformat()})")


def on_a_desktop(scenario):
    def run(program):
        with Desktop() as desktop:
            scenario(desktop, program)
    return run


SCENARIOS = {f.__name__: on_a_desktop(f) for f in (
    splash_first_then_main_window,
    game_won_by_keys_then_no,
    game_lost_then_yes_then_ctrl_x,
    every_box_of_a_lost_game_carries_the_icon,
    give_up_by_keys_then_no,
    missing_word_list_ends_after_no_words,
    ctrl_x_while_typing_ends,
    closing_main_window_ends,
    closing_splash_early_ends_without_main_window,
    word_list_option_plays_the_named_file,
    own_word_list_wins_over_the_list_beside_the_program,
    word_list_option_wins_over_the_own_word_list,
    unplayable_named_file_ends_after_no_words,
    missing_named_file_exits_2_without_a_window,
    level_with_word_list_exits_2_without_a_window,
    won_lost_and_gave_up_leave_three_lines_in_the_record,
)}


if __name__ == "__main__":
    sys.exit(run_check(SCENARIOS, __doc__))
