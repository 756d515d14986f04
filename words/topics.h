#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/topic.h"
#include "words/word_list.h"

// Which topic the words of any list belong to, by a table of words made
// offline from the dictionary (tools/topic_words.cpp, words/data/topics.tsv):
// looking words up in the WordNet files as a list is switched would take
// minutes for a large list.
namespace words {

// A word's topics: the main one, that of the sense its hints describe, and
// a second one when another common sense of it belongs there ("chicken",
// the bird, is also food); Topic::Any for none.
struct WordTopics {
    game::Topic main = game::Topic::Any;
    game::Topic second = game::Topic::Any;

    // Whether a word of these topics is drawn under `topic`: always under Topic::Any.
    constexpr bool holds(game::Topic topic) const noexcept
    {
        return topic == game::Topic::Any || topic == main || topic == second;
    }
    friend bool operator==(const WordTopics&, const WordTopics&) = default;
};

// Words and their topics.  The text form is one entry a line,
// "word<TAB>key" or "word<TAB>key,key" (game::keyOf: the main topic, then
// the second), the word 1 to 12 letters a to z.  A word of no topic is
// listed as "any" only where the morphology below would otherwise give it
// the topic of another word ("boxing", a sport, is no topic, though "box"
// is a thing).
class TopicTable {
public:
    // The entries of a text in the form above.  Throws std::invalid_argument,
    // naming the line, for any other line.
    static TopicTable parse(std::string_view text);

    // Adds the entry, or replaces the topics of one already there.
    // Precondition: word is 1 to 12 letters a to z or A to Z; second is
    // Topic::Any or another topic than main, and main is not Topic::Any
    // when second is not.
    void set(std::string_view word, game::Topic topic, game::Topic second = game::Topic::Any);

    // The entry for word as listed, in either case; nullopt when it is not
    // listed.  listed gives the main topic only.
    std::optional<WordTopics> listedTopics(std::string_view word) const noexcept;
    std::optional<game::Topic> listed(std::string_view word) const noexcept;

    // The topics of a playable word (game::isPlayableWord), in either case:
    // its own entry's; else those of the first base form listed, as
    // WordNet's morphology (morphy(7)) detaches endings, the noun's rules,
    // then the verb's, then the adjective's ("geese" and other irregular
    // forms are listed whole by the tool); else none.  topicOf gives the
    // main topic only.
    WordTopics topicsOf(std::string_view word) const noexcept;
    game::Topic topicOf(std::string_view word) const noexcept { return topicsOf(word).main; }

    std::size_t size() const noexcept { return entries_; }

    // The entries in the text form, sorted by word.
    std::string text() const;

private:
    // A word packed 5 bits a letter (a = 1), the main topic in the top 4
    // bits; 0 marks a free slot.  The second topic of the word in a slot is
    // at the same index of seconds_.
    std::vector<std::uint64_t> slots_;
    std::vector<std::uint8_t> seconds_;
    std::size_t entries_ = 0;

    std::size_t slotOf(std::uint64_t packedWord) const noexcept;
    void grow();
};

// One of morphy(7)'s rules: a word ending in suffix may be an inflection of
// the word with ending in its place, when a letter stays before the suffix.
struct Detachment {
    std::string_view suffix;
    std::string_view ending;
};

// The rules TopicTable::topicOf tries, in its order.
std::span<const Detachment> detachmentRules() noexcept;

// The text of the table built into the program (words/data/topics.tsv).
std::string_view builtInTopicTableText() noexcept;

// That table, parsed on the first call only: nothing
// of the topics is read before a topic is first chosen.
const TopicTable& builtInTopicTable();

// The topic of each entry of a list, worked out once, so that switching
// topic is a scan of one byte an entry.
class ListTopics {
public:
    explicit ListTopics(const WordList& list, const TopicTable& table = builtInTopicTable());

    // 1 <= position <= the list's size, as WordList::entry counts.
    WordTopics topicsAt(std::size_t position) const;
    game::Topic topicAt(std::size_t position) const { return topicsAt(position).main; }

    // The positions of the entries of `topic`, main or second, in list
    // order; every position for Topic::Any.
    std::vector<std::size_t> positionsOf(game::Topic topic) const;

    std::size_t countOf(game::Topic topic) const noexcept;

private:
    // The main topic in the low 4 bits of an entry's byte, the second in the high 4.
    std::vector<std::uint8_t> topics_;
};

}  // namespace words
