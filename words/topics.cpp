/*
 * Packs each word of the topic table into 60 bits, 5 a letter, with its main topic in the top 4
 * bits, and keeps these keys in a power-of-two hash table probed linearly; second topics sit in a
 * parallel byte array at the same index. parse fills the table from the tab-separated text, sized
 * so that it never grows meanwhile; topicsOf looks a word up whole, then tries morphy-style
 * endings to find a listed base. ListTopics condenses a word list to one byte an entry, so that
 * counting and filtering by topic is a plain scan.
 */
#include "words/topics.h"

#include <algorithm>
#include <array>
#include <bit>
#include <stdexcept>
#include <string>
#include <utility>

#include "game/word_rules.h"

// Defined in the source that the build makes from words/data/topics.tsv (cmake/EmbedText.cmake).
namespace hang_pindle_embedded {
extern const char topicTable[];
extern const std::size_t topicTableSize;
}  // namespace hang_pindle_embedded

namespace words {

namespace {

constexpr std::size_t maxLetters = game::maxWordLength;
constexpr int bitsPerLetter = 5;
constexpr int topicShift = 60;
constexpr std::uint64_t wordMask = (std::uint64_t{1} << topicShift) - 1;
// Twelve letters of five bits take exactly the 60 bits below the topic.
static_assert(maxLetters * bitsPerLetter <= topicShift, "a packed word must leave the topic its bits");

// 0 for anything but letters a to z or A to Z, or more than 12 of them.
std::uint64_t packed(std::string_view word) noexcept
{
    if (word.empty() || word.size() > maxLetters)
        return 0;
    std::uint64_t key = 0;
    for (const char c : word) {
        // Folding in 0x20 maps A-Z onto a-z; every other byte stays outside a to z and is refused
        // below.
        const char lower = static_cast<char>(c | 0x20);
        if (lower < 'a' || lower > 'z')
            return 0;
        // Letters count from a = 1, so no word packs to 0, the free-slot mark, and a leading "a"
        // still shows: "ab" packs to 1 << 5 | 2 = 34.
        key = key << bitsPerLetter | static_cast<std::uint64_t>(lower - 'a' + 1);
    }
    return key;
}

std::string unpacked(std::uint64_t key)
{
    std::string word;
    // The last letter sits in the low five bits, so letters come out last first and are reversed
    // after; the mask drops the main topic.
    for (key &= wordMask; key != 0; key >>= bitsPerLetter)
        word.push_back(static_cast<char>('a' - 1 + (key & 31)));
    std::reverse(word.begin(), word.end());
    return word;
}

// A ListTopics entry: the main topic in the low 4 bits, the second in the high 4.
WordTopics unpackedTopics(std::uint8_t entry)
{
    return {static_cast<game::Topic>(entry & 15), static_cast<game::Topic>(entry >> 4)};
}

// morphy(7)'s rules of detachment, the noun's, the verb's, then the
// adjective's, each part of speech in the manual's order.
constexpr std::array<Detachment, 20> detachments{{
    {"s", ""}, {"ses", "s"}, {"xes", "x"}, {"zes", "z"}, {"ches", "ch"}, {"shes", "sh"}, {"men", "man"}, {"ies", "y"},
    {"s", ""}, {"ies", "y"}, {"es", "e"}, {"es", ""}, {"ed", "e"}, {"ed", ""}, {"ing", "e"}, {"ing", ""},
    {"er", ""}, {"est", ""}, {"er", "e"}, {"est", "e"},
}};

}  // namespace

std::span<const Detachment> detachmentRules() noexcept
{
    return detachments;
}

TopicTable TopicTable::parse(std::string_view text)
{
    TopicTable table;
    // Room for every line at once: no entry is placed twice as the table grows.
    table.slots_.resize(std::bit_ceil(std::max<std::size_t>(64, 2 * (std::count(text.begin(), text.end(), '\n') + 1))));
    table.seconds_.resize(table.slots_.size());
    std::size_t lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        // find gives npos on the last line when no newline ends it; min turns that into the line's
        // end, and the next line's min keeps remove_prefix within the text.
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        const std::size_t tab = line.find('\t');
        const std::string_view word = line.substr(0, tab);
        const std::string_view keys = tab == std::string_view::npos ? std::string_view() : line.substr(tab + 1);
        const std::size_t comma = keys.find(',');
        // A line with no tab gets no topic and is refused below, as is any key topicOfKey gives
        // nullopt for.
        const auto topic = tab == std::string_view::npos ? std::nullopt : game::topicOfKey(keys.substr(0, comma));
        const auto second =
            comma == std::string_view::npos ? std::optional(game::Topic::Any) : game::topicOfKey(keys.substr(comma + 1));
        // Unlike set, parse takes lower case only; an empty word passes this test but packs to 0
        // and is refused.
        const bool lowerCase = word.find_first_not_of("abcdefghijklmnopqrstuvwxyz") == std::string_view::npos;
        const game::Topic mainTopic = topic.value_or(game::Topic::Any);
        const game::Topic secondTopic = second.value_or(game::Topic::Any);
        // A comma demands two real topics that differ: "word\tfood,food" or one with "any" on
        // either side is refused.
        const bool secondIsAnother = comma == std::string_view::npos ||
                                     (secondTopic != game::Topic::Any && mainTopic != game::Topic::Any &&
                                      secondTopic != mainTopic);
        if (!topic || !second || !secondIsAnother || !lowerCase || packed(word) == 0) {
            throw std::invalid_argument("topic table line " + std::to_string(lineNumber) +
                                        " is not a word, a tab and one or two topics");
        }
        table.set(word, mainTopic, secondTopic);
    }
    return table;
}

