"""The parts of the WordNet 3.0 database that the word-list tools read, as
its manual pages document them: the index and data files (wndb(5)), the
exception lists and suffix rules of its morphology (morphy(7WN)) and the
tag counts of its senses (cntlist(5), the file cntlist.rev).

Every word is handled in lower case, as the index files hold it; the data
files keep a lemma's capital letters, which tell a name from a common word.
"""

import os
import re
from dataclasses import dataclass, field
from pathlib import Path

# WordNet's parts of speech: the names of their files, and the letters of
# wndb(5)'s ss_type and pointers (an adjective satellite "s" counts as "a").
PARTS_OF_SPEECH = {"n": "noun", "v": "verb", "a": "adj", "r": "adv"}
# The synset type digits of a sense key (cntlist(5), senseidx(5)).
SENSE_KEY_TYPES = {"1": "n", "2": "v", "3": "a", "4": "r", "5": "a"}
# morphy(7WN)'s detachment rules: an ending and what replaces it.
SUFFIX_RULES = {
    "n": (("s", ""), ("ses", "s"), ("xes", "x"), ("zes", "z"), ("ches", "ch"), ("shes", "sh"),
          ("men", "man"), ("ies", "y")),
    "v": (("s", ""), ("ies", "y"), ("es", "e"), ("es", ""), ("ed", "e"), ("ed", ""), ("ing", "e"), ("ing", "")),
    "a": (("er", ""), ("est", ""), ("er", "e"), ("est", "e")),
    "r": (),
}
DERIVATION = "+"
PERTAINYM = "\\"
HYPERNYMS = ("@", "@i")


class SourceError(Exception):
    """A source of a word list cannot be read, or gives nothing."""


def wordnet_folder():
    return Path(os.environ.get("WNSEARCHDIR") or "/usr/share/wordnet")


@dataclass
class Pointer:
    symbol: str
    offset: str
    part_of_speech: str
    source: int  # the source word's number in its synset, 0 for the whole synset
    target: int  # the target word's number in its synset, 0 for the whole synset


@dataclass
class Synset:
    offset: str
    part_of_speech: str
    words: list  # as the data file spells them, capitals kept, '_' between words
    pointers: list = field(default_factory=list)
    lexicographer_file: int = 0  # lex_filenum: its number in lexnames(5)
    lex_ids: list = field(default_factory=list)  # each word's lex_id, as its sense key holds it
    gloss: str = ""
    is_satellite: bool = False  # an adjective satellite, ss_type "s"

    @property
    def lemmas(self):
        return [word.lower() for word in self.words]


def data_lines(path):
    """The synset lines of a wndb(5) data file: every line but the licence's, which start with two spaces."""
    with open(path, encoding="utf-8", errors="replace") as file:
        for line in file:
            if not line.startswith("  "):
                yield line


def parse_synset(line):
    head, _, gloss = line.partition(" | ")
    fields = head.split()
    part_of_speech = "a" if fields[2] == "s" else fields[2]
    word_count = int(fields[3], 16)
    # An adjective's word may carry its syntactic marker, as in "galore(ip)".
    words = [re.sub(r"\(.*\)$", "", fields[4 + 2 * i]) for i in range(word_count)]
    lex_ids = [int(fields[5 + 2 * i], 16) for i in range(word_count)]
    at = 4 + 2 * word_count
    pointers = []
    for i in range(int(fields[at])):
        symbol, offset, pos, source_target = fields[at + 1 + 4 * i: at + 5 + 4 * i]
        pointers.append(Pointer(symbol, offset, "a" if pos == "s" else pos,
                                int(source_target[:2], 16), int(source_target[2:], 16)))
    return Synset(fields[0], part_of_speech, words, pointers, int(fields[1]), lex_ids, gloss.strip(), fields[2] == "s")


