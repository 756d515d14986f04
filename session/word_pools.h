#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/level.h"
#include "game/topic.h"
#include "words/topics.h"
#include "words/word_draw.h"
#include "words/word_list.h"

namespace session {

// The words of a graded level (never All), read when the level is first played.
using GradedListSource = std::function<words::WordList(game::Level level)>;

// The words each level draws from, the topics of their entries and the order
// a graded level draws them in, for one run.  All's words are the list
// loaded; a graded level's are read when first asked for; the words missed
// are those last handed over (none before).
class WordPools {
public:
    // Null gradedList: the graded lists built into the program.
    explicit WordPools(GradedListSource gradedList);

    // The level's words from now on; what was drawn of the old ones is forgotten.
    void replace(game::Level level, words::WordList list);

    // How many of the level's words are of the topic; every one for Any.
    // The topics of a level's words are worked out the first time a topic
    // other than Any is asked of it, never before.
    std::size_t countOf(game::Level level, game::Topic topic);

    // How many words the level held when last read or handed over; 0 before.
    std::size_t countRead(game::Level level) const noexcept;

    // The next word of the level and topic, upper-cased.  All draws each word
    // on its own, as the game always has; a graded level draws every one of
    // the topic's words once, in an order shuffled by the random source,
    // before it draws any again, and shuffles afresh when the topic changes.
    // Precondition: countOf(level, topic) > 0.
    std::string draw(game::Level level, game::Topic topic, words::RandomSource& random);

private:
    struct Pool {
        words::WordList list;
        std::optional<words::ListTopics> topics;
        game::Topic orderTopic = game::Topic::Any;
        std::vector<std::size_t> order;  // positions in list, 1-based, of orderTopic, shuffled
        std::size_t drawn = 0;           // order[0..drawn) are drawn
    };

    Pool& poolOf(game::Level level);
    // The topic of each of the pool's entries, worked out when first asked for.
    static const words::ListTopics& topicsOf(Pool& pool);
    // Positions in the pool's list of the topic's words, 1-based; every one for Any.
    static std::vector<std::size_t> positionsOf(Pool& pool, game::Topic topic);

    GradedListSource gradedList_;
    // In the order of game::allLevels.
    std::array<std::optional<Pool>, game::allLevels.size()> pools_;
};

}  // namespace session
