#!/usr/bin/env python3
"""The real program file run from a terminal with no display at all (DISPLAY,
WAYLAND_DISPLAY and QT_QPA_PLATFORM unset): --help, --version, usage errors
and --check-words on a table of small word lists, each with its output and
its exit status.

    without_display.py CHECK PROGRAM

CHECK is one of the names in CHECKS."""

import os
import subprocess
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "e2e"))

from desktop import check, run_check  # noqa: E402

REPORT_TAIL_PLAYABLE = "The game can play this list."
REPORT_TAIL_UNPLAYABLE = 'The game cannot play this list: it holds no playable entry, so the game says "NO WORDS!".'
TRY_HELP = "Try 'hang-pindle --help' for more information."


# A file the program may not read.  Root reads every file, so a test run as
# root runs the program as nobody for it.
UNREADABLE = "unreadable"
AS_NOBODY = ["setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"] if os.geteuid() == 0 else []


def run(program, *arguments, cwd, as_nobody=False):
    env = {name: value for name, value in os.environ.items()
           if name not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    env["XDG_DATA_HOME"] = str(Path(cwd) / "data")
    prefix = AS_NOBODY if as_nobody else []
    result = subprocess.run([*prefix, str(Path(program).resolve()), *arguments], cwd=cwd, env=env,
                            capture_output=True, timeout=30)
    return result.returncode, result.stdout.decode("utf-8", "replace"), result.stderr.decode("utf-8", "replace")


def expect(program, arguments, status, stdout_lines=(), stderr=None, files=None):
    """Runs the program in a scratch folder holding `files` (name: bytes,
    None for a folder, or UNREADABLE) and checks its status, that each of
    stdout_lines is a whole line of standard output, in this order, and
    standard error."""
    with tempfile.TemporaryDirectory(prefix="hang-pindle-cli-") as folder:
        os.chmod(folder, 0o755)
        for name, content in (files or {}).items():
            path = Path(folder) / name
            if content is None:
                path.mkdir()
            elif content == UNREADABLE:
                path.write_bytes(b"apple\n")
                path.chmod(0)
            else:
                path.write_bytes(content)
        got_status, out, err = run(program, *arguments, cwd=folder,
                                   as_nobody=UNREADABLE in (files or {}).values())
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
    for option in ("--word-list <FILE>", "--check-words <FILE>", "-h, --help", "--version"):
        check(option in out, f"--help does not name {option}:\n{out}")


def version_without_display(program):
    out = expect(program, ["--version"], 0, stderr="")
    check(out.splitlines()[0] == "hang-pindle (Hang Pindle) 1.00", f"--version's first line:\n{out}")


def usage_errors_without_display(program):
    for arguments, message in (
            (["--bogus"], "hang-pindle: unknown option '--bogus'"),
            (["--check-word", "list.txt"], "hang-pindle: unknown option '--check-word'\nDid you mean '--check-words'?"),
            (["-platform", "offscreen"], "hang-pindle: unknown option '-platform'"),
            (["--word-list"], "hang-pindle: option '--word-list' needs a FILE"),
            (["--help=all"], "hang-pindle: option '--help' takes no value"),
            (["stray"], "hang-pindle: unexpected argument 'stray'"),
            (["--word-list", "a", "--check-words", "b"],
             "hang-pindle: --word-list and --check-words cannot be used together")):
        out = expect(program, arguments, 2, stderr=f"{message}\n{TRY_HELP}\n")
        check(out == "", f"{arguments}: a usage error printed to standard output: {out!r}")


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

# name, file content (None: a folder; missing: no file), status, lines of the report in order, standard error
CHECK_WORDS_TABLE = [
    ("each_refusal_reason", b"apple\n\nabcdefghijklmnop\ndon't\n", 0,
     ["Word list: list.txt", "Entries kept: 1", REFUSED + "3", "  empty: 1", "  longer than 12 letters: 1",
      "  a character other than a to z or A to Z: 1", "Refused entries:",
      '  line 2: empty: ""', '  line 3: longer than 12 letters: "abcdefghijklmnop"',
      "  line 4: a character other than a to z or A to Z: \"don't\"",
      REPEATS + "0", CAPACITY_NOT_REACHED, REPORT_TAIL_PLAYABLE], ""),
    ("cr_lf_and_quotes", b'"apple"\r\n"ice,cream",kiwi\r\n" pear"\r\n', 0,
     ["Entries kept: 2", REFUSED + "2",
      '  line 2: a character other than a to z or A to Z: "ice,cream"',
      '  line 3: a character other than a to z or A to Z: " pear"', REPORT_TAIL_PLAYABLE], ""),
    ("byte_order_mark", b"\xef\xbb\xbfapple\nbanana\n", 0,
     ["Entries kept: 2", REFUSED + "0", REPORT_TAIL_PLAYABLE], ""),
    ("control_bytes_and_invalid_utf8_escaped", b"apple\n\x1b[31mred\tink\xff\n", 0,
     ["Entries kept: 1", '  line 2: a character other than a to z or A to Z: "\\x1b[31mred\\tink\\xff"'], ""),
    ("repeat_in_upper_case", b"apple\nApple\nbanana\nAPPLE\n", 0,
     ["Entries kept: 4", REPEATS + "2", REPORT_TAIL_PLAYABLE], ""),
    ("nothing_playable", b"don't\n\nice cream\n", 1,
     ["Entries kept: 0", REFUSED + "3", REPORT_TAIL_UNPLAYABLE], ""),
    ("empty_file", b"", 1, ["Entries kept: 0", REFUSED + "0", REPORT_TAIL_UNPLAYABLE], ""),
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


CHECKS = {f.__name__: f for f in (
    help_without_display,
    version_without_display,
    usage_errors_without_display,
    unreadable_word_list_without_display,
    check_words_table,
)}


if __name__ == "__main__":
    sys.exit(run_check(CHECKS, __doc__))
