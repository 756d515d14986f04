#!/usr/bin/env python3
"""The words that no word list of the game may hold: slurs and obscenities.

A word is excluded when any of three sources names it:

  naughty-words  the English list of the npm package `naughty-words` (its
                 en.json; licence CC-BY-4.0), single words of letters only;
  wordnet        every word that the WordNet 3.0 database marks, in any of its
                 senses, with a domain-of-usage pointer (";u" in wndb(5)) to a
                 synset of "ethnic slur", "obscenity", "vulgarism" or
                 "disparagement";
  repository     words/data/excluded_words.tsv, kept in this repository for
                 what both miss: one word, a tab and the reason, a line.

A word is excluded too when one of its base forms is, as WordNet's morphology
finds them (morphy(7WN): the exception lists *.exc, and the suffix rules of a
part of speech where they give a lemma of that part of speech), so that
"slurs" goes with "slur".  A word that WordNet marks goes with its
inflections in the marked part of speech only: "sobs" with the noun "sob",
but not "sobbing", which only the verb gives.

As a filter it reads words, one a line, and writes those that are not
excluded, in the order read; what it left out, by source, goes to standard
error.  It fails (status 1) when a source cannot be read or gives no word, so
that a missing package cannot quietly let every word through.

Needs the npm package installed outside the repository and Debian's
wordnet-base:

    mkdir -p /tmp/naughty && npm install --prefix /tmp/naughty naughty-words
    tools/offensive_words.py --naughty-words /tmp/naughty/node_modules/naughty-words \\
        < words/data/HangWordList.txt > /tmp/kept.txt
"""

import argparse
import json
import os
import re
import sys
from pathlib import Path

REPOSITORY = Path(__file__).resolve().parent.parent
REPOSITORY_LIST = REPOSITORY / "words" / "data" / "excluded_words.tsv"

# The noun synsets whose domain-of-usage members are offensive, found by lemma.
OFFENSIVE_USAGE_LEMMAS = ("ethnic_slur", "obscenity", "vulgarism", "disparagement")
# WordNet's parts of speech: the names of their files, and the letters of
# wndb(5)'s ss_type and pointers (an adjective satellite "s" counts as "a").
PARTS_OF_SPEECH = {"n": "noun", "v": "verb", "a": "adj", "r": "adv"}
# morphy(7WN)'s detachment rules: an ending and what replaces it.
SUFFIX_RULES = {
    "n": (("s", ""), ("ses", "s"), ("xes", "x"), ("zes", "z"), ("ches", "ch"), ("shes", "sh"),
          ("men", "man"), ("ies", "y")),
    "v": (("s", ""), ("ies", "y"), ("es", "e"), ("es", ""), ("ed", "e"), ("ed", ""), ("ing", "e"), ("ing", "")),
    "a": (("er", ""), ("est", ""), ("er", "e"), ("est", "e")),
    "r": (),
}

SOURCES = ("naughty-words", "wordnet", "repository")
PLAIN_WORD = re.compile(r"[a-z]+")


class SourceError(Exception):
    pass


def wordnet_folder():
    return Path(os.environ.get("WNSEARCHDIR") or "/usr/share/wordnet")


def naughty_words(package_folder):
    """The single words of letters only in the package's English list, lower-cased."""
    english = Path(package_folder) / "en.json"
    try:
        entries = json.loads(english.read_text(encoding="utf-8"))
    except (OSError, ValueError) as error:
        raise SourceError(f"cannot read {english}: {error}") from error
    words = {entry.lower() for entry in entries if isinstance(entry, str) and PLAIN_WORD.fullmatch(entry.lower())}
    if not words:
        raise SourceError(f"{english} holds no single word")
    return words


def data_lines(path):
    """The synset lines of a wndb(5) data file: every line but the licence's, which start with two spaces."""
    with open(path, encoding="utf-8", errors="replace") as file:
        for line in file:
            if not line.startswith("  "):
                yield line


def parse_synset(line):
    """(offset, part of speech, lemmas, pointers) of a data line; pointers as
    (symbol, offset, part of speech, source word number)."""
    fields = line.split(" | ", 1)[0].split()
    offset = fields[0]
    part_of_speech = "a" if fields[2] == "s" else fields[2]
    word_count = int(fields[3], 16)
    # An adjective's lemma may carry its syntactic marker, as in "galore(ip)".
    lemmas = [re.sub(r"\(.*\)$", "", fields[4 + 2 * i]).lower() for i in range(word_count)]
    at = 4 + 2 * word_count
    pointer_count = int(fields[at])
    pointers = []
    for i in range(pointer_count):
        symbol, target, pos, source_target = fields[at + 1 + 4 * i: at + 5 + 4 * i]
        pointers.append((symbol, target, pos, int(source_target[:2], 16)))
    return offset, part_of_speech, lemmas, pointers


