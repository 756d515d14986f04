/*
 * Answers WordNet lookups by reading the database's files only when first needed. Each part of
 * speech has an index, a data and an exception file, and there is one tag-count file; each is
 * opened in its Slot through the FileOpener on first use and kept open. A lookup usually runs from
 * a base form through synsetsOf (the offsets on its index line) to synsetAt (the parsed data line,
 * cached), and then to senseKeyOf, tagCountOf or addDerivedWords. The synset cache is emptied
 * whole when full, but synsets already handed out stay alive through their shared pointers.
 */
#include "dictionary/database.h"

#include <algorithm>
#include <utility>

namespace dictionary {

namespace {

// The name of the file of tag counts, cntlist(5).
constexpr std::string_view tagCountFileName = "cntlist.rev";

// A file no bigger than this is read whole when the database keeps whole
// files: WordNet's biggest, data.noun, has 15 MB.  A bigger one is damaged
// or hostile, and read in windows.
constexpr std::uint64_t biggestWholeFileBytes = 64 * 1024 * 1024;

// At most this many words that a base form's derivation pointers lead to
// are read: a bound on what a damaged database costs.
constexpr std::size_t maxDerivationsRead = 256;

// At most this many synsets are kept for the next lookups: a lookup reads a
// few dozen, and a word list's lookups share many.
std::size_t synsetsKept(Keep keep)
{
    // The cache bound checked in synsetAt: 16,384 synsets when whole files are kept, 256
    // otherwise.
    return keep == Keep::WholeFiles ? 16 * 1024 : 256;
}

}  // namespace

// A linear search, so adding n words costs about n²/2 comparisons; words keep the order they were
// first added in.
void addOnce(std::vector<std::string>& words, std::string word)
{
    if (std::find(words.begin(), words.end(), word) == words.end())
        words.push_back(std::move(word));
}

// Only the synset's word is lower-cased, so a lemma holding capitals never matches. The result is
// 1-based so that 0 can mean absent.
unsigned wordNumberOf(std::string_view lemma, const wndb::SynsetLinks& synset)
{
    for (std::size_t word = 0; word < synset.words.size(); ++word) {
        if (wndb::lowerCase(synset.words[word].word) == lemma)
            return static_cast<unsigned>(word + 1);
    }
    return 0;
}

Database::Database(FileOpener openFile, Keep keep) : openFile_(std::move(openFile)), keep_(keep) {}

Database::~Database() = default;

LineReader* Database::open(Slot& slot, std::string_view name)
{
    // tried is set before the attempt, so a file that could not be opened, or a missing opener, is
    // never tried again.
    if (!slot.tried) {
        slot.tried = true;
        if (auto file = openFile_ ? openFile_(name) : nullptr)
            slot.reader.emplace(std::move(file), keep_ == Keep::WholeFiles ? biggestWholeFileBytes : smallFileBytes);
    }
    return slot.reader ? &*slot.reader : nullptr;
}

LineReader* Database::reader(PartOfSpeech partOfSpeech, FileKind kind)
{
    // Three slots per part of speech, in FileKind order (Index 0, Data 1, Exceptions 2): part
    // number 1's data file is slot 1 * 3 + 1 = 4.
    Slot& slot = files_[static_cast<std::size_t>(partOfSpeech) * 3 + static_cast<std::size_t>(kind)];
    switch (kind) {
    case FileKind::Index: return open(slot, wndb::indexFileName(partOfSpeech));
    case FileKind::Data: return open(slot, wndb::dataFileName(partOfSpeech));
    case FileKind::Exceptions: return open(slot, wndb::exceptionFileName(partOfSpeech));
    }
    return nullptr;
}

std::vector<std::string> Database::exceptionBaseForms(std::string_view word, PartOfSpeech partOfSpeech)
{
    std::vector<std::string> forms;
    if (LineReader* exceptions = reader(partOfSpeech, FileKind::Exceptions)) {
        // A missing exception file, or no line for word, leaves forms empty.
        if (const auto line = exceptions->findLine(word)) {
            for (const std::string_view baseForm : wndb::parseExceptionLine(*line))
                forms.emplace_back(baseForm);
        }
    }
    return forms;
}

std::vector<std::uint64_t> Database::synsetsOf(std::string_view baseForm, PartOfSpeech partOfSpeech)
{
    LineReader* index = reader(partOfSpeech, FileKind::Index);
    const auto line = index ? index->findLine(baseForm) : std::nullopt;
    // The parse keeps at most maxSensesRead offsets; an index line that does not parse gives an
    // empty list, as a missing line does.
    auto indexLine = line ? wndb::parseIndexLine(*line, partOfSpeech, maxSensesRead) : std::nullopt;
    return indexLine ? std::move(indexLine->synsetOffsets) : std::vector<std::uint64_t>{};
}

std::shared_ptr<const Synset> Database::synsetAt(wndb::SynsetAddress address)
{
    // Failures are cached too: an address whose line could not be read is stored as nullptr and is
    // not read again.
    if (const auto known = synsets_.find(address); known != synsets_.end())
        return known->second;
    std::shared_ptr<const Synset> synset;
    LineReader* data = reader(address.partOfSpeech, FileKind::Data);
    if (const auto line = data ? data->lineAt(address.offset) : std::nullopt) {
        if (const auto dataLine = wndb::parseDataLine(*line, address.offset, address.partOfSpeech)) {
            synset = std::make_shared<const Synset>(
                Synset{dataLine->lexicographerFile, std::string(dataLine->gloss),
                       wndb::parseSynsetLinks(*line, address.offset, address.partOfSpeech)});
        }
    }
    // Reaching the bound drops every cached synset before the new one goes in.
    if (synsets_.size() >= synsetsKept(keep_))
        synsets_.clear();
    synsets_.emplace(address, synset);
    return synset;
}

std::string Database::senseKeyOf(std::string_view lemma, PartOfSpeech partOfSpeech, const wndb::SynsetLinks& synset,
                                 unsigned wordNumber)
{
    std::optional<wndb::SynsetWord> head;
    // A satellite's sense key needs the head word: the first word of the synset that its first "&"
    // pointer leads to.
    if (synset.satellite) {
        const auto similar = std::find_if(synset.pointers.begin(), synset.pointers.end(),
                                          [](const wndb::Pointer& pointer) { return pointer.symbol == "&"; });
        const auto headSynset = similar != synset.pointers.end() ? synsetAt(similar->target) : nullptr;
        if (!headSynset || !headSynset->links)
            return {};
        head = headSynset->links->words.front();
    }
    // wordNumber must run from 1 to the synset's word count, as wordNumberOf gives it.
    return wndb::senseKey(lemma, partOfSpeech, synset, synset.words[wordNumber - 1].lexId, head ? &*head : nullptr);
}

std::uint64_t Database::tagCountOf(std::string_view lemma, PartOfSpeech partOfSpeech, const wndb::SynsetLinks& synset,
                                   unsigned wordNumber)
{
    LineReader* tagCounts = open(tagCounts_, tagCountFileName);
    // Without the tag-count file, every sense counts 0 and no key is built.
    if (tagCounts == nullptr)
        return 0;
    const std::string key = senseKeyOf(lemma, partOfSpeech, synset, wordNumber);
    // An empty key, from a satellite whose head is unreadable, gives 0 without a search.
    const auto line = key.empty() ? std::nullopt : tagCounts->findLine(key);
    return line ? wndb::parseTagCount(*line).value_or(0) : 0;
}

std::optional<wndb::SynsetAddress> Database::synsetOfSenseKey(std::string_view senseKey)
{
    // lemma%ss_type:...; ss_type 1 to 5 is a noun, verb, adjective, adverb
    // or adjective satellite.
    const auto percent = senseKey.find('%');
    if (percent == std::string_view::npos || percent + 1 >= senseKey.size())
        return std::nullopt;
    const std::string_view lemma = senseKey.substr(0, percent);
    const char type = senseKey[percent + 1];
    if (type < '1' || type > '5')
        return std::nullopt;
    // For "runner%1:18:00::" the lemma is "runner" and type '1' picks partsOfSpeech[0]; a
    // satellite ('5') is looked up among the adjectives.
    const auto partOfSpeech = type == '5' ? PartOfSpeech::Adjective : wndb::partsOfSpeech[type - '1'];
    // Each sense's key is rebuilt and compared whole, and the first match wins, so a lookup can
    // read up to maxSensesRead synsets.
    for (const std::uint64_t offset : synsetsOf(lemma, partOfSpeech)) {
        const auto synset = synsetAt({partOfSpeech, offset});
        const unsigned wordNumber = synset && synset->links ? wordNumberOf(lemma, *synset->links) : 0;
        if (wordNumber != 0 && senseKeyOf(lemma, partOfSpeech, *synset->links, wordNumber) == senseKey)
            return wndb::SynsetAddress{partOfSpeech, offset};
    }
    return std::nullopt;
}

void Database::addDerivedWords(std::string_view baseForm, PartOfSpeech partOfSpeech, std::vector<std::string>& words)
{
    // Counts derivation pointers across all senses together; reaching the bound returns at once,
    // and words added so far stay.
    std::size_t read = 0;
    for (const std::uint64_t offset : synsetsOf(baseForm, partOfSpeech)) {
        const auto synset = synsetAt({partOfSpeech, offset});
        const unsigned wordNumber = synset && synset->links ? wordNumberOf(baseForm, *synset->links) : 0;
        if (wordNumber == 0)
            continue;
        for (const wndb::Pointer& pointer : synset->links->pointers) {
            // Only derivation pointers whose source is this very word count, not those of the
            // synset's other words.
            if ((pointer.symbol != "+" && pointer.symbol != "\\") || pointer.sourceWord != wordNumber)
                continue;
            if (++read > maxDerivationsRead)
                return;
            const auto target = synsetAt(pointer.target);
            // targetWord indexes the target's words, so it must lie from 1 to their count;
            // unreadable targets are skipped.
            if (!target || !target->links || pointer.targetWord < 1 || pointer.targetWord > target->links->words.size())
                continue;
            addOnce(words, wndb::lowerCase(target->links->words[pointer.targetWord - 1].word));
        }
    }
}

}  // namespace dictionary
