#include "game/word_rules.h"

#include <gtest/gtest.h>

namespace {

TEST(PlayableWord, IsOneToTwelveAsciiLetters)
{
    EXPECT_TRUE(game::isPlayableWord("a"));
    EXPECT_TRUE(game::isPlayableWord("ZebraCrossin"));
    EXPECT_FALSE(game::isPlayableWord(""));
    EXPECT_FALSE(game::isPlayableWord("zebracrossing"));
    EXPECT_FALSE(game::isPlayableWord("naïve"));
    EXPECT_EQ(game::toUpperAscii("naïve Zz"), "NAïVE ZZ");
}

}  // namespace