class WordNet:
    """The whole database in memory: a few seconds to read, a few hundred MB."""

    def __init__(self, folder=None):
        folder = Path(folder or wordnet_folder())
        self.senses = {}      # part of speech -> lemma -> synset offsets, most frequent first
        self.synsets = {}     # (part of speech, offset) -> Synset
        self.exceptions = {}  # part of speech -> inflected form -> base forms
        self.tag_counts = {}  # (lemma, part of speech, sense number) -> times tagged
        try:
            for letter, name in PARTS_OF_SPEECH.items():
                senses = self.senses[letter] = {}
                with open(folder / f"index.{name}", encoding="utf-8", errors="replace") as file:
                    for line in file:
                        if line.startswith("  "):
                            continue
                        fields = line.split()
                        pointer_count = int(fields[3])
                        sense_count = int(fields[2])
                        senses[fields[0]] = fields[6 + pointer_count: 6 + pointer_count + sense_count]
                for line in data_lines(folder / f"data.{name}"):
                    synset = parse_synset(line)
                    self.synsets[(letter, synset.offset)] = synset
                exceptions = self.exceptions[letter] = {}
                with open(folder / f"{name}.exc", encoding="utf-8", errors="replace") as file:
                    for line in file:
                        inflected, *bases = line.split()
                        exceptions.setdefault(inflected, set()).update(bases)
            with open(folder / "cntlist.rev", encoding="utf-8", errors="replace") as file:
                for line in file:
                    key, number, count = line.split()
                    lemma, _, rest = key.partition("%")
                    self.tag_counts[(lemma, SENSE_KEY_TYPES[rest[0]], int(number))] = int(count)
        except (OSError, ValueError, IndexError, KeyError) as error:
            raise SourceError(f"cannot read the WordNet database in {folder}: {error}") from error
        if not self.senses["n"]:
            raise SourceError(f"the WordNet database in {folder} holds no noun")

    def is_lemma(self, word):
        return any(word in senses for senses in self.senses.values())

    def lemmas(self):
        return set().union(*(senses.keys() for senses in self.senses.values()))

    def sense_list(self, word, parts_of_speech=PARTS_OF_SPEECH):
        """(part of speech, sense number, synset) of each sense of the lemma, in index order."""
        return [(letter, number, self.synsets[(letter, offset)])
                for letter in parts_of_speech
                for number, offset in enumerate(self.senses[letter].get(word, ()), 1)]

    def sense_key(self, synset, word):
        """The sense key (senseidx(5)) of the lemma in the synset:
        lemma%ss_type:lex_filenum:lex_id:head_word:head_id, the head only for
        an adjective satellite (the first word of its head synset, by the
        similar-to pointer "&")."""
        index = synset.lemmas.index(word)
        ss_type = "5" if synset.is_satellite else {"n": "1", "v": "2", "a": "3", "r": "4"}[synset.part_of_speech]
        head = ":"
        if synset.is_satellite:
            for pointer in synset.pointers:
                target = self.synsets.get((pointer.part_of_speech, pointer.offset))
                if pointer.symbol == "&" and target and not target.is_satellite:
                    head = f"{target.lemmas[0]}:{target.lex_ids[0]:02d}"
                    break
        return f"{word}%{ss_type}:{synset.lexicographer_file:02d}:{synset.lex_ids[index]:02d}:{head}"

    def tag_count(self, word, part_of_speech, number):
        return self.tag_counts.get((word, part_of_speech, number), 0)

    def most_frequent_sense(self, word):
        """The sense tagged most often in the concordance behind WordNet
        (cntlist.rev), across parts of speech; on a tie, the first in the
        order noun, verb, adjective, adverb and then the index's.  None for no lemma."""
        senses = self.sense_list(word)
        if not senses:
            return None
        return max(senses, key=lambda sense: (self.tag_count(word, sense[0], sense[1]), -senses.index(sense)))

    def most_tags(self, word):
        """The tag count of the lemma's most frequent sense, 0 for none."""
        sense = self.most_frequent_sense(word)
        return self.tag_count(word, sense[0], sense[1]) if sense else 0

    def is_name_only(self, word):
        """True when every synset of the lemma spells it with a capital letter (banks, gates, windows)."""
        spellings = [spelling for _, _, synset in self.sense_list(word)
                     for spelling in synset.words if spelling.lower() == word]
        return bool(spellings) and all(spelling != word for spelling in spellings)

    def base_forms(self, word):
        """(base form, part of speech) of every other lemma that morphy(7WN) reduces the word to."""
        forms = set()
        for letter in PARTS_OF_SPEECH:
            forms.update((base, letter) for base in self.exceptions[letter].get(word, ()) if base != word)
            for ending, replacement in SUFFIX_RULES[letter]:
                if word.endswith(ending) and len(word) > len(ending):
                    base = word[: -len(ending)] + replacement
                    if base != word and base in self.senses[letter]:
                        forms.add((base, letter))
        return forms

    def word_number(self, synset, word):
        """The 1-based numbers of the lemma's places in the synset."""
        return [number for number, lemma in enumerate(synset.lemmas, 1) if lemma == word]

    def derived_words(self, word, synsets):
        """(lemma, part of speech) that the derivation pointers ("+", lexical
        in wndb(5), both ways) lead to from the word in the given synsets,
        and the adjectives and adverbs whose pertainym pointers ("\\":
        pertains to a noun, derived from an adjective) lead to it ("penile"
        to "penis")."""
        derived = set()
        for synset in synsets:
            numbers = self.word_number(synset, word)
            for pointer in synset.pointers:
                if pointer.symbol != DERIVATION or pointer.source not in numbers:
                    continue
                target = self.synsets.get((pointer.part_of_speech, pointer.offset))
                if target and 0 < pointer.target <= len(target.words):
                    derived.add((target.lemmas[pointer.target - 1], pointer.part_of_speech))
            for number in numbers:
                derived.update(self._pertaining().get((synset.part_of_speech, synset.offset, number), ()))
        return derived

    def _pertaining(self):
        """(part of speech, offset, word number) -> the (lemma, part of
        speech) whose pertainym pointer leads to that word."""
        if not hasattr(self, "_pertainyms"):
            self._pertainyms = {}
            for synset in self.synsets.values():
                for pointer in synset.pointers:
                    if pointer.symbol == PERTAINYM and 0 < pointer.source <= len(synset.words):
                        self._pertainyms.setdefault((pointer.part_of_speech, pointer.offset, pointer.target), set()).add(
                            (synset.lemmas[pointer.source - 1], synset.part_of_speech))
        return self._pertainyms

    def subtree_offsets(self, roots):
        """Closure test: a function telling whether a synset lies under one of
        the roots ((part of speech, offset)) by hypernym pointers."""
        roots = set(roots)
        known = {}

        def under(key, path=()):
            if key in roots:
                return True
            if key in known:
                return known[key]
            if key in path:  # a loop in a damaged database ends the walk
                return False
            synset = self.synsets.get(key)
            result = bool(synset) and any(
                under((pointer.part_of_speech, pointer.offset), path + (key,))
                for pointer in synset.pointers if pointer.symbol in HYPERNYMS)
            known[key] = result
            return result

        return under

    def tag_count_in(self, word, part_of_speech):
        """The tag count of the lemma's most frequent sense in one part of speech."""
        return max((self.tag_count(word, part_of_speech, number)
                    for number in range(1, len(self.senses[part_of_speech].get(word, ())) + 1)), default=0)

    def is_plain_inflection(self, word, own_sense_tags):
        """True when the word is an inflection of another lemma (a plural, a
        verb's -s, -ed or -ing form, a comparative, as morphy(7WN) finds them)
        and its own senses do not come first.  They come first when, for
        every lemma it inflects, the concordance (cntlist.rev) tags the
        word's own senses more often than that lemma's in the same part of
        speech ("clothes" beside the noun "cloth"), or, where the word is a
        lemma of another part of speech than the one it inflects, at least
        own_sense_tags times ("building", "feeling", "evening" beside the
        verbs "build", "feel", "even"; not "censoring" or "going")."""
        for base, letter in self.base_forms(word):
            if word in self.senses[letter]:
                if self.tag_count_in(word, letter) <= self.tag_count_in(base, letter):
                    return True
            elif self.most_tags(word) < own_sense_tags:
                return True
        return False
