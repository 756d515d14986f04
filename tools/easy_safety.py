#!/usr/bin/env python3
"""Which words Easy may hold: a word is safe for a family when the sense a
player thinks of is not about drugs, alcohol or tobacco, sex or sexuality,
killing or crime, dead bodies, or insults.  Such words stay in Medium, Hard
and the bundled list (unless tools/offensive_words.py leaves them out of
every list).

The sense a player thinks of is the one dictionary/data/word_senses.tsv gives
the word (the sense its hints describe), else, for a word the table does not
hold, each of these: the sense tagged most often in cntlist.rev across parts
of speech, and the first sense of each part of speech.  An adjective or
adverb sense, which WordNet files under no hypernym, is judged with the
senses its derivation and pertainym pointers lead to ("drunk" with
"drunkard").

A word is unsafe for Easy, by the first of these sources that names it:

  reviewed  tools/data/easy_reviewed.tsv, read by a person: a word, a tab,
            "unsafe" or "safe", a tab, the reason.  "safe" keeps a word that
            a source below would take ("kiss", whose sense lies under sexual
            fondling); "unsafe" takes a word the sources miss ("virgin");
  subtree   one of the senses lies under a synset of
            tools/data/easy_unsafe_synsets.tsv or
            dictionary/data/sensitive_synsets.tsv by hypernym pointers;
  usage     WordNet marks one of the senses as an ethnic slur, an
            obscenity, a vulgarism or a disparagement (its domain-of-usage
            pointer, ";u" in wndb(5)), or its gloss calls it so
            ("disparaging term for ...", "offensive term", "vulgar").

Run as a program, it reads words one a line and writes those unsafe for
Easy, each as `word<TAB>source: what it found`, the form that
tools/make_daily_list.py reads as its family filter:

    tools/easy_safety.py < words/data/medium.txt > /tmp/medium_unsafe.tsv
"""

import re
import sys

from offensive_words import OFFENSIVE_USAGE_LEMMAS, REPOSITORY, SENSITIVE_SYNSETS, sensitive_roots, tab_separated
from wordnet_database import DERIVATION, PARTS_OF_SPEECH, PERTAINYM, SourceError

UNSAFE_SYNSETS = REPOSITORY / "tools" / "data" / "easy_unsafe_synsets.tsv"
REVIEWED = REPOSITORY / "tools" / "data" / "easy_reviewed.tsv"
WORD_SENSES = REPOSITORY / "dictionary" / "data" / "word_senses.tsv"
SOURCES = ("reviewed", "subtree", "usage")
VERDICTS = ("unsafe", "safe")
OFFENSIVE_GLOSS = re.compile(r"\b(disparag\w*|derogatory|offensive (term|word|name)|obscen\w*|vulgar\w*|ethnic slur)",
                             re.IGNORECASE)


def reviewed_words(path=REVIEWED):
    """word -> (verdict, reason) of the reviewed file."""
    words = {}
    for number, (word, verdict, reason) in enumerate(tab_separated(path, 3), 1):
        if verdict not in VERDICTS:
            raise SourceError(f"{path}: entry {number}: {verdict!r} is neither {' nor '.join(VERDICTS)}")
        words[word] = (verdict, reason)
    return words


def table_senses(path=WORD_SENSES):
    """word -> the sense key that the sense table gives it; empty while the table is not made."""
    if not path.exists():
        return {}
    return {word: key for word, key, _ in tab_separated(path, 3)}


class EasySafety:
    """Judges each word's senses against the sources above."""

    def __init__(self, wordnet, reviewed=REVIEWED, unsafe_synsets=UNSAFE_SYNSETS, word_senses=WORD_SENSES,
                 sensitive_synsets=SENSITIVE_SYNSETS):
        self.wordnet = wordnet
        self.reviewed = reviewed_words(reviewed)
        self.table = table_senses(word_senses)
        subjects = {(letter, offset): reason.split(":", 1)[0]
                    for offset, letter, _, reason in tab_separated(unsafe_synsets, 4)}
        subjects.update(dict.fromkeys(sensitive_roots(sensitive_synsets), "sex"))
        self.roots = subjects
        self._under = {root: wordnet.subtree_offsets([root]) for root in subjects}
        self._usage_domains = {offset for (letter, offset), synset in wordnet.synsets.items()
                               if letter == "n" and any(lemma in OFFENSIVE_USAGE_LEMMAS for lemma in synset.lemmas)}

    def judged_senses(self, word):
        """(part of speech, synset) of each sense a player may think of for the word."""
        key = self.table.get(word)
        sense = key and self.wordnet.sense_of_key(key)
        if sense:
            return [sense]
        senses = []
        most_tagged = self.wordnet.most_frequent_sense(word)
        if most_tagged:
            senses.append((most_tagged[0], most_tagged[2]))
        for letter in PARTS_OF_SPEECH:
            first = self.wordnet.sense_list(word, (letter,))[:1]
            senses.extend((letter, synset) for _, _, synset in first if (letter, synset) not in senses)
        return senses

    def _marked(self, word, synset):
        numbers = self.wordnet.word_number(synset, word)
        return any(pointer.symbol == ";u" and pointer.offset in self._usage_domains
                   and (pointer.source == 0 or pointer.source in numbers) for pointer in synset.pointers) \
            or bool(OFFENSIVE_GLOSS.search(synset.gloss))

    def with_the_nouns_of_adjectives(self, word, senses):
        """The senses, and for an adjective or adverb sense, which WordNet
        files under no hypernym, the senses its derivation and pertainym
        pointers from the word lead to ("drunk" to "drunkard", "stupid" to
        "stupid person")."""
        judged = list(senses)
        for letter, synset in senses:
            if letter in ("a", "r"):
                numbers = self.wordnet.word_number(synset, word)
                judged.extend((pointer.part_of_speech, self.wordnet.synsets[(pointer.part_of_speech, pointer.offset)])
                              for pointer in synset.pointers
                              if pointer.symbol in (DERIVATION, PERTAINYM) and pointer.source in numbers
                              and (pointer.part_of_speech, pointer.offset) in self.wordnet.synsets)
        return judged

    def why_unsafe(self, word):
        """(source, what it found) that keeps the word out of Easy, else None."""
        verdict = self.reviewed.get(word)
        if verdict:
            return ("reviewed", verdict[1]) if verdict[0] == "unsafe" else None
        for letter, synset in self.with_the_nouns_of_adjectives(word, self.judged_senses(word)):
            root = next((root for root, under in self._under.items() if under((letter, synset.offset))), None)
            if root:
                return "subtree", f"{self.roots[root]}: {synset.lemmas[0]} < {self.wordnet.synsets[root].lemmas[0]}"
            if self._marked(word, synset):
                return "usage", f"insults: {synset.gloss[:60]}"
        return None


def main():
    from wordnet_database import WordNet
    try:
        safety = EasySafety(WordNet())
    except SourceError as error:
        print(f"easy_safety: {error}", file=sys.stderr)
        return 1
    for line in sys.stdin:
        word = line.strip()
        if word and not word.startswith("#"):
            reason = safety.why_unsafe(word)
            if reason:
                print(f"{word}\t{reason[0]}: {reason[1]}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
