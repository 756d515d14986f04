#!/usr/bin/env python3
"""The real program file run from a terminal with no display at all (DISPLAY,
WAYLAND_DISPLAY and QT_QPA_PLATFORM unset): --help, --version, usage errors,
--check-words on a table of small word lists and with --hints on one,
--statistics on a table of
records of play, each with its output and its exit status; and the game
started where no display can be reached, which it says in one line.

    without_display.py CHECK PROGRAM

CHECK is one of the names in CHECKS."""

import os
import subprocess
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "e2e"))

from desktop import EVENT_TIMEOUT, Failure, catalogue, check, run_check, speaking, start, stop  # noqa: E402

REPORT_TAIL_PLAYABLE = "The game can play this list."
REPORT_TAIL_UNPLAYABLE = 'The game cannot play this list: it holds no playable entry, so the game says "NO WORDS!".'
TRY_HELP = "Try 'hang-pindle --help' for more information."


# A file the program may not read.  Root reads every file, so a test run as
# root runs the program as nobody for it.
UNREADABLE = "unreadable"
AS_NOBODY = ["setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"] if os.geteuid() == 0 else []


WINDOW_SYSTEM_VARIABLES = ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE", "XAUTHORITY")


def environment_in(folder, **variables):
    """No window system but those in `variables`, and folders of the run's own."""
    env = speaking({name: value for name, value in os.environ.items() if name not in WINDOW_SYSTEM_VARIABLES})
    for name, subfolder in (("XDG_DATA_HOME", "data"), ("XDG_CONFIG_HOME", "config"), ("XDG_RUNTIME_DIR", "runtime")):
        (Path(folder) / subfolder).mkdir(mode=0o700, exist_ok=True)
        env[name] = str(Path(folder) / subfolder)
    env.update(variables)
    return env


def run(program, *arguments, cwd, as_nobody=False, locale=None):
    env = environment_in(cwd, **({"LANG": locale} if locale else {}))
    prefix = AS_NOBODY if as_nobody else []
    result = subprocess.run([*prefix, str(Path(program).resolve()), *arguments], cwd=cwd, env=env,
                            capture_output=True, timeout=EVENT_TIMEOUT)
    return result.returncode, result.stdout.decode("utf-8", "replace"), result.stderr.decode("utf-8", "replace")


def expect(program, arguments, status, stdout_lines=(), stderr=None, files=None, locale=None):
    """Runs the program in a scratch folder holding `files` (name: bytes,
    None for a folder, or UNREADABLE) and checks its status, that each of
    stdout_lines is a whole line of standard output, in this order, and
    standard error.  "{folder}" in the lines and standard error expected
    stands for the scratch folder.  `locale` (LANG) is the game's English
    unless given."""
    with tempfile.TemporaryDirectory(prefix="hang-pindle-cli-") as folder:
        os.chmod(folder, 0o755)
        for name, content in (files or {}).items():
            path = Path(folder) / name
            path.parent.mkdir(parents=True, exist_ok=True)
            if content is None:
                path.mkdir()
            elif content == UNREADABLE:
                path.write_bytes(b"apple\n")
                path.chmod(0)
            else:
                path.write_bytes(content)
        got_status, out, err = run(program, *arguments, cwd=folder,
                                   as_nobody=UNREADABLE in (files or {}).values(), locale=locale)
        stdout_lines = [line.replace("{folder}", folder) for line in stdout_lines]
        if stderr is not None:
            stderr = stderr.replace("{folder}", folder)
    shown = f"\nstatus {got_status}\n--- stdout\n{out}--- stderr\n{err}"
    check(got_status == status, f"{' '.join(arguments)}: status {got_status}, not {status}{shown}")
    lines = out.splitlines()
    at = 0
    for wanted in stdout_lines:
        check(wanted in lines[at:], f"{' '.join(arguments)}: no line {wanted!r} (in order){shown}")
        at = lines.index(wanted, at) + 1
    if stderr is not None:
        check(err == stderr, f"{' '.join(arguments)}: standard error is {err!r}, not {stderr!r}{shown}")
    return out


def help_without_display(program):
    out = expect(program, ["--help"], 0, ["Usage: hang-pindle [OPTION]...",
                                          "Guess the word one letter at a time before Pindle hangs."], stderr="")
    for option in ("--word-list <FILE>", "--check-words <FILE>", "--hints", "-h, --help", "--version"):
        check(option in out, f"--help does not name {option}:\n{out}")


