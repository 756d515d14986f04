#!/usr/bin/env python3
"""Makes the three graded word lists built into the game: words/data/easy.txt,
medium.txt and hard.txt, one lower-case word a line, sorted.

A word is a base form that the WordNet 3.0 database explains (a lemma of one
word in index.noun, index.verb, index.adj or index.adv), of 5 to 12 letters a
to z, and graded by the smallest size of the SCOWL word lists that holds it:

  Easy    sizes 10 and 20   the most common words
  Medium  sizes 35 and 40   common words, and the list for learners of English
  Hard    sizes 50 to 60    words found in fewer dictionaries

Only SCOWL's "words" lists of the "english" and "american" spelling
categories count (english-words.NN and american-words.NN), as in the bundled
list, which comes from Debian's wamerican: one spelling of each word, no
variants, no proper names, abbreviations or capitalised words.  Words in
none of the sizes up to 60 are in no level.  Every word that
tools/offensive_words.py excludes is left out.

Needs Debian's scowl and wordnet-base, and the npm package naughty-words
installed outside the repository; run by hand from anywhere:

    mkdir -p /tmp/naughty && npm install --prefix /tmp/naughty naughty-words
    tools/make_graded_lists.py --naughty-words /tmp/naughty/node_modules/naughty-words

It writes nothing and fails (status 1) when a source is missing or a level
would be empty.  What it left out, by source, goes to standard error.
"""

import os
import re
import sys
from pathlib import Path

from offensive_words import Exclusions, SourceError, naughty_words_option, report

REPOSITORY = Path(__file__).resolve().parent.parent
DATA = REPOSITORY / "words" / "data"
SCOWL = Path("/usr/share/dict/scowl")
SPELLING_CATEGORIES = ("english", "american")
LEVELS = (
    ("easy", (10, 20)),
    ("medium", (35, 40)),
    ("hard", (50, 55, 60)),
)
PLAYABLE = re.compile(r"[a-z]{5,12}")


def smallest_sizes(scowl=SCOWL):
    """Each word of the graded sizes, with the smallest size that holds it."""
    sizes = {}
    for _, level_sizes in LEVELS:
        for size in level_sizes:
            for category in SPELLING_CATEGORIES:
                path = scowl / f"{category}-words.{size}"
                try:
                    # SCOWL's lists are ISO 8859-1; a word with an accent is not playable anyway.
                    text = path.read_text(encoding="latin-1")
                except OSError as error:
                    raise SourceError(f"cannot read {path}: {error}") from error
                for word in text.split():
                    sizes.setdefault(word, size)
    return sizes


def graded_lists(exclusions):
    """The words of each level, sorted, and the words left out by source."""
    sizes = smallest_sizes()
    lemmas = set().union(*exclusions.morphology.lemmas.values())
    level_of_size = {size: name for name, level_sizes in LEVELS for size in level_sizes}
    levels = {name: [] for name, _ in LEVELS}
    removed = {}
    for word in sorted(lemmas):
        if not PLAYABLE.fullmatch(word) or word not in sizes:
            continue
        source = exclusions.source_of(word)
        if source:
            removed.setdefault(source, []).append(word)
        else:
            levels[level_of_size[sizes[word]]].append(word)
    return levels, removed


def write_whole(path, words):
    """Replaces the file by one complete on disk, never a half-written one."""
    temporary = path.with_name(path.name + ".new")
    with open(temporary, "w", encoding="ascii", newline="\n") as file:
        file.write("".join(word + "\n" for word in words))
        file.flush()
        os.fsync(file.fileno())
    os.replace(temporary, path)


def main():
    naughty_words_package = naughty_words_option("Makes words/data/easy.txt, medium.txt and hard.txt.")
    try:
        levels, removed = graded_lists(Exclusions(naughty_words_package))
    except SourceError as error:
        print(f"make_graded_lists: {error}", file=sys.stderr)
        return 1
    empty = [name for name, words in levels.items() if not words]
    if empty:
        print(f"make_graded_lists: no word for {', '.join(empty)}; nothing written", file=sys.stderr)
        return 1
    for name, words in levels.items():
        write_whole(DATA / f"{name}.txt", words)
        print(f"{name}: {len(words)} words", file=sys.stderr)
    report(removed, "levels")
    return 0


if __name__ == "__main__":
    sys.exit(main())
