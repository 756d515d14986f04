#include "dictionary/dictionary.h"

#include "dictionary/database_file.h"
#include "dictionary/hint_text.h"
#include "dictionary/sensitive_senses.h"
#include "dictionary/wndb.h"
#include "dictionary/word_family.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <unordered_map>
#include <optional>
#include <utility>

namespace dictionary {

namespace {

enum class FileKind { Index, Data, Exceptions };

std::string fileName(PartOfSpeech partOfSpeech, FileKind kind)
{
    switch (kind) {
    case FileKind::Index: return wndb::indexFileName(partOfSpeech);
    case FileKind::Data: return wndb::dataFileName(partOfSpeech);
    case FileKind::Exceptions: return wndb::exceptionFileName(partOfSpeech);
    }
    return {};
}

template <typename Value>
bool contains(const std::vector<Value>& values, const Value& value)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

void appendNew(std::vector<std::string>& forms, std::string form)
{
    if (!contains(forms, form))
        forms.push_back(std::move(form));
}

// A sensitive synset lies at most this many synsets above a sense by
// hypernym pointers (WordNet's deepest sense has about twenty); the bound
// keeps a damaged database's cycles and webs from costing more.
constexpr std::size_t maxHypernymsVisited = 256;

// At most this many senses of a base form are read (WordNet's most is
// 59, of the verb "break"), and at most this many words that its derivation
// pointers lead to: bounds on what a damaged database costs.
constexpr std::size_t maxSensesRead = 64;
constexpr std::size_t maxDerivationsRead = 256;

// The forms of at most this many words of glosses are kept: a few hundred
// kilobytes, whatever a long run of lookups asks.
constexpr std::size_t maxFormsKept = 4096;

struct AddressHash {
    std::size_t operator()(const wndb::SynsetAddress& address) const noexcept
    {
        return std::hash<std::uint64_t>()(address.offset * 4 + static_cast<std::uint64_t>(address.partOfSpeech));
    }
};

// The name of the file of tag counts, cntlist(5).
constexpr std::string_view tagCountFileName = "cntlist.rev";

// The number (1, 2, ...) of lemma among the synset's words, compared in
// lower case; 0 when the synset does not hold it.
unsigned wordNumberOf(const std::string& lemma, const wndb::SynsetLinks& synset)
{
    for (std::size_t word = 0; word < synset.words.size(); ++word) {
        if (wndb::lowerCase(synset.words[word].word) == lemma)
            return static_cast<unsigned>(word + 1);
    }
    return 0;
}

bool hasPointer(const wndb::SynsetLinks& synset, std::string_view symbol)
{
    return std::any_of(synset.pointers.begin(), synset.pointers.end(),
                       [symbol](const wndb::Pointer& pointer) { return pointer.symbol == symbol; });
}

// A sense of a proper noun: an instance of something ("Begin" the statesman
// is an instance of statesman), or a synset that writes the lemma with a
// capital letter.  The game's words have no case, so such a sense never
// describes them.
bool isProperNounSense(unsigned wordNumber, const wndb::SynsetLinks& synset)
{
    if (hasPointer(synset, "@i"))
        return true;
    const std::string& written = synset.words[wordNumber - 1].word;
    return std::any_of(written.begin(), written.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

}  // namespace

struct Dictionary::Files {
    explicit Files(FileOpener opener) : openFile(std::move(opener)) {}

    // The file's lines, or nullptr when the database has no such file.  Each
    // file is opened once, on first use; one that cannot be opened is not
    // tried again.
    LineReader* reader(PartOfSpeech partOfSpeech, FileKind kind)
    {
        Slot& slot = slots[static_cast<std::size_t>(partOfSpeech) * 3 + static_cast<std::size_t>(kind)];
        if (!slot.tried) {
            slot.tried = true;
            if (auto file = openFile ? openFile(fileName(partOfSpeech, kind)) : nullptr)
                slot.reader.emplace(std::move(file));
        }
        return slot.reader ? &*slot.reader : nullptr;
    }

    // The base forms the exception list gives word, else those the rules of
    // detachment give; not yet checked against the index.
    std::vector<std::string> inflectionBases(std::string_view word, PartOfSpeech partOfSpeech)
    {
        std::vector<std::string> forms;
        if (LineReader* exceptions = reader(partOfSpeech, FileKind::Exceptions)) {
            if (const auto line = exceptions->findLine(word)) {
                for (const std::string_view baseForm : wndb::parseExceptionLine(*line))
                    forms.emplace_back(baseForm);
            }
        }
        if (forms.empty())
            forms = wndb::detachedForms(word, partOfSpeech);
        return forms;
    }

    // The word itself, then its inflections' base forms, each once.  A noun
    // ending in "ful" also gives its head's base forms with "ful" put back
    // ("bucketsful" gives "bucketful"), as morphy(7) does.
    std::vector<std::string> candidates(const std::string& word, PartOfSpeech partOfSpeech)
    {
        std::vector<std::string> forms{word};
        for (auto& form : inflectionBases(word, partOfSpeech))
            appendNew(forms, std::move(form));
        constexpr std::string_view ful = "ful";
        if (partOfSpeech == PartOfSpeech::Noun && word.size() > ful.size() && word.ends_with(ful)) {
            const std::string_view head = std::string_view(word).substr(0, word.size() - ful.size());
            for (auto& form : inflectionBases(head, partOfSpeech))
                appendNew(forms, form + std::string(ful));
        }
        return forms;
    }

    // The first maxSensesRead synsets of baseForm in the index, most
    // frequent first; empty when the index has no such line.
    std::vector<std::uint64_t> synsetsOf(const std::string& baseForm, PartOfSpeech partOfSpeech)
    {
        LineReader* index = reader(partOfSpeech, FileKind::Index);
        const auto line = index ? index->findLine(baseForm) : std::nullopt;
        auto indexLine = line ? wndb::parseIndexLine(*line, partOfSpeech, maxSensesRead) : std::nullopt;
        return indexLine ? std::move(indexLine->synsetOffsets) : std::vector<std::uint64_t>{};
    }

    // The words and pointers of the synset at address, or nullopt when there
    // is none to read.
    std::optional<wndb::SynsetLinks> linksAt(wndb::SynsetAddress address)
    {
        LineReader* data = reader(address.partOfSpeech, FileKind::Data);
        const auto line = data ? data->lineAt(address.offset) : std::nullopt;
        return line ? wndb::parseSynsetLinks(*line, address.offset, address.partOfSpeech) : std::nullopt;
    }

    // Whether the synset is one of sensitiveSynsets() or lies below one by
    // hypernym or instance-hypernym pointers.  Kept for the next lookups:
    // the glosses of many words lie below the same few synsets.
    bool isSensitive(wndb::SynsetAddress address)
    {
        if (const auto known = sensitivity.find(address); known != sensitivity.end())
            return known->second;
        const auto listed = sensitiveSynsets();
        std::vector<wndb::SynsetAddress> seen{address};
        bool sensitive = false;
        for (std::size_t next = 0; next < seen.size() && !sensitive; ++next) {
            const auto memo = sensitivity.find(seen[next]);
            sensitive = memo != sensitivity.end() ? memo->second
                                                  : std::binary_search(listed.begin(), listed.end(), seen[next]);
            if (sensitive || memo != sensitivity.end())
                continue;
            const auto synset = linksAt(seen[next]);
            if (!synset)
                continue;
            for (const wndb::Pointer& pointer : synset->pointers) {
                if ((pointer.symbol == "@" || pointer.symbol == "@i") && seen.size() < maxHypernymsVisited &&
                    !contains(seen, pointer.target))
                    seen.push_back(pointer.target);
            }
        }
        // No synset above a sense that is not sensitive is sensitive either,
        // once every one of them was seen.
        if (!sensitive && seen.size() < maxHypernymsVisited) {
            for (const wndb::SynsetAddress& above : seen)
                sensitivity.emplace(above, false);
        }
        sensitivity.emplace(address, sensitive);
        return sensitive;
    }

    // How often the sense was tagged in WordNet's texts, by cntlist.rev; 0
    // for a sense it does not list, and for every sense without the file.
    std::uint64_t tagCountOf(const std::string& lemma, PartOfSpeech partOfSpeech, const wndb::SynsetLinks& synset,
                             unsigned wordNumber)
    {
        if (!tagCountsTried) {
            tagCountsTried = true;
            if (auto file = openFile ? openFile(tagCountFileName) : nullptr)
                tagCounts.emplace(std::move(file));
        }
        if (!tagCounts)
            return 0;
        std::optional<wndb::SynsetWord> head;
        if (synset.satellite) {
            const auto similar = std::find_if(synset.pointers.begin(), synset.pointers.end(),
                                              [](const wndb::Pointer& pointer) { return pointer.symbol == "&"; });
            const auto headSynset = similar != synset.pointers.end() ? linksAt(similar->target) : std::nullopt;
            if (!headSynset)
                return 0;
            head = headSynset->words.front();
        }
        const std::string key =
            wndb::senseKey(lemma, partOfSpeech, synset, synset.words[wordNumber - 1].lexId, head ? &*head : nullptr);
        const auto line = tagCounts->findLine(key);
        return line ? wndb::parseTagCount(*line).value_or(0) : 0;
    }

    // The synset at offset in the data file, or nullopt when there is none
    // to read; its gloss is valid until the data file is read again.
    std::optional<wndb::DataLine> synsetAt(std::uint64_t offset, PartOfSpeech partOfSpeech)
    {
        LineReader* data = reader(partOfSpeech, FileKind::Data);
        const auto line = data ? data->lineAt(offset) : std::nullopt;
        return line ? wndb::parseDataLine(*line, offset, partOfSpeech) : std::nullopt;
    }

    // The entry of baseForm, unless the index has none, its senses have no
    // readable gloss, or every one of its senses is among those shown
    // already: "ax" and "axe" are one verb with the same senses.
    std::optional<Entry> entryOf(const std::string& baseForm, PartOfSpeech partOfSpeech,
                                 std::vector<std::uint64_t>& shownSynsets)
    {
        // The first maxSensesPerEntry senses not sensitive, each shown when
        // its gloss can be read.
        std::vector<std::uint64_t> synsets;
        Entry entry{partOfSpeech, baseForm, {}};
        for (const std::uint64_t offset : synsetsOf(baseForm, partOfSpeech)) {
            if (synsets.size() == maxSensesPerEntry)
                break;
            if (isSensitive({partOfSpeech, offset}))
                continue;
            synsets.push_back(offset);
            if (const auto synset = synsetAt(offset, partOfSpeech))
                entry.glosses.emplace_back(synset->gloss);
        }
        if (entry.glosses.empty() || std::all_of(synsets.begin(), synsets.end(), [&shownSynsets](std::uint64_t offset) {
                return contains(shownSynsets, offset);
            }))
            return std::nullopt;
        shownSynsets.insert(shownSynsets.end(), synsets.begin(), synsets.end());
        return entry;
    }

    // The word and every base form the morphology gives it in any part of
    // speech, whether the index has it or not.  Kept for the next words of
    // the glosses, which share most of their words ("a", "of", "the").
    const std::vector<std::string>& formsOf(const std::string& word)
    {
        if (const auto known = formsKnown.find(word); known != formsKnown.end())
            return known->second;
        if (formsKnown.size() == maxFormsKept)
            formsKnown.clear();
        std::vector<std::string> forms{word};
        for (const PartOfSpeech partOfSpeech : wndb::partsOfSpeech) {
            for (auto& form : candidates(word, partOfSpeech))
                appendNew(forms, std::move(form));
        }
        return formsKnown.emplace(word, std::move(forms)).first->second;
    }

    // What a hint must not show of a secret word: the words related to it.
    // Masking a word too many costs a hint a word; missing one gives the
    // secret away, so every form the morphology gives counts, in the index
    // or not.
    struct SecretWord {
        // The word as the index spells it, every base form the morphology
        // gives it in any part of speech, and every word that the derivation
        // pointers of those in the index give ("win" for "winner").
        std::vector<std::string> related;
        // The word and its base forms in the index: a word that contains
        // one or lies in one is related too ("book" for "booklet").
        std::vector<std::string> stems;
    };

    // One sense a hint may describe: not a proper noun's, not a sensitive one.
    struct Sense {
        wndb::SynsetAddress address;
        std::uint64_t tagCount = 0;
    };

    // The words that the derivation pointers of baseForm's senses lead to,
    // added to related: "+" between nouns and verbs, and "\\" from an adverb
    // to its adjective or from an adjective to its noun ("natty" for "nattily").
    void addDerivedWords(const std::string& baseForm, PartOfSpeech partOfSpeech, std::vector<std::string>& related)
    {
        std::size_t read = 0;
        for (const std::uint64_t offset : synsetsOf(baseForm, partOfSpeech)) {
            const auto synset = linksAt({partOfSpeech, offset});
            const unsigned wordNumber = synset ? wordNumberOf(baseForm, *synset) : 0;
            if (wordNumber == 0)
                continue;
            for (const wndb::Pointer& pointer : synset->pointers) {
                if ((pointer.symbol != "+" && pointer.symbol != "\\") || pointer.sourceWord != wordNumber)
                    continue;
                if (++read > maxDerivationsRead)
                    return;
                const auto target = linksAt(pointer.target);
                if (target && pointer.targetWord >= 1 && pointer.targetWord <= target->words.size())
                    appendNew(related, wndb::lowerCase(target->words[pointer.targetWord - 1].word));
            }
        }
    }

    // The senses a hint may describe of a word and its base forms in the
    // index: the first maxSensesPerEntry of each base form in each part of
    // speech that are neither a proper noun's nor sensitive, each once,
    // most often tagged first and otherwise in lookUp's order.  secret
    // gathers the word's related words on the way.
    std::vector<Sense> sensesOf(const std::string& spelling, SecretWord& secret)
    {
        secret = {{spelling}, {spelling}};
        std::vector<Sense> senses;
        for (const PartOfSpeech partOfSpeech : wndb::partsOfSpeech) {
            for (const auto& form : candidates(spelling, partOfSpeech)) {
                appendNew(secret.related, form);
                const auto synsets = synsetsOf(form, partOfSpeech);
                if (synsets.empty())
                    continue;
                appendNew(secret.stems, form);
                addDerivedWords(form, partOfSpeech, secret.related);
                std::size_t taken = 0;
                for (const std::uint64_t offset : synsets) {
                    if (taken == maxSensesPerEntry)
                        break;
                    const wndb::SynsetAddress address{partOfSpeech, offset};
                    const auto synset = linksAt(address);
                    const unsigned wordNumber = synset ? wordNumberOf(form, *synset) : 0;
                    if (wordNumber == 0 || isProperNounSense(wordNumber, *synset) || isSensitive(address))
                        continue;
                    ++taken;
                    if (std::none_of(senses.begin(), senses.end(),
                                     [&](const Sense& sense) { return sense.address == address; }))
                        senses.push_back({address, tagCountOf(form, partOfSpeech, *synset, wordNumber)});
                }
            }
        }
        std::stable_sort(senses.begin(), senses.end(),
                         [](const Sense& a, const Sense& b) { return a.tagCount > b.tagCount; });
        return senses;
    }

    // Whether a word of the index in any part of speech.
    bool isInTheIndex(std::string_view word)
    {
        return std::any_of(wndb::partsOfSpeech.begin(), wndb::partsOfSpeech.end(), [&](PartOfSpeech partOfSpeech) {
            LineReader* index = reader(partOfSpeech, FileKind::Index);
            return index && index->findLine(word);
        });
    }

    // Whether a word of a hint is related to the secret word: it or a base
    // form the morphology gives it is one of the secret's related words, or
    // of the family of one of the secret's stems (dictionary/word_family.h:
    // "broader" for "broaden", "surgery" for "surgeon").
    bool isRelated(std::string_view hintWord, const SecretWord& secret)
    {
        const auto spelling = wndb::indexSpelling(hintWord);
        // Only a run of letters longer than any lemma has no spelling: no
        // word of a sound database, and nothing worth the risk in a damaged one.
        if (!spelling)
            return true;
        const auto& forms = formsOf(*spelling);
        const IsWord isWord = [this](std::string_view part) { return isInTheIndex(part); };
        return std::any_of(forms.begin(), forms.end(), [&](const std::string& form) {
            return contains(secret.related, form) ||
                   std::any_of(secret.stems.begin(), secret.stems.end(),
                               [&](const std::string& stem) { return isOfOneFamily(form, stem, isWord); });
        });
    }

    struct Slot {
        bool tried = false;
        std::optional<LineReader> reader;
    };

    FileOpener openFile;
    std::array<Slot, wndb::partsOfSpeech.size() * 3> slots;
    bool tagCountsTried = false;
    std::optional<LineReader> tagCounts;
    std::unordered_map<wndb::SynsetAddress, bool, AddressHash> sensitivity;
    std::unordered_map<std::string, std::vector<std::string>> formsKnown;
};

std::string_view nameOf(PartOfSpeech partOfSpeech) noexcept
{
    switch (partOfSpeech) {
    case PartOfSpeech::Noun: return "noun";
    case PartOfSpeech::Verb: return "verb";
    case PartOfSpeech::Adjective: return "adjective";
    case PartOfSpeech::Adverb: return "adverb";
    }
    return "noun";
}

std::filesystem::path databaseFolder()
{
    const char* named = std::getenv("WNSEARCHDIR");
    if (named != nullptr && *named != '\0')
        return named;
    return "/usr/share/wordnet";
}

Dictionary::Dictionary(const std::filesystem::path& folder)
    : Dictionary([folder](std::string_view name) { return openRegularFile(folder / name); })
{
}

Dictionary::Dictionary(FileOpener openFile) : files_(std::make_unique<Files>(std::move(openFile))) {}

Dictionary::Dictionary(Dictionary&&) noexcept = default;
Dictionary& Dictionary::operator=(Dictionary&&) noexcept = default;
Dictionary::~Dictionary() = default;

std::vector<Entry> Dictionary::lookUp(std::string_view word)
{
    std::vector<Entry> entries;
    const auto spelling = wndb::indexSpelling(word);
    if (!spelling)
        return entries;
    for (const PartOfSpeech partOfSpeech : wndb::partsOfSpeech) {
        std::vector<std::uint64_t> shownSynsets;
        std::size_t given = 0;
        for (const auto& form : files_->candidates(*spelling, partOfSpeech)) {
            if (given == maxEntriesPerPartOfSpeech)
                break;
            if (auto entry = files_->entryOf(form, partOfSpeech, shownSynsets)) {
                entries.push_back(std::move(*entry));
                ++given;
            }
        }
    }
    return entries;
}

std::vector<Entry> lookUp(std::string_view word)
{
    return Dictionary(databaseFolder()).lookUp(word);
}

Hints Dictionary::hintsFor(std::string_view word)
{
    const auto spelling = wndb::indexSpelling(word);
    if (!spelling)
        return {};
    Files::SecretWord secret;
    const auto senses = files_->sensesOf(*spelling, secret);
    bool maskedAny = false;
    const IsFormOfTheWord isRelated = [&](std::string_view hintWord) {
        const bool related = files_->isRelated(hintWord, secret);
        maskedAny = maskedAny || related;
        return related;
    };
    std::optional<Hints> firstKind;
    for (const Files::Sense& sense : senses) {
        const auto synset = files_->synsetAt(sense.address.offset, sense.address.partOfSpeech);
        if (!synset)
            continue;
        const std::string definition = withoutExamples(synset->gloss);
        std::string kind(kindOfThingWithout(synset->lexicographerFile, isRelated));
        maskedAny = false;
        std::string meaning = masked(definition, isRelated);
        const int file = static_cast<int>(synset->lexicographerFile);
        if (showsSomething(meaning) && (!maskedAny || contentWordCount(meaning) >= minContentWords))
            return {std::move(kind), std::move(meaning), file};
        if (!firstKind)
            firstKind = Hints{std::move(kind), {}, file};
    }
    return firstKind.value_or(Hints{});
}

std::vector<std::string> Dictionary::derivedWords(std::string_view word)
{
    std::vector<std::string> derived;
    const auto spelling = wndb::indexSpelling(word);
    if (!spelling)
        return derived;
    for (const PartOfSpeech partOfSpeech : wndb::partsOfSpeech) {
        for (const auto& form : files_->candidates(*spelling, partOfSpeech))
            files_->addDerivedWords(form, partOfSpeech, derived);
    }
    return derived;
}

Hints hintsFor(std::string_view word)
{
    return Dictionary(databaseFolder()).hintsFor(word);
}

std::string detailsText(const std::vector<Entry>& entries)
{
    std::string text;
    for (const Entry& entry : entries) {
        if (!text.empty())
            text += "\n\n";
        const std::size_t headingStart = text.size();
        text += entry.baseForm;
        std::replace(text.begin() + static_cast<std::ptrdiff_t>(headingStart), text.end(), '_', ' ');
        text.append(" (").append(nameOf(entry.partOfSpeech)).append(")");
        for (std::size_t sense = 0; sense < entry.glosses.size(); ++sense)
            text.append("\n").append(std::to_string(sense + 1)).append(". ").append(entry.glosses[sense]);
    }
    return text;
}

std::string meaningOf(std::string_view word)
{
    return detailsText(lookUp(word));
}

}  // namespace dictionary
