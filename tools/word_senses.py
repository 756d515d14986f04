#!/usr/bin/env python3
"""Writes dictionary/data/word_senses.tsv, the sense a player thinks of for
every word of the shipped lists and of the New Dale-Chall list (npm
`dale-chall`), by the rule of word_meanings.py and the overrides of
tools/data/sense_overrides.tsv; and dictionary/data/word_pictures.tsv, the
emoji that shows that sense (emojibase-data's CLDR names, and the keyword
matches kept in tools/data/picture_matches.tsv).

A word that is not a WordNet lemma itself gets no line; its base forms do
("geese" -> "goose"), as the game finds a sense through them.

    tools/word_senses.py --packages /tmp/wordsrc/node_modules [--list extra.txt ...]

Prints each table's size.  Fails when a source cannot be read, an override
names no sense, or a kept keyword match is no longer a keyword of its emoji.
"""

import argparse
import sys

import word_meanings
from wordnet_database import SourceError

HEADER_SENSES = ("# The sense a player thinks of, for each word: word, sense key (senseidx(5)), why.\n"
                 "# Made by tools/word_senses.py; do not edit: override in tools/data/sense_overrides.tsv.\n")
HEADER_PICTURES = ("# The emoji that shows each word's sense: word, emoji, how it was found.\n"
                   "# Made by tools/word_senses.py; do not edit: keyword matches are kept in\n"
                   "# tools/data/picture_matches.tsv.\n")


def judged_words(meanings, packages, extra_lists):
    """The lemmas whose sense the tables give: every word of the lists that is
    a lemma, and the base forms of those that are not."""
    words = set(word_meanings.dale_chall_words(packages))
    for path in word_meanings.SHIPPED_LISTS + list(extra_lists):
        words.update(word_meanings.read_words(path))
    wordnet = meanings.wordnet
    lemmas = set()
    for word in words:
        if wordnet.is_lemma(word):
            lemmas.add(word)
        else:
            lemmas.update(base for base, _ in wordnet.base_forms(word))
    return sorted(lemma for lemma in lemmas if word_meanings.is_table_word(lemma))


def check_picture_matches(meanings):
    by_emoji = {item["emoji"]: item for item in meanings.emoji}
    for (word, emoji), _ in meanings.picture_matches.items():
        item = by_emoji.get(emoji)
        if item is None or word not in item["tags"]:
            raise ValueError(f"{word_meanings.PICTURE_MATCHES}: {emoji} is no emoji of version <= "
                             f"{word_meanings.MAX_EMOJI_VERSION} with the keyword {word}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--packages", required=True, help="the node_modules folder holding dale-chall and emojibase-data")
    parser.add_argument("--list", action="append", default=[], help="another word list to cover, one word a line")
    arguments = parser.parse_args()
    try:
        meanings = word_meanings.Meanings(arguments.packages)
        check_picture_matches(meanings)
        senses, pictures = [], []
        for word in judged_words(meanings, arguments.packages, arguments.list):
            chosen = meanings.chosen_sense(word)
            if chosen is None:
                continue
            key, reason = chosen
            senses.append(f"{word}\t{key}\t{reason}\n")
            picture = meanings.picture(word, key)
            if picture:
                pictures.append(f"{word}\t{picture[0]}\t{picture[1]}\n")
    except (SourceError, OSError, ValueError) as error:
        print(f"word_senses: {error}", file=sys.stderr)
        return 1
    if not senses or not pictures:
        print("word_senses: no word has a sense or a picture", file=sys.stderr)
        return 1
    word_meanings.SENSE_TABLE.write_text(HEADER_SENSES + "".join(senses), encoding="utf-8")
    word_meanings.PICTURE_TABLE.write_text(HEADER_PICTURES + "".join(pictures), encoding="utf-8")
    print(f"{len(senses)} senses, {len(pictures)} pictures")
    return 0


if __name__ == "__main__":
    sys.exit(main())