std::size_t TopicTable::slotOf(std::uint64_t packedWord) const noexcept
{
    // Fibonacci hashing spreads the packed letters, whose low bits are the
    // last letter's, over the whole table.
    const int shift = 64 - std::countr_zero(slots_.size());
    // For a table of 256 slots countr_zero is 8, so the shift is 56 and the product's top 8 bits
    // pick a slot from 0 to 255.
    std::size_t slot = static_cast<std::size_t>((packedWord * 0x9E3779B97F4A7C15ULL) >> shift);
    // Stops at a free slot or at the slot of the same word, compared without the topic bits; the
    // mask on the size wraps the probe to slot 0.
    while (slots_[slot] != 0 && (slots_[slot] & wordMask) != packedWord)
        slot = (slot + 1) & (slots_.size() - 1);
    return slot;
}

void TopicTable::grow()
{
    // Doubles the slots, 64 at least, and places every entry again by its word, since the slot
    // depends on the table's size; entries_ is unchanged.
    const std::size_t room = std::max<std::size_t>(64, slots_.size() * 2);
    const std::vector<std::uint64_t> old = std::exchange(slots_, std::vector<std::uint64_t>(room));
    const std::vector<std::uint8_t> oldSeconds = std::exchange(seconds_, std::vector<std::uint8_t>(room));
    for (std::size_t index = 0; index < old.size(); ++index) {
        if (old[index] != 0) {
            const std::size_t slot = slotOf(old[index] & wordMask);
            slots_[slot] = old[index];
            seconds_[slot] = oldSeconds[index];
        }
    }
}

void TopicTable::set(std::string_view word, game::Topic topic, game::Topic second)
{
    const std::uint64_t key = packed(word);
    if (key == 0)
        throw std::invalid_argument("not a word of 1 to " + std::to_string(maxLetters) + " letters");
    // At most half full, so a probe meets a free slot soon.
    if ((entries_ + 1) * 2 > slots_.size())
        grow();
    const std::size_t index = slotOf(key);
    // Replacing the topics of a word already there does not count it again.
    if (slots_[index] == 0)
        ++entries_;
    slots_[index] = key | static_cast<std::uint64_t>(topic) << topicShift;
    seconds_[index] = static_cast<std::uint8_t>(second);
}

std::optional<game::Topic> TopicTable::listed(std::string_view word) const noexcept
{
    if (const auto topics = listedTopics(word))
        return topics->main;
    return std::nullopt;
}

std::optional<WordTopics> TopicTable::listedTopics(std::string_view word) const noexcept
{
    const std::uint64_t key = packed(word);
    // A table never set has no slots, and slotOf needs at least one.
    if (key == 0 || slots_.empty())
        return std::nullopt;
    const std::size_t index = slotOf(key);
    if (slots_[index] == 0)
        return std::nullopt;
    return WordTopics{static_cast<game::Topic>(slots_[index] >> topicShift), static_cast<game::Topic>(seconds_[index])};
}