def version_without_display(program):
    out = expect(program, ["--version"], 0, stderr="")
    check(out.splitlines()[0] == "hang-pindle (Hang Pindle) 1.00", f"--version's first line:\n{out}")


def usage_errors_without_display(program):
    for arguments, message in (
            (["--bogus"], "hang-pindle: unknown option 'bogus'"),
            (["--check-word", "list.txt"], "hang-pindle: unknown option 'check-word'\nDid you mean '--check-words'?"),
            (["-platform", "offscreen"], "hang-pindle: unknown options: p, l, a, t, f, o, r, m"),
            (["--word-list"], "hang-pindle: missing value after '--word-list'"),
            (["--help=all"], "hang-pindle: unexpected value after '--help'"),
            (["stray"], "hang-pindle: unexpected argument 'stray'"),
            (["--word-list", "a", "--check-words", "b"],
             "hang-pindle: --word-list and --check-words cannot be used together"),
            (["--level", "hard", "--word-list", "x"],
             "hang-pindle: --level cannot be used with --word-list or --check-words: a list named is played whole")):
        out = expect(program, arguments, 2, stderr=f"{message}\n{TRY_HELP}\n")
        check(out == "", f"{arguments}: a usage error printed to standard output: {out!r}")


def command_line_in_german(program):
    """With LANG=de_DE.UTF-8 the help, a usage error and the statistics are
    the German catalogue's, their values filled in; the option names and
    the keys a player types stay as they are."""
    de = catalogue("de")

    def said(source, *values):
        text = de[("CommandLine", source)]
        for number, value in enumerate(values, start=1):
            text = text.replace(f"%{number}", value)
        return text

    out = expect(program, ["--help"], 0, [said("Usage: %1 [OPTION]...", "hang-pindle"),
                                          said("Guess the word one letter at a time before Pindle hangs.")],
                 stderr="", locale="de_DE.UTF-8")
    check(said("Show this help and exit.") in out, f"--help is not in German:\n{out}")
    closing = next(source for context, source in de if context == "CommandLine"
                   and source.startswith("\nThe game plays the first of these word lists"))
    check(out.endswith(said(closing, "12")), f"--help does not end with the German closing:\n{out}")
    expect(program, ["--level", "bogus"], 2, locale="de_DE.UTF-8",
           stderr="hang-pindle: " + said("unknown level '%1'", "bogus") + "\n"
           + said("Choose easy, medium, hard, all or missed.") + "\n"
           + said("Try '%1 --help' for more information.", "hang-pindle") + "\n")
    out = expect(program, ["--statistics"], 0, stderr="", locale="de_DE.UTF-8")
    for label in ("Played", "Share won", "Best streak", "Days played", "Last words not found:"):
        check(any(line.lstrip().startswith(de[("Statistics", label)]) for line in out.splitlines()),
              f"--statistics has no German {label!r}:\n{out}")


def unreadable_word_list_without_display(program):
    """Decided before the window system is touched: no display is needed to say so."""
    for name, files, reason in (("missing.txt", {}, "No such file or directory"),
                                ("lists", {"lists": None}, "Is a directory"),
                                ("secret.txt", {"secret.txt": UNREADABLE}, "Permission denied")):
        expect(program, ["--word-list", name], 2, stderr=f'hang-pindle: cannot read the word list "{name}": {reason}\n',
               files=files)


REFUSED = "Entries refused: "
REPEATS = "Repeats among the kept entries (compared in upper case, as the game plays every word): "
CAPACITY_NOT_REACHED = "Reading stopped at the capacity of 499,999 entries: no"
LEVELS = "Kept entries in the game's word levels (compared in upper case):"

