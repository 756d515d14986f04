#!/usr/bin/env python3
"""Writes words/data/topics.tsv, the topics of words, from the sense that
their hints describe: dictionary/data/word_senses.tsv for the words it
lists (the word's own line, else its first base form's with one), else the
sense tagged most often (cntlist.rev) of the word and its base forms.

A word's main topic is the topic of that sense, by the hypernym subtrees of
word_meanings.TOPIC_ROOTS: Animals (an animal, not a person, a microbe or a
part of one), Food and Drink, Plants (plants, flowers, trees, their fruit
and parts as they grow), The Body, People, Places (somewhere one can go:
land, water, a region, a building, a room; not a position such as
"bottom"), Things People Make (artifacts), Actions (verbs).  A second topic
is that of another common sense of the word: for a food, a plant sense the
word heads ("cherry" the fruit is also a plant, as it grows), else the
noun sense tagged most often in cntlist.rev, no figurative person for an
animal ("chicken" the bird is also food, not a coward).  Where the emoji that
shows the word (dictionary/data/word_pictures.tsv, by its emojibase group)
witnesses another topic, a person decided: tools/data/topic_overrides.tsv
holds those decisions and every other correction made by reading, with a
reason each, and wins over the rule.

The table lists every lemma of 1 to 12 letters a to z of a topic.  Any
other word judged (every inflected form of the exception files, every form
from which the game's rules of detachment reach a lemma, and the words read
from standard input: the shipped lists and the dictionary of English words)
is listed only where the game, looking up its base forms in the table by
those rules (words/topics.cpp), would give it other topics than its hints:
"geese" (an exception) as animals, "boxing" (a sport, no topic, though
"box" is a thing) as any.

    LC_ALL=C cat /usr/share/dict/american-english words/data/*.txt | LC_ALL=C grep -E '^[a-z]{1,12}$' \\
        | LC_ALL=C sort -u | tools/word_topics.py --packages /tmp/wordsrc/node_modules > /tmp/topics.tsv

Fails when the dictionary gives no word a topic.
"""

import argparse
import sys

import word_meanings
from wordnet_database import PARTS_OF_SPEECH, SUFFIX_RULES, SourceError

# words/topics.cpp's rules of detachment, in its order: the noun's, the verb's, the adjective's.
DETACHMENTS = [rule for letter in ("n", "v", "a") for rule in SUFFIX_RULES[letter]]
NOUN_TOPICS = ("animals", "food", "plants", "body", "people", "places", "things")


class Topics:
    def __init__(self, meanings):
        self.meanings = meanings
        self.table_senses = {}
        for word, key, _ in word_meanings.tab_separated(word_meanings.SENSE_TABLE, 3):
            self.table_senses[word] = key
        self.overrides = {}
        for word, keys, _ in word_meanings.tab_separated(word_meanings.TOPIC_OVERRIDES, 3):
            topics = tuple(key for key in keys.split(",") if key != "any")
            if any(topic not in NOUN_TOPICS + ("actions",) for topic in topics):
                raise ValueError(f"{word_meanings.TOPIC_OVERRIDES}: no topic {keys} for {word}")
            self.overrides[word] = topics
        self.pictures = {word: emoji for word, emoji, _ in word_meanings.tab_separated(word_meanings.PICTURE_TABLE, 3)}
        self.known = {}
        self.senses_known = {}

    def is_known(self, word):
        return word in self.overrides or self.hint_sense(word) is not None

    def hint_sense(self, word):
        if word not in self.senses_known:
            self.senses_known[word] = self.find_hint_sense(word)
        return self.senses_known[word]

    def find_hint_sense(self, word):
        """The synset the game's hints describe for the word, or None."""
        meanings = self.meanings
        key = self.table_senses.get(word)
        if key is None and not meanings.wordnet.is_lemma(word):
            key = next((self.table_senses[base] for base in self.base_forms_in_order(word)
                        if base in self.table_senses), None)
        if key is not None:
            return meanings.synset_of[key]
        senses = meanings.shown_senses(word)
        if not senses:
            return None
        best = max(enumerate(senses), key=lambda item: (meanings.tags(item[1][0], item[1][1]), -item[0]))
        return best[1][1]

    def base_forms_in_order(self, word):
        wordnet = self.meanings.wordnet
        return [base for letter in PARTS_OF_SPEECH
                for base in sorted(b for b, part in wordnet.base_forms(word) if part == letter)]

    def second_topic(self, word, main, sense):
        """The topic of another common noun sense of the word itself, or
        None: a fruit or a vegetable that names its plant too (a plant sense
        the word heads: "cherry", "apple"), else the noun sense most often
        tagged in cntlist.rev, but no figurative person for an animal
        ("snake", "shark")."""
        meanings = self.meanings
        nouns = [synset for lemma, synset, own in meanings.shown_senses(word)
                 if lemma == word and synset.part_of_speech == "n" and synset is not sense
                 and not meanings.is_rare(synset) and not meanings.is_specialist(synset)]
        if main == "food":
            if any(meanings.topic_of_sense(synset) == "plants" and synset.lemmas[0] == word for synset in nouns):
                return "plants"
        best = None
        for synset in nouns:
            tags = meanings.tags(word, synset)
            topic = meanings.topic_of_sense(synset)
            if not tags or not topic or topic == main or (main == "animals" and topic == "people"):
                continue
            if best is None or tags > best[0]:
                best = (tags, topic)
        return best[1] if best else None

    def topics_of(self, word):
        """The word's topics as its hints give them: () for none."""
        if word in self.known:
            return self.known[word]
        if word in self.overrides:
            topics = self.overrides[word]
        else:
            sense = self.hint_sense(word)
            main = self.meanings.topic_of_sense(sense) if sense else None
            topics = ()
            if main:
                second = self.second_topic(word, main, sense) if self.meanings.wordnet.is_lemma(word) else None
                topics = (main, second) if second else (main,)
        self.known[word] = topics
        return topics

    def emoji_witness(self, word):
        """The topic that the word's picture witnesses, or None."""
        emoji = self.pictures.get(word)
        if not emoji:
            return None
        item = next(item for item in self.meanings.emoji if item["emoji"] == emoji)
        return word_meanings.EMOJI_SUBGROUP_TOPICS.get(item["subgroup_name"])


