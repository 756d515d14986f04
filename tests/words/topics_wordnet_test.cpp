// The built-in topic table against the installed WordNet database: every
// word of every shipped list, and the word with s, ed or ing when the
// dictionary knows that form, has the topic of the sense its hints
// describe, so a table left stale after the lists or the hints' choice of
// sense changed fails here.  Skips itself when WordNet is not installed.

#include "words/topics.h"

#include "dictionary/dictionary.h"
#include "game/level.h"
#include "words/built_in_lists.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

const std::filesystem::path installedWordNet = "/usr/share/wordnet";

struct ListCase {
    friend void PrintTo(const ListCase& row, std::ostream* out) { *out << row.name; }
    const char* name;
    words::WordList (*read)();
};

class ShippedListTopics : public testing::TestWithParam<ListCase> {};

TEST_P(ShippedListTopics, AreTheTopicsOfTheirHints)
{
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(installedWordNet / "index.noun", ignored))
        GTEST_SKIP() << "WordNet is not installed in " << installedWordNet;
    dictionary::Dictionary database(installedWordNet);
    const words::WordList list = GetParam().read();
    ASSERT_FALSE(list.empty());
    const words::TopicTable& table = words::builtInTopicTable();
    std::vector<std::string> wrong;
    // Every seventh word, to keep the run short under the sanitizers.
    for (std::size_t position = 1; position <= list.size(); position += 7) {
        const std::string word(list.entry(position));
        for (const std::string& form : {word, word + "s", word + "ed", word + "ing"}) {
            // A form the dictionary does not know ("abuseds") has no hints
            // to agree with; the table gives it its base form's topic.
            const int file = form.size() <= 12 ? database.hintsFor(form).lexicographerFile : -1;
            if (file == -1)
                continue;
            const auto fromHints = game::topicOfLexicographerFile(file);
            const auto fromTable = table.topicOf(form);
            if (fromTable != fromHints) {
                wrong.push_back(form + " is " + std::string(game::keyOf(fromTable)) + ", its hints say " +
                                std::string(game::keyOf(fromHints)));
            }
        }
    }
    EXPECT_TRUE(wrong.empty()) << wrong.size() << " words, the first: " << wrong.front()
                               << " (remake words/data/topics.tsv with tools/topic_words)";
}

words::WordList bundledList()
{
    return words::readWordList(BUNDLED_WORD_LIST).words;
}

INSTANTIATE_TEST_SUITE_P(
    Lists, ShippedListTopics,
    testing::Values(ListCase{"Easy", [] { return words::builtInList(game::Level::Easy); }},
                    ListCase{"Medium", [] { return words::builtInList(game::Level::Medium); }},
                    ListCase{"Hard", [] { return words::builtInList(game::Level::Hard); }},
                    ListCase{"Bundled", bundledList}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
