#!/usr/bin/env python3
"""The words that no word list of the game may hold: slurs, obscenities and
words for sexual acts, the genitals and excretion.

A word is left out when one of these sources names it:

  naughty-words  the English list of the npm package `naughty-words` (its
                 en.json; licence CC-BY-4.0), single words of letters only;
  cuss           the npm package `cuss` (licence MIT), only the single words
                 it rates 2, "likely used as a profanity"; its ratings 0 and
                 1 name words such as "african" and "addict";
  wordnet        every word whose most frequent sense (the one tagged most
                 often in cntlist.rev, across parts of speech) WordNet 3.0
                 marks with a domain-of-usage pointer (";u" in wndb(5)) to
                 "ethnic slur", "obscenity", "vulgarism" or "disparagement";
                 "queen" and "spade", whose marked sense is a rare one, stay;
  repository     words/data/excluded_words.tsv, kept in this repository for
                 what the others miss: one word, a tab and the reason, a line;
  sensitive      every word all of whose senses lie under a synset of
                 dictionary/data/sensitive_synsets.tsv (sexual activity,
                 the genitals, prostitution, excretion) by hypernym pointers;
  derived        every word that WordNet's derivation pointers ("+", a
                 lexical pointer from one word to another) lead to from a
                 word that one of the sources above names ("penile" from
                 "penis"), from the marked sense only for the wordnet source;
                 the pointers go both ways, so only a word at least as long
                 as the one named counts as built on it ("hook" is not built
                 on "hooker", it is what "hooker" is built on), or a word
                 all of whose senses pertain to it ("genital" to "genitals",
                 by its pertainym pointers: it means nothing else).

A word goes with its base forms too, as WordNet's morphology finds them
(morphy(7WN): the exception lists *.exc, and the suffix rules of a part of
speech where they give a lemma of that part of speech), so that "slurs" goes
with "slur"; a word named in one part of speech only (wordnet, derived) takes
its inflections in that part of speech only.

words/data/allowed_words.tsv (word, tab, reason) names the words that a
source would remove wrongly ("kumquat" from cuss, "tool" from naughty-words):
they stay, with their inflections, and lead to no derived word.

As a filter it reads words, one a line, and writes those that are not
excluded, in the order read; what it left out, by source, and what the allow
file kept go to standard error (every word with --report FILE).  It fails
(status 1) when a source cannot be read or gives no word, so that a missing
package cannot quietly let every word through.

Needs the npm packages installed outside the repository and Debian's
wordnet-base:

    mkdir -p /tmp/wordsrc && npm install --prefix /tmp/wordsrc naughty-words@1.2.0 cuss@2.2.0
    tools/offensive_words.py --packages /tmp/wordsrc/node_modules \\
        < words/data/HangWordList.txt > /tmp/kept.txt
"""

import argparse
import json
import re
import sys
from pathlib import Path

from wordnet_database import PARTS_OF_SPEECH, SourceError, WordNet

REPOSITORY = Path(__file__).resolve().parent.parent
REPOSITORY_LIST = REPOSITORY / "words" / "data" / "excluded_words.tsv"
ALLOW_LIST = REPOSITORY / "words" / "data" / "allowed_words.tsv"
SENSITIVE_SYNSETS = REPOSITORY / "dictionary" / "data" / "sensitive_synsets.tsv"
COMMITTED = {"excluded": REPOSITORY_LIST, "allowed": ALLOW_LIST, "sensitive": SENSITIVE_SYNSETS}

# The noun synsets whose domain-of-usage members are offensive, found by lemma.
OFFENSIVE_USAGE_LEMMAS = ("ethnic_slur", "obscenity", "vulgarism", "disparagement")
# cuss's rating of words "likely" used as a profanity.
CUSS_PROFANE = 2

SOURCES = ("naughty-words", "cuss", "wordnet", "repository", "sensitive", "derived")
PLAIN_WORD = re.compile(r"[a-z]+")
ANY_PART_OF_SPEECH = None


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


def cuss_words(package_folder):
    """The single words that the package rates CUSS_PROFANE.  Its index.js is
    one object literal, a key and its rating a line: `  abbo: 1,` or `  'a b': 2,`."""
    index = Path(package_folder) / "index.js"
    try:
        text = index.read_text(encoding="utf-8")
    except OSError as error:
        raise SourceError(f"cannot read {index}: {error}") from error
    ratings = re.findall(r"^\s*'?([^':\n]+)'?: ([0-9]),?$", text, re.MULTILINE)
    words = {word for word, rating in ratings if int(rating) == CUSS_PROFANE and PLAIN_WORD.fullmatch(word)}
    if not words:
        raise SourceError(f"{index} rates no single word {CUSS_PROFANE}")
    return words


