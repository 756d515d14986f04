/*
 * Tests the topic lookup on a small fixture table: a word's own entry, its base form reached
 * through inflection endings, and entries listed as "any" that block that reach. Further tests
 * cover the exact-entry lookup and the text form, which must round-trip. They also check that set
 * replaces entries and that the table holds many more, and that each malformed line is refused by
 * its line number. ListTopics is tested as it maps a word list's 1-based positions to topics,
 * including words with two topics. The built-in table is checked for sorted, unique lines and for
 * the topics of a few clear words.
 */
#include "words/topics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

using game::Topic;

// Lemmas with their topics, an irregular form listed whole, and words listed
// as "any" that stop the morphology from reaching a base form's topic.
constexpr std::string_view fixtureTable =
    "dog\tanimals\n"
    "goose\tanimals\n"
    "geese\tanimals\n"
    "fly\tanimals\n"
    "box\tthings\n"
    "church\tthings\n"
    "postman\tpeople\n"
    "build\tactions\n"
    "building\tany\n"
    "walk\tactions\n"
    "wine\tfood\n"
    "large\tany\n"
    "lung\tbody\n"
    "chicken\tanimals,food\n"
    "cherry\tfood,plants\n";

const words::TopicTable& fixture()
{
    // A function-local static, parsed once on first use and shared read-only by every test below.
    static const words::TopicTable table = words::TopicTable::parse(fixtureTable);
    return table;
}

// One row of a parameterised test; PrintTo names the row by word and topic key in gtest output.
struct WordCase {
    std::string_view word;
    Topic topic;
    friend void PrintTo(const WordCase& row, std::ostream* out) { *out << row.word << " " << game::keyOf(row.topic); }
};

class TopicOfWordTest : public testing::TestWithParam<WordCase> {};

TEST_P(TopicOfWordTest, WordHasTheTopicOfItsEntryOrItsBaseForm)
{
    EXPECT_EQ(fixture().topicOf(GetParam().word), GetParam().topic) << GetParam().word;
}

// "dogss" expects Any although "dogs" is Animals, so an ending is stripped once and the rule is
// not applied again to its result.
INSTANTIATE_TEST_SUITE_P(
    Words, TopicOfWordTest,
    testing::Values(WordCase{"dog", Topic::Animals}, WordCase{"DoG", Topic::Animals},      // listed, either case
                    WordCase{"dogs", Topic::Animals}, WordCase{"DOGS", Topic::Animals},    // noun s
                    WordCase{"geese", Topic::Animals},                                     // listed whole
                    WordCase{"flies", Topic::Animals}, WordCase{"boxes", Topic::Things},   // ies, xes
                    WordCase{"churches", Topic::Things}, WordCase{"postmen", Topic::People},  // ches, men
                    WordCase{"walked", Topic::Actions}, WordCase{"walking", Topic::Actions},  // ed, ing to nothing
                    WordCase{"wines", Topic::Food}, WordCase{"lungs", Topic::Body},
                    WordCase{"builds", Topic::Actions},
                    WordCase{"building", Topic::Any},   // listed as any: not the base form's topic
                    WordCase{"buildings", Topic::Any},  // its base form is listed as any
                    WordCase{"larger", Topic::Any},     // an adjective of no topic
                    WordCase{"cat", Topic::Any},        // no entry, no base form listed
                    WordCase{"s", Topic::Any}, WordCase{"ing", Topic::Any},  // a rule leaves a letter before its ending
                    WordCase{"men", Topic::Any}, WordCase{"dogss", Topic::Any}));

TEST(TopicTableTest, ListedGivesOnlyWhatIsListed)
{
    // listed is the exact entry without morphology, in either case: "dogs" gives nullopt here even
    // though topicOf gives Animals.
    EXPECT_EQ(fixture().listed("GEESE"), Topic::Animals);
    EXPECT_EQ(fixture().listed("building"), Topic::Any);
    EXPECT_EQ(fixture().listed("dogs"), std::nullopt);
    EXPECT_EQ(fixture().listed(""), std::nullopt);
    EXPECT_EQ(fixture().listed("dog!"), std::nullopt);
    // Thirteen letters, one past the longest word a table line may hold.
    EXPECT_EQ(fixture().listed("abcdefghijklm"), std::nullopt);
}

