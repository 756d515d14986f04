#pragma once

#include <string>
#include <string_view>

// What the dictionary tells of a secret word before it is found, without
// naming it, and the whole rule of it: which sense the hints describe, and
// which words of them are masked.
namespace dictionary {

class Database;
class Morphology;
class SensitiveSenses;
struct WordTables;

// Every word related to the secret word shows as "____".  The related
// words are the word and every base form the morphology gives it; the
// words that the database's derivation pointers give those base forms
// (wndb(5): "+", and "\" from an adverb to its adjective or from an
// adjective to its noun: "win" for "winner", "natty" for "nattily"); any
// word to which the morphology gives one of those as a base form ("wins");
// and any word that contains the word or one of its base forms in the
// index, or lies in one, the shorter of the two having at least four
// letters ("book" for "booklet", "freely" for "free").  Either text is ""
// when there is none.
struct Hints {
    // What kind of thing the word is, one sentence: "It is an animal."
    std::string kindOfThing;
    // What it means, without the database's example sentences.
    std::string maskedMeaning;
    // The lexicographer file (lexnames(5)) of the sense described: what
    // decides the word's topic (game/topic.h); -1 when there is no sense.
    int lexicographerFile = -1;
    // The emoji (UTF-8) that shows the sense described, "" for none.
    std::string picture{};

    friend bool operator==(const Hints&, const Hints&) = default;
};

// What the hints are read from.
struct HintSources {
    Database& database;
    Morphology& morphology;
    SensitiveSenses& sensitive;
    const WordTables& tables;
};

// The hints for a secret word of letters a-z in either case.  They describe
// the sense that the table of senses (dictionary/word_tables.h) gives the
// word, else the first of its base forms in lookUp's order that the table
// lists; then, or when that sense cannot be found, is hidden or tells too
// little once masked (as below), the word's most frequent sense across parts
// of speech: the senses of the word and its base forms in the index (the
// first maxSensesPerEntry of each that are neither a proper noun's nor
// hidden (dictionary/sensitive_senses.h), a sense that cannot be read
// counting among them as lookUp counts it) ranked by how often WordNet's
// texts were tagged with them (cntlist(5), cntlist.rev in the database's
// folder), ties and every sense without that file in lookUp's order.  A
// proper noun's sense is an instance ("@i") or one whose synset writes the
// word with a capital letter: the game's words have no case.  A sense whose
// gloss has a related word, once masked, must keep minContentWords content
// words (dictionary/hint_text.h), else the next sense is taken; with none
// left the meaning is "" and the kind is the most frequent sense's.  The
// table's sense is taken only for a word with one of those senses, so that
// no hint comes without the details' entries.  The picture is the table of
// pictures' for the word, else for the first of its base forms that it
// lists; it is given only with the table's sense, which it shows.
Hints secretHints(std::string_view word, const HintSources& sources);

}  // namespace dictionary