# name, file content (None: a folder; missing: no file), status, lines of the report in order, standard error
CHECK_WORDS_TABLE = [
    ("each_refusal_reason", b"apple\n\nabcdefghijklmnop\n,\ndon't\n", 0,
     ["Word list: list.txt", "Entries kept: 1", "Blank lines: 1", REFUSED + "4", "  empty: 2",
      "  longer than 12 letters: 1", "  a character other than a to z or A to Z: 1", "Refused entries:",
      '  line 3: longer than 12 letters: "abcdefghijklmnop"', '  line 4: empty: ""', '  line 4: empty: ""',
      "  line 5: a character other than a to z or A to Z: \"don't\"",
      REPEATS + "0", LEVELS, "  Easy: 1", "  Medium: 0", "  Hard: 0", "  in no level: 0",
      CAPACITY_NOT_REACHED, REPORT_TAIL_PLAYABLE], ""),
    ("cr_lf_and_quotes", b'"apple"\r\n"ice,cream",kiwi\r\n" pear"\r\n', 0,
     ["Entries kept: 2", REFUSED + "2",
      '  line 2: a character other than a to z or A to Z: "ice,cream"',
      '  line 3: a character other than a to z or A to Z: " pear"', REPORT_TAIL_PLAYABLE], ""),
    ("byte_order_mark", b"\xef\xbb\xbfapple\nbanana\n", 0,
     ["Entries kept: 2", REFUSED + "0", REPORT_TAIL_PLAYABLE], ""),
    ("control_bytes_and_invalid_utf8_escaped", b"apple\n\x1b[31mred\tink\xff\n", 0,
     ["Entries kept: 1", '  line 2: a character other than a to z or A to Z: "\\x1b[31mred\\tink\\xff"'], ""),
    ("repeat_in_upper_case", b"apple\nApple\nbanana\nAPPLE\nBanana\n", 0,
     ["Entries kept: 5", REPEATS + "3", "Repeated words, as first written:", "  apple: 3 times", "  banana: 2 times",
      REPORT_TAIL_PLAYABLE], ""),
    ("kept_entries_by_level", b"world\nHippo\nCORNCOB\nkiwi\nqwrtz\n", 0,
     ["Entries kept: 5", LEVELS, "  Easy: 1", "  Medium: 1", "  Hard: 1", "  in no level: 2", REPORT_TAIL_PLAYABLE],
     ""),
    ("nothing_playable", b"don't\n \t\nice cream\n", 1,
     ["Entries kept: 0", "Blank lines: 1", REFUSED + "2", REPORT_TAIL_UNPLAYABLE], ""),
    ("empty_file", b"", 1, ["Entries kept: 0", REFUSED + "0", LEVELS, "  in no level: 0", REPORT_TAIL_UNPLAYABLE],
     ""),
    ("a_folder", None, 2, [], 'hang-pindle: cannot read the word list "list.txt": Is a directory\n'),
    ("a_missing_file", "missing", 2, [], 'hang-pindle: cannot read the word list "list.txt": No such file or directory\n'),
    ("no_permission", UNREADABLE, 2, [], 'hang-pindle: cannot read the word list "list.txt": Permission denied\n'),
]


def check_words_table(program):
    failures = []
    for name, content, status, lines, stderr in CHECK_WORDS_TABLE:
        files = {} if content == "missing" else {"list.txt": content}
        try:
            out = expect(program, ["--check-words", "list.txt"], status, lines, stderr, files)
            if status == 2:
                check(out == "", f"a file that cannot be read still gave a report: {out!r}")
        except AssertionError as failure:
            failures.append(f"{name}: {failure}")
    check(not failures, "\n\n".join(failures))


WORD_DATA = Path(__file__).resolve().parent.parent.parent / "words" / "data"


def built_in_level_of(word):
    """The level whose built-in list holds the word, as --check-words --hints names it."""
    for level in ("easy", "medium", "hard"):
        if word in (WORD_DATA / f"{level}.txt").read_text().split():
            return level
    return "all"


def listed_in(table, word, absent):
    """The second field of the word's line in a committed table of word data, else `absent`."""
    for line in table.read_text(encoding="utf-8").splitlines() if table.is_file() else ():
        fields = line.split("\t")
        if fields[0] == word:
            return fields[1]
    return absent


def check_words_with_hints(program):
    """A teacher's small list, with the dictionary that Debian installs: a
    line naming the columns, then each word kept once, with its level, its
    topics, its picture, its kind of thing and its masked meaning."""
    if not Path("/usr/share/wordnet/index.noun").is_file():
        raise Failure("the WordNet database is not installed in /usr/share/wordnet")
    list_text = b"kettle\nWinner\nfreely\nzzzzq\nKETTLE\ndon't\n"

    def columns(word, listed_as):
        topics = listed_in(WORD_DATA / "topics.tsv", listed_as, "any")
        picture = listed_in(WORD_DATA.parent.parent / "dictionary" / "data" / "word_pictures.tsv", listed_as, "")
        return f"{word}\t{built_in_level_of(listed_as)}\t{topics}\t{picture}\t"

    kettle = (columns("kettle", "kettle")
              + "It is something made by people.\ta metal pot for stewing or boiling; usually has a lid")
    winner = columns("Winner", "winner") + "It is a person.\tthe contestant who ____ the contest"
    freely = columns("freely", "freely") + "It is a word that tells how, when or where.\t"
    header = "word\tlevel\ttopics\tpicture\tkind\tmeaning"
    out = expect(program, ["--check-words", "list.txt", "--hints"], 0,
                 ["Entries kept: 5", REPORT_TAIL_PLAYABLE, header, kettle, winner, freely, "zzzzq\tall\tany\t\t\t"],
                 "", {"list.txt": list_text})
    hint_lines = out.splitlines()[out.splitlines().index(header) + 1:]
    check(len(hint_lines) == 4, f"a repeat or a refused entry has a line of hints:\n{out}")
    expect(program, ["--hints"], 2, stderr=f"hang-pindle: --hints needs --check-words\n{TRY_HELP}\n")