WordTopics TopicTable::topicsOf(std::string_view word) const noexcept
{
    if (const auto topics = listedTopics(word))
        return *topics;
    // Past 12 letters a word has no entry and would not fit the letter arrays below.
    if (word.size() > maxLetters)
        return {};
    std::array<char, maxLetters> letters{};
    // Non-letters are kept, folded; a base holding one packs to 0 and is never found.
    std::transform(word.begin(), word.end(), letters.begin(), [](char c) { return static_cast<char>(c | 0x20); });
    const std::string_view lower(letters.data(), word.size());
    // The first rule whose base is listed wins, in the array's order; "boxes" gives "boxe" by the
    // first rule, then "box" by the "xes" rule. No ending is longer than its suffix, so every base
    // fits the 12-letter array.
    for (const auto& [suffix, ending] : detachments) {
        // At least one letter must stay before the suffix: "s" alone is never cut to "".
        if (lower.size() <= suffix.size() || !lower.ends_with(suffix))
            continue;
        std::array<char, maxLetters> base{};
        const std::size_t stem = lower.size() - suffix.size();
        std::copy_n(lower.begin(), stem, base.begin());
        std::copy(ending.begin(), ending.end(), base.begin() + static_cast<std::ptrdiff_t>(stem));
        if (const auto topics = listedTopics(std::string_view(base.data(), stem + ending.size())))
            return *topics;
    }
    return {};
}

std::string TopicTable::text() const
{
    std::vector<std::pair<std::string, WordTopics>> entries;
    entries.reserve(entries_);
    for (std::size_t index = 0; index < slots_.size(); ++index) {
        if (slots_[index] != 0) {
            entries.emplace_back(unpacked(slots_[index]), WordTopics{static_cast<game::Topic>(slots_[index] >> topicShift),
                                                                     static_cast<game::Topic>(seconds_[index])});
        }
    }
    // Slots follow the hash, so the entries are sorted to give the text a fixed order.
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::string text;
    for (const auto& [word, topics] : entries) {
        text.append(word).append("\t").append(game::keyOf(topics.main));
        if (topics.second != game::Topic::Any)
            text.append(",").append(game::keyOf(topics.second));
        text.append("\n");
    }
    return text;
}

std::string_view builtInTopicTableText() noexcept
{
    return {hang_pindle_embedded::topicTable, hang_pindle_embedded::topicTableSize};
}

const TopicTable& builtInTopicTable()
{
    // The function-local static is parsed once on first use; a parse that throws leaves it unset,
    // and the next call parses again.
    static const TopicTable table = TopicTable::parse(builtInTopicTableText());
    return table;
}

ListTopics::ListTopics(const WordList& list, const TopicTable& table)
{
    topics_.reserve(list.size());
    for (std::size_t position = 1; position <= list.size(); ++position) {
        const WordTopics topics = table.topicsOf(list.entry(position));
        // Each entry is parsed and detached once here, so later queries never look a word up
        // again.
        topics_.push_back(static_cast<std::uint8_t>(static_cast<unsigned>(topics.main) |
                                                    static_cast<unsigned>(topics.second) << 4));
    }
}

WordTopics ListTopics::topicsAt(std::size_t position) const
{
    // Position 0 wraps to the largest size_t, which at() refuses with std::out_of_range, as it
    // does a position past the end.
    return unpackedTopics(topics_.at(position - 1));
}

std::vector<std::size_t> ListTopics::positionsOf(game::Topic topic) const
{
    std::vector<std::size_t> positions;
    // For a real topic the entries are scanned twice, once to count, so the vector is allocated
    // once.
    positions.reserve(topic == game::Topic::Any ? topics_.size() : countOf(topic));
    for (std::size_t index = 0; index < topics_.size(); ++index) {
        // Positions are 1-based, as WordList::entry counts them.
        if (unpackedTopics(topics_[index]).holds(topic))
            positions.push_back(index + 1);
    }
    return positions;
}

std::size_t ListTopics::countOf(game::Topic topic) const noexcept
{
    if (topic == game::Topic::Any)
        return topics_.size();
    return static_cast<std::size_t>(std::count_if(topics_.begin(), topics_.end(), [topic](std::uint8_t entry) {
        return unpackedTopics(entry).holds(topic);
    }));
}

}  // namespace words
