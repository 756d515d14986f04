#!/usr/bin/env python3
"""The committed word lists (words/data) checked against the rules that made
them, with the installed WordNet database and the committed files alone: no
npm package is needed, so the words that only the npm lists name are not
checked here; every other source is.  Skips itself when WordNet is not
installed."""

import statistics
import sys
import unittest
from pathlib import Path

REPOSITORY = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(REPOSITORY / "tools"))

from easy_safety import EasySafety  # noqa: E402
from make_graded_lists import (EASY_MEDIAN_RANK, EASY_SIZE, FAMILIAR_LAST_RANK, MEDIUM_LAST_RANK,  # noqa: E402
                               OWN_SENSE_TAGS, PLAYABLE, SPOKEN_EASY_LAST_RANK)
from offensive_words import Exclusions  # noqa: E402
from wordnet_database import WordNet, wordnet_folder  # noqa: E402

DATA = REPOSITORY / "words" / "data"
LEVELS = ("easy", "medium", "hard")
# Words with a marked or sensitive sense whose most frequent sense is an
# ordinary one: each level list or the bundled list must keep them.
ORDINARY_IN_A_LEVEL = ("queen", "fairy", "screw", "spade", "shaft", "straight", "broad", "building", "feeling")
ORDINARY_IN_THE_BUNDLED_LIST = ("tools", "suits", "bulls", "queen", "fairy", "spade")
# Words of the genitals, body waste, a sexually attractive girl and a
# reproductive cell that once slipped past every source.
NO_LIST_HOLDS = ("genital", "venereal", "excrement", "excreta", "nymphet", "sperm", "spermatozoon")
# Where the line of Easy runs: words a family keeps and words it does not,
# playable or not (the safety rule judges any word).
SAFE_FOR_EASY = ("police", "soldier", "sword", "funeral", "kiss", "skeleton", "shrimp", "runner")
UNSAFE_FOR_EASY = ("wine", "beer", "cigarette", "gunshot", "heroin", "vodka", "mistress", "murderer", "moron",
                   "rifle", "mortuary", "vivisection", "ablaze")
# The animals, foods and things of a child's day that Easy holds.
A_CHILDS_WORDS = ("giraffe", "zebra", "penguin", "kangaroo", "butterfly", "banana", "sandwich", "pencil", "balloon")


def words_of(name):
    return (DATA / name).read_text(encoding="ascii").split("\n")[:-1]


def spoken_ranks():
    ranks = {}
    for line in (DATA / "spoken_ranks.tsv").read_text(encoding="ascii").splitlines():
        if not line.startswith("#"):
            word, rank = line.split("\t")
            ranks[word] = int(rank)
    return ranks


@unittest.skipUnless((wordnet_folder() / "index.noun").is_file(), "WordNet is not installed")
class CommittedLists(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.wordnet = WordNet()
        cls.exclusions = Exclusions(None, cls.wordnet)
        cls.safety = EasySafety(cls.wordnet)
        cls.levels = {level: words_of(f"{level}.txt") for level in LEVELS}
        cls.bundled = words_of("HangWordList.txt")

    def assertNoneOf(self, offenders, what):
        self.assertEqual(offenders[:20], [], f"{len(offenders)} {what}")

    def test_no_list_holds_an_excluded_derived_or_sensitive_word(self):
        for name, words in [*self.levels.items(), ("bundled", self.bundled)]:
            with self.subTest(list=name):
                self.assertNoneOf([(word, self.exclusions.why(word)) for word in words if self.exclusions.why(word)],
                                  "words left out by a source")
        self.assertEqual([word for word in NO_LIST_HOLDS if not self.exclusions.why(word)], [])

    def test_the_allow_file_and_the_exclusion_file_never_name_one_word(self):
        self.assertEqual(sorted(set(self.exclusions.allowed) & set(self.exclusions.repository)), [])

    def test_ordinary_words_with_a_rare_marked_sense_stay(self):
        in_a_level = set().union(*self.levels.values())
        self.assertEqual([word for word in ORDINARY_IN_A_LEVEL if word not in in_a_level], [])
        bundled = set(self.bundled)
        self.assertEqual([word for word in ORDINARY_IN_THE_BUNDLED_LIST if word not in bundled], [])

    def test_every_level_word_is_a_playable_lower_case_lemma_once(self):
        seen = {}
        for level, words in self.levels.items():
            for word in words:
                with self.subTest(word=word):
                    self.assertRegex(word, PLAYABLE)
                    self.assertTrue(self.wordnet.is_lemma(word))
                    self.assertNotIn(word, seen, f"{word} is {seen.get(word)} and {level}")
                    seen[word] = level

    def test_no_level_word_is_a_name_only_or_a_plain_inflection(self):
        for level, words in self.levels.items():
            with self.subTest(level=level):
                self.assertNoneOf([word for word in words if self.wordnet.is_name_only(word)],
                                  "words WordNet spells only with a capital")
                self.assertNoneOf([word for word in words if self.wordnet.is_plain_inflection(word, OWN_SENSE_TAGS)],
                                  "plain inflections")

    def test_easy_is_the_words_a_child_knows(self):
        ranks = spoken_ranks()
        easy = self.levels["easy"]
        self.assertTrue(EASY_SIZE[0] <= len(easy) <= EASY_SIZE[1], len(easy))
        self.assertLessEqual(statistics.median(ranks.get(word, len(ranks) + 1) for word in easy), EASY_MEDIAN_RANK)
        self.assertEqual([word for word in A_CHILDS_WORDS if word not in easy], [])

    def test_easy_is_safe_for_a_family(self):
        self.assertNoneOf([(word, self.safety.why_unsafe(word)) for word in self.levels["easy"]
                           if self.safety.why_unsafe(word)], "Easy words unsafe for a family")
        self.assertEqual([word for word in SAFE_FOR_EASY if self.safety.why_unsafe(word)], [])
        self.assertEqual([word for word in UNSAFE_FOR_EASY if not self.safety.why_unsafe(word)], [])
        # They stay in the other lists.
        playable = [word for word in UNSAFE_FOR_EASY if PLAYABLE.fullmatch(word)]
        self.assertEqual([word for word in playable if word not in self.levels["medium"] or word not in self.bundled], [])

    def test_the_levels_follow_in_rank(self):
        ranks = spoken_ranks()
        ranked = {level: [ranks[word] for word in words if word in ranks] for level, words in self.levels.items()}
        self.assertEqual(len(ranked["easy"]), len(self.levels["easy"]), "every Easy word has a rank")
        self.assertEqual(len(ranked["medium"]), len(self.levels["medium"]), "every Medium word has a rank")
        self.assertLessEqual(max(ranked["easy"]), FAMILIAR_LAST_RANK)
        self.assertLessEqual(max(ranked["medium"]), MEDIUM_LAST_RANK)
        self.assertLess(max(ranked["medium"]), min(ranked["hard"]))
        # Only safety keeps a word said among the most frequent out of Easy.
        self.assertNoneOf([word for word in self.levels["medium"] if ranks[word] <= SPOKEN_EASY_LAST_RANK
                           and not self.safety.why_unsafe(word)], "safe words said most that are not Easy")
        self.assertEqual(set(ranks), {word for words in self.levels.values() for word in words if word in ranks})

if __name__ == "__main__":
    unittest.main()
