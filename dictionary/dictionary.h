#pragma once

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

enum class PartOfSpeech { Noun, Verb, Adjective, Adverb };

// "noun", "verb", "adjective", "adverb".
std::string_view nameOf(PartOfSpeech partOfSpeech) noexcept;

// At most this many senses of a base form are given, most frequent first.
inline constexpr std::size_t maxSensesPerEntry = 3;
// At most this many base forms of one part of speech are given (WordNet's
// words have three at the most), which bounds what a damaged database can add.
inline constexpr std::size_t maxEntriesPerPartOfSpeech = 4;

// One base form of the word in one part of speech, with its senses' glosses
// (the definition and any example sentences, as the database words them).
struct Entry {
    PartOfSpeech partOfSpeech = PartOfSpeech::Noun;
    std::string baseForm;              // as in the database's index: lower case, '_' between words
    std::vector<std::string> glosses;  // 1 to maxSensesPerEntry, most frequent sense first

    friend bool operator==(const Entry&, const Entry&) = default;
};

// Where the database is looked for: the folder named by WNSEARCHDIR when it is
// set and not empty, else /usr/share/wordnet.
std::filesystem::path databaseFolder();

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

private:
    struct Files;
    std::unique_ptr<Files> files_;
};

// Dictionary(databaseFolder()).lookUp(word).
std::vector<Entry> lookUp(std::string_view word);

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
