/*
 * Turns the record of play into Statistics, and Statistics into labelled text. StatisticsReader
 * passes each chunk to a GameLineReader, which hands every complete game to addGame. addGame
 * updates the per-level and all-levels Figures, a per-day found flag and a per-word miss count.
 * finish() then flushes the last line, derives the day runs from the date-ordered day map and
 * picks the newest missed words. The free functions below build the translated labels and rows
 * that statisticsText puts together.
 */
#include "record/statistics.h"

#include "game/translation.h"

#include <algorithm>

#include "game/word_rules.h"

namespace record {

int shareWonPercent(const Figures& figures) noexcept
{
    // With no game played the share is 0 rather than a division by zero.
    if (figures.played == 0)
        return 0;
    // Integer division rounds down: 2 won of 3 played gives 200 / 3 = 66.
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
    // Lines cut across chunks are joined by lines_, so each complete game reaches addGame once and
    // in record order. The streaks and the newest-miss numbering depend on that order.
    lines_.add(chunk, [this](const FinishedGame& game) { addGame(game); });
}

void StatisticsReader::addGame(const FinishedGame& game)
{
    // Only a word already missed is touched here: a win never creates an entry in misses_.
    if (game.outcome == Outcome::Won) {
        // Found under any topic, a word is no longer one not found.
        if (const auto found = misses_.find(game::toUpperAscii(game.word)); found != misses_.end())
            found->second.newest = 0;
    }
    // Whether today's word is played is the record's, whatever the topic.
    if (game.day && game.day == today_ && !statistics_.todaysGame)
        statistics_.todaysGame = game;
    // Everything below counts only the games of the topic asked for, or every game for Topic::Any.
    if (statistics_.topic != game::Topic::Any && game.topic != statistics_.topic)
        return;
    count(statistics_.allLevels, game);
    // try_emplace keeps the first game of each day, so a later replay of that day neither adds a
    // day nor changes whether it was found.
    if (game.day)
        dayFound_.try_emplace(std::chrono::sys_days(*game.day), game.outcome == Outcome::Won);
    // A game without a level, such as a friend's word, never equals level_, so it counts only in
    // allLevels.
    if (game.level == level_)
        count(statistics_.forLevel, game);
    if (game.outcome != Outcome::Won) {
        // Keyed in upper case so that "pear" and "PEAR" share one entry, while word keeps the
        // spelling of the newest game.
        Misses& misses = misses_[game::toUpperAscii(game.word)];
        misses.missed.word = game.word;
        ++misses.missed.times;
        // missesRead_ only grows, so newest is at least 1 after a miss and larger for later
        // misses; 0 is kept for a word found since. For example, misses of A, B and then A give A
        // newest 3 and B newest 2.
        misses.newest = ++missesRead_;
    }
}

void StatisticsReader::count(Figures& figures, const FinishedGame& game) const
{
    ++figures.played;
    switch (game.outcome) {
    case Outcome::Won:
        ++figures.won;
        // wonWithWrong has maxWrongGuesses entries, so a won game's wrongGuesses must be below
        // that.
        ++figures.wonWithWrong[static_cast<std::size_t>(game.wrongGuesses)];
        break;
    case Outcome::Lost:
        ++figures.lost;
        break;
    case Outcome::GaveUp:
        ++figures.gaveUp;
        break;
    }
    // Games without a level leave both streaks as they were, though the counts above still include
    // them.
    if (!game.level)
        return;
    // For example, Won, Won, Lost, Won gives currentStreak 1 and bestStreak 2.
    figures.currentStreak = game.outcome == Outcome::Won ? figures.currentStreak + 1 : 0;
    figures.bestStreak = std::max(figures.bestStreak, figures.currentStreak);
}

Statistics StatisticsReader::finish()
{
    // Hands over a final line that had no line feed after it. This must come before
    // unreadableLines is copied, because that last line may be unreadable too.
    lines_.finish([this](const FinishedGame& game) { addGame(game); });
    statistics_.unreadableLines = lines_.unreadableLines();
    countDays();
    // Words found since their last miss have newest 0 and are left out. The pointers stay valid
    // because nothing is inserted into misses_ here.
    std::vector<const Misses*> newestFirst;
    newestFirst.reserve(misses_.size());
    for (const auto& [upperCase, misses] : misses_) {
        if (misses.newest != 0)
            newestFirst.push_back(&misses);
    }
    // At most missedWordsShown words are kept: with 14 candidates, only the 10 newest are sorted
    // into place and copied.
    const auto shown =
        newestFirst.begin() + static_cast<std::ptrdiff_t>(std::min(newestFirst.size(), missedWordsShown));
    std::partial_sort(newestFirst.begin(), shown, newestFirst.end(),
                      [](const Misses* a, const Misses* b) { return a->newest > b->newest; });
    // Cleared and rebuilt each time finish() runs, as days is in countDays.
    statistics_.lastMissedWords.clear();
    for (auto misses = newestFirst.begin(); misses != shown; ++misses)
        statistics_.lastMissedWords.push_back((*misses)->missed);
    return statistics_;
}

void StatisticsReader::countDays()
{
    DayFigures& days = statistics_.days;
    // Reset so that the figures come from dayFound_ alone.
    days = {};
    std::size_t run = 0;
    std::chrono::sys_days last{};
    // dayFound_ is a std::map, so the days come in date order.
    for (const auto& [day, found] : dayFound_) {
        ++days.daysPlayed;
        if (found)
            ++days.daysFound;
        // A run restarts at 1 after a gap and drops to 0 on a day not found. For example, days
        // found on the 1st, 2nd and 4th give runs 1, 2 and 1, so bestRun is 2.
        run = !found ? 0 : run > 0 && day - last == std::chrono::days(1) ? run + 1 : 1;
        days.bestRun = std::max(days.bestRun, run);
        last = day;
    }
    // With no day played, every day figure stays 0.
    if (dayFound_.empty())
        return;
    // Without today, the last day played counts as today, so currentRun is the run that ends
    // there.
    const std::chrono::sys_days today = today_ ? std::chrono::sys_days(*today_) : last;
    // Today's game may still be to come: the run up to yesterday is not over.
    days.currentRun = today - last <= std::chrono::days(1) ? run : 0;
}

Statistics statisticsOf(std::string_view recordBytes, game::Level level, game::Topic topic,
                        std::optional<std::chrono::year_month_day> today)
{
    // A whole record held in memory goes through the same streaming path as one chunk.
    StatisticsReader reader(level, topic, today);
    reader.add(recordBytes);
    return reader.finish();
}

std::string labelText(Label label)
{
    switch (label) {
    case Label::AllLevelsTitle:
        return game::translate("Statistics", "All levels together");
    case Label::DailyTitle:
        return game::translate("Statistics", "Word of the Day");
    case Label::AllLevelsStreakLabel:
        return game::translate("Statistics", "Wins in a row");
    case Label::Played:
        return game::translate("Statistics", "Played");
    case Label::Won:
        return game::translate("Statistics", "Won");
    case Label::ShareWon:
        return game::translate("Statistics", "Share won");
    case Label::BestStreak:
        return game::translate("Statistics", "Best streak");
    case Label::Lost:
        return game::translate("Statistics", "Lost");
    case Label::GaveUp:
        return game::translate("Statistics", "Gave up");
    case Label::Topic:
        return game::translate("Statistics", "Topic:");
    }
    // Reached only for a value outside the enumerators, which gives empty text.
    return {};
}

std::string gamesCount(std::size_t games)
{
    // Only exactly 1 takes the singular, so 0 reads "0 games".
    return game::filled(games == 1 ? game::translate("Statistics", "%1 game") : game::translate("Statistics", "%1 games"),
                        {std::to_string(games)});
}

std::string wonWithWrongLabel(std::size_t wrongGuesses)
{
    return game::filled(wrongGuesses == 1 ? game::translate("Statistics", "Won with %1 wrong guess")
                                          : game::translate("Statistics", "Won with %1 wrong guesses"),
                        {std::to_string(wrongGuesses)});
}

std::string missedWordText(const MissedWord& missed)
{
    // Zero or one miss shows the bare word.
    if (missed.times <= 1)
        return missed.word;
    return game::filled(game::translate("Statistics", "%1 (%2 times)"), {missed.word, std::to_string(missed.times)});
}

std::array<std::pair<std::string, std::size_t>, 4> dayFigureRows(const DayFigures& days)
{
    // This order is the order statisticsText prints the rows in.
    return {{{game::translate("Statistics", "Days played"), days.daysPlayed},
             {game::translate("Statistics", "Days found"), days.daysFound},
             {game::translate("Statistics", "Days found in a row"), days.currentRun},
             {game::translate("Statistics", "Best run of days"), days.bestRun}}};
}

std::string unreadableLinesText(std::size_t lines)
{
    if (lines == 0)
        return {};
    return game::filled(lines == 1 ? game::translate("Statistics", "%1 line could not be read")
                                   : game::translate("Statistics", "%1 lines could not be read"),
                        {std::to_string(lines)});
}

namespace {

void appendFigures(std::string& text, std::string_view title, std::string_view streakLabel, const Figures& figures)
{
    // Each row is two spaces, the label, a colon, the value and a line feed.
    const auto line = [&text](std::string_view label, const std::string& value) {
        text.append("  ").append(label).append(": ").append(value).append("\n");
    };
    text.append(title).append("\n");
    line(labelText(Label::Played), std::to_string(figures.played));
    line(labelText(Label::Won), std::to_string(figures.won));
    line(labelText(Label::ShareWon), std::to_string(shareWonPercent(figures)) + "%");
    line(streakLabel, std::to_string(figures.currentStreak));
    line(labelText(Label::BestStreak), std::to_string(figures.bestStreak));
    // One row for each possible wrong-guess count, from 0 to maxWrongGuesses - 1, zeros included.
    for (std::size_t wrong = 0; wrong < figures.wonWithWrong.size(); ++wrong)
        line(wonWithWrongLabel(wrong), std::to_string(figures.wonWithWrong[wrong]));
    line(labelText(Label::Lost), std::to_string(figures.lost));
    line(labelText(Label::GaveUp), std::to_string(figures.gaveUp));
}

}  // namespace

std::string statisticsText(const Statistics& statistics, game::Level level)
{
    std::string text;
    // The topic line appears only when the statistics are of a single topic.
    if (statistics.topic != game::Topic::Any)
        text.append(labelText(Label::Topic)).append(" ").append(game::titleOf(statistics.topic)).append("\n");
    appendFigures(text, game::titleOf(level), game::streakLabelOf(level), statistics.forLevel);
    appendFigures(text, labelText(Label::AllLevelsTitle), labelText(Label::AllLevelsStreakLabel), statistics.allLevels);
    text.append(labelText(Label::DailyTitle)).append("\n");
    for (const auto& [label, value] : dayFigureRows(statistics.days))
        text.append("  ").append(label).append(": ").append(std::to_string(value)).append("\n");
    text.append(game::translate("Statistics", "Last words not found:")).append(" ");
    for (const MissedWord& missed : statistics.lastMissedWords) {
        // Comparing addresses with the first element puts ", " between words but not before the
        // first one.
        if (&missed != &statistics.lastMissedWords.front())
            text.append(", ");
        text.append(missedWordText(missed));
    }
    // An empty list still prints its heading, followed by "none".
    if (statistics.lastMissedWords.empty())
        text.append(game::translate("Statistics", "none"));
    text.append("\n");
    if (statistics.unreadableLines > 0)
        text.append(unreadableLinesText(statistics.unreadableLines)).append("\n");
    return text;
}

}  // namespace record
