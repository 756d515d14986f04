#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

// The word of the day, the same for every player of this version on the
// same local date: the list built into the program (words/data/daily.txt,
// made by tools/make_daily_list.py) gives day n since firstDailyDay its
// line n + 1, and begins again after its last line.  A version may add
// lines after the days that have passed, never change theirs.
namespace words {

// Day 0 of the list.
inline constexpr std::chrono::year_month_day firstDailyDay{std::chrono::year(2026), std::chrono::December,
                                                           std::chrono::day(14)};

// The list built into the program, in the word-list format.
std::string_view dailyListText() noexcept;

// How many days pass before a word of the day comes again.
std::size_t dailyListDays();

// Today's date in the local time zone, by the system clock: the one way the
// game learns the date.
std::chrono::year_month_day localToday();

// The word of a date, in upper case.  A date before firstDailyDay counts
// back from the list's end.  Precondition: date.ok().
std::string dailyWord(std::chrono::year_month_day date);

}  // namespace words