RECORD = "data/hang-pindle/games.tsv"
HEADER = b"ended\tlevel\tword\toutcome\twrong guesses\thints used\n"


def game(level, word, outcome, wrong, hints=0):
    return f"2026-12-13T19:04:02Z\t{level}\t{word}\t{outcome}\t{wrong}\t{hints}\n".encode()


def figures(played, won, share, current, best, won_with=(0, 0, 0, 0, 0, 0), lost=0, gave_up=0,
            streak="All Words wins in a row"):
    """The lines of one level's figures, in the order they are printed; all
    levels' with streak="Wins in a row"."""
    lines = [f"  Played: {played}", f"  Won: {won}", f"  Share won: {share}%",
             f"  {streak}: {current}", f"  Best streak: {best}"]
    for wrong, games in enumerate(won_with):
        guesses = "guess" if wrong == 1 else "guesses"
        lines.append(f"  Won with {wrong} wrong {guesses}: {games}")
    return lines + [f"  Lost: {lost}", f"  Gave up: {gave_up}"]


def game_of_topic(level, word, outcome, wrong, topic):
    return game(level, word, outcome, wrong)[:-1] + f"\t{topic}\n".encode()


TOPIC_RECORD = (b"ended\tlevel\tword\toutcome\twrong guesses\thints used\ttopic\n"
                + game_of_topic("all", "otter", "won", 1, "animals") + game_of_topic("all", "bread", "lost", 6, "food")
                + game_of_topic("all", "horse", "gave-up", 0, "animals")
                + game_of_topic("missed", "horse", "won", 2, "any")
                + game_of_topic("all", "tiger", "lost", 6, "animals"))

# Four days of the word of the day after a game of All Words, in a record begun before topics.
# OTTER, lost on the third day, is found on the fifth, so no word is left not found.
DAILY_RECORD = (HEADER + game("all", "pear", "won", 0)
                + b"".join(f"2026-01-{day:02}T23:00:00Z\tdaily\tOTTER\t{outcome}\t{wrong}\t0\tany\t2026-01-{day:02}\n"
                           .encode() for day, outcome, wrong in ((1, "won", 0), (2, "won", 1), (3, "lost", 6),
                                                                 (5, "won", 0))))

NO_GAMES = figures(0, 0, 0, 0, 0)
NO_GAMES_AT_ALL = figures(0, 0, 0, 0, 0, streak="Wins in a row")

