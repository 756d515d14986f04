"""The sense a player thinks of for a word, its picture and its topics: the
rules that tools/word_senses.py, tools/word_pictures.py and
tools/word_topics.py share.

A word's senses are those of the word and of its base forms (morphy(7WN)),
as the game's hints gather them.  Some senses are never chosen (hidden):

  proper    a name: the word is spelled with a capital letter in the synset,
            or the synset is an instance ("@i"): "Japan" the country;
  sensitive under a synset of dictionary/data/sensitive_synsets.tsv by
            hypernym pointers;
  offensive marked by a domain-of-usage pointer (";u") as an ethnic slur, an
            obscenity, a vulgarism or a disparagement, or so described by
            its gloss ("disparaging term", "offensive", "obscene", "vulgar").

Of the others, the chosen sense is the first by, in order:

  1. its picture: when the word names an emoji (its CLDR name, or a keyword
     kept in tools/data/picture_matches.tsv), the senses that the emoji can
     show (its group and subgroup against the sense's topic or
     lexicographer file) come first: "chicken" the bird, "cherry" the fruit;
  2. not rare: a sense marked by region (";r", other than the United States)
     or by a usage of rare speech (";u" colloquialism, slang, archaism,
     trope, euphemism, British) comes after every unmarked one;
  3. a word that is a lemma itself: its own senses (and those of a base
     form that WordNet marks as used in the plural: "pants" the trousers)
     before its base forms' ("glasses" the spectacles, not the cups);
  4. tag counts (cntlist.rev), a specialist sense (a topic domain ";c", or a
     gloss that opens with one in brackets, "(baseball)") counted half a tag
     less;
  5. where no sense of the word is tagged, the part of speech with the most
     senses ("aquatic" the adjective, not a water plant);
  6. a sense the word heads (the first word of its synset: the usual name of
     the thing) before one where it is another name ("runner" the smuggler);
     a concrete noun before the rest: an animal, then food, then a thing
     made, then a body part, a place or a person, then a plant ("pumpkin"
     the fruit, not the vine; "calculator" the machine, not the expert);
     then nouns, verbs, adjectives, adverbs and WordNet's order.

tools/data/sense_overrides.tsv names the senses a person chose after
reading, with a reason each: they win over the rule.
"""

import json
import re
from pathlib import Path

from wordnet_database import PARTS_OF_SPEECH, WordNet

REPOSITORY = Path(__file__).resolve().parent.parent
TOOLS_DATA = REPOSITORY / "tools" / "data"
SENSITIVE_SYNSETS = REPOSITORY / "dictionary" / "data" / "sensitive_synsets.tsv"
SENSE_OVERRIDES = TOOLS_DATA / "sense_overrides.tsv"
PICTURE_MATCHES = TOOLS_DATA / "picture_matches.tsv"
TOPIC_OVERRIDES = TOOLS_DATA / "topic_overrides.tsv"
SENSE_TABLE = REPOSITORY / "dictionary" / "data" / "word_senses.tsv"
PICTURE_TABLE = REPOSITORY / "dictionary" / "data" / "word_pictures.tsv"
SHIPPED_LISTS = [REPOSITORY / "words" / "data" / name for name in ("HangWordList.txt", "easy.txt", "medium.txt", "hard.txt")]

OFFENSIVE_USAGES = {"ethnic_slur", "obscenity", "vulgarism", "disparagement"}
OFFENSIVE_GLOSS = re.compile(r"disparag|offensive|obscene|vulgar|ethnic slur|derogatory")
RARE_USAGES = {"colloquialism", "slang", "archaism", "trope", "euphemism", "united_kingdom", "french", "dialect"}
COMMON_REGIONS = {"united_states", "united_states_of_america"}
PLURAL_GLOSS = ("(usually in the plural)", "(plural)", "(often plural)")
SPECIALIST_GLOSS = re.compile(r"^\([^)]*\)")
# Concrete nouns, the animal before its meat, the fruit before its tree, the
# machine before the person who does its work ("calculator"): noun.animal,
# noun.food, noun.artifact, then body, location, object, person, then noun.plant.
CONCRETE_NOUN_PREFERENCE = {5: 5, 13: 4, 6: 3, 8: 2, 15: 2, 17: 2, 18: 2, 20: 1}
PART_OF_SPEECH_ORDER = list(PARTS_OF_SPEECH)

