#include "record/statistics.h"

#include <algorithm>

#include "game/word_rules.h"

namespace record {

int shareWonPercent(const Figures& figures) noexcept
{
    if (figures.played == 0)
        return 0;
    return static_cast<int>(figures.won * 100 / figures.played);
}

StatisticsReader::StatisticsReader(game::Level level, game::Topic topic,
                                   std::optional<std::chrono::year_month_day> today)
    : level_(level)
    , today_(today)
{
    statistics_.topic = topic;
}

void StatisticsReader::add(std::string_view chunk)
{
    lines_.add(chunk, [this](const FinishedGame& game) { addGame(game); });
}

void StatisticsReader::addGame(const FinishedGame& game)
{
    if (game.outcome == Outcome::Won) {
        // Found under any topic, a word is no longer one not found.
        if (const auto found = misses_.find(game::toUpperAscii(game.word)); found != misses_.end())
            found->second.newest = 0;
    }
    // Whether today's word is played is the record's, whatever the topic.
    if (game.day && game.day == today_ && !statistics_.todaysGame)
        statistics_.todaysGame = game;
    if (statistics_.topic != game::Topic::Any && game.topic != statistics_.topic)
        return;
    count(statistics_.allLevels, game);
    if (game.day)
        dayFound_.try_emplace(std::chrono::sys_days(*game.day), game.outcome == Outcome::Won);
    if (game.level == level_)
        count(statistics_.forLevel, game);
    if (game.outcome != Outcome::Won) {
        Misses& misses = misses_[game::toUpperAscii(game.word)];
        misses.missed.word = game.word;
        ++misses.missed.times;
        misses.newest = ++missesRead_;
    }
}

void StatisticsReader::count(Figures& figures, const FinishedGame& game) const
{
    ++figures.played;
    switch (game.outcome) {
    case Outcome::Won:
        ++figures.won;
        ++figures.wonWithWrong[static_cast<std::size_t>(game.wrongGuesses)];
        break;
    case Outcome::Lost:
        ++figures.lost;
        break;
    case Outcome::GaveUp:
        ++figures.gaveUp;
        break;
    }
    if (!game.level)
        return;
    figures.currentStreak = game.outcome == Outcome::Won ? figures.currentStreak + 1 : 0;
    figures.bestStreak = std::max(figures.bestStreak, figures.currentStreak);
}

Statistics StatisticsReader::finish()
{
    lines_.finish([this](const FinishedGame& game) { addGame(game); });
    statistics_.unreadableLines = lines_.unreadableLines();
    countDays();
    std::vector<const Misses*> newestFirst;
    newestFirst.reserve(misses_.size());
    for (const auto& [upperCase, misses] : misses_) {
        if (misses.newest != 0)
            newestFirst.push_back(&misses);
    }
    const auto shown =
        newestFirst.begin() + static_cast<std::ptrdiff_t>(std::min(newestFirst.size(), missedWordsShown));
    std::partial_sort(newestFirst.begin(), shown, newestFirst.end(),
                      [](const Misses* a, const Misses* b) { return a->newest > b->newest; });
    statistics_.lastMissedWords.clear();
    for (auto misses = newestFirst.begin(); misses != shown; ++misses)
        statistics_.lastMissedWords.push_back((*misses)->missed);
    return statistics_;
}

void StatisticsReader::countDays()
{
    DayFigures& days = statistics_.days;
    days = {};
    std::size_t run = 0;
    std::chrono::sys_days last{};
    for (const auto& [day, found] : dayFound_) {
        ++days.daysPlayed;
        if (found)
            ++days.daysFound;
        run = !found ? 0 : run > 0 && day - last == std::chrono::days(1) ? run + 1 : 1;
        days.bestRun = std::max(days.bestRun, run);
        last = day;
    }
    if (dayFound_.empty())
        return;
    const std::chrono::sys_days today = today_ ? std::chrono::sys_days(*today_) : last;
    // Today's game may still be to come: the run up to yesterday is not over.
    days.currentRun = today - last <= std::chrono::days(1) ? run : 0;
}

Statistics statisticsOf(std::string_view recordBytes, game::Level level, game::Topic topic,
                        std::optional<std::chrono::year_month_day> today)
{
    StatisticsReader reader(level, topic, today);
    reader.add(recordBytes);
    return reader.finish();
}

std::string gamesCount(std::size_t games)
{
    return std::to_string(games) + (games == 1 ? " game" : " games");
}

std::string wonWithWrongLabel(std::size_t wrongGuesses)
{
    return "Won with " + std::to_string(wrongGuesses) + (wrongGuesses == 1 ? " wrong guess" : " wrong guesses");
}

std::string missedWordText(const MissedWord& missed)
{
    if (missed.times <= 1)
        return missed.word;
    return missed.word + " (" + std::to_string(missed.times) + " times)";
}

std::array<std::pair<std::string_view, std::size_t>, 4> dayFigureRows(const DayFigures& days)
{
    return {{{"Days played", days.daysPlayed},
             {"Days found", days.daysFound},
             {"Days found in a row", days.currentRun},
             {"Best run of days", days.bestRun}}};
}

std::string unreadableLinesText(std::size_t lines)
{
    if (lines == 0)
        return {};
    return std::to_string(lines) + (lines == 1 ? " line could not be read" : " lines could not be read");
}

namespace {

void appendFigures(std::string& text, std::string_view title, std::string_view streakLabel, const Figures& figures)
{
    const auto line = [&text](std::string_view label, const std::string& value) {
        text.append("  ").append(label).append(": ").append(value).append("\n");
    };
    text.append(title).append("\n");
    line("Played", std::to_string(figures.played));
    line("Won", std::to_string(figures.won));
    line("Share won", std::to_string(shareWonPercent(figures)) + "%");
    line(streakLabel, std::to_string(figures.currentStreak));
    line("Best streak", std::to_string(figures.bestStreak));
    for (std::size_t wrong = 0; wrong < figures.wonWithWrong.size(); ++wrong)
        line(wonWithWrongLabel(wrong), std::to_string(figures.wonWithWrong[wrong]));
    line("Lost", std::to_string(figures.lost));
    line("Gave up", std::to_string(figures.gaveUp));
}

}  // namespace

std::string statisticsText(const Statistics& statistics, game::Level level)
{
    std::string text;
    if (statistics.topic != game::Topic::Any)
        text.append("Topic: ").append(game::titleOf(statistics.topic)).append("\n");
    appendFigures(text, game::namesOf(level).title, game::namesOf(level).streakLabel, statistics.forLevel);
    appendFigures(text, allLevelsTitle, allLevelsStreakLabel, statistics.allLevels);
    text.append(dailyTitle).append("\n");
    for (const auto& [label, value] : dayFigureRows(statistics.days))
        text.append("  ").append(label).append(": ").append(std::to_string(value)).append("\n");
    text.append("Last words not found: ");
    for (const MissedWord& missed : statistics.lastMissedWords) {
        if (&missed != &statistics.lastMissedWords.front())
            text.append(", ");
        text.append(missedWordText(missed));
    }
    if (statistics.lastMissedWords.empty())
        text.append("none");
    text.append("\n");
    if (statistics.unreadableLines > 0)
        text.append(unreadableLinesText(statistics.unreadableLines)).append("\n");
    return text;
}

}  // namespace record
