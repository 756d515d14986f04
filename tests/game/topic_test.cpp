/*
 * Checks the topic table allTopics against its lookups. Keys map to topics and back, and captions
 * follow the menu order. Titles drop the access-key marks. WordNet lexicographer file numbers map
 * to topics, with Any for a number outside every topic's files.
 */
#include "game/topic.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <set>
#include <string_view>

namespace {

using game::Topic;

TEST(TopicTest, EveryKeyNamesItsOwnTopicAndNothingElseIsAKey)
{
    // Gathering the keys in a set catches two topics that share one key, because the set would
    // then hold fewer keys than the table has rows.
    std::set<std::string_view> keys;
    for (const auto& description : game::allTopics) {
        EXPECT_EQ(game::topicOfKey(description.key), description.topic) << description.key;
        EXPECT_EQ(game::keyOf(description.topic), description.key);
        keys.insert(description.key);
    }
    EXPECT_EQ(keys.size(), game::allTopics.size());
    // Near misses of real keys must all be refused, since the lookup wants the exact key: a
    // capital, a letter fewer, spaces, a phrase or a leading space gives nothing.
    for (const std::string_view notAKey : {"", "Animals", "animal", "food and drink", "all", " any"})
        EXPECT_EQ(game::topicOfKey(notAKey), std::nullopt) << notAKey;
}

TEST(TopicTest, CaptionsAreTheMenusInItsOrder)
{
    // Each "&" marks the letter after it as the item's access key; the test pins both the text and
    // where each mark sits.
    const std::array<std::string_view, 9> captions = {
        "A&ny Topic", "&Animals", "&Food and Drink", "P&lants", "The &Body",
        "&People",    "Pla&ces",  "&Things People Make", "Act&ions"};
    ASSERT_EQ(game::allTopics.size(), captions.size());
    for (std::size_t item = 0; item < captions.size(); ++item)
        EXPECT_EQ(game::allTopics[item].caption, captions[item]);
    EXPECT_EQ(game::allTopics.front().topic, Topic::Any);
}

TEST(TopicTest, TitlesAreCaptionsWithoutAccessKeys)
{
    // titleOf gives the caption with its "&" removed, so "The &Body" becomes "The Body".
    EXPECT_EQ(game::titleOf(Topic::Any), "Any Topic");
    EXPECT_EQ(game::titleOf(Topic::Body), "The Body");
    EXPECT_EQ(game::titleOf(Topic::Things), "Things People Make");
}

struct FileCase {
    int lexicographerFile;
    Topic topic;
    // PrintTo makes a failing case show as its file number and topic key rather than as raw bytes.
    friend void PrintTo(const FileCase& row, std::ostream* out)
    {
        *out << "file " << row.lexicographerFile << " " << game::keyOf(row.topic);
    }
};

class TopicOfFileTest : public testing::TestWithParam<FileCase> {};

TEST_P(TopicOfFileTest, FileGivesItsTopic)
{
    // Numbers outside every topic's files, down to -1 and up to 45, must give Any rather than
    // fail.
    EXPECT_EQ(game::topicOfLexicographerFile(GetParam().lexicographerFile), GetParam().topic);
}

// lexnames(5): the noun files of the topics, the verb files 29 to 43, and
// their neighbours, which belong to none.
INSTANTIATE_TEST_SUITE_P(Files, TopicOfFileTest,
                         testing::Values(FileCase{-1, Topic::Any}, FileCase{0, Topic::Any}, FileCase{4, Topic::Any},
                                         FileCase{5, Topic::Animals}, FileCase{6, Topic::Things},
                                         FileCase{7, Topic::Any}, FileCase{8, Topic::Body}, FileCase{13, Topic::Food},
                                         FileCase{14, Topic::Any}, FileCase{15, Topic::Places},
                                         FileCase{18, Topic::People}, FileCase{20, Topic::Plants},
                                         FileCase{28, Topic::Any}, FileCase{29, Topic::Actions},
                                         FileCase{36, Topic::Actions}, FileCase{43, Topic::Actions},
                                         FileCase{44, Topic::Any}, FileCase{45, Topic::Any}));

}  // namespace