# Topic keys (game/topic.h) and the synsets whose subtrees hold them, by
# sense key; the first topic whose subtree holds a sense is its topic, so
# places come before the things people make (a building is both), people
# before animals (a human is a primate), food before plants (an edible
# fruit is both).
TOPIC_ROOTS = [
    ("people", ["person%1:03:00::", "homo%1:05:00::", "people%1:14:00::", "world%1:14:02::"]),
    ("body", ["body_part%1:08:00::", "body%1:08:00::", "hair%1:08:00::", "body_substance%1:08:00::"]),
    ("animals", ["animal%1:03:00::"]),
    ("food", ["food%1:03:00::", "food%1:13:00::", "beverage%1:13:00::", "foodstuff%1:13:00::", "dish%1:13:00::",
              "meal%1:13:00::", "produce%1:13:00::", "edible_fruit%1:13:00::"]),
    ("plants", ["plant%1:03:00::", "plant_part%1:20:00::"]),
    ("places", ["geographical_area%1:15:00::", "geological_formation%1:17:00::", "body_of_water%1:17:00::",
                "building%1:06:00::", "room%1:06:00::", "tract%1:15:00::", "settlement%1:15:00::",
                "way%1:06:00::", "park%1:15:00::", "facility%1:06:00::"]),
    ("things", ["artifact%1:03:00::"]),
]
# Subtrees that no topic holds whatever lies above them: microbes are no
# animals, a part or a position is no place.
NO_TOPIC_ROOTS = ["microorganism%1:05:00::", "position%1:15:00::", "point%1:15:00::", "line%1:15:00::",
                  "side%1:15:00::", "direction%1:15:00::", "part%1:15:00::", "extremity%1:15:00::"]

# The topic an emoji's subgroup witnesses (emojibase's meta/groups.json names).
EMOJI_SUBGROUP_TOPICS = {
    "animal-mammal": "animals", "animal-bird": "animals", "animal-amphibian": "animals", "animal-reptile": "animals",
    "animal-marine": "animals", "animal-bug": "animals",
    "plant-flower": "plants", "plant-other": "plants",
    "food-fruit": "food", "food-vegetable": "food", "food-prepared": "food", "food-asian": "food",
    "food-marine": "food", "food-sweet": "food", "drink": "food", "dishware": "things",
    "place-map": "places", "place-geographic": "places", "place-building": "places", "place-religious": "places",
    "place-other": "places", "transport-ground": "things", "transport-water": "things", "transport-air": "things",
    "hotel": "things", "time": "things", "sky-weather": None,
    "person": "people", "person-role": "people", "person-fantasy": "people", "person-activity": "people",
    "person-gesture": "people", "person-sport": "people", "family": "people",
    "body-parts": "body", "hand-fingers-open": "body", "hand-single-finger": "body", "hands": "body",
    "event": "things", "award-medal": "things", "sport": "things", "game": "things", "arts-crafts": "things",
    "clothing": "things", "sound": "things", "music": "things", "musical-instrument": "things", "phone": "things",
    "computer": "things", "light-video": "things", "book-paper": "things", "money": "things", "mail": "things",
    "writing": "things", "office": "things", "lock": "things", "tool": "things", "science": "things",
    "medical": "things", "household": "things", "other-object": "things", "face-costume": "people",
}
# The topics of the senses that an emoji of a topic can show: a picture of
# the thing, never a symbol of it (no zodiac sign for "cancer").  A fruit or
# a vegetable shows the plant too, a sea food the animal; a building is a
# thing people make and a place.  An emoji of no topic (the sky and weather)
# shows a natural object or a phenomenon (noun.object, noun.phenomenon).
EMOJI_TOPIC_SENSES = {
    "animals": {"animals"}, "plants": {"plants", "food"}, "food": {"food"}, "places": {"places", "things"},
    "things": {"things", "places"}, "people": {"people"}, "body": {"body"},
}
EMOJI_SUBGROUP_EXTRA_SENSES = {"food-fruit": {"plants"}, "food-vegetable": {"plants"}, "food-marine": {"animals"}}
# Games, sports and events show their act or event (noun.act, noun.event).
# Beings of stories (a ghost, a genie, a troll) are filed with people
# (noun.person) though no person; the skull is drawn among the faces.
EMOJI_SUBGROUP_FILES = {"game": {4}, "sport": {4}, "event": {11, 4}, "sky-weather": {17, 19},
                        "face-costume": {18}, "person-fantasy": {18}, "face-negative": {8}}
