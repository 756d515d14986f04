/*
 * Checks one fuzzer input against the rules findBrokenRule promises. The input is split at
 * sectionSeparator: the first section holds the words, and each later section becomes the file
 * that fileSections names at the same position. Each file's text is first checked on its own, by
 * binary search through a LineReader and then by the wndb line parsers. Only if every file passes
 * are up to maxWords words looked up in one Dictionary built over all the files. Their entries and
 * hints are checked for shape and compared with those of a freshly built Dictionary, and the
 * message of the first broken rule is returned.
 */
#include "tests/dictionary/fuzz/dictionary_checks.h"

#include "dictionary/database_file.h"
#include "dictionary/dictionary.h"
#include "dictionary/hint_text.h"
#include "dictionary/wndb.h"
#include "dictionary/word_family.h"
#include "tests/dictionary/wndb_fixture.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <vector>

namespace dictionary::checks {

namespace {

// Keeps one input's work small, so the fuzzer runs many.
constexpr std::size_t maxWords = 4;
// Only lines with a non-empty first field count toward this limit; once it is passed, checkSearch
// stops and the rest of the file's keys go unchecked.
constexpr std::size_t maxKeysSearched = 64;

// Chooses which wndb parser checkParsers runs on every line of a section.
enum class FileKind { Index, Data, Exceptions };

struct FileSection {
    std::string name;
    PartOfSpeech partOfSpeech;
    FileKind kind;
};

// Element k names the file that gets input section k+1, so this order is the input format: three
// files for each part of speech (index, data, exceptions), in wndb::partsOfSpeech order.
std::vector<FileSection> fileSections()
{
    std::vector<FileSection> sections;
    for (const PartOfSpeech partOfSpeech : wndb::partsOfSpeech) {
        sections.push_back({wndb::indexFileName(partOfSpeech), partOfSpeech, FileKind::Index});
        sections.push_back({wndb::dataFileName(partOfSpeech), partOfSpeech, FileKind::Data});
        sections.push_back({wndb::exceptionFileName(partOfSpeech), partOfSpeech, FileKind::Exceptions});
    }
    return sections;
}

// Always returns at least one part: empty text gives one empty part, adjacent separators give
// empty parts between them, and a trailing separator gives a final empty part, so split("a\n%%\n",
// "\n%%\n") is {"a", ""}. The separator must not be empty, since an empty one is found at 0 each
// time and the loop never advances.
std::vector<std::string_view> split(std::string_view text, std::string_view separator)
{
    std::vector<std::string_view> parts;
    for (;;) {
        const auto end = text.find(separator);
        parts.push_back(text.substr(0, end));
        if (end == std::string_view::npos)
            return parts;
        text.remove_prefix(end + separator.size());
    }
}

// A line with no space is its own key, and a line that starts with a space has an empty key.
std::string_view firstField(std::string_view line)
{
    return line.substr(0, line.find(' '));
}

// start is the byte offset of the line's first byte in the whole file text, which parseDataLine
// receives as the line's offset.
struct Line {
    std::uint64_t start;
    std::string_view text;
};

// The lines as the reader sees them: each ends at a line feed or at the end.
std::vector<Line> linesOf(std::string_view text)
{
    std::vector<Line> lines;
    std::uint64_t start = 0;
    for (const auto line : split(text, "\n")) {
        lines.push_back({start, line});
        // The +1 steps over the line feed, so "ab\ncd" gives starts 0 and 3.
        start += line.size() + 1;
    }
    // A final line feed makes split produce an empty last part that is not a line, so it is
    // dropped. Empty text still yields one empty line at offset 0.
    if (!text.empty() && text.back() == '\n')
        lines.pop_back();
    return lines;
}

// Only when this holds does a key that cannot be found count as a fault. Equal neighbouring keys
// are allowed, and keys are compared byte by byte as string_views.
bool isSortedForSearch(const std::vector<Line>& lines)
{
    for (std::size_t line = 0; line < lines.size(); ++line) {
        if (lines[line].text.size() > maxLineBytes)
            return false;
        if (line > 0 && firstField(lines[line - 1].text) > firstField(lines[line].text))
            return false;
    }
    return true;
}

// Every searched key must either be missing or come back on a line whose first field equals it
// exactly. In a file that isSortedForSearch accepts, it must also be found. An unsorted file is
// held only to the first of these rules.
std::optional<std::string> checkSearch(std::string_view name, std::string_view text)
{
    const auto lines = linesOf(text);
    const bool sorted = isSortedForSearch(lines);
    LineReader reader(fixture::memoryOpener({{std::string(name), std::string(text)}})(name));
    std::size_t searched = 0;
    for (const Line& line : lines) {
        const std::string key(firstField(line.text));
        if (key.empty())
            continue;
        if (++searched > maxKeysSearched)
            break;
        const auto found = reader.findLine(key);
        if (found && firstField(*found) != key)
            return std::string(name) + ": searching \"" + key + "\" gave a line of another first field";
        if (!found && sorted)
            return std::string(name) + ": sorted, yet \"" + key + "\" was not found";
    }
    return std::nullopt;
}

// Accepts bytes from space to tilde only, so tabs, line feeds and bytes above 127 fail. Empty text
// passes, which is why callers test emptiness separately.
bool isPrintableAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= ' ' && c <= '~'; });
}

