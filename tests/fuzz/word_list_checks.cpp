/*
 * Checks the real word-list reader against rules that hold for any text, and against the reference
 * reader. findBrokenRule wraps checkEverything so that anything thrown becomes a failure message.
 * checkEverything runs the reference once and reads the text whole, checking checkRead's
 * invariants on that read. It then compares that read and a second read fed in pieces with the
 * reference. Both real reads record refused fields through an observer closure into an
 * ObservedRead, so the comparison can check each refusal's line, reason and start, and also the
 * read's own refused count. Every check stops at the first failure and describes it; nullopt means
 * all held.
 */
#include "tests/fuzz/word_list_checks.h"

#include "tests/fuzz/reference_reader.h"
#include "words/word_list.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <vector>

namespace words::checks {

namespace {

// Only the bytes A to Z, 1 to game::maxWordLength of them; lower case fails, so callers upper-case
// first.
bool isUpperCaseWord(std::string_view word) noexcept
{
    if (word.empty() || word.size() > game::maxWordLength)
        return false;
    for (const char c : word) {
        if (c < 'A' || c > 'Z')
            return false;
    }
    return true;
}

std::string inQuotes(std::string_view entry)
{
    return "\"" + std::string(entry) + "\"";
}

std::optional<std::string> checkRead(std::string_view text, const WordListRead& read)
{
    const WordList& list = read.words;
    if (list.size() > wordListCapacity)
        return "the list holds " + std::to_string(list.size()) + " entries";
    // The outcome says full exactly when the list holds wordListCapacity entries, in both
    // directions.
    if ((read.outcome == ReadOutcome::CapacityReached) != (list.size() == wordListCapacity))
        return "a list of " + std::to_string(list.size()) + " entries and the outcome disagree about being full";
    // A read from memory may end only Complete or CapacityReached.
    if (read.outcome != ReadOutcome::Complete && read.outcome != ReadOutcome::CapacityReached)
        return "text in memory gave a file outcome";

    // Every kept entry is a run of letters in the text, and entries follow
    // one another as the fields do.
    std::size_t searchFrom = 0;
    for (std::size_t position = 1; position <= list.size(); ++position) {
        const std::string_view entry = list.entry(position);
        if (!isUpperCaseWord(game::toUpperAscii(entry)))
            return "entry " + std::to_string(position) + " " + inQuotes(entry) + " is not 1 to 12 letters";
        // The search starts after the previous match, so entries must appear in order without
        // sharing bytes, spelled as in the text: for "cat, Dog" it finds cat at 0, then Dog from
        // offset 3.
        const std::size_t at = text.find(entry, searchFrom);
        if (at == std::string_view::npos)
            return "entry " + std::to_string(position) + " " + inQuotes(entry) + " is not in the text after the one before it";
        searchFrom = at + entry.size();
    }
    return std::nullopt;
}

// A read with the refused fields its observer saw.
struct ObservedRead {
    WordListRead read;
    std::vector<reference::Refusal> refused;
};

// The closure holds the vector by reference; every call happens inside parse or feed/finish,
// before the ObservedRead is returned.
RefusedFieldObserver recorderInto(std::vector<reference::Refusal>& refused)
{
    return [&refused](const RefusedField& field) {
        refused.push_back({field.line, field.reason, std::string(field.start)});
    };
}

std::string describe(const reference::Refusal& refusal)
{
    // Indexed by the reason's numeric value, so this order must match the order of RefusalReason's
    // values.
    static constexpr const char* reasons[] = {"empty", "too long", "not a letter"};
    std::string start;
    for (const char c : refusal.start) {
        const auto byte = static_cast<unsigned char>(c);
        // Printable ASCII is kept; backslash and every other byte become \xHH, so a line feed
        // shows as \x0A and the message stays readable on one line.
        if (byte >= 0x20 && byte < 0x7F && c != '\\') {
            start += c;
        } else {
            static constexpr char hex[] = "0123456789ABCDEF";
            start += {'\\', 'x', hex[byte >> 4], hex[byte & 0xF]};
        }
    }
    return "line " + std::to_string(refusal.line) + ", " + reasons[static_cast<int>(refusal.reason)] + ", \""
        + start + "\"";
}

// What the read gave against what the reference reader gives.
std::optional<std::string> compareWithReference(const ObservedRead& observed, const reference::Read& expected)
{
    const WordListRead& read = observed.read;
    // Entries up to the shorter list are compared first, so a wrong entry is reported before a
    // count difference.
    const std::size_t common = std::min(read.words.size(), expected.kept.size());
    for (std::size_t i = 0; i < common; ++i) {
        if (read.words.entry(i + 1) != expected.kept[i])
            return "entry " + std::to_string(i + 1) + " is " + inQuotes(read.words.entry(i + 1))
                + ", the reference keeps " + inQuotes(expected.kept[i]);
    }
    if (read.words.size() != expected.kept.size())
        return std::to_string(read.words.size()) + " entries kept, the reference keeps "
            + std::to_string(expected.kept.size());
    for (std::size_t i = 0; i < std::min(observed.refused.size(), expected.refused.size()); ++i) {
        if (observed.refused[i] != expected.refused[i])
            return "refused field " + std::to_string(i + 1) + " is " + describe(observed.refused[i])
                + "; the reference's is " + describe(expected.refused[i]);
    }
    if (observed.refused.size() != expected.refused.size())
        return std::to_string(observed.refused.size()) + " fields seen refused, the reference refuses "
            + std::to_string(expected.refused.size());
    // The read's own count is checked apart from the observer's list, since either could go wrong
    // alone.
    if (read.refusedFields != expected.refused.size())
        return std::to_string(read.refusedFields) + " fields counted refused, the reference refuses "
            + std::to_string(expected.refused.size());
    if (read.outcome != expected.outcome)
        return "the outcome is " + std::to_string(static_cast<int>(read.outcome)) + ", the reference's is "
            + std::to_string(static_cast<int>(expected.outcome));
    return std::nullopt;
}

ObservedRead readWhole(std::string_view text)
{
    ObservedRead observed;
    observed.read = parseWordList(text, recorderInto(observed.refused));
    return observed;
}

// The text fed in pieces of 0 to 40 bytes, their sizes drawn from a
// generator seeded with the text's own hash, so an input always cuts the same way.
ObservedRead readInPieces(std::string_view text)
{
    std::uint32_t state = 2166136261U;  // FNV-1a
    for (const char c : text)
        state = (state ^ static_cast<unsigned char>(c)) * 16777619U;
    ObservedRead observed;
    // The reader is given the whole size beforehand, as a file's would be.
    WordListReader reader(text.size(), recorderInto(observed.refused));
    while (!text.empty()) {
        // A linear congruential step; bits 16 and up, taken mod 41, give 0 to 40, so empty pieces
        // occur and the reader must accept them.
        state = state * 1664525U + 1013904223U;
        const std::size_t size = std::min<std::size_t>(text.size(), (state >> 16) % 41);
        // Once feed refuses, nothing more is fed; finish still yields the read so far.
        if (!reader.feed(text.substr(0, size)))
            break;
        text.remove_prefix(size);
    }
    observed.read = reader.finish();
    return observed;
}

std::optional<std::string> checkEverything(std::string_view text)
{
    const reference::Read expected = reference::readWordList(text);
    const ObservedRead whole = readWhole(text);
    // Only the whole read faces the invariants; the piecewise read is held to the reference alone.
    if (auto broken = checkRead(text, whole.read))
        return broken;
    if (auto broken = compareWithReference(whole, expected))
        return "in one piece: " + *broken;
    if (auto broken = compareWithReference(readInPieces(text), expected))
        return "in pieces: " + *broken;
    return std::nullopt;
}

}  // namespace

std::optional<std::string> findBrokenRule(std::string_view text)
{
    // Anything thrown, of any type, becomes a message, so a throwing read fails the check rather
    // than ending the run.
    try {
        return checkEverything(text);
    } catch (const std::exception& e) {
        return std::string("the read threw: ") + e.what();
    } catch (...) {
        return std::string("the read threw something that is not an exception");
    }
}

}  // namespace words::checks