# name, the record (None: a folder; missing: no file), status, lines of the output in order, standard error,
# and the arguments after --statistics, if any.
# No level is saved in these runs' settings, so the level shown is "All Words".
STATISTICS_TABLE = [
    ("a_missing_record", "missing", 0,
     ["All Words", *NO_GAMES, "All levels together", *NO_GAMES_AT_ALL, "Last words not found: none"], ""),
    ("an_empty_record", b"", 0,
     ["All Words", *NO_GAMES, "All levels together", *NO_GAMES_AT_ALL, "Last words not found: none"], ""),
    ("a_torn_last_line", HEADER + game("all", "apple", "won", 2) + b"2026-12-13T19:05:00Z\tall\tpe", 0,
     ["All Words", *figures(1, 1, 100, 1, 1, (0, 0, 1, 0, 0, 0)), "Last words not found: none",
      "1 line could not be read"], ""),
    ("lines_of_other_levels",
     HEADER + game("easy", "apple", "won", 0) + game("hard", "quixotic", "lost", 6)
     + game("all", "pear", "won", 5) + game("medium", "walnut", "gave-up", 3, 1),
     0, ["All Words", *figures(1, 1, 100, 1, 1, (0, 0, 0, 0, 0, 1)),
         "All levels together", *figures(4, 2, 50, 0, 1, (1, 0, 0, 0, 0, 1), lost=1, gave_up=1,
                                         streak="Wins in a row"),
         "Last words not found: walnut, quixotic"], ""),
    ("a_long_streak",
     HEADER + game("all", "first", "lost", 6) + b"".join(game("all", "word", "won", n % 6) for n in range(250))
     + game("all", "miss", "gave-up", 1) + b"".join(game("all", "word", "won", 1) for _ in range(7)),
     0, ["All Words", *figures(259, 257, 99, 7, 250, (42, 49, 42, 42, 41, 41), lost=1, gave_up=1),
         "Last words not found: miss, first"], ""),
    # 199 of 200 is not every game; a word missed twice is listed once; the
    # level's streak leaves out the other levels' games; lines end in CR LF.
    ("a_share_rounded_down_a_word_missed_twice_and_cr_lf",
     (HEADER + game("easy", "pear", "lost", 6) + game("all", "pear", "gave-up", 0)
      + b"".join(game("all", "word", "won", 0) for _ in range(198)) + game("easy", "kiwi", "won", 0)
      + game("all", "word", "won", 0)).replace(b"\n", b"\r\n"),
     0, ["All Words", *figures(200, 199, 99, 199, 199, (199, 0, 0, 0, 0, 0), gave_up=1),
         "All levels together", *figures(202, 200, 99, 200, 200, (200, 0, 0, 0, 0, 0), lost=1, gave_up=1,
                                         streak="Wins in a row"),
         "Last words not found: pear (2 times)"], ""),
    # The word of the day's games count by the day each began on, here long
    # past, so no run reaches today; its lines join a record begun before topics.
    ("days_of_the_word_of_the_day", DAILY_RECORD,
     0, ["All Words", *figures(1, 1, 100, 1, 1, (1, 0, 0, 0, 0, 0)),
         "All levels together", *figures(5, 4, 80, 1, 1, (3, 1, 0, 0, 0, 0), lost=1, streak="Wins in a row"),
         "Word of the Day", "  Days played: 4", "  Days found: 3", "  Days found in a row: 0",
         "  Best run of days: 2", "Last words not found: none"], ""),
    # They are recorded of any topic, so a topic's statistics leave them out.
    ("days_of_the_word_of_the_day_are_of_no_topic", DAILY_RECORD,
     0, ["Topic: Animals", "All Words", *NO_GAMES, "All levels together", *NO_GAMES_AT_ALL,
         "Word of the Day", "  Days played: 0", "  Days found: 0", "  Days found in a row: 0",
         "  Best run of days: 0", "Last words not found: none"], "", ["--topic", "animals"]),
    # A word found since, here from Words You Missed, is no longer one not found.
    ("a_word_found_since_leaves_the_words_not_found", TOPIC_RECORD, 0,
     ["All Words", *figures(4, 1, 25, 0, 1, (0, 1, 0, 0, 0, 0), lost=2, gave_up=1),
      "All levels together", *figures(5, 2, 40, 0, 1, (0, 1, 1, 0, 0, 0), lost=2, gave_up=1,
                                      streak="Wins in a row"),
      "Last words not found: tiger, bread"], ""),
    # With a topic, its games alone count, and it is named above them.
    ("a_topic_counts_its_own_games", TOPIC_RECORD, 0,
     ["Topic: Animals", "All Words", *figures(3, 1, 33, 0, 1, (0, 1, 0, 0, 0, 0), lost=1, gave_up=1),
      "All levels together", *figures(3, 1, 33, 0, 1, (0, 1, 0, 0, 0, 0), lost=1, gave_up=1,
                                      streak="Wins in a row"),
      "Last words not found: tiger"], "", ["--topic", "animals"]),
    ("a_folder_in_its_place", None, 2, [],
     'hang-pindle: cannot read the record of play "{folder}/data/hang-pindle/games.tsv": Is a directory\n'),
]


def statistics_table(program):
    failures = []
    for name, content, status, lines, stderr, *arguments in STATISTICS_TABLE:
        files = {} if content == "missing" else {RECORD: content}
        try:
            out = expect(program, ["--statistics", *(arguments[0] if arguments else [])], status,
                         [f"Record of play: {{folder}}/{RECORD}", *lines] if status == 0 else [], stderr, files)
            if status == 0:
                named = sum(1 for line in lines if line == "1 line could not be read" or line.startswith("Topic: "))
                check(len(out.splitlines()) == 35 + named, f"lines besides the figures:\n{out}")
            else:
                check(out == "", f"a record that cannot be read still gave statistics: {out!r}")
        except AssertionError as failure:
            failures.append(f"{name}: {failure}")
    check(not failures, "\n\n".join(failures))