// A line its parser refuses is not a fault; only what a parser accepts is held to the format's
// bounds.
std::optional<std::string> checkParsers(const FileSection& section, std::string_view text)
{
    for (const Line& line : linesOf(text)) {
        switch (section.kind) {
        case FileKind::Index:
            if (const auto parsed = wndb::parseIndexLine(line.text, section.partOfSpeech)) {
                // An accepted index line must list between one and maxSensesPerEntry synset
                // offsets.
                if (parsed->synsetOffsets.empty() || parsed->synsetOffsets.size() > maxSensesPerEntry)
                    return section.name + ": an index line gave " + std::to_string(parsed->synsetOffsets.size()) + " offsets";
                if (parsed->lemma.empty() || parsed->lemma != firstField(line.text))
                    return section.name + ": an index line gave a lemma other than its first field";
            }
            break;
        case FileKind::Data:
            if (const auto synset = wndb::parseDataLine(line.text, line.start, section.partOfSpeech)) {
                const std::string_view gloss = synset->gloss;
                if (gloss.empty() || gloss.size() > wndb::maxGlossBytes || !isPrintableAscii(gloss))
                    return section.name + ": a gloss that is empty, too long or not printable";
            }
            // A line whose links are accepted is parsed again as a data line: links must never
            // come from a line whose gloss would be refused.
            if (const auto links = wndb::parseSynsetLinks(line.text, line.start, section.partOfSpeech)) {
                if (!wndb::parseDataLine(line.text, line.start, section.partOfSpeech))
                    return section.name + ": a synset's links read from a line whose gloss is refused";
                if (links->words.empty() ||
                    std::any_of(links->words.begin(), links->words.end(),
                                [](const wndb::SynsetWord& word) { return word.word.empty(); }))
                    return section.name + ": a synset without words, or with an empty one";
            }
            break;
        case FileKind::Exceptions: {
            // An exception line always yields a list, possibly empty, so its size and its forms
            // are checked with no test for refusal.
            const auto baseForms = wndb::parseExceptionLine(line.text);
            if (baseForms.size() > wndb::maxExceptionBaseForms)
                return section.name + ": too many base forms";
            if (std::any_of(baseForms.begin(), baseForms.end(), [](std::string_view form) { return form.empty(); }))
                return section.name + ": an empty base form";
            break;
        }
        }
    }
    return std::nullopt;
}

// Per-part-of-speech counts are checked first, then each entry's base form and glosses. Last,
// detailsText must be empty exactly when there are no entries.
std::optional<std::string> checkEntries(std::string_view word, const std::vector<Entry>& entries)
{
    const std::string about = "looking up \"" + std::string(word) + "\": ";
    for (const PartOfSpeech partOfSpeech : wndb::partsOfSpeech) {
        const auto count = std::count_if(entries.begin(), entries.end(),
                                         [partOfSpeech](const Entry& entry) { return entry.partOfSpeech == partOfSpeech; });
        // count_if returns a signed count that is never negative, so the cast only widens it for
        // the comparison.
        if (static_cast<std::size_t>(count) > maxEntriesPerPartOfSpeech)
            return about + std::to_string(count) + " entries of one part of speech";
    }
    for (const Entry& entry : entries) {
        if (entry.baseForm.empty())
            return about + "an entry without a base form";
        if (entry.glosses.empty() || entry.glosses.size() > maxSensesPerEntry)
            return about + "an entry of " + std::to_string(entry.glosses.size()) + " glosses";
        for (const auto& gloss : entry.glosses) {
            if (gloss.empty() || gloss.size() > wndb::maxGlossBytes || !isPrintableAscii(gloss))
                return about + "a gloss that is empty, too long or not printable";
        }
    }
    if (detailsText(entries).empty() != entries.empty())
        return about + "details do not match the entries";
    return std::nullopt;
}

