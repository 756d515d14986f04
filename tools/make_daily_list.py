#!/usr/bin/env python3
"""Makes the list of the words of the day: words/data/daily.txt, one
lower-case word a line, the word of day n on line n + 1, where day 0 is the
first day (FIRST_DAY, the same date as words/daily_word.cpp).

Which words: every Easy word (words/data/easy.txt), and every Medium word
(words/data/medium.txt) that passes Easy's family filter, each with a
meaning hint.  A word fails the family filter when its first field is on a
line of the filter's file (--family-filter FILE: `word<TAB>reason` lines,
'#' lines and blank ones say nothing).  Without that file no Medium word
is taken, for none is known to be safe for a family.  A word's hints are
those the game gives: the built program's `--check-words FILE --hints`
prints them, one tab-separated line a word with its meaning last; a word
whose meaning is empty is left out.

In which order: shuffled with a fixed seed, SEED, so that neighbouring days
are not neighbouring words and anyone can make the same list: the words
sorted by the SHA-256 digest of SEED, a space and the word.

A list already played must keep the words of the days that have passed:
with --keep-through DATE (YYYY-MM-DD) the committed list's words of the
days FIRST_DAY to DATE stay as they are, on their lines, and the other
words follow them in the order above.

    tools/make_daily_list.py --program build/release/bin/hang-pindle \\
        --family-filter FILE [--keep-through YYYY-MM-DD]

It replaces words/data/daily.txt whole and prints how many days the list
lasts, and how many words each source gave, on standard error.  With
--show DATE... it writes nothing and prints the committed list's word of
each date, for the table of tests/words/daily_word_test.cpp.  It writes
nothing and fails (status 1) when a source cannot be read or no word is left.
"""

import argparse
import datetime
import hashlib
import re
import subprocess
import sys
import tempfile
from pathlib import Path

REPOSITORY = Path(__file__).resolve().parent.parent
DATA = REPOSITORY / "words" / "data"
DAILY = DATA / "daily.txt"
FIRST_DAY = datetime.date(2026, 12, 14)
SEED = "hang-pindle word of the day"
PLAYABLE = re.compile(r"[a-z]{1,12}")


class SourceError(Exception):
    pass


def read_words(path):
    try:
        lines = path.read_text(encoding="ascii").splitlines()
    except OSError as error:
        raise SourceError(f"{path}: {error.strerror}") from error
    return [line for line in lines if PLAYABLE.fullmatch(line)]


def read_family_filter(path):
    """The words that fail the family filter."""
    try:
        lines = path.read_text(encoding="utf-8").splitlines()
    except OSError as error:
        raise SourceError(f"{path}: {error.strerror}") from error
    return {line.split("\t", 1)[0].strip().lower() for line in lines if line.strip() and not line.startswith("#")}


def words_with_meaning(program, words):
    """The words the game gives a meaning hint, by its own --check-words --hints."""
    with tempfile.NamedTemporaryFile("w", suffix=".txt") as listed:
        listed.write("\n".join(words) + "\n")
        listed.flush()
        try:
            checked = subprocess.run([str(program), "--check-words", listed.name, "--hints"], capture_output=True,
                                     text=True, check=True)
        except (OSError, subprocess.CalledProcessError) as error:
            raise SourceError(f"{program}: {error}") from error
    explained = set()
    for line in checked.stdout.splitlines():
        fields = line.split("\t")
        # The hints' lines have a word, its level and its hints, the meaning last.
        if len(fields) >= 4 and PLAYABLE.fullmatch(fields[0]) and fields[-1].strip():
            explained.add(fields[0])
    return explained


def shuffled(words):
    return sorted(words, key=lambda word: hashlib.sha256(f"{SEED} {word}".encode("ascii")).hexdigest())


def kept_days(keep_through):
    if keep_through is None:
        return []
    days = (keep_through - FIRST_DAY).days + 1
    if days <= 0:
        return []
    committed = read_words(DAILY)
    if len(committed) < days:
        raise SourceError(f"{DAILY} holds {len(committed)} days, fewer than the {days} to keep")
    return committed[:days]


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--program", type=Path, default=REPOSITORY / "build" / "release" / "bin" / "hang-pindle")
    parser.add_argument("--family-filter", type=Path)
    parser.add_argument("--keep-through", type=datetime.date.fromisoformat)
    parser.add_argument("--show", type=datetime.date.fromisoformat, nargs="+", metavar="DATE")
    arguments = parser.parse_args()
    if arguments.show:
        days = read_words(DAILY)
        for date in arguments.show:
            print(date, days[(date - FIRST_DAY).days % len(days)].upper())
        return 0
    try:
        easy = read_words(DATA / "easy.txt")
        medium = []
        if arguments.family_filter:
            unsafe = read_family_filter(arguments.family_filter)
            easy = [word for word in easy if word not in unsafe]
            medium = [word for word in read_words(DATA / "medium.txt") if word not in unsafe]
        else:
            print("no --family-filter: no Medium word is taken", file=sys.stderr)
        explained = words_with_meaning(arguments.program, easy + medium)
        kept = kept_days(arguments.keep_through)
    except SourceError as error:
        print(f"make_daily_list: {error}", file=sys.stderr)
        return 1
    candidates = sorted({word for word in easy + medium if word in explained} - set(kept))
    days = kept + shuffled(candidates)
    if not days:
        print("make_daily_list: no word is left", file=sys.stderr)
        return 1
    DAILY.write_text("".join(word + "\n" for word in days), encoding="ascii")
    print(f"easy {len(easy)}, medium {len(medium)}, with a meaning {len(explained)}, kept {len(kept)}",
          file=sys.stderr)
    last = FIRST_DAY + datetime.timedelta(days=len(days) - 1)
    print(f"{len(days)} days, {FIRST_DAY} to {last}, then again from the first", file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main())
