#!/usr/bin/env python3
"""The committed sense, picture and topic tables (dictionary/data/word_senses.tsv,
word_pictures.tsv, words/data/topics.tsv) on words whose sense a player is
sure of, and the topic table against the rule that makes it
(tools/word_topics.py), with the installed WordNet database and the
committed files alone.  Skips the WordNet checks when it is not installed."""

import sys
import unittest
from pathlib import Path

REPOSITORY = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(REPOSITORY / "tools"))

import word_meanings  # noqa: E402
from word_topics import Topics, looked_up  # noqa: E402
from wordnet_database import wordnet_folder  # noqa: E402

# word: the start of its sense's gloss, its topics, its picture ("" for none).
EXPECTED = {
    "runner": ("someone who travels on foot by running", ("people",), ""),
    "above": ("in or to a place that is higher", (), ""),
    "pants": ("(usually in the plural) a garment", ("things",), ""),
    "shrimp": ("small slender-bodied chiefly marine", ("animals",), "🦐"),
    "cancer": ("any malignant growth", (), ""),
    "chicken": ("a domestic fowl", ("animals", "food"), "🐔"),
    "cherry": ("a red fruit", ("food", "plants"), "🍒"),
    "giraffe": ("tallest living quadruped", ("animals",), "🦒"),
    "popcorn": ("small kernels of corn", ("food",), "🍿"),
    "chess": ("a board game", (), "♟️"),
    "virus": ("(virology) ultramicroscopic infectious agent", (), ""),
    "bottom": ("the lower side of anything", (), ""),
    "mankind": ("all of the living human inhabitants", ("people",), ""),
    "japan": ("lacquer", (), ""),
    "hammer": ("a hand tool", ("things",), "🔨"),
    "kitchen": ("a room equipped for preparing meals", ("places",), ""),
    "bunny": ("(usually informal) especially a young rabbit", ("animals",), ""),
}
EVERY_NTH_WORD = 7


def table(path, fields):
    return {row[0]: row[1:] for row in word_meanings.tab_separated(path, fields)}


def topic_table():
    topics = {}
    for line in (REPOSITORY / "words" / "data" / "topics.tsv").read_text(encoding="ascii").splitlines():
        word, keys = line.split("\t")
        topics[word] = tuple(key for key in keys.split(",") if key != "any")
    return topics


class CommittedTables(unittest.TestCase):
    def test_tables_are_sorted_and_every_keyword_picture_has_its_reason(self):
        senses = table(word_meanings.SENSE_TABLE, 3)
        pictures = table(word_meanings.PICTURE_TABLE, 3)
        self.assertEqual(list(senses), sorted(senses))
        self.assertEqual(list(pictures), sorted(pictures))
        kept = {(word, emoji) for word, emoji, _ in word_meanings.tab_separated(word_meanings.PICTURE_MATCHES, 3)}
        for word, (emoji, how) in pictures.items():
            self.assertIn(word, senses)
            self.assertTrue(how == "name" or (how.startswith("keyword: ") and (word, emoji) in kept), word)

    def test_words_have_the_sense_topics_and_picture_a_player_means(self):
        senses = table(word_meanings.SENSE_TABLE, 3)
        pictures = table(word_meanings.PICTURE_TABLE, 3)
        topics = topic_table()
        meanings = self.wordnet_meanings()
        for word, (gloss, expected_topics, picture) in EXPECTED.items():
            with self.subTest(word=word):
                self.assertTrue(meanings.synset_of[senses[word][0]].gloss.startswith(gloss), senses[word][0])
                self.assertEqual(looked_up(topics, word), expected_topics)
                self.assertEqual(pictures.get(word, ("",))[0], picture)

    def test_topics_of_the_shipped_lists_are_those_the_rule_gives(self):
        meanings = self.wordnet_meanings()
        rule = Topics(meanings)
        topics = topic_table()
        wrong = []
        for name in ("easy.txt", "medium.txt", "hard.txt", "HangWordList.txt"):
            words = word_meanings.read_words(REPOSITORY / "words" / "data" / name)
            for word in words[::EVERY_NTH_WORD]:
                if rule.is_known(word) and looked_up(topics, word) != rule.topics_of(word):
                    wrong.append(f"{word}: {looked_up(topics, word)}, the rule gives {rule.topics_of(word)}")
        self.assertEqual(wrong, [], "remake words/data/topics.tsv with tools/word_topics.py")

    _meanings = None

    def wordnet_meanings(self):
        if not (wordnet_folder() / "index.noun").is_file():
            self.skipTest(f"WordNet is not installed in {wordnet_folder()}")
        if CommittedTables._meanings is None:
            CommittedTables._meanings = word_meanings.Meanings(None)
        return CommittedTables._meanings


if __name__ == "__main__":
    unittest.main()
