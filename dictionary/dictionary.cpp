#include "dictionary/dictionary.h"

#include "dictionary/database_file.h"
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

void appendNew(std::vector<std::string>& forms, std::string form)
{
    if (std::find(forms.begin(), forms.end(), form) == forms.end())
        forms.push_back(std::move(form));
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

    // The entry of baseForm, unless the index has none, its senses have no
    // readable gloss, or every one of its senses is among those shown
    // already: "ax" and "axe" are one verb with the same senses.
    std::optional<Entry> entryOf(const std::string& baseForm, PartOfSpeech partOfSpeech,
                                 std::vector<std::uint64_t>& shownSynsets)
    {
        LineReader* index = reader(partOfSpeech, FileKind::Index);
        const auto line = index ? index->findLine(baseForm) : std::nullopt;
        const auto indexLine = line ? wndb::parseIndexLine(*line, partOfSpeech) : std::nullopt;
        LineReader* data = indexLine ? reader(partOfSpeech, FileKind::Data) : nullptr;
        if (!data)
            return std::nullopt;
        const auto& synsets = indexLine->synsetOffsets;
        if (std::all_of(synsets.begin(), synsets.end(), [&shownSynsets](std::uint64_t offset) {
                return std::find(shownSynsets.begin(), shownSynsets.end(), offset) != shownSynsets.end();
            }))
            return std::nullopt;
        shownSynsets.insert(shownSynsets.end(), synsets.begin(), synsets.end());
        Entry entry{partOfSpeech, baseForm, {}};
        for (const std::uint64_t offset : synsets) {
            const auto dataLine = data->lineAt(offset);
            if (const auto gloss = dataLine ? wndb::parseDataLine(*dataLine, offset, partOfSpeech) : std::nullopt)
                entry.glosses.emplace_back(*gloss);
        }
        if (entry.glosses.empty())
            return std::nullopt;
        return entry;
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
