#pragma once

#include "dictionary/database_file.h"
#include "dictionary/entry.h"
#include "dictionary/secret_hints.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// What a word means, read from the WordNet database on the player's machine
// (the files documented in wndb(5)), with the word's base forms found as the
// database's own morphology does.  Nothing is read until a word is looked up;
// a missing, damaged or hostile database simply gives no meaning.
namespace dictionary {

// Where the database is looked for: the folder named by WNSEARCHDIR when it is
// set and not empty, else /usr/share/wordnet.
std::filesystem::path databaseFolder();

// The database, its files opened when a lookup first needs them and kept
// open for the next, with what was read of them (dictionary/database.h).
// Not for use by two threads at once.
class Dictionary {
public:
    // tables: the senses and pictures of words (dictionary/word_tables.h),
    // which must outlive the dictionary; nullptr for those built into the
    // library, read on the first hints.
    explicit Dictionary(const std::filesystem::path& folder = databaseFolder(), Keep keep = Keep::Windows,
                        const WordTables* tables = nullptr);
    explicit Dictionary(FileOpener openFile, Keep keep = Keep::Windows, const WordTables* tables = nullptr);
    Dictionary(Dictionary&&) noexcept;
    Dictionary& operator=(Dictionary&&) noexcept;
    ~Dictionary();

    // The entries of a word of letters a-z in either case: for each part of
    // speech in the order of PartOfSpeech, the word itself when the index has
    // it, then its other base forms (the exception list's, else those the
    // suffix rules give; a noun in "ful" also its head's, "ful" put back).
    // Each entry gives the first maxSensesPerEntry senses of its base form
    // that are not hidden (dictionary/sensitive_senses.h).  Only base
    // forms with at least one readable gloss are given, and only those with
    // a sense not given already in the same part of speech, the first
    // maxEntriesPerPartOfSpeech of them; empty for anything else.
    std::vector<Entry> lookUp(std::string_view word);

    // secretHints of the word (dictionary/secret_hints.h), read from the
    // database only now.
    Hints hintsFor(std::string_view word);

private:
    // Each on the heap, so that the references between them stay valid as
    // the dictionary moves.
    std::unique_ptr<Database> database_;
    std::unique_ptr<Morphology> morphology_;
    std::unique_ptr<SensitiveSenses> sensitive_;
    const WordTables* tables_;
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