TEST(TopicTableTest, TextListsEveryEntrySortedAndParsesBackTheSame)
{
    std::vector<std::string> lines;
    // Each line is kept with its newline; the walk ends because the last line of fixtureTable ends
    // in '\n', emptying rest.
    for (std::string_view rest = fixtureTable; !rest.empty(); rest.remove_prefix(rest.find('\n') + 1))
        lines.emplace_back(rest.substr(0, rest.find('\n') + 1));
    // text() is expected to list entries in this byte order, one line each.
    std::sort(lines.begin(), lines.end());
    std::string sorted;
    for (const auto& line : lines)
        sorted += line;

    EXPECT_EQ(fixture().size(), lines.size());
    EXPECT_EQ(fixture().text(), sorted);
    // Parsing the output again must give the same text.
    EXPECT_EQ(words::TopicTable::parse(fixture().text()).text(), sorted);
}

TEST(TopicTableTest, SetReplacesAnEntryAndGrowsPastItsFirstRoom)
{
    words::TopicTable table;
    table.set("dog", Topic::Animals);
    // Words are matched without regard to case, so this replaces "dog" and the size stays 1.
    table.set("DOG", Topic::People);
    EXPECT_EQ(table.size(), 1U);
    EXPECT_EQ(table.topicOf("dogs"), Topic::People);

    // Every word of two to four letters a to e: far more than the first room.
    std::vector<std::string> many;
    // Counts like an odometer over a to e: trailing 'e's reset to 'a' and the letter before them
    // advances, for example "ae" becomes "ba". When every letter is 'e' a letter is added, so "ee"
    // becomes "aaa" and "eeee" becomes "aaaaa", which ends the loop after 25 + 125 + 625 = 775
    // words.
    for (std::string word = "aa"; word.size() <= 4;) {
        many.push_back(word);
        std::size_t last = word.size();
        while (last > 0 && word[last - 1] == 'e')
            word[--last] = 'a';
        if (last == 0)
            word.insert(0, "a");
        else
            ++word[last - 1];
    }
    for (std::size_t index = 0; index < many.size(); ++index)
        table.set(many[index], index % 2 == 0 ? Topic::Plants : Topic::Places);
    // The one extra entry is "dog", which cannot occur in many because its letters go past 'e'.
    EXPECT_EQ(table.size(), many.size() + 1);
    for (std::size_t index = 0; index < many.size(); ++index)
        EXPECT_EQ(table.listed(many[index]), index % 2 == 0 ? Topic::Plants : Topic::Places) << many[index];
}

class TopicTableRefusalTest : public testing::TestWithParam<std::string_view> {};

TEST_P(TopicTableRefusalTest, LineThatIsNotAWordATabAndAKeyIsRefusedByItsNumber)
{
    const std::string text = "dog\tanimals\n" + std::string(GetParam()) + "\n";
    try {
        words::TopicTable::parse(text);
        FAIL() << "accepted: " << GetParam();
    } catch (const std::invalid_argument& error) {
        EXPECT_NE(std::string(error.what()).find("line 2 "), std::string::npos) << error.what();
    }
}

// Each row breaks one rule: an empty or malformed word, a missing or wrong separator, an unknown
// or capitalised key, or a bad topic pair (trailing comma, repeated topic, "any" paired, three
// topics, or a space after the comma).
INSTANTIATE_TEST_SUITE_P(Lines, TopicTableRefusalTest,
                         testing::Values("", "cat", "cat animals", "cat\tcats", "cat\tAnimals", "cat\tanimals\t",
                                         "Cat\tanimals", "\tanimals", "abcdefghijklm\tanimals", "ca t\tanimals",
                                         "cat\t", "cat\r\tanimals", "cat\tanimals,", "cat\tanimals,animals",
                                         "cat\tany,food", "cat\tfood,any", "cat\tanimals,food,plants",
                                         "cat\tanimals, food"));

