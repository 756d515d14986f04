#include "record/game_line.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <utility>

#include "game/word_rules.h"

namespace record {

namespace {

using namespace std::chrono;

constexpr std::array<Outcome, 3> allOutcomes = {Outcome::Won, Outcome::Lost, Outcome::GaveUp};
constexpr std::size_t mostFields = 8;
// "2026-12-13T19:04:02Z"
constexpr std::size_t timeLength = 20;
// "2026-12-13"
constexpr std::size_t dayLength = 10;

// A last line cut short within its topic must not read as a whole line of
// another topic.
constexpr bool noTopicKeyStartsAnother()
{
    for (const game::TopicNames& shorter : game::allTopics) {
        for (const game::TopicNames& longer : game::allTopics) {
            if (shorter.topic != longer.topic && longer.key.starts_with(shorter.key))
                return false;
        }
    }
    return true;
}
static_assert(noTopicKeyStartsAnother());

// The longest line formatLine() writes, LF included.
constexpr std::size_t longestWrittenLine()
{
    std::size_t level = std::max(friendLevelKey.size(), dailyLevelKey.size());
    for (const game::Level each : game::allLevels)
        level = std::max(level, game::keyOf(each).size());
    std::size_t outcome = 0;
    for (const Outcome each : allOutcomes)
        outcome = std::max(outcome, keyOf(each).size());
    std::size_t topic = 0;
    for (const game::TopicNames& each : game::allTopics)
        topic = std::max(topic, each.key.size());
    constexpr std::size_t oneDigit = 1;
    return timeLength + level + game::maxWordLength + outcome + oneDigit + oneDigit + topic + dayLength
        + (mostFields - 1) + 1;
}
// With the CR an editor may add, a line the game wrote is within the
// reader's bound.
static_assert(longestWrittenLine() + 1 <= longestLine);

// The level field: a level's key, or "friend" (the outer nullopt: neither;
// "daily" is told apart before).
std::optional<std::optional<game::Level>> levelOfField(std::string_view field)
{
    if (field == friendLevelKey)
        return std::optional<game::Level>();
    if (const auto level = game::levelOfKey(field))
        return level;
    return std::nullopt;
}

std::optional<Outcome> outcomeOfKey(std::string_view key)
{
    for (const Outcome outcome : allOutcomes) {
        if (keyOf(outcome) == key)
            return outcome;
    }
    return std::nullopt;
}

// Digits only, at least one, no leading zero but "0" itself, value <= most.
std::optional<int> smallNumber(std::string_view text, int most)
{
    if (text.empty() || text.size() > 2 || (text.size() > 1 && text[0] == '0'))
        return std::nullopt;
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value > most)
        return std::nullopt;
    return value;
}

// Pindle is hanged exactly when his last part shows, and only a wrong guess
// can show it.
bool isPossible(Outcome outcome, int wrongGuesses, int hintsUsed)
{
    const int partsShown = wrongGuesses + hintsUsed;
    if (outcome == Outcome::Lost)
        return partsShown == game::bodyPartCount && wrongGuesses > 0;
    return partsShown < game::bodyPartCount;
}

std::optional<unsigned> digits(std::string_view text)
{
    unsigned value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + static_cast<unsigned>(c - '0');
    }
    return value;
}

// The years a time on the system clock can hold, whole: it counts
// nanoseconds from 1970 in 64 bits, which reach into 2262.
constexpr unsigned firstYear = 1970;
constexpr unsigned lastYear = 2261;

// Exactly as formatTime() writes it, for a real day of a year the clock can
// hold and a time of day with no leap second.
std::optional<system_clock::time_point> parseTime(std::string_view text)
{
    if (text.size() != timeLength || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':'
        || text[16] != ':' || text[19] != 'Z')
        return std::nullopt;
    const auto yearNumber = digits(text.substr(0, 4));
    const auto monthNumber = digits(text.substr(5, 2));
    const auto dayNumber = digits(text.substr(8, 2));
    const auto hour = digits(text.substr(11, 2));
    const auto minute = digits(text.substr(14, 2));
    const auto second = digits(text.substr(17, 2));
    if (!yearNumber || !monthNumber || !dayNumber || !hour || !minute || !second || *yearNumber < firstYear
        || *yearNumber > lastYear || *hour > 23 || *minute > 59 || *second > 59)
        return std::nullopt;
    const year_month_day date{year(static_cast<int>(*yearNumber)), month(*monthNumber), day(*dayNumber)};
    if (!date.ok())
        return std::nullopt;
    return sys_days(date) + std::chrono::hours(*hour) + std::chrono::minutes(*minute)
        + std::chrono::seconds(*second);
}