def free_x_display():
    """A display number that no X server holds: no lock file, no socket."""
    for number in range(99, 1000):
        if not Path(f"/tmp/.X{number}-lock").exists() and not Path(f"/tmp/.X11-unix/X{number}").exists():
            return f":{number}"
    raise Failure("no free X display number")


class RefusingX:
    """An X server that wants a cookie the game is not given."""

    def __enter__(self):
        self.folder = tempfile.TemporaryDirectory(prefix="hang-pindle-refusing-x-")
        cookies = Path(self.folder.name) / "cookies"
        subprocess.run(["xauth", "-q", "-f", str(cookies), "add", ":0", ".", "0123456789abcdef0123456789abcdef"],
                       check=True, stderr=subprocess.DEVNULL)
        read_end, write_end = os.pipe()
        self.server = start(["Xvfb", "-displayfd", str(write_end), "-auth", str(cookies), "-nolisten", "tcp"],
                            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as display_number:
            self.display = ":" + display_number.readline().strip()
        return self

    def __exit__(self, *exc):
        stop(self.server)
        self.folder.cleanup()
        return False


def start_game(program, variables, seconds):
    """The game started with no arguments and only `variables` for a window
    system; its status, or None when it still runs after `seconds`, and its
    standard error."""
    with tempfile.TemporaryDirectory(prefix="hang-pindle-no-display-") as folder:
        os.chmod(folder, 0o755)
        process = start([str(Path(program).resolve())], cwd=folder, env=environment_in(folder, **variables),
                        stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        try:
            process.wait(timeout=seconds)
        except subprocess.TimeoutExpired:
            stop(process, grace=0)
            return None, process.stderr.read().decode("utf-8", "replace")
        return process.returncode, process.stderr.read().decode("utf-8", "replace")


CANNOT_OPEN = "hang-pindle: cannot open a display: "


def no_display_table(program):
    """One line on standard error and status 1, not Qt's abort (status 134)."""
    missing = free_x_display()
    rows = [
        ("no_display_at_all", {}, "neither DISPLAY nor WAYLAND_DISPLAY is set"),
        ("an_x_display_with_nothing_there", {"DISPLAY": missing}, f"could not connect to the X display '{missing}'"),
        ("a_wayland_display_with_nothing_there", {"WAYLAND_DISPLAY": "wayland-hang-pindle"},
         "could not connect to the Wayland display 'wayland-hang-pindle', and DISPLAY is not set"),
        ("x_named_without_a_display", {"QT_QPA_PLATFORM": "xcb"}, "DISPLAY is not set (QT_QPA_PLATFORM=xcb)"),
    ]
    failures = []
    for name, variables, why in rows:
        status, err = start_game(program, variables, EVENT_TIMEOUT)
        if (status, err) != (1, CANNOT_OPEN + why + "\n"):
            failures.append(f"{name}: status {status}, standard error {err!r}; wanted 1 and {CANNOT_OPEN + why!r}")
    with RefusingX() as refusing:
        status, err = start_game(program, {"DISPLAY": refusing.display}, EVENT_TIMEOUT)
        wanted = f"{CANNOT_OPEN}could not connect to the X display '{refusing.display}'\n"
        if (status, err) != (1, wanted):
            failures.append(f"a_display_that_refuses: status {status}, standard error {err!r}; wanted 1 and {wanted!r}")
    # A window system that needs no display still plays: the game runs on
    # until it is ended, and says nothing.
    status, err = start_game(program, {"QT_QPA_PLATFORM": "offscreen"}, 3)
    if status is not None or err:
        failures.append(f"offscreen: status {status}, standard error {err!r}; wanted it still running, silent")
    check(not failures, "\n".join(failures))


CHECKS = {f.__name__: f for f in (
    command_line_in_german,
    help_without_display,
    version_without_display,
    usage_errors_without_display,
    unreadable_word_list_without_display,
    check_words_table,
    check_words_with_hints,
    statistics_table,
    no_display_table,
)}


if __name__ == "__main__":
    sys.exit(run_check(CHECKS, __doc__))