// Only ASCII A to Z are lowered. Every other byte, including those above 127, is kept, and unlike
// std::tolower the result does not depend on the locale.
std::string lowerCase(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return lower;
}

// Hints{} stands for no hint, so any non-default field given for a word with no entries is a
// fault.
std::optional<std::string> checkHints(std::string_view word, const std::vector<Entry>& entries, const Hints& hints)
{
    const std::string about = "the hints of \"" + std::string(word) + "\": ";
    if (entries.empty() && hints != Hints{})
        return about + "given without an entry";
    if (!hints.maskedMeaning.empty() && !showsSomething(hints.maskedMeaning))
        return about + "a meaning of nothing but blanks";
    // The word itself is always related: a hint never shows it, nor a word
    // of its family by spelling alone (dictionary/word_family.h), whatever
    // the database holds.
    const std::string secret = lowerCase(word);
    for (const std::string_view hint : {std::string_view(hints.kindOfThing), std::string_view(hints.maskedMeaning)}) {
        // The length bound is maxGlossBytes multiplied by maskedWord's length.
        if (!isPrintableAscii(hint) || hint.size() > wndb::maxGlossBytes * maskedWord.size())
            return about + "a hint that is too long or not printable";
        std::string hintWord;
        // The appended space flushes the last word, so in "a ____ goose" the word "goose" is
        // tested too. Letters are classified through unsigned char so that bytes above 127 are
        // valid arguments to isalpha.
        for (const char c : std::string(hint) + ' ') {
            if (std::isalpha(static_cast<unsigned char>(c))) {
                hintWord += c;
                continue;
            }
            // An empty looked-up word is skipped because it has nothing to hide. The comparison is
            // made in lower case, so "Goose" in a hint matches the word "goose".
            if (!hintWord.empty() && !secret.empty() &&
                (lowerCase(hintWord) == secret || isOfOneFamily(lowerCase(hintWord), secret, nullptr)))
                return about + "shows \"" + hintWord + "\"";
            hintWord.clear();
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> findBrokenRule(std::string_view input)
{
    const auto sections = split(input, sectionSeparator);
    fixture::Files files;
    const auto named = fileSections();
    // The loop stops at whichever runs out first, the named files or the input sections. A file
    // with no section stays out of files and so is missing, and sections past the last named file
    // are ignored.
    for (std::size_t file = 0; file < named.size() && file + 1 < sections.size(); ++file) {
        const std::string_view text = sections[file + 1];
        files[named[file].name] = std::string(text);
        // A broken file rule returns at once, so lookups run only on files that passed every
        // per-file check.
        if (auto broken = checkSearch(named[file].name, text))
            return broken;
        if (auto broken = checkParsers(named[file], text))
            return broken;
    }

    // The front section always exists because split returns at least one part, so an empty input
    // still looks up one empty word.
    auto words = split(sections.front(), "\n");
    words.resize(std::min(words.size(), maxWords));
    // used serves every word in turn, so each later lookup runs on a Dictionary that earlier words
    // have already read. The fresh Dictionary built for each comparison shows whether a result
    // depends on those earlier lookups.
    Dictionary used(fixture::memoryOpener(files));
    for (const auto word : words) {
        const auto entries = used.lookUp(word);
        if (auto broken = checkEntries(word, entries))
            return broken;
        if (Dictionary(fixture::memoryOpener(files)).lookUp(word) != entries)
            return "looking up \"" + std::string(word) + "\" with fresh files gave other entries";
        const auto hints = used.hintsFor(word);
        if (auto broken = checkHints(word, entries, hints))
            return broken;
        if (Dictionary(fixture::memoryOpener(files)).hintsFor(word) != hints)
            return "the hints of \"" + std::string(word) + "\" with fresh files are others";
    }
    return std::nullopt;
}

}  // namespace dictionary::checks
