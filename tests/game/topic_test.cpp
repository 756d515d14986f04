#include "game/topic.h"

#include <gtest/gtest.h>

namespace {

TEST(Topic, KeysReadBackAndTitlesAreCaptionsWithoutAccessKeys)
{
    for (const game::TopicNames& names : game::allTopics) {
        EXPECT_EQ(game::topicOfKey(game::keyOf(names.topic)), names.topic) << names.key;
        EXPECT_EQ(names.caption.find('&'), names.caption.rfind('&')) << names.caption;
    }
    EXPECT_EQ(game::topicOfKey("Animals"), std::nullopt);
    EXPECT_EQ(game::topicOfKey(""), std::nullopt);
    EXPECT_EQ(game::titleOf(game::Topic::Any), "Any Topic");
    EXPECT_EQ(game::titleOf(game::Topic::Body), "The Body");
    EXPECT_EQ(game::titleOf(game::Topic::Things), "Things People Make");
}

}  // namespace
