#pragma once

#include "dictionary/dictionary.h"
#include "tests/support/temp_folder.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// Small databases in the format of wndb(5), written by the tests themselves.
namespace dictionary::fixture {

// A database's files by name ("index.noun"): their whole text.
using Files = std::map<std::string, std::string, std::less<>>;

// Builds the files of a database: index and data files open with licence
// lines, as WordNet's do; index and exception lines are sorted when files()
// is called.
class DatabaseBuilder {
public:
    // A pointer of a synset being added (wndb(5)): word numbers 0 for a
    // semantic pointer.
    struct PointerTo {
        std::string_view symbol;
        PartOfSpeech partOfSpeech;
        std::uint64_t offset;
        unsigned sourceWord = 0;
        unsigned targetWord = 0;
    };
    struct Synset {
        PartOfSpeech partOfSpeech;
        std::vector<std::string_view> words;  // as the data file writes them, lex_id 0 each
        std::string_view gloss;
        int lexicographerFile = 5;
        std::vector<PointerTo> pointers{};
        bool satellite = false;
        // When not 0, the data file is padded with blank lines up to this
        // offset first: a synset where the database's own would be.
        std::uint64_t at = 0;
    };
    // Adds a synset to data.<pos> and gives its offset.
    std::uint64_t addSynset(const Synset& synset);
    // Adds a synset of one word to data.<pos> and gives its offset; the
    // lexicographer file is noun.animal's unless told (lexnames(5)).
    std::uint64_t addSynset(PartOfSpeech partOfSpeech, std::string_view word, std::string_view gloss,
                            int lexicographerFile = 5);
    // Adds an index line listing these synsets, most frequent first.
    void addLemma(PartOfSpeech partOfSpeech, std::string_view lemma, const std::vector<std::uint64_t>& offsets);
    // addSynset for each gloss, then addLemma for them all.
    void addWord(PartOfSpeech partOfSpeech, std::string_view lemma, const std::vector<std::string_view>& glosses);
    void addException(PartOfSpeech partOfSpeech, std::string_view inflected, std::string_view baseForms);
    // Adds a line to cntlist.rev, which files() gives once it has a line.
    void addTagCount(std::string_view senseKey, int count);

    Files files() const;

private:
    std::map<PartOfSpeech, std::string> data_;
    std::map<PartOfSpeech, std::vector<std::string>> index_;
    std::map<PartOfSpeech, std::vector<std::string>> exceptions_;
    std::vector<std::string> tagCounts_;
};

// A few words, enough for every path of a lookup; glossOf gives their glosses.
//   nouns: box (2 senses), goose (4), run, timescale, bucketful, ax, axis
//   verbs: box (2), run (3), ax and axe (one sense, the same synset)
//   adjectives: big, tall, nice;  adverb: fast
//   exceptions: noun axes -> ax axis, geese -> goose; verb ran -> run;
//   adjective bigger -> big
Files smallDatabase();
// The gloss of sense (1, 2, ...) of lemma in smallDatabase().
std::string glossOf(std::string_view lemma, PartOfSpeech partOfSpeech, int sense);

// Words whose senses test the hints, with WordNet's lexicographer files:
//   noun goose (05, the animal's; its gloss has a word for each masking rule
//     and an example sentence), noun fiddle (06: its first sense masks to
//     nothing but blanks, its second does not), noun hurry (04: its one sense
//     masks to blanks) and verb hurry (38, with examples), adjective tall (00),
//     adverb fast (02), noun drink (13, whose kind names a drink), noun widget
//     (77, a file that lexnames(5) does not list; "widgeon" in its gloss),
//     noun echo (11: every sense masks to blanks)
//   exceptions: noun geese -> goose
Files hintDatabase();

// The licence lines that open the index and data files.
std::string licenceLines();

// Opens files from memory: a name not in files gives nullptr.
FileOpener memoryOpener(Files files);

// Writes each file into folder.
void writeFiles(const support::TempFolder& folder, const Files& files);

}  // namespace dictionary::fixture
