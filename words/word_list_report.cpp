#include "words/word_list_report.h"

#include <algorithm>
#include <iterator>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <unordered_set>

#include "game/level.h"
#include "game/word_rules.h"
#include "words/built_in_lists.h"

namespace words {

namespace {

constexpr std::size_t reasonIndex(RefusalReason reason) noexcept
{
    return static_cast<std::size_t>(reason);
}

// Gathers what the reader refuses, as it refuses it.
RefusedFieldObserver gatherInto(WordListCheck& check)
{
    return [&check](const RefusedField& field) {
        ++check.refusedBy.at(reasonIndex(field.reason));
        if (check.firstRefused.size() < listedRefusals)
            check.firstRefused.push_back({field.line, field.reason, std::string(field.start)});
    };
}

// Twelve letters of 5 bits each, A as 1 to Z as 26, fill 60 bits: one number
// per word, equal for two words exactly when they are equal in upper case.
// Precondition: isPlayableWord(word), as every kept entry is.
std::uint64_t upperCaseKey(std::string_view word) noexcept
{
    std::uint64_t key = 0;
    for (const char c : word)
        key = (key << 5) | static_cast<std::uint64_t>(game::toUpperAscii(c) - 'A' + 1);
    return key;
}

// The upper-case keys of every entry, repeats included, in ascending order.
std::vector<std::uint64_t> sortedKeys(const WordList& list)
{
    std::vector<std::uint64_t> keys;
    keys.reserve(list.size());
    for (std::size_t position = 1; position <= list.size(); ++position)
        keys.push_back(upperCaseKey(list.entry(position)));
    std::sort(keys.begin(), keys.end());
    return keys;
}

std::size_t repeatsAmong(std::vector<std::uint64_t> sorted)
{
    return sorted.size() - static_cast<std::size_t>(std::unique(sorted.begin(), sorted.end()) - sorted.begin());
}

constexpr game::Level gradedLevels[] = {game::Level::Easy, game::Level::Medium, game::Level::Hard};

struct LevelKey {
    std::uint64_t key;
    game::Level level;
};

// Every word of the built-in lists with its level, in ascending key order.
const std::vector<LevelKey>& builtInLevelKeys()
{
    static const std::vector<LevelKey> keys = [] {
        std::vector<LevelKey> all;
        for (const game::Level level : gradedLevels) {
            for (const std::uint64_t key : sortedKeys(builtInList(level)))
                all.push_back({key, level});
        }
        std::sort(all.begin(), all.end(), [](const LevelKey& a, const LevelKey& b) { return a.key < b.key; });
        return all;
    }();
    return keys;
}

// Both sequences ascend, so one walk along each finds every entry's level.
void countByLevel(const std::vector<std::uint64_t>& sorted, WordListCheck& check)
{
    const std::vector<LevelKey>& levels = builtInLevelKeys();
    auto level = levels.begin();
    for (const std::uint64_t key : sorted) {
        while (level != levels.end() && level->key < key)
            ++level;
        if (level != levels.end() && level->key == key)
            ++check.inLevel.at(static_cast<std::size_t>(level->level));
        else
            ++check.inNoLevel;
    }
}

WordListCheck finish(WordListCheck check, const WordListRead& read)
{
    check.outcome = read.outcome;
    check.openError = read.openError;
    check.kept = read.words.size();
    std::vector<std::uint64_t> keys = sortedKeys(read.words);
    countByLevel(keys, check);
    check.repeats = repeatsAmong(std::move(keys));
    return check;
}

// The built-in level whose list holds the word, compared in upper case;
// game::Level::All for none.
game::Level builtInLevelOf(std::string_view word)
{
    const std::vector<LevelKey>& levels = builtInLevelKeys();
    const std::uint64_t key = upperCaseKey(word);
    const auto found = std::lower_bound(levels.begin(), levels.end(), key,
                                        [](const LevelKey& level, std::uint64_t wanted) { return level.key < wanted; });
    return found != levels.end() && found->key == key ? found->level : game::Level::All;
}

// "Easy", "Medium", "Hard": the levels as the report names them.
std::string_view reportedName(game::Level level)
{
    switch (level) {
    case game::Level::Easy: return "Easy";
    case game::Level::Medium: return "Medium";
    case game::Level::Hard: return "Hard";
    case game::Level::All:
    case game::Level::Missed: break;
    }
    return "All";
}

enum class Utf8 { Valid, Invalid, Unfinished };

struct Utf8Sequence {
    Utf8 kind;
    std::size_t length;  // bytes of a Valid sequence
    char32_t codePoint;
};

// Well-formed UTF-8, as the Unicode standard's table of byte sequences gives
// it: for each range of lead bytes, the length of the sequence and the range
// of its second byte (every later byte is 0x80 to 0xBF).  This keeps out
// overlong forms, surrogates and anything above U+10FFFF.
struct LeadBytes {
    unsigned char first, last;
    std::size_t length;
    unsigned char secondLow, secondHigh;
};
constexpr LeadBytes wellFormedLeads[] = {
    {0xC2, 0xDF, 2, 0x80, 0xBF}, {0xE0, 0xE0, 3, 0xA0, 0xBF}, {0xE1, 0xEC, 3, 0x80, 0xBF},
    {0xED, 0xED, 3, 0x80, 0x9F}, {0xEE, 0xEF, 3, 0x80, 0xBF}, {0xF0, 0xF0, 4, 0x90, 0xBF},
    {0xF1, 0xF3, 4, 0x80, 0xBF}, {0xF4, 0xF4, 4, 0x80, 0x8F},
};

// The UTF-8 sequence that starts at text[0], or Unfinished when the text
// ends inside one that is well-formed so far.
Utf8Sequence decodeUtf8(std::string_view text) noexcept
{
    const auto lead = static_cast<unsigned char>(text[0]);
    const auto* const range = std::find_if(std::begin(wellFormedLeads), std::end(wellFormedLeads),
                                           [lead](const LeadBytes& r) { return lead >= r.first && lead <= r.last; });
    if (range == std::end(wellFormedLeads))
        return {Utf8::Invalid, 0, 0};
    char32_t codePoint = lead & (0x7FU >> range->length);
    for (std::size_t i = 1; i < range->length; ++i) {
        if (i == text.size())
            return {Utf8::Unfinished, 0, 0};
        const auto next = static_cast<unsigned char>(text[i]);
        const unsigned char low = i == 1 ? range->secondLow : 0x80;
        const unsigned char high = i == 1 ? range->secondHigh : 0xBF;
        if (next < low || next > high)
            return {Utf8::Invalid, 0, 0};
        codePoint = (codePoint << 6) | (next & 0x3FU);
    }
    return {Utf8::Valid, range->length, codePoint};
}

// Characters that show nothing, or change how the text around them shows.
constexpr bool isInvisible(char32_t c) noexcept
{
    return (c >= 0x80 && c <= 0x9F) || c == 0xAD || c == 0x61C || (c >= 0x200B && c <= 0x200F)
        || (c >= 0x2028 && c <= 0x202E) || (c >= 0x2060 && c <= 0x206F) || c == 0xFEFF;
}

std::string hexEscape(const char* prefix, unsigned value, int digits)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%s%0*x", prefix, digits, value);
    return buffer;
}

// How one character (or one byte that is none) at the start of text shows,
// and how many bytes it takes.
std::pair<std::string, std::size_t> showFirstCharacter(std::string_view text)
{
    const auto c = static_cast<unsigned char>(text[0]);
    switch (c) {
    case '\t': return {"\\t", 1};
    case '\n': return {"\\n", 1};
    case '\r': return {"\\r", 1};
    case '\\': return {"\\\\", 1};
    case '"': return {"\\\"", 1};
    default: break;
    }
    if (c < 0x20 || c == 0x7F)
        return {hexEscape("\\x", c, 2), 1};
    if (c < 0x80)
        return {std::string(1, static_cast<char>(c)), 1};
    const Utf8Sequence sequence = decodeUtf8(text);
    if (sequence.kind != Utf8::Valid)
        return {hexEscape("\\x", c, 2), 1};
    if (isInvisible(sequence.codePoint))
        return {hexEscape("\\u", static_cast<unsigned>(sequence.codePoint), 4), sequence.length};
    return {std::string(text.substr(0, sequence.length)), sequence.length};
}

}  // namespace

