/*
 * Picks the word of a date from the embedded daily list: the days from firstDailyDay to the date,
 * wrapped by the list's length, give a 1-based line, which is upper-cased. The list is parsed
 * afresh on every call.
 */
#include "words/daily_word.h"

#include <ctime>

#include "game/word_rules.h"
#include "words/word_list.h"

// Defined in the source that the build makes from words/data (cmake/EmbedText.cmake).
namespace hang_pindle_embedded {
extern const char dailyWordList[];
extern const std::size_t dailyWordListSize;
}  // namespace hang_pindle_embedded

namespace words {

std::string_view dailyListText() noexcept
{
    return {hang_pindle_embedded::dailyWordList, hang_pindle_embedded::dailyWordListSize};
}

std::size_t dailyListDays()
{
    return parseWordList(dailyListText()).words.size();
}

std::chrono::year_month_day localToday()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0, hence the offsets.
    return {std::chrono::year(local.tm_year + 1900), std::chrono::month(static_cast<unsigned>(local.tm_mon + 1)),
            std::chrono::day(static_cast<unsigned>(local.tm_mday))};
}

std::string dailyWord(std::chrono::year_month_day date)
{
    const WordList list = parseWordList(dailyListText()).words;
    const auto days = static_cast<long long>(list.size());
    const long long sinceFirst = (std::chrono::sys_days(date) - std::chrono::sys_days(firstDailyDay)).count();
    // Wraps negative days as well: with 365 lines, a sinceFirst of -1 gives ((-1 % 365) + 365) %
    // 365 = 364, the list's last line.
    const long long line = ((sinceFirst % days) + days) % days;
    return game::toUpperAscii(list.entry(static_cast<std::size_t>(line) + 1));
}

}  // namespace words