MAX_EMOJI_VERSION = 15.0


def tab_separated(path, fields, required=True):
    """The lines of a kept file, split at tabs into `fields` fields; '#'
    lines and blank lines say nothing."""
    rows = []
    if not path.exists() and not required:
        return rows
    with open(path, encoding="utf-8") as file:
        for number, line in enumerate(file, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            parts = line.split("\t")
            if len(parts) != fields or not all(part.strip() for part in parts):
                raise ValueError(f"{path}:{number}: expected {fields} tab-separated fields")
            rows.append(parts)
    return rows


def read_words(path):
    with open(path, encoding="utf-8") as file:
        return [line.strip() for line in file if re.fullmatch(r"[a-z]{1,12}", line.strip())]


def dale_chall_words(packages):
    text = (Path(packages) / "dale-chall" / "index.js").read_text(encoding="utf-8")
    return [word for word in re.findall(r"'([^']*)'", text) if re.fullmatch(r"[a-z]{1,12}", word)]


class Meanings:
    def __init__(self, packages, wordnet=None):
        self.wordnet = wordnet or WordNet()
        wn = self.wordnet
        self.tag_counts = {}
        with open(Path(wn_folder(wn)) / "cntlist.rev", encoding="utf-8") as file:
            for line in file:
                key, _, count = line.split()
                self.tag_counts[key] = int(count)
        self.key_of = {}     # (lemma, pos, offset) -> sense key
        self.synset_of = {}  # sense key -> synset
        for synset in wn.synsets.values():
            for lemma in dict.fromkeys(synset.lemmas):
                key = wn.sense_key(synset, lemma)
                self.key_of[(lemma, synset.part_of_speech, synset.offset)] = key
                self.synset_of[key] = synset
        self.usage_names = {}
        sensitive = [(row[1], row[0]) for row in tab_separated(SENSITIVE_SYNSETS, 4)]
        self.is_sensitive = wn.subtree_offsets(sensitive)
        self.topic_tests = [(topic, wn.subtree_offsets([self._address(key) for key in keys]))
                            for topic, keys in TOPIC_ROOTS]
        self.no_topic = wn.subtree_offsets([self._address(key) for key in NO_TOPIC_ROOTS])
        # Without the npm packages (the tests) no emoji is known: the rule's
        # first step is left out, and the committed tables stand for it.
        self.emoji = load_emoji(packages) if packages else []
        self.picture_matches = {(word, emoji): reason for word, emoji, reason in tab_separated(PICTURE_MATCHES, 3)}
        self.named = {}  # word -> the emoji whose name is the word or its plural
        for item in self.emoji:
            label = item["label"]
            self.named.setdefault(label, []).append(item)
        for item in self.emoji:
            # A plural name names the word too ("cherries"), unless the
            # plural is a word of its own ("glasses" are no glass).
            label = item["label"]
            if label.isalpha() and not wn.is_lemma(label):
                for base in sorted({base for base, part in wn.base_forms(label) if part == "n"}):
                    self.named.setdefault(base, []).append(item)
        self.kept_keywords = {}
        for (word, emoji) in self.picture_matches:
            self.kept_keywords.setdefault(word, []).extend(item for item in self.emoji if item["emoji"] == emoji)
        self.overrides = {word: (key, reason) for word, key, reason in tab_separated(SENSE_OVERRIDES, 3)}
        for word, (key, _) in self.overrides.items():
            if key not in self.synset_of:
                raise ValueError(f"{SENSE_OVERRIDES}: no sense {key} for {word}")

    def _address(self, key):
        synset = self.synset_of.get(key)
        if synset is None:
            raise ValueError(f"no WordNet sense {key}")
        return (synset.part_of_speech, synset.offset)

    def _domain_lemmas(self, synset, symbol):
        return [self.wordnet.synsets[(p.part_of_speech, p.offset)].lemmas[0]
                for p in synset.pointers if p.symbol == symbol and (p.part_of_speech, p.offset) in self.wordnet.synsets]

    # Senses ---------------------------------------------------------------

    def senses(self, word):
        """(lemma, synset, is own) of every sense of the word and its base forms, in lookUp's order."""
        wn = self.wordnet
        found = []
        for letter in PART_OF_SPEECH_ORDER:
            forms = [word] + sorted(base for base, part in wn.base_forms(word) if part == letter)
            for form in forms:
                for offset in wn.senses[letter].get(form, ()):
                    synset = wn.synsets[(letter, offset)]
                    if all(synset is not other for _, other, _ in found):
                        own = form == word or (word != form and self.is_used_in_plural(synset))
                        found.append((form, synset, own))
        return found

    def hidden_why(self, lemma, synset):
        """Why no hint may show this sense, or None."""
        spellings = [spelling for spelling in synset.words if spelling.lower() == lemma]
        if any(p.symbol == "@i" for p in synset.pointers) or any(s != s.lower() for s in spellings):
            return "proper"
        if self.is_sensitive((synset.part_of_speech, synset.offset)):
            return "sensitive"
        if set(self._domain_lemmas(synset, ";u")) & OFFENSIVE_USAGES or OFFENSIVE_GLOSS.search(synset.gloss):
            return "offensive"
        return None

    def is_used_in_plural(self, synset):
        return "plural" in self._domain_lemmas(synset, ";u") or synset.gloss.startswith(PLURAL_GLOSS)

    def is_rare(self, synset):
        usages = {lemma.lower() for lemma in self._domain_lemmas(synset, ";u")}
        regions = {lemma.lower() for lemma in self._domain_lemmas(synset, ";r")}
        return bool(usages & RARE_USAGES or regions - COMMON_REGIONS)

    def is_specialist(self, synset):
        return bool(self._domain_lemmas(synset, ";c") or
                    (SPECIALIST_GLOSS.match(synset.gloss) and not synset.gloss.startswith(PLURAL_GLOSS)))

    def tags(self, lemma, synset):
        return self.tag_counts.get(self.key_of[(lemma, synset.part_of_speech, synset.offset)], 0)

    def shown_senses(self, word):
        return [(lemma, synset, own) for lemma, synset, own in self.senses(word) if not self.hidden_why(lemma, synset)]

    def rule_sense(self, word):
        """(sense key, reason) that the rule chooses, or None for a word with no sense to show."""
        candidates = self.shown_senses(word)
        if not candidates:
            return None
        pictured = self.name_pictures(word)
        tagged = any(self.tags(lemma, synset) for lemma, synset, _ in candidates)
        senses_in_part = {letter: sum(1 for _, synset, _ in candidates if synset.part_of_speech == letter)
                          for letter in PART_OF_SPEECH_ORDER}

        def rank(item):
            index, (lemma, synset, own) = item
            return (max((self.how_well_shown(emoji, synset) for emoji in pictured), default=0),
                    not self.is_rare(synset),
                    own or not self.wordnet.is_lemma(word),
                    self.tags(lemma, synset) - (0.5 if self.is_specialist(synset) else 0),
                    senses_in_part[synset.part_of_speech] if not tagged else 0,
                    synset.lemmas[0] == lemma,
                    CONCRETE_NOUN_PREFERENCE.get(synset.lexicographer_file, 0) if synset.part_of_speech == "n" else 0,
                    -PART_OF_SPEECH_ORDER.index(synset.part_of_speech),
                    -index)

        index, (lemma, synset, _) = max(enumerate(candidates), key=rank)
        if any(self.can_show(emoji, synset) for emoji in pictured):
            reason = "rule: its picture"
        elif self.tags(lemma, synset):
            reason = "rule: most tagged"
        else:
            reason = "rule: first common sense"
        return self.key_of[(lemma, synset.part_of_speech, synset.offset)], reason

    def chosen_sense(self, word):
        if word in self.overrides:
            return self.overrides[word]
        return self.rule_sense(word)

    # Pictures -------------------------------------------------------------

    def name_pictures(self, word):
        """The emoji whose CLDR name is the word, or that a kept keyword match gives it."""
        named = self.named.get(word, [])
        return named + [item for item in self.kept_keywords.get(word, []) if item not in named]

    def is_name(self, emoji, word):
        """Whether the emoji's CLDR name is the word, or a plural of it ("cherries")."""
        return any(item is emoji for item in self.named.get(word, ()))

    def how_well_shown(self, emoji, synset):
        """2 when the emoji shows the sense's topic itself (a food emoji, a
        food), 1 when it shows it as well (a fruit emoji, the tree), 0 when
        it cannot show it."""
        if synset.part_of_speech != "n":
            return 0
        if synset.lexicographer_file in EMOJI_SUBGROUP_FILES.get(emoji["subgroup_name"], ()):
            return 2
        topic = EMOJI_SUBGROUP_TOPICS.get(emoji["subgroup_name"])
        sense_topic = self.topic_of_sense(synset)
        if sense_topic is not None and sense_topic == topic:
            return 2
        shown = EMOJI_TOPIC_SENSES.get(topic, set()) | EMOJI_SUBGROUP_EXTRA_SENSES.get(emoji["subgroup_name"], set())
        return 1 if sense_topic in shown else 0

    def can_show(self, emoji, synset):
        return self.how_well_shown(emoji, synset) > 0

    def picture(self, word, key):
        """(emoji, how) for the word whose chosen sense is key, or None."""
        synset = self.synset_of[key]
        for item in self.name_pictures(word):
            if not self.can_show(item, synset):
                continue
            if self.is_name(item, word):
                return item["emoji"], "name"
            return item["emoji"], "keyword: " + self.picture_matches[(word, item["emoji"])]
        return None

    # Topics ---------------------------------------------------------------

    def topic_of_sense(self, synset):
        if synset.part_of_speech == "v":
            return "actions"
        if synset.part_of_speech != "n":
            return None
        address = (synset.part_of_speech, synset.offset)
        if self.no_topic(address):
            return None
        for topic, test in self.topic_tests:
            if test(address):
                return topic
        return None


def wn_folder(wordnet):
    from wordnet_database import wordnet_folder
    return wordnet_folder()


def load_emoji(packages):
    """Every fully qualified emoji of Emoji version <= 15.0 with its group and subgroup names."""
    folder = Path(packages) / "emojibase-data"
    data = json.loads((folder / "en" / "data.json").read_text(encoding="utf-8"))
    meta = json.loads((folder / "meta" / "groups.json").read_text(encoding="utf-8"))
    items = []
    for item in data:
        if item.get("version", 99) > MAX_EMOJI_VERSION or "group" not in item:
            continue
        items.append({"emoji": item["emoji"], "label": item["label"], "tags": item.get("tags", []),
                      "group_name": meta["groups"][str(item["group"])],
                      "subgroup_name": meta["subgroups"][str(item["subgroup"])],
                      "version": item["version"]})
    if not items:
        raise ValueError(f"no emoji in {folder}")
    return items


def is_table_word(word):
    """A word the tables may hold: 1 to 12 letters a to z."""
    return re.fullmatch(r"[a-z]{1,12}", word) is not None
