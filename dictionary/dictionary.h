#pragma once

#include "dictionary/entry.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// What a word means, read from the WordNet database on the player's machine
// (the files documented in wndb(5)), with the word's base forms found as the
// database's own morphology does.  Nothing is read until a word is looked up;
// a missing, damaged or hostile database simply gives no meaning.
namespace dictionary {

// What the dictionary tells of a secret word before it is found, without
// naming it.  Every word related to the secret word shows as "____" in the
// meaning: the word and every base form the morphology gives it; the words
// that the database's derivation pointers give those base forms (wndb(5):
// "+", and "\" from an adverb to its adjective or from an adjective to its
// noun: "win" for "winner", "natty" for "nattily"); any word to which the
// morphology gives one of those as a base form ("wins"); and any word of the
// family of the word or one of its base forms in the index
// (dictionary/word_family.h: "book" for "booklet", "surgery" for
// "surgeon").  The kind sentence is chosen to hold none of them
// (kindOfThingWithout in dictionary/hint_text.h).  Either text is "" when
// there is none.
struct Hints {
    // What kind of thing the word is, one sentence: "It is an animal."
    std::string kindOfThing;
    // What it means, without the database's example sentences.
    std::string maskedMeaning;
    // The lexicographer file (lexnames(5)) of the sense described: what
    // decides the word's topic (game/topic.h); -1 when there is no sense.
    int lexicographerFile = -1;

    friend bool operator==(const Hints&, const Hints&) = default;
};

// Where the database is looked for: the folder named by WNSEARCHDIR when it is
// set and not empty, else /usr/share/wordnet.
std::filesystem::path databaseFolder();

// Declared in dictionary/database_file.h, which a caller that opens files
// of its own includes.
class RandomAccessFile;
// Opens one file of the database by its name ("index.noun"), or gives
// nullptr when there is no such file to read.
using FileOpener = std::function<std::unique_ptr<RandomAccessFile>(std::string_view name)>;

// The database, its files opened when a lookup first needs them and kept
// open for the next.  Not for use by two threads at once.
class Dictionary {
public:
    explicit Dictionary(const std::filesystem::path& folder = databaseFolder());
    explicit Dictionary(FileOpener openFile);
    Dictionary(Dictionary&&) noexcept;
    Dictionary& operator=(Dictionary&&) noexcept;
    ~Dictionary();

    // The entries of a word of letters a-z in either case: for each part of
    // speech in the order of PartOfSpeech, the word itself when the index has
    // it, then its other base forms (the exception list's, else those the
    // suffix rules give; a noun in "ful" also its head's, "ful" put back).
    // Each entry gives the first maxSensesPerEntry senses of its base form
    // that are not sensitive (dictionary/sensitive_senses.h).  Only base
    // forms with at least one readable gloss are given, and only those with
    // a sense not given already in the same part of speech, the first
    // maxEntriesPerPartOfSpeech of them; empty for anything else.
    std::vector<Entry> lookUp(std::string_view word);

    // The hints for a secret word, read from the database only now.  They
    // come from the word's most frequent sense across parts of speech: the
    // senses of the word and its base forms in the index (the first
    // maxSensesPerEntry of each that are neither a proper noun's nor
    // sensitive) ranked by how often WordNet's texts were tagged with them
    // (cntlist(5), cntlist.rev in the database's folder), ties and every
    // sense without that file in lookUp's order.  A proper noun's sense is
    // an instance ("@i") or one whose synset writes the word with a capital
    // letter: the game's words have no case.  A sense whose gloss has a
    // related word, once masked, must keep minContentWords content words
    // (dictionary/hint_text.h), else the next sense is taken; with none left
    // the meaning is "" and the kind is the most frequent sense's.
    Hints hintsFor(std::string_view word);

    // The words that the derivation pointers of the word's base forms in the
    // index lead to, in lower case, each once: "win" and "winning" for "winner".
    std::vector<std::string> derivedWords(std::string_view word);

private:
    struct Files;
    std::unique_ptr<Files> files_;
};

// Dictionary(databaseFolder()).lookUp(word).
std::vector<Entry> lookUp(std::string_view word);

// Dictionary(databaseFolder()).hintsFor(word).
Hints hintsFor(std::string_view word);

// The meaning as plain text for a box's details, one section per entry with
// a blank line between sections; "" when there are no entries:
//
//   goose (noun)
//   1. web-footed long-necked typically gregarious migratory aquatic birds ...
//   2. a man who is a stupid incompetent fool
//   3. flesh of a goose (domestic or wild)
//
// A base form's '_' become spaces.
std::string detailsText(const std::vector<Entry>& entries);

// detailsText(lookUp(word)): what the boxes that reveal the word show as details.
std::string meaningOf(std::string_view word);

}  // namespace dictionary