WordListCheck checkWordList(const std::filesystem::path& file)
{
    WordListCheck check;
    const WordListRead read = readWordList(file, gatherInto(check));
    return finish(std::move(check), read);
}

WordListCheck checkWordListText(std::string_view text)
{
    WordListCheck check;
    const WordListRead read = parseWordList(text, gatherInto(check));
    return finish(std::move(check), read);
}

std::size_t countRepeats(const WordList& list)
{
    return repeatsAmong(sortedKeys(list));
}

std::string printableText(std::string_view text, std::size_t maxCharacters, bool continues)
{
    std::string shown;
    std::size_t characters = 0;
    while (!text.empty()) {
        if (characters == maxCharacters)
            return shown + "...";
        if (continues && static_cast<unsigned char>(text[0]) >= 0x80
            && decodeUtf8(text).kind == Utf8::Unfinished)
            break;
        const auto [piece, bytes] = showFirstCharacter(text);
        shown += piece;
        ++characters;
        text.remove_prefix(bytes);
    }
    return continues ? shown + "..." : shown;
}

std::string_view describe(RefusalReason reason)
{
    switch (reason) {
    case RefusalReason::Empty: return "empty";
    case RefusalReason::TooLong: {
        static const std::string tooLong = "longer than " + std::to_string(game::maxWordLength) + " letters";
        return tooLong;
    }
    case RefusalReason::NotALetter: return "a character other than a to z or A to Z";
    }
    return "refused";
}

