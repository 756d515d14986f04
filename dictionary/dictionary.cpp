#include "dictionary/dictionary.h"

#include "dictionary/database.h"
#include "dictionary/morphology.h"
#include "dictionary/sensitive_senses.h"
#include "dictionary/wndb.h"
#include "dictionary/word_tables.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>

namespace dictionary {

namespace {

// The entry of baseForm, unless the index has none, its senses have no
// readable gloss, or every one of its senses is among those shown already:
// "ax" and "axe" are one verb with the same senses.
std::optional<Entry> entryOf(const std::string& baseForm, PartOfSpeech partOfSpeech,
                             std::vector<std::uint64_t>& shownSynsets, Database& database,
                             SensitiveSenses& sensitive)
{
    // The first maxSensesPerEntry senses not hidden, each shown when its
    // gloss can be read.
    std::vector<std::uint64_t> synsets;
    Entry entry{partOfSpeech, baseForm, {}};
    for (const std::uint64_t offset : database.synsetsOf(baseForm, partOfSpeech)) {
        if (synsets.size() == maxSensesPerEntry)
            break;
        if (sensitive.isHidden({partOfSpeech, offset}))
            continue;
        synsets.push_back(offset);
        if (const auto synset = database.synsetAt({partOfSpeech, offset}))
            entry.glosses.push_back(synset->gloss);
    }
    const auto shown = [&shownSynsets](std::uint64_t offset) {
        return std::find(shownSynsets.begin(), shownSynsets.end(), offset) != shownSynsets.end();
    };
    if (entry.glosses.empty() || std::all_of(synsets.begin(), synsets.end(), shown))
        return std::nullopt;
    shownSynsets.insert(shownSynsets.end(), synsets.begin(), synsets.end());
    return entry;
}

// The forms of this many words of glosses are kept: a few hundred kilobytes
// for a game's lookups, whatever a long run of them asks, and room for most
// words of the glosses of a word list's words.
std::size_t formsKept(Keep keep)
{
    return keep == Keep::WholeFiles ? 64 * 1024 : 4096;
}

}  // namespace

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

Dictionary::Dictionary(const std::filesystem::path& folder, Keep keep, const WordTables* tables)
    : Dictionary([folder](std::string_view name) { return openRegularFile(folder / name); }, keep, tables)
{
}

Dictionary::Dictionary(FileOpener openFile, Keep keep, const WordTables* tables)
    : database_(std::make_unique<Database>(std::move(openFile), keep)),
      morphology_(std::make_unique<Morphology>(*database_, formsKept(keep))),
      sensitive_(std::make_unique<SensitiveSenses>(*database_)),
      tables_(tables)
{
}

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
        for (const auto& form : morphology_->candidates(*spelling, partOfSpeech)) {
            if (given == maxEntriesPerPartOfSpeech)
                break;
            if (auto entry = entryOf(form, partOfSpeech, shownSynsets, *database_, *sensitive_)) {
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
    if (tables_ == nullptr)
        tables_ = &builtInWordTables();
    return secretHints(word, {*database_, *morphology_, *sensitive_, *tables_});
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