def tab_separated(path, fields):
    """The lines of a committed list, split at tabs into `fields` non-empty
    fields; lines starting with '#' are comments."""
    rows = []
    try:
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            if not line or line.startswith("#"):
                continue
            row = line.split("\t")
            if len(row) != fields or not all(value.strip() for value in row):
                raise SourceError(f"{path}:{number}: expected {fields} fields separated by tabs")
            rows.append(row)
    except OSError as error:
        raise SourceError(f"cannot read {path}: {error}") from error
    if not rows:
        raise SourceError(f"{path} holds nothing")
    return rows


def word_list(path):
    """A committed list of words with reasons: word -> reason."""
    words = {}
    for number, (word, reason) in enumerate(tab_separated(path, 2), 1):
        if not PLAIN_WORD.fullmatch(word):
            raise SourceError(f"{path}: entry {number}: {word!r} is not a lower-case word")
        words[word] = reason
    return words


def sensitive_roots(path):
    """(part of speech, offset) of each synset of the committed list:
    offset, part of speech, first lemma, reason."""
    return {(part_of_speech, offset) for offset, part_of_speech, _, _ in tab_separated(path, 4)}


def wordnet_offensive_senses(wordnet):
    """(word, part of speech) -> the synsets in which WordNet marks the word
    with a domain of usage among OFFENSIVE_USAGE_LEMMAS."""
    domains = {offset for (letter, offset), synset in wordnet.synsets.items()
               if letter == "n" and any(lemma in OFFENSIVE_USAGE_LEMMAS for lemma in synset.lemmas)}
    marked = {}
    for synset in wordnet.synsets.values():
        for pointer in synset.pointers:
            if pointer.symbol == ";u" and pointer.part_of_speech == "n" and pointer.offset in domains:
                # Source word 0 means the whole synset carries the pointer.
                words = synset.lemmas if pointer.source == 0 else [synset.lemmas[pointer.source - 1]]
                for word in words:
                    marked.setdefault((word, synset.part_of_speech), []).append(synset)
    if not marked:
        raise SourceError("the WordNet database marks no word as offensive")
    return marked