// Exactly as formatDay() writes it, for a real day of a year the clock can hold.
std::optional<year_month_day> parseDay(std::string_view text)
{
    if (text.size() != dayLength || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    const auto yearNumber = digits(text.substr(0, 4));
    const auto monthNumber = digits(text.substr(5, 2));
    const auto dayNumber = digits(text.substr(8, 2));
    if (!yearNumber || !monthNumber || !dayNumber || *yearNumber < firstYear || *yearNumber > lastYear)
        return std::nullopt;
    const year_month_day date{year(static_cast<int>(*yearNumber)), month(*monthNumber), day(*dayNumber)};
    if (!date.ok())
        return std::nullopt;
    return date;
}

}  // namespace

std::string formatTime(std::chrono::system_clock::time_point at)
{
    const auto seconds = std::chrono::floor<std::chrono::seconds>(at);
    const auto day = std::chrono::floor<std::chrono::days>(seconds);
    const std::chrono::year_month_day date(day);
    const std::chrono::hh_mm_ss time(seconds - day);
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%04d-%02u-%02uT%02d:%02d:%02lldZ", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<long long>(time.seconds().count()));
    return text.data();
}

std::string formatDay(std::chrono::year_month_day day)
{
    std::array<char, 16> text{};
    std::snprintf(text.data(), text.size(), "%04d-%02u-%02u", static_cast<int>(day.year()),
                  static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day()));
    return text.data();
}

std::string formatLine(const FinishedGame& game)
{
    std::string line = formatTime(game.endedAt);
    const std::string wrongGuesses = std::to_string(game.wrongGuesses);
    const std::string hintsUsed = std::to_string(game.hintsUsed);
    const std::string_view level = game.day ? dailyLevelKey : game.level ? game::keyOf(*game.level) : friendLevelKey;
    for (const std::string_view field : {level, std::string_view(game.word), keyOf(game.outcome),
                                         std::string_view(wrongGuesses), std::string_view(hintsUsed),
                                         game::keyOf(game.topic)}) {
        line += '\t';
        line += field;
    }
    if (game.day)
        line.append("\t").append(formatDay(*game.day));
    line += '\n';
    return line;
}

std::optional<FinishedGame> parseLine(std::string_view line, LineForm form)
{
    if (line.size() >= longestLine)
        return std::nullopt;
    std::array<std::string_view, mostFields> fields;
    std::size_t count = 0;
    for (std::size_t start = 0;;) {
        if (count == mostFields)
            return std::nullopt;
        const std::size_t tab = line.find('\t', start);
        fields[count++] = line.substr(start, tab - start);
        if (tab == std::string_view::npos)
            break;
        start = tab + 1;
    }
    // The word of the day's line has its day after the fields of the form of seven.
    const bool daily = fields[1] == dailyLevelKey;
    const std::size_t fieldCount = form == LineForm::SixFields ? 6 : daily ? 8 : 7;
    if (count != fieldCount || (daily && form == LineForm::SixFields))
        return std::nullopt;

    const auto endedAt = parseTime(fields[0]);
    const auto level = daily ? std::optional<std::optional<game::Level>>(std::in_place) : levelOfField(fields[1]);
    const auto day = daily ? parseDay(fields[7]) : std::nullopt;
    const auto outcome = outcomeOfKey(fields[3]);
    const auto wrongGuesses = smallNumber(fields[4], maxWrongGuesses);
    const auto hintsUsed = smallNumber(fields[5], maxHints);
    const auto topic = form == LineForm::SixFields ? game::Topic::Any : game::topicOfKey(fields[6]);
    if (!endedAt || !level || !game::isPlayableWord(fields[2]) || !outcome || !wrongGuesses || !hintsUsed
        || !topic || (daily && !day))
        return std::nullopt;
    if (!isPossible(*outcome, *wrongGuesses, *hintsUsed))
        return std::nullopt;
    return FinishedGame{*endedAt, *level, std::string(fields[2]), *outcome, *wrongGuesses, *hintsUsed, *topic, day};
}

}  // namespace record