def looked_up(table, word):
    """What words::TopicTable::topicsOf gives a word: its own entry, else the first base form's listed."""
    if word in table:
        return table[word]
    for suffix, ending in DETACHMENTS:
        if len(word) > len(suffix) and word.endswith(suffix):
            base = word[: len(word) - len(suffix)] + ending
            if base in table:
                return table[base]
    return ()


def build_table(topics, lemmas, others):
    table = {lemma: topics.topics_of(lemma) for lemma in lemmas if topics.topics_of(lemma)}
    if not table:
        raise ValueError("the dictionary gives no word a topic")
    # An entry added can change what the rules give a longer word
    # ("buildings" through "building"): repeat until none changes.
    changed = True
    while changed:
        changed = False
        for word in lemmas + others:
            if not topics.is_known(word):
                continue  # a word the dictionary does not know is left to the rules
            own = topics.topics_of(word)
            if looked_up(table, word) != own:
                table[word] = own
                changed = True
    return table


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--packages", required=True, help="the node_modules folder holding emojibase-data")
    parser.add_argument("--disagreements", help="write the words whose picture witnesses another topic to this file")
    arguments = parser.parse_args()
    try:
        meanings = word_meanings.Meanings(arguments.packages)
        topics = Topics(meanings)
        wordnet = meanings.wordnet
        lemmas = sorted(word for word in wordnet.lemmas() if word_meanings.is_table_word(word))
        others = set()
        for letter in PARTS_OF_SPEECH:
            others.update(word for word in wordnet.exceptions[letter] if word_meanings.is_table_word(word))
        for lemma in lemmas:
            for suffix, ending in DETACHMENTS:
                if len(lemma) > len(ending) and lemma.endswith(ending):
                    form = lemma[: len(lemma) - len(ending)] + suffix
                    if word_meanings.is_table_word(form):
                        others.add(form)
        others.update(word for word in (line.strip() for line in sys.stdin) if word_meanings.is_table_word(word))
        others = sorted(others - set(lemmas))
        table = build_table(topics, lemmas, others)
        if arguments.disagreements:
            with open(arguments.disagreements, "w", encoding="utf-8") as file:
                for word in sorted(topics.pictures):
                    witness = topics.emoji_witness(word)
                    own = topics.topics_of(word)
                    if witness and witness not in own and word not in topics.overrides:
                        file.write(f"{word}\t{','.join(own) or 'any'}\t{witness}\t{topics.pictures[word]}\n")
    except (SourceError, OSError, ValueError) as error:
        print(f"word_topics: {error}", file=sys.stderr)
        return 1
    sys.stdout.write("".join(f"{word}\t{','.join(table[word]) or 'any'}\n" for word in sorted(table)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
