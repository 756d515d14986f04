#!/usr/bin/env python3
"""The rules by which tools/offensive_words.py and tools/make_graded_lists.py
choose words, over a small WordNet database and small npm packages that the
test writes: a word named by a list, a word derived from it, an inflection
of it, a word all of whose senses are sensitive, a word whose marked sense
is a rare one, a word the allow file keeps, a name-only word, and
inflections that are and are not words of their own; and which words
tools/easy_safety.py keeps out of Easy."""

import json
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))

from make_graded_lists import OWN_SENSE_TAGS  # noqa: E402
from easy_safety import EasySafety  # noqa: E402
from offensive_words import Exclusions, SourceError  # noqa: E402
from wordnet_database import WordNet  # noqa: E402

# wndb(5) data lines: offset, lex_filenum, ss_type, word count (hex), words
# with lex_id, pointer count and pointers (symbol, offset, part of speech,
# source and target word numbers in hex), then the gloss.
NOUNS = """\
00000100 03 n 01 obscenity 0 000 | an offensive word
00001000 18 n 01 queen 0 000 | a female monarch
00002000 18 n 01 queen 0 001 ;u 00000100 n 0000 | offensive term for a gay man
00003000 08 n 01 penis 0 000 | the male organ
00004000 06 n 01 building 0 001 + 00005000 v 0101 | a structure with a roof
00006000 04 n 01 censoring 0 000 | the act of censoring
00007000 04 n 01 copulation 0 000 | sexual intercourse
00008000 04 n 01 coitus 0 002 @ 00007000 n 0000 + 00010100 a 0101 | sexual intercourse
00009000 13 n 01 kumquat 0 000 | a small citrus fruit
00011000 18 n 01 Gates 0 000 | a maker of software
00012000 04 n 01 bean 0 001 + 00013000 n 0101 | a seed
00013000 18 n 01 beaner 0 001 + 00012000 n 0101 | a slur
00014000 08 n 01 genitals 0 000 | the sex organs
00014100 08 n 01 vitals 0 000 | the genitals, in an old word
00015000 13 n 01 alcohol 0 000 | a drink that makes one drunk
00015100 13 n 01 wine 0 001 @ 00015000 n 0000 | fermented grape juice
00016000 18 n 01 criminal 0 000 | one who commits a crime
00016100 18 n 01 runner 0 001 @ 00016000 n 0000 | a smuggler
00016200 18 n 01 runner 1 000 | one who runs
00017000 18 n 01 shrimp 0 001 ;u 00000100 n 0000 | a small person
00017100 05 n 01 shrimp 1 000 | a small sea animal, eaten as food
00018000 18 n 01 dolt 0 000 | disparaging term for a stupid person
00019000 04 n 01 kiss 0 001 @ 00007000 n 0000 | touching with the lips
00019100 18 n 01 virgin 0 000 | a person who has not had sex
00019200 09 n 01 stone 0 000 | a small rock
"""
VERBS = """\
00005000 36 v 01 build 0 001 + 00004000 n 0101 01 + 01 00 | make by putting parts together
00005100 32 v 01 censor 0 000 01 + 01 00 | cut out parts of
00005200 35 v 01 murder 0 000 01 + 01 00 | kill on purpose
00005300 35 v 01 stone 0 001 @ 00005200 v 0000 01 + 01 00 | kill by throwing stones
"""
ADJECTIVES = """\
00010000 01 a 01 penile 0 001 \\ 00003000 n 0101 | of the penis
00010100 01 a 01 coital 0 001 + 00008000 n 0101 | of coitus
00010200 01 a 01 genital 0 001 \\ 00014000 n 0101 | of the genitals
00010300 01 a 01 vital 0 001 \\ 00014100 n 0101 | of the vitals
00010400 01 a 01 vital 0 000 | urgently needed
00010500 01 a 01 ablaze 0 000 | sexually excited
"""
UNSAFE_FOR_EASY = "# offset, part of speech, lemma, reason\n00015000\tn\talcohol\tdrugs: alcohol\n" \
    "00016000\tn\tcriminal\tcrime: criminals\n00005200\tv\tmurder\tkilling: murder\n" \
    "00010500\ta\tablaze\tsex: sexually excited\n"
REVIEWED_FOR_EASY = "# word, verdict, reason\nkiss\tsafe\ta kiss goodnight\nvirgin\tunsafe\tsexual\n"
WORD_SENSES = "# word, sense key, reason\nshrimp\tshrimp%1:05:01::\tthe food\n"
SENSITIVE = "# offset, part of speech, lemma, reason\n00007000\tn\tcopulation\tsexual intercourse\n"


def index_lines(data):
    """index.* lines for the synsets of a data file, senses in file order."""
    senses = {}
    for line in data.splitlines():
        fields = line.split()
        for i in range(int(fields[3], 16)):
            senses.setdefault(fields[4 + 2 * i].lower(), []).append(fields[0])
    return "".join(f"{lemma} {data.split()[2]} {len(offsets)} 0 {len(offsets)} 0 {' '.join(offsets)}  \n"
                   for lemma, offsets in sorted(senses.items()))


