// The graded lists built into the program, checked against the committed
// files they are made from, the WordNet database the game explains words
// with, and the words no list may hold.  The checks that need the database
// skip themselves when it is not installed.

#include "words/built_in_lists.h"

#include "dictionary/dictionary.h"
#include "game/level.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using game::Level;

const std::filesystem::path dataFolder = WORD_DATA_FOLDER;
const std::filesystem::path installedWordNet = "/usr/share/wordnet";

bool wordNetIsInstalled()
{
    std::error_code ignored;
    return std::filesystem::is_regular_file(installedWordNet / "index.noun", ignored);
}

std::string fileText(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    EXPECT_TRUE(in) << file;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::filesystem::path committedFile(Level level)
{
    return dataFolder / (std::string(game::keyOf(level)) + ".txt");
}

// The committed exclusion list: a word, a tab and the reason a line; '#' starts a comment.
std::set<std::string> excludedWords()
{
    std::set<std::string> excluded;
    for (const std::string& line : linesOf(fileText(dataFolder / "excluded_words.tsv"))) {
        if (line.empty() || line.front() == '#')
            continue;
        const auto tab = line.find('\t');
        EXPECT_NE(tab, std::string::npos) << "no reason given: " << line;
        EXPECT_LT(tab + 1, line.size()) << "no reason given: " << line;
        excluded.insert(line.substr(0, tab));
    }
    return excluded;
}

// The word itself when excluded, else the first of its base forms that is.
std::string excludedFormOf(const std::string& word, const std::set<std::string>& excluded,
                           dictionary::Dictionary& database)
{
    if (excluded.contains(word))
        return word;
    for (const auto& entry : database.lookUp(word)) {
        if (excluded.contains(entry.baseForm))
            return entry.baseForm;
    }
    return {};
}

bool isPlayableLevelWord(const std::string& word)
{
    return word.size() >= 5 && word.size() <= 12
        && std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

struct LevelCase {
    friend void PrintTo(const LevelCase& row, std::ostream* out) { *out << row.name; }
    const char* name;
    Level level;
};

class BuiltInList : public testing::TestWithParam<LevelCase> {};

TEST_P(BuiltInList, IsTheCommittedFileByteForByte)
{
    EXPECT_EQ(words::builtInListText(GetParam().level), fileText(committedFile(GetParam().level)));
}

TEST_P(BuiltInList, ReadsOneEntryForEveryLineInFileOrder)
{
    const auto lines = linesOf(fileText(committedFile(GetParam().level)));
    const words::WordList list = words::builtInList(GetParam().level);
    ASSERT_EQ(list.size(), lines.size());
    ASSERT_GT(list.size(), 1000U);
    for (std::size_t position = 1; position <= list.size(); ++position)
        ASSERT_EQ(list.entry(position), lines[position - 1]) << "entry " << position;
}

TEST_P(BuiltInList, HoldsOnlyPlayableLowerCaseWordsOnce)
{
    std::set<std::string> seen;
    for (const std::string& word : linesOf(std::string(words::builtInListText(GetParam().level)))) {
        EXPECT_TRUE(isPlayableLevelWord(word)) << '"' << word << '"';
        EXPECT_TRUE(seen.insert(word).second) << word << " twice";
    }
}

// Every word drawn has a meaning to show, under its own spelling: a base
// form, never a plural or a past tense that only leads to one.
TEST_P(BuiltInList, EveryWordIsAWordNetLemmaWithAMeaning)
{
    if (!wordNetIsInstalled())
        GTEST_SKIP() << "WordNet is not installed in " << installedWordNet;
    dictionary::Dictionary database(installedWordNet);
    std::vector<std::string> notLemmas;
    for (const std::string& word : linesOf(std::string(words::builtInListText(GetParam().level)))) {
        const auto entries = database.lookUp(word);
        if (std::none_of(entries.begin(), entries.end(), [&word](const auto& entry) { return entry.baseForm == word; }))
            notLemmas.push_back(word);
    }
    EXPECT_TRUE(notLemmas.empty()) << notLemmas.size() << " words are no lemma, the first: " << notLemmas.front();
}

TEST_P(BuiltInList, HoldsNoExcludedWordNorAnInflectionOfOne)
{
    if (!wordNetIsInstalled())
        GTEST_SKIP() << "WordNet is not installed in " << installedWordNet;
    const auto excluded = excludedWords();
    dictionary::Dictionary database(installedWordNet);
    for (const std::string& word : linesOf(std::string(words::builtInListText(GetParam().level))))
        EXPECT_EQ(excludedFormOf(word, excluded, database), "") << word;
}

INSTANTIATE_TEST_SUITE_P(Levels, BuiltInList,
                         testing::Values(LevelCase{"Easy", Level::Easy}, LevelCase{"Medium", Level::Medium},
                                         LevelCase{"Hard", Level::Hard}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(BuiltInLists, NoWordIsInTwoLevels)
{
    std::map<std::string, Level> levelOf;
    for (const Level level : {Level::Easy, Level::Medium, Level::Hard}) {
        for (const std::string& word : linesOf(std::string(words::builtInListText(level)))) {
            const auto [found, added] = levelOf.emplace(word, level);
            EXPECT_TRUE(added) << word << " is " << game::keyOf(found->second) << " and " << game::keyOf(level);
        }
    }
}

// "All Words" is the list the game finds as it starts, never a built-in one.
TEST(BuiltInLists, AllWordsHasNone)
{
    EXPECT_TRUE(words::builtInListText(Level::All).empty());
    EXPECT_TRUE(words::builtInList(Level::All).empty());
}

TEST(ExcludedWords, TheBundledListHoldsNoneNorAnInflectionOfOne)
{
    if (!wordNetIsInstalled())
        GTEST_SKIP() << "WordNet is not installed in " << installedWordNet;
    const auto excluded = excludedWords();
    ASSERT_FALSE(excluded.empty());
    dictionary::Dictionary database(installedWordNet);
    const auto bundled = linesOf(fileText(dataFolder / "HangWordList.txt"));
    ASSERT_GT(bundled.size(), 50'000U);
    for (const std::string& word : bundled)
        EXPECT_EQ(excludedFormOf(word, excluded, database), "") << word;
}

}  // namespace