class Exclusions:
    """Every source's words, the allow file, and which source excludes a word."""

    def __init__(self, packages_folder, wordnet=None, data=None):
        """packages_folder: the node_modules folder holding the npm packages;
        None to leave their sources out, as the tests of the committed lists
        do.  data: where the committed lists are, as a dictionary of the
        paths of the repository list, the allow list and the sensitive
        synsets; the repository's own files when None."""
        data = data or COMMITTED
        self.wordnet = wordnet or WordNet()
        self.allowed = word_list(data["allowed"])
        self.repository = word_list(data["excluded"])
        # (word, part of speech or ANY_PART_OF_SPEECH) -> (source, the synsets
        # its derived words are taken from, the word it was derived from)
        self.named = {}
        # An allowed word that a source names, with the source: for the report.
        self.allowed_named = {}
        if packages_folder is not None:
            self._name(naughty_words(Path(packages_folder) / "naughty-words"), "naughty-words")
            self._name(cuss_words(Path(packages_folder) / "cuss"), "cuss")
        for (word, letter), synsets in wordnet_offensive_senses(self.wordnet).items():
            marked = {synset.offset for synset in synsets}
            sense = self.wordnet.most_frequent_sense(word)
            if sense and sense[0] == letter and sense[2].offset in marked:
                self._name([word], "wordnet", letter, synsets)
        self._name(self.repository, "repository")
        self._name(self.all_senses_sensitive(sensitive_roots(data["sensitive"])), "sensitive")
        for (word, letter), (source, synsets, _) in list(self.named.items()):
            if synsets is None:
                synsets = [synset for _, _, synset in self.wordnet.sense_list(
                    word, PARTS_OF_SPEECH if letter is ANY_PART_OF_SPEECH else (letter,))]
            for derived in sorted(self.wordnet.derived_words(word, synsets)):
                # A shorter word is the one this word is built on ("hook" for
                # "hooker"), not a word built on it, unless all it can mean
                # is to pertain to this one ("genital" to "genitals").
                built_on = len(derived[0]) >= len(word) or self.wordnet.only_pertains_to(*derived, synsets)
                if built_on and derived[0] != word and not self._named_as(*derived):
                    self._name([derived[0]], "derived", derived[1], None, word)

    def _name(self, words, source, part_of_speech=ANY_PART_OF_SPEECH, synsets=None, origin=None):
        for word in words:
            if word in self.allowed:
                self.allowed_named.setdefault(word, source)
            elif (word, ANY_PART_OF_SPEECH) not in self.named and (word, part_of_speech) not in self.named:
                # The first source to name a word is the one reported.
                self.named[(word, part_of_speech)] = (source, synsets, origin)

    def _named_as(self, word, part_of_speech):
        """The entry naming the word in that part of speech (any when None), or None."""
        entry = self.named.get((word, ANY_PART_OF_SPEECH))
        if entry or part_of_speech is ANY_PART_OF_SPEECH:
            return entry or next((self.named[(word, letter)] for letter in PARTS_OF_SPEECH
                                  if (word, letter) in self.named), None)
        return self.named.get((word, part_of_speech))

    def all_senses_sensitive(self, roots):
        under = self.wordnet.subtree_offsets(roots)
        return {word for word in self.wordnet.lemmas()
                if all(under((letter, synset.offset)) for letter, _, synset in self.wordnet.sense_list(word))}

    def why(self, word):
        """(source, the word named, what it was derived from or None) that
        excludes the word, else None; an allowed word is never excluded."""
        word = word.lower()
        if word in self.allowed:
            return None
        entry = self._named_as(word, ANY_PART_OF_SPEECH)
        if entry:
            return entry[0], word, entry[2]
        for base, letter in sorted(self.wordnet.base_forms(word)):
            if base in self.allowed:
                continue
            entry = self._named_as(base, letter)
            if entry:
                return entry[0], base, entry[2]
        return None

    def allowed_source(self, word):
        """The source that would have removed the word but for the allow file, else None."""
        word = word.lower()
        forms = [word] + sorted(base for base, _ in self.wordnet.base_forms(word))
        return next((self.allowed_named[form] for form in forms if form in self.allowed_named), None)

    def source_of(self, word):
        reason = self.why(word)
        return reason[0] if reason else None


class Removals:
    """What each source left out of one list, and what the allow file kept in it."""

    def __init__(self, exclusions):
        self.exclusions = exclusions
        self.removed = {source: [] for source in SOURCES}
        self.kept = []

    def admits(self, word):
        """True when no source excludes the word; either way it is recorded for the report."""
        reason = self.exclusions.why(word)
        if reason:
            source, named, origin = reason
            self.removed[source].append((word, f"{named} < {origin}" if origin else named))
            return False
        allowed_by = self.exclusions.allowed_source(word)
        if allowed_by:
            self.kept.append((word, allowed_by))
        return True

    def report(self, what, report_file=None):
        for source in SOURCES:
            words = [word for word, _ in self.removed[source]]
            sample = ", ".join(words[:12]) + (", ..." if len(words) > 12 else "")
            print(f"{what}: {source} removed {len(words)}: {sample}", file=sys.stderr)
        kept = [word for word, _ in self.kept]
        sample = ", ".join(kept[:12]) + (", ..." if len(kept) > 12 else "")
        print(f"{what}: the allow file kept {len(kept)}: {sample}", file=sys.stderr)
        if report_file:
            with open(report_file, "a", encoding="utf-8") as file:
                for source in SOURCES:
                    file.writelines(f"{what}\tremoved\t{source}\t{word}\t{how}\n" for word, how in self.removed[source])
                file.writelines(f"{what}\tkept\t{source}\t{word}\t{word}\n" for word, source in self.kept)


def options(description):
    """The command line: the folder of the npm packages, and where to report every word."""
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("--packages", required=True, metavar="FOLDER",
                        help="the node_modules folder holding the npm packages (naughty-words, cuss, ...)")
    parser.add_argument("--report", metavar="FILE",
                        help="append every word left out and every word the allow file kept to FILE")
    return parser.parse_args()


def main():
    arguments = options("Keeps the words, one a line, that no source names as offensive.")
    try:
        removals = Removals(Exclusions(arguments.packages))
    except SourceError as error:
        print(f"offensive_words: {error}", file=sys.stderr)
        return 1
    for line in sys.stdin:
        word = line.rstrip("\r\n")
        if removals.admits(word):
            sys.stdout.write(word + "\n")
    removals.report("standard input", arguments.report)
    return 0


if __name__ == "__main__":
    sys.exit(main())
