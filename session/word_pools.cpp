/*
 * Keeps each level's words for one run, creating a level's pool on first use in poolOf: a graded
 * level reads its list then, while any other level starts empty until replace hands one over. draw
 * picks freely for a non-graded level, but a graded one walks a shuffled order of 1-based list
 * positions and reshuffles when it is used up or the topic changes. Topics are worked out only
 * when topicsOf is first asked.
 */
#include "session/word_pools.h"

#include <cassert>
#include <numeric>
#include <utility>

#include "words/built_in_lists.h"

namespace session {

WordPools::WordPools(GradedListSource gradedList) : gradedList_(std::move(gradedList)) {}

void WordPools::replace(game::Level level, words::WordList list)
{
    // emplace() builds a fresh Pool, so the old list's topics and draw order go with it.
    pools_.at(static_cast<std::size_t>(level)).emplace().list = std::move(list);
}

std::size_t WordPools::countOf(game::Level level, game::Topic topic)
{
    Pool& pool = poolOf(level);
    if (topic == game::Topic::Any)
        return pool.list.size();
    return topicsOf(pool).countOf(topic);
}

std::size_t WordPools::countRead(game::Level level) const noexcept
{
    const std::optional<Pool>& pool = pools_[static_cast<std::size_t>(level)];
    return pool ? pool->list.size() : 0;
}

std::string WordPools::draw(game::Level level, game::Topic topic, words::RandomSource& random)
{
    Pool& pool = poolOf(level);
    assert(!pool.list.empty());
    if (!game::isGraded(level)) {
        if (topic == game::Topic::Any)
            return words::drawWord(pool.list, random);
        const std::vector<std::size_t> positions = positionsOf(pool, topic);
        assert(!positions.empty());
        return game::toUpperAscii(
            pool.list.entry(positions[words::drawnPosition(random.nextUnit(), positions.size()) - 1]));
    }
    if (pool.order.empty() || pool.orderTopic != topic) {
        pool.order = positionsOf(pool, topic);
        pool.orderTopic = topic;
        // Marking every position drawn sends the next step straight to a shuffle.
        pool.drawn = pool.order.size();
    }
    // After the last word of the order, e.g. the 4th of 4, it reshuffles and starts again.
    if (pool.drawn == pool.order.size()) {
        words::shuffle(pool.order, random);
        pool.drawn = 0;
    }
    return game::toUpperAscii(pool.list.entry(pool.order[pool.drawn++]));
}

WordPools::Pool& WordPools::poolOf(game::Level level)
{
    std::optional<Pool>& pool = pools_.at(static_cast<std::size_t>(level));
    if (!pool) {
        pool.emplace();
        if (game::isGraded(level))
            pool->list = gradedList_ ? gradedList_(level) : words::builtInList(level);
    }
    return *pool;
}

const words::ListTopics& WordPools::topicsOf(Pool& pool)
{
    if (!pool.topics)
        pool.topics.emplace(pool.list);
    return *pool.topics;
}

std::vector<std::size_t> WordPools::positionsOf(Pool& pool, game::Topic topic)
{
    if (topic == game::Topic::Any) {
        std::vector<std::size_t> every(pool.list.size());
        // List entries are numbered from 1, so the positions are too.
        std::iota(every.begin(), every.end(), std::size_t{1});
        return every;
    }
    return topicsOf(pool).positionsOf(topic);
}

}  // namespace session