def wordnet_offensive_words(folder):
    """(word, part of speech) of every sense marked with a domain of usage among OFFENSIVE_USAGE_LEMMAS."""
    try:
        domains = set()
        for line in data_lines(folder / "data.noun"):
            offset, _, lemmas, _ = parse_synset(line)
            if any(lemma in OFFENSIVE_USAGE_LEMMAS for lemma in lemmas):
                domains.add(offset)
        words = set()
        for name in PARTS_OF_SPEECH.values():
            for line in data_lines(folder / f"data.{name}"):
                _, part_of_speech, lemmas, pointers = parse_synset(line)
                for symbol, target, target_part_of_speech, source in pointers:
                    if symbol == ";u" and target_part_of_speech == "n" and target in domains:
                        # Source word 0 means the whole synset carries the pointer.
                        marked = lemmas if source == 0 else [lemmas[source - 1]]
                        words.update((lemma, part_of_speech) for lemma in marked)
    except OSError as error:
        raise SourceError(f"cannot read the WordNet database in {folder}: {error}") from error
    words = {(word, part_of_speech) for word, part_of_speech in words if PLAIN_WORD.fullmatch(word)}
    if not words:
        raise SourceError(f"the WordNet database in {folder} marks no word as offensive")
    return words


def repository_words(path=REPOSITORY_LIST):
    """The committed list: word, tab, reason; lines starting with '#' are comments."""
    words = set()
    try:
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            if not line or line.startswith("#"):
                continue
            word, _, reason = line.partition("\t")
            if not PLAIN_WORD.fullmatch(word) or not reason.strip():
                raise SourceError(f"{path}:{number}: expected a lower-case word, a tab and a reason")
            words.add(word)
    except OSError as error:
        raise SourceError(f"cannot read {path}: {error}") from error
    if not words:
        raise SourceError(f"{path} holds no word")
    return words


class Morphology:
    """A word's base forms, each with its part of speech, as morphy(7WN) finds them."""

    def __init__(self, folder):
        self.lemmas = {}
        self.exceptions = {}
        try:
            for letter, name in PARTS_OF_SPEECH.items():
                with open(folder / f"index.{name}", encoding="utf-8", errors="replace") as file:
                    self.lemmas[letter] = {line.split(" ", 1)[0] for line in file if not line.startswith("  ")}
                exceptions = self.exceptions[letter] = {}
                with open(folder / f"{name}.exc", encoding="utf-8", errors="replace") as file:
                    for line in file:
                        inflected, *bases = line.split()
                        exceptions.setdefault(inflected, set()).update(bases)
        except OSError as error:
            raise SourceError(f"cannot read the WordNet database in {folder}: {error}") from error

    def is_lemma(self, word):
        return any(word in lemmas for lemmas in self.lemmas.values())

    def base_forms(self, word):
        forms = set()
        for letter in PARTS_OF_SPEECH:
            forms.update((base, letter) for base in self.exceptions[letter].get(word, ()))
            for ending, replacement in SUFFIX_RULES[letter]:
                if word.endswith(ending) and len(word) > len(ending):
                    base = word[: -len(ending)] + replacement
                    if base in self.lemmas[letter]:
                        forms.add((base, letter))
        return forms


class Exclusions:
    """Every source's words, and which source excludes a word."""

    def __init__(self, naughty_words_package, wordnet=None):
        wordnet = wordnet or wordnet_folder()
        self.naughty_words = naughty_words(naughty_words_package)
        self.wordnet_senses = wordnet_offensive_words(wordnet)
        self.wordnet_words = {word for word, _ in self.wordnet_senses}
        self.repository_words = repository_words()
        self.morphology = Morphology(wordnet)

    def source_of(self, word):
        """The first source in SOURCES that names the word or one of its base forms, else None."""
        word = word.lower()
        bases = self.morphology.base_forms(word)
        base_words = {base for base, _ in bases}
        if word in self.naughty_words or base_words & self.naughty_words:
            return "naughty-words"
        if word in self.wordnet_words or bases & self.wordnet_senses:
            return "wordnet"
        if word in self.repository_words or base_words & self.repository_words:
            return "repository"
        return None


def report(removed, what):
    """Per source: how many words were left out of `what`, and the first of them."""
    for source in SOURCES:
        words = removed.get(source, [])
        sample = ", ".join(words[:12]) + (", ..." if len(words) > 12 else "")
        print(f"{what}: {source} removed {len(words)}: {sample}", file=sys.stderr)


def naughty_words_option(description):
    """The folder of the npm package naughty-words, as the command line names it."""
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("--naughty-words", required=True, metavar="FOLDER",
                        help="the installed npm package naughty-words (the folder holding en.json)")
    return parser.parse_args().naughty_words


def main():
    naughty_words_package = naughty_words_option("Keeps the words, one a line, that no source names as offensive.")
    try:
        exclusions = Exclusions(naughty_words_package)
    except SourceError as error:
        print(f"offensive_words: {error}", file=sys.stderr)
        return 1
    removed = {}
    for line in sys.stdin:
        word = line.rstrip("\r\n")
        source = exclusions.source_of(word)
        if source:
            removed.setdefault(source, []).append(word)
        else:
            sys.stdout.write(word + "\n")
    report(removed, "standard input")
    return 0


if __name__ == "__main__":
    sys.exit(main())
