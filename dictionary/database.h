#pragma once

#include "dictionary/database_file.h"
#include "dictionary/entry.h"
#include "dictionary/wndb.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The database's files (wndb(5), cntlist(5)), each opened when a lookup
// first needs it and kept open, and what the lookups ask of them: a base
// form's synsets, a synset's gloss, words and pointers, a sense's tag count.
// Nothing is read until asked; a missing file gives nothing.  Not for use by
// two threads at once.
namespace dictionary {

// At most this many senses of a base form are read (WordNet's most is 59,
// of the verb "break"): a bound on what a damaged database costs.
inline constexpr std::size_t maxSensesRead = 64;

// A synset as its line in a data file gives it.
struct Synset {
    // The number of its lexicographer file (lexnames(5)).
    std::uint64_t lexicographerFile = 0;
    // The definition and any example sentences, as the database words them.
    std::string gloss;
    // Its words and pointers; nullopt when they break their format though
    // the gloss can be read.
    std::optional<wndb::SynsetLinks> links;
};

// Adds word to words unless they hold it already.
void addOnce(std::vector<std::string>& words, std::string word);

// The number (1, 2, ...) of lemma among the synset's words, compared in
// lower case; 0 when the synset does not hold it.
unsigned wordNumberOf(std::string_view lemma, const wndb::SynsetLinks& synset);

class Database {
public:
    explicit Database(FileOpener openFile, Keep keep = Keep::Windows);
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database();

    // The base forms the exception list of partOfSpeech gives word; empty
    // when it gives none.
    std::vector<std::string> exceptionBaseForms(std::string_view word, PartOfSpeech partOfSpeech);

    // The first maxSensesRead synsets of baseForm in the index, most
    // frequent first; empty when the index has no such line.
    std::vector<std::uint64_t> synsetsOf(std::string_view baseForm, PartOfSpeech partOfSpeech);

    // The synset at address, or nullptr when its line cannot be read.
    // Kept for the next lookups, a bounded number of them.
    std::shared_ptr<const Synset> synsetAt(wndb::SynsetAddress address);

    // How often the sense of word wordNumber of the synset was tagged in
    // WordNet's texts, by cntlist.rev; 0 for a sense it does not list, and
    // for every sense without the file.
    std::uint64_t tagCountOf(std::string_view lemma, PartOfSpeech partOfSpeech, const wndb::SynsetLinks& synset,
                             unsigned wordNumber);

    // The sense key of word wordNumber of the synset (senseidx(5)), or ""
    // for a satellite whose head synset cannot be read.
    std::string senseKeyOf(std::string_view lemma, PartOfSpeech partOfSpeech, const wndb::SynsetLinks& synset,
                           unsigned wordNumber);

    // The synset that a sense key ("runner%1:18:00::") names, found among
    // the senses of its lemma in the index; nullopt when none has that key.
    std::optional<wndb::SynsetAddress> synsetOfSenseKey(std::string_view senseKey);

    // Adds to words, each once and in lower case, the words that the
    // derivation pointers of baseForm's senses lead to: "+" between nouns
    // and verbs, and "\" from an adverb to its adjective or from an
    // adjective to its noun ("natty" for "nattily").
    void addDerivedWords(std::string_view baseForm, PartOfSpeech partOfSpeech, std::vector<std::string>& words);

private:
    enum class FileKind { Index, Data, Exceptions };
    // The file's lines, or nullptr when the database has no such file.
    LineReader* reader(PartOfSpeech partOfSpeech, FileKind kind);

    struct Slot {
        bool tried = false;
        std::optional<LineReader> reader;
    };
    // A file opened on first use; one that cannot be opened is not tried again.
    LineReader* open(Slot& slot, std::string_view name);

    FileOpener openFile_;
    Keep keep_;
    std::array<Slot, wndb::partsOfSpeech.size() * 3> files_;
    Slot tagCounts_;
    std::unordered_map<wndb::SynsetAddress, std::shared_ptr<const Synset>, wndb::SynsetAddressHash> synsets_;
};

}  // namespace dictionary