class WordListRules(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        root = Path(cls.folder.name)
        database = root / "wordnet"
        database.mkdir()
        for name, data in (("noun", NOUNS), ("verb", VERBS), ("adj", ADJECTIVES), ("adv", "")):
            (database / f"data.{name}").write_text(data)
            (database / f"index.{name}").write_text(index_lines(data) if data else "")
            (database / f"{name}.exc").write_text("")
        (database / "cntlist.rev").write_text(
            "building%1:06:00:: 1 48\nbuild%2:36:00:: 1 123\nqueen%1:18:00:: 1 16\ncensor%2:32:00:: 1 1\n"
            "runner%1:18:00:: 1 5\nshrimp%1:18:00:: 1 3\nstone%1:09:00:: 1 9\n")
        packages = root / "node_modules"
        (packages / "naughty-words").mkdir(parents=True)
        (packages / "naughty-words" / "en.json").write_text(json.dumps(["penis", "two words", "kumquat", "genitals"]))
        (packages / "cuss").mkdir()
        (packages / "cuss" / "index.js").write_text(
            "export const cuss = {\n  beaner: 2,\n  bean: 0,\n  'alligator bait': 2,\n}\n")
        data = {name: root / f"{name}.tsv" for name in ("excluded", "allowed", "sensitive")}
        data["excluded"].write_text("# word, reason\nscrotum\tsexual anatomy\nvitals\tthe genitals\n")
        data["allowed"].write_text("# word, reason\nkumquat\ta fruit\n")
        data["sensitive"].write_text(SENSITIVE)
        cls.wordnet = WordNet(database)
        cls.exclusions = Exclusions(packages, cls.wordnet, data)
        easy = {name: root / f"{name}.tsv" for name in ("unsafe", "reviewed", "senses")}
        for name, text in (("unsafe", UNSAFE_FOR_EASY), ("reviewed", REVIEWED_FOR_EASY), ("senses", WORD_SENSES)):
            easy[name].write_text(text)
        cls.safety = EasySafety(cls.wordnet, easy["reviewed"], easy["unsafe"], easy["senses"], data["sensitive"])
        cls.safety_without_senses = EasySafety(cls.wordnet, easy["reviewed"], easy["unsafe"], root / "none.tsv",
                                               data["sensitive"])

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def test_each_source_removes_its_words_and_the_allow_file_keeps_its_own(self):
        cases = (
            ("penis", "naughty-words"),
            ("penises", "naughty-words"),  # an inflection goes with its base form
            ("penile", "derived"),         # by the pertainym pointer to "penis"
            ("beaner", "cuss"),
            ("bean", None),                # rated 0 by cuss, and "beaner" is built on it, not it on "beaner"
            ("scrotum", "repository"),
            ("copulation", "sensitive"),
            ("coitus", "sensitive"),       # below a sensitive synset
            ("coital", "derived"),         # by the derivation pointer from "coitus"
            ("queen", None),               # its marked sense is not its most frequent
            ("queens", None),
            ("kumquat", None),             # named, but allowed
            ("kumquats", None),
            ("building", None),
            ("genital", "derived"),        # shorter than "genitals", but all it means is to pertain to it
            ("vital", None),               # shorter than "vitals", and means something else too
        )
        for word, source in cases:
            with self.subTest(word=word):
                self.assertEqual(self.exclusions.source_of(word), source)

    def test_easy_keeps_out_the_words_whose_sense_a_family_would_not_want(self):
        cases = (
            ("wine", "subtree", "subtree"),      # below alcohol
            ("runner", "subtree", "subtree"),    # its most tagged sense is a criminal's
            ("shrimp", None, "usage"),           # the sense table gives the food; else a marked sense
            ("dolt", "usage", "usage"),          # its gloss calls it disparaging
            ("stone", "subtree", "subtree"),     # its first verb sense is to kill
            ("ablaze", "subtree", "subtree"),    # an adjective synset of the file, under no hypernym
            ("kiss", None, None),                # below sexual intercourse, but reviewed safe
            ("virgin", "reviewed", "reviewed"),
            ("building", None, None),
        )
        for word, with_senses, without_senses in cases:
            with self.subTest(word=word):
                self.assertEqual((self.safety.why_unsafe(word) or (None,))[0], with_senses)
                self.assertEqual((self.safety_without_senses.why_unsafe(word) or (None,))[0], without_senses)

    def test_the_allow_file_reports_what_it_kept(self):
        self.assertEqual(self.exclusions.allowed_source("kumquats"), "naughty-words")
        self.assertIsNone(self.exclusions.allowed_source("bean"))

    def test_an_inflection_stays_out_unless_its_own_sense_comes_first(self):
        cases = (
            ("building", False),  # a noun tagged 48 times beside the verb "build"
            ("censoring", True),  # a noun never tagged beside the verb "censor"
            ("builds", True),
            ("build", False),
        )
        for word, inflection in cases:
            with self.subTest(word=word):
                self.assertEqual(self.wordnet.is_plain_inflection(word, OWN_SENSE_TAGS), inflection)

    def test_a_word_spelt_only_with_a_capital_is_a_name(self):
        self.assertTrue(self.wordnet.is_name_only("gates"))
        self.assertFalse(self.wordnet.is_name_only("queen"))

    def test_a_missing_package_is_an_error_not_an_empty_source(self):
        with self.assertRaises(SourceError):
            Exclusions(Path(self.folder.name) / "nowhere", self.wordnet)


if __name__ == "__main__":
    unittest.main()
