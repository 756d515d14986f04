#include "words/daily_word.h"

#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>

#include "game/word_rules.h"
#include "words/word_list.h"

namespace {

using namespace std::chrono;

// The words of days that have passed, or will have, in a version played:
// a new list must keep them (tools/make_daily_list.py --keep-through).
struct DayWord {
    year_month_day day;
    const char* word;
};

constexpr DayWord pastDays[] = {
    {2026y / December / 14, "RECONVENE"},    {2026y / December / 15, "COMMONPLACE"}, {2026y / December / 24, "BEDROOM"},
    {2027y / January / 1, "SEMINARY"},     {2027y / March / 9, "DIPLOMAT"},      {2027y / December / 31, "SIDEWAYS"},
    {2028y / February / 29, "CLIMB"},     {2030y / July / 1, "NONSENSE"},
};

TEST(DailyWord, KeepsTheWordOfEveryDateInTheTable)
{
    for (const DayWord& row : pastDays) {
        SCOPED_TRACE(std::to_string(static_cast<int>(row.day.year())) + "-"
                     + std::to_string(static_cast<unsigned>(row.day.month())) + "-"
                     + std::to_string(static_cast<unsigned>(row.day.day())));
        EXPECT_EQ(words::dailyWord(row.day), row.word);
    }
}

// The list comes round again after its last day, and the days before the
// first count back from its end.
TEST(DailyWord, BeginsAgainAfterTheLastDay)
{
    const auto days = static_cast<int>(words::dailyListDays());
    const sys_days first(words::firstDailyDay);
    EXPECT_EQ(words::dailyWord(year_month_day(first + std::chrono::days(days))), words::dailyWord(words::firstDailyDay));
    EXPECT_EQ(words::dailyWord(year_month_day(first - std::chrono::days(1))),
              words::dailyWord(year_month_day(first + std::chrono::days(days - 1))));
}

TEST(DailyWord, ListHoldsEachPlayableWordOnceForYears)
{
    const words::WordListRead read = words::parseWordList(words::dailyListText());
    EXPECT_EQ(read.words.size(), words::dailyListDays());
    EXPECT_GE(read.words.size(), 365U * 5);
    std::set<std::string> seen;
    for (std::size_t position = 1; position <= read.words.size(); ++position) {
        const std::string word(read.words.entry(position));
        EXPECT_TRUE(game::isPlayableWord(word)) << word;
        EXPECT_TRUE(seen.insert(game::toUpperAscii(word)).second) << word << " comes twice";
    }
}

}  // namespace