std::string withThousands(std::size_t number)
{
    std::string digits = std::to_string(number);
    for (auto at = digits.size(); at > 3; at -= 3)
        digits.insert(at - 3, 1, ',');
    return digits;
}

std::string formatReport(std::string_view fileName, const WordListCheck& check)
{
    constexpr RefusalReason reasons[] = {RefusalReason::Empty, RefusalReason::TooLong, RefusalReason::NotALetter};
    std::string report;
    const auto line = [&report](std::string_view text) {
        report += text;
        report += '\n';
    };
    const auto count = [](std::size_t n) { return withThousands(n); };

    line("Word list: " + printableText(fileName, std::string::npos));
    line("Entries kept: " + count(check.kept));
    line("Entries refused: " + count(check.refused()));
    for (const RefusalReason reason : reasons)
        line("  " + std::string(describe(reason)) + ": " + count(check.refusedBy.at(reasonIndex(reason))));
    if (!check.firstRefused.empty()) {
        line(check.refused() > check.firstRefused.size()
                 ? "The first " + count(check.firstRefused.size()) + " of " + count(check.refused())
                       + " refused entries:"
                 : std::string("Refused entries:"));
        for (const RefusedEntry& entry : check.firstRefused) {
            const bool continues = entry.start.size() >= refusedFieldStartBytes;
            line("  line " + count(entry.line) + ": " + std::string(describe(entry.reason)) + ": \""
                 + printableText(entry.start, shownEntryCharacters, continues) + "\"");
        }
    }
    line("Repeats among the kept entries (compared in upper case, as the game plays every word): "
         + count(check.repeats));
    line("Kept entries in the game's word levels (compared in upper case):");
    for (const game::Level level : gradedLevels)
        line("  " + std::string(reportedName(level)) + ": " + count(check.inLevel.at(static_cast<std::size_t>(level))));
    line("  in no level: " + count(check.inNoLevel));
    line("Reading stopped at the capacity of " + count(wordListCapacity) + " entries: "
         + (check.outcome == ReadOutcome::CapacityReached ? "yes, the rest of the file was not read" : "no"));
    if (check.outcome == ReadOutcome::FailedPartway)
        line("A read error stopped the reading part-way: the figures above cover what came before it.");
    line(check.kept > 0 ? "The game can play this list."
                        : "The game cannot play this list: it holds no playable entry, so the game says \"NO WORDS!\".");
    return report;
}

std::string unreadableListMessage(std::string_view fileName, int error)
{
    return "cannot read the word list \"" + printableText(fileName, std::string::npos) + "\": " + std::strerror(error);
}

int exitStatusOf(const WordListCheck& check)
{
    if (check.outcome == ReadOutcome::NotOpened || check.outcome == ReadOutcome::FailedPartway)
        return 2;
    return check.kept > 0 ? 0 : 1;
}

std::string formatHintLines(const WordList& list, const HintLookup& hintsFor)
{
    std::string lines;
    std::unordered_set<std::uint64_t> shown;
    for (std::size_t position = 1; position <= list.size(); ++position) {
        const std::string_view word = list.entry(position);
        const std::uint64_t key = upperCaseKey(word);
        if (!shown.insert(key).second)
            continue;
        const dictionary::Hints hints = hintsFor ? hintsFor(word) : dictionary::Hints{};
        lines.append(word).append("\t").append(game::keyOf(builtInLevelOf(word)));
        lines.append("\t").append(hints.kindOfThing).append("\t").append(hints.maskedMeaning).append("\n");
    }
    return lines;
}

std::string hintLinesOf(const std::filesystem::path& file)
{
    const WordListRead read = readWordList(file);
    // A list's words read most of the database: reading each file whole
    // once costs far less than a few dozen small reads per word.
    dictionary::Dictionary database(dictionary::databaseFolder(), dictionary::Keep::WholeFiles);
    return formatHintLines(read.words, [&database](std::string_view word) { return database.hintsFor(word); });
}

}  // namespace words
