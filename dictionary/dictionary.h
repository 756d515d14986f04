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
// naming it: every word that is a form of the secret word shows as "____".
// The forms are the word and every base form the morphology gives it, any
// word to which the morphology gives one of those as a base form, and any
// word that begins with the first five letters (all, when it is shorter) of
// the word or of one of its base forms in the index.  Either text is "" when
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
    // Only base forms with at least one readable gloss are given, and only
    // those with a sense not given already in the same part of speech, the
    // first maxEntriesPerPartOfSpeech of them; empty for anything else.
    std::vector<Entry> lookUp(std::string_view word);

    // The hints for a secret word, read from the database only now.  They
    // come from the word's most frequent sense: the first sense, in the
    // index's order (most frequent first), of the first part of speech in
    // the order of PartOfSpeech that has the word or one of its base forms,
    // as lookUp orders its entries.  The index files rank senses within a
    // part of speech but give no counts to compare across them (only
    // cntlist does, by sense keys that would have to be built for every
    // sense), and this order agrees with the first entry that the details
    // of the revealed word show.  A sense whose
    // masked meaning would show nothing but blanks and punctuation gives
    // way to the next sense (up to maxSensesPerEntry of each base form),
    // then to the next part of speech; with none left, the first sense's
    // kind is given alone.
    Hints hintsFor(std::string_view word);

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
