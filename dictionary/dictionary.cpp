#include "dictionary/dictionary.h"

#include "dictionary/database_file.h"
#include "dictionary/hint_text.h"
#include "dictionary/wndb.h"

#include <algorithm>
#include <array>
#include <cstdlib>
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

// A word of a hint that begins with this many of the secret word's letters
// gives too much of it away.
constexpr std::size_t sharedStartLength = 5;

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

    // The first synsets of baseForm in the index, most frequent first; empty
    // when the index has no such line.
    std::vector<std::uint64_t> synsetsOf(const std::string& baseForm, PartOfSpeech partOfSpeech)
    {
        LineReader* index = reader(partOfSpeech, FileKind::Index);
        const auto line = index ? index->findLine(baseForm) : std::nullopt;
        auto indexLine = line ? wndb::parseIndexLine(*line, partOfSpeech) : std::nullopt;
        return indexLine ? std::move(indexLine->synsetOffsets) : std::vector<std::uint64_t>{};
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
        const auto synsets = synsetsOf(baseForm, partOfSpeech);
        if (std::all_of(synsets.begin(), synsets.end(), [&shownSynsets](std::uint64_t offset) {
                return contains(shownSynsets, offset);
            }))
            return std::nullopt;
        shownSynsets.insert(shownSynsets.end(), synsets.begin(), synsets.end());
        Entry entry{partOfSpeech, baseForm, {}};
        for (const std::uint64_t offset : synsets) {
            if (const auto synset = synsetAt(offset, partOfSpeech))
                entry.glosses.emplace_back(synset->gloss);
        }
        if (entry.glosses.empty())
            return std::nullopt;
        return entry;
    }

    // The word and every base form the morphology gives it in any part of
    // speech, whether the index has it or not.
    std::vector<std::string> formsOf(const std::string& word)
    {
        std::vector<std::string> forms{word};
        for (const PartOfSpeech partOfSpeech : wndb::partsOfSpeech) {
            for (auto& form : candidates(word, partOfSpeech))
                appendNew(forms, std::move(form));
        }
        return forms;
    }

    // What a hint must not show of a secret word.  Masking a word too many
    // costs a hint a word; missing one gives the secret away, so every form
    // the morphology gives counts, in the index or not.
    struct SecretWord {
        // The word as the index spells it and every base form the morphology
        // gives it in any part of speech.
        std::vector<std::string> forms;
        // The first sharedStartLength letters (all, when it is shorter) of the
        // word and of each of its base forms the index has: "gooseberry" tells
        // too much of "geese".
        std::vector<std::string> starts;
    };

    struct Sense {
        PartOfSpeech partOfSpeech;
        std::uint64_t synset;

        friend bool operator==(const Sense&, const Sense&) = default;
    };

    // The senses of a word and its base forms, in lookUp's order, each once;
    // secret gathers the word's forms on the way.
    std::vector<Sense> sensesOf(const std::string& spelling, SecretWord& secret)
    {
        secret = {{spelling}, {spelling.substr(0, sharedStartLength)}};
        std::vector<Sense> senses;
        for (const PartOfSpeech partOfSpeech : wndb::partsOfSpeech) {
            for (const auto& form : candidates(spelling, partOfSpeech)) {
                appendNew(secret.forms, form);
                const auto synsets = synsetsOf(form, partOfSpeech);
                if (!synsets.empty())
                    appendNew(secret.starts, form.substr(0, sharedStartLength));
                for (const std::uint64_t synset : synsets) {
                    if (!contains(senses, Sense{partOfSpeech, synset}))
                        senses.push_back({partOfSpeech, synset});
                }
            }
        }
        return senses;
    }

    // Whether a word of a hint is a form of the secret word: it begins with
    // one of the secret's starts, or it or a base form the morphology gives
    // it is one of the secret's forms.
    bool isFormOf(std::string_view hintWord, const SecretWord& secret)
    {
        const auto spelling = wndb::indexSpelling(hintWord);
        // Only a run of letters longer than any lemma has no spelling: no
        // word of a sound database, and nothing worth the risk in a damaged one.
        if (!spelling)
            return true;
        if (std::any_of(secret.starts.begin(), secret.starts.end(),
                        [&](const std::string& start) { return spelling->starts_with(start); }))
            return true;
        const auto forms = formsOf(*spelling);
        return std::any_of(forms.begin(), forms.end(),
                           [&](const std::string& form) { return contains(secret.forms, form); });
    }

    struct Slot {
        bool tried = false;
        std::optional<LineReader> reader;
    };

    FileOpener openFile;
    std::array<Slot, wndb::partsOfSpeech.size() * 3> slots;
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
    const IsFormOfTheWord isForm = [&](std::string_view hintWord) { return files_->isFormOf(hintWord, secret); };
    std::optional<Hints> firstSense;
    for (const auto& [partOfSpeech, synsetOffset] : senses) {
        const auto synset = files_->synsetAt(synsetOffset, partOfSpeech);
        if (!synset)
            continue;
        const std::string definition = withoutExamples(synset->gloss);
        Hints hints{masked(kindOfThing(synset->lexicographerFile), isForm), masked(definition, isForm),
                    static_cast<int>(synset->lexicographerFile)};
        if (showsSomething(hints.maskedMeaning))
            return hints;
        if (!firstSense)
            firstSense = Hints{std::move(hints.kindOfThing), {}, hints.lexicographerFile};
    }
    return firstSense.value_or(Hints{});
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