TEST(ListTopicsTest, PositionsOfATopicFollowTheListsOrder)
{
    // Positions are 1-based in list order. "Dog" and "WALKED" still find their topics, so case
    // does not matter here.
    const auto list = words::parseWordList("Dog\ncat\ngeese\nbuilding\nWALKED\nflies\nwine\n").words;
    const words::ListTopics topics(list, fixture());

    EXPECT_EQ(topics.positionsOf(Topic::Animals), (std::vector<std::size_t>{1, 3, 6}));
    EXPECT_EQ(topics.positionsOf(Topic::Actions), (std::vector<std::size_t>{5}));
    EXPECT_EQ(topics.positionsOf(Topic::Places), (std::vector<std::size_t>{}));
    // Any holds every position, including "cat" with no entry and "building", which is listed as
    // any.
    EXPECT_EQ(topics.positionsOf(Topic::Any), (std::vector<std::size_t>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(topics.countOf(Topic::Animals), 3U);
    EXPECT_EQ(topics.countOf(Topic::Any), 7U);
    EXPECT_EQ(topics.topicAt(7), Topic::Food);
    EXPECT_EQ(topics.topicAt(2), Topic::Any);
}

// A word of two topics is drawn under either, with its inflections; its
// main topic comes first.
TEST(ListTopicsTest, WordOfTwoTopicsIsInBoth)
{
    const auto list = words::parseWordList("chickens\ndog\ncherry\nwine\n").words;
    const words::ListTopics topics(list, fixture());

    // "chickens" reaches both topics of its base form "chicken", so position 1 is in Food and in
    // Animals.
    EXPECT_EQ(topics.positionsOf(Topic::Food), (std::vector<std::size_t>{1, 3, 4}));
    EXPECT_EQ(topics.positionsOf(Topic::Animals), (std::vector<std::size_t>{1, 2}));
    EXPECT_EQ(topics.positionsOf(Topic::Plants), (std::vector<std::size_t>{3}));
    EXPECT_EQ(topics.countOf(Topic::Food), 3U);
    // The main topic comes first; a word of one topic has Any as its second, as "dogs" shows
    // below.
    EXPECT_EQ(topics.topicsAt(1), (words::WordTopics{Topic::Animals, Topic::Food}));
    EXPECT_EQ(topics.topicAt(3), Topic::Food);
    EXPECT_EQ(fixture().listedTopics("CHERRY"), (words::WordTopics{Topic::Food, Topic::Plants}));
    EXPECT_EQ(fixture().topicsOf("dogs"), (words::WordTopics{Topic::Animals, Topic::Any}));

    words::TopicTable table;
    table.set("chicken", Topic::Animals, Topic::Food);
    // Setting one topic drops both earlier ones.
    table.set("chicken", Topic::People);  // replaced whole
    EXPECT_EQ(table.topicsOf("chickens"), (words::WordTopics{Topic::People, Topic::Any}));
}

TEST(ListTopicsTest, EmptyListHasNoPositions)
{
    // An empty list gives empty positions even for Any, and zero counts.
    const words::ListTopics topics(words::WordList{}, fixture());
    EXPECT_TRUE(topics.positionsOf(Topic::Any).empty());
    EXPECT_EQ(topics.countOf(Topic::Food), 0U);
}

// The committed table: parsed as built in (every line a word of 1 to 12
// letters a to z, a tab and a known key), sorted, each word once, and
// holding words of every topic.
TEST(BuiltInTopicTableTest, IsSortedWordsOfKnownTopicsEachOnce)
{
    const std::string_view text = words::builtInTopicTableText();
    ASSERT_FALSE(text.empty());
    ASSERT_EQ(text.back(), '\n');
    const words::TopicTable& table = words::builtInTopicTable();
    // text() writes entries sorted, one line each, so equality with the raw text shows the
    // committed file is already sorted and holds no word twice.
    EXPECT_EQ(table.text(), text);  // sorted, and no word twice
    for (const auto& description : game::allTopics) {
        if (description.topic == Topic::Any)
            continue;
        // The key is searched with its tab and newline, so only a word listed with that key alone
        // counts; a key seen only as the first of a pair does not.
        EXPECT_NE(text.find("\t" + std::string(description.key) + "\n"), std::string_view::npos) << description.key;
    }
}

// Words whose most frequent sense is beyond doubt, and inflections of them.
class BuiltInTopicTest : public testing::TestWithParam<WordCase> {};

TEST_P(BuiltInTopicTest, WordHasTheTopicOfItsMostFrequentSense)
{
    EXPECT_EQ(words::builtInTopicTable().topicOf(GetParam().word), GetParam().topic) << GetParam().word;
}

// "idea" has no clear topic and "zzzzz" has no entry, so both fall back to Any.
INSTANTIATE_TEST_SUITE_P(Words, BuiltInTopicTest,
                         testing::Values(WordCase{"dog", Topic::Animals}, WordCase{"dogs", Topic::Animals},
                                         WordCase{"geese", Topic::Animals}, WordCase{"apple", Topic::Food},
                                         WordCase{"hand", Topic::Body}, WordCase{"teacher", Topic::People},
                                         WordCase{"teachers", Topic::People}, WordCase{"hammer", Topic::Things},
                                         WordCase{"city", Topic::Places}, WordCase{"cities", Topic::Places},
                                         WordCase{"oak", Topic::Plants}, WordCase{"idea", Topic::Any},
                                         WordCase{"zzzzz", Topic::Any}));

}  // namespace
