#include "tests/record/fuzz/record_checks.h"

#include "game/word_rules.h"
#include "record/game_line.h"
#include "record/statistics.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace record::checks {

namespace {

// The reference: the record split at every LF, each line without the LF and
// a CR before it counted on its own, and what follows the last LF, if
// anything, counted the same.
Statistics referenceStatistics(std::string_view record, game::Level level)
{
    Statistics statistics;
    std::vector<std::string> missed;
    const auto countGame = [](Figures& figures, const FinishedGame& game) {
        ++figures.played;
        if (game.outcome == Outcome::Won) {
            ++figures.won;
            ++figures.wonWithWrong.at(static_cast<std::size_t>(game.wrongGuesses));
            ++figures.currentStreak;
            figures.bestStreak = std::max(figures.bestStreak, figures.currentStreak);
            return;
        }
        ++(game.outcome == Outcome::Lost ? figures.lost : figures.gaveUp);
        figures.currentStreak = 0;
    };
    const auto countLine = [&](std::string_view line) {
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (std::string(line) + "\n" == headerLine)
            return;
        const auto game = parseLine(line);
        if (!game) {
            ++statistics.unreadableLines;
            return;
        }
        countGame(statistics.allLevels, *game);
        if (game->level == level)
            countGame(statistics.forLevel, *game);
        if (game->outcome != Outcome::Won)
            missed.push_back(game->word);
    };
    std::size_t start = 0;
    for (std::size_t end; (end = record.find('\n', start)) != std::string_view::npos; start = end + 1)
        countLine(record.substr(start, end - start));
    if (start < record.size())
        countLine(record.substr(start));
    // Newest first, each word once, with its misses in the whole record.
    for (auto word = missed.rbegin(); word != missed.rend() && statistics.lastMissedWords.size() < 10; ++word) {
        const auto sameWord = [&word](const std::string& other) {
            return game::toUpperAscii(other) == game::toUpperAscii(*word);
        };
        if (std::any_of(missed.rbegin(), word, sameWord))
            continue;
        const auto times = static_cast<std::size_t>(std::count_if(missed.begin(), missed.end(), sameWord));
        statistics.lastMissedWords.push_back({*word, times});
    }
    return statistics;
}

std::optional<std::string> brokenLineRule(std::string_view record)
{
    std::size_t start = 0;
    for (std::size_t end; (end = record.find('\n', start)) != std::string_view::npos; start = end + 1) {
        const std::string_view line = record.substr(start, end - start);
        const auto game = parseLine(line);
        if (!game)
            continue;
        if (formatLine(*game) != std::string(line) + "\n")
            return "a line read is not written back the same: " + std::string(line);
        if (!parseLine(std::string_view(formatLine(*game)).substr(0, line.size())))
            return "a game written is not read back: " + std::string(line);
    }
    return std::nullopt;
}

std::optional<std::string> brokenFiguresRule(const Figures& figures, const char* which)
{
    const std::string where = std::string(" (") + which + ")";
    if (figures.played != figures.won + figures.lost + figures.gaveUp)
        return "played is not won, lost and given up" + where;
    if (std::accumulate(figures.wonWithWrong.begin(), figures.wonWithWrong.end(), std::size_t{0}) != figures.won)
        return "the chart's won games do not add up to the games won" + where;
    if (figures.currentStreak > figures.bestStreak || figures.bestStreak > figures.won)
        return "a streak longer than the best or than the wins" + where;
    return std::nullopt;
}

}  // namespace

std::optional<std::string> findBrokenRule(std::string_view record)
{
    if (auto broken = brokenLineRule(record))
        return broken;
    for (const game::Level level : game::allLevels) {
        const Statistics whole = statisticsOf(record, level);
        if (whole != referenceStatistics(record, level))
            return "the statistics differ from the reference's for " + std::string(game::keyOf(level));
        for (const std::size_t piece : {std::size_t{1}, std::size_t{7}, longestLine - 1, longestLine + 1}) {
            StatisticsReader reader(level);
            for (std::size_t at = 0; at < record.size(); at += piece)
                reader.add(record.substr(at, piece));
            if (reader.finish() != whole)
                return "the statistics change when the record comes in pieces of " + std::to_string(piece);
        }
        if (auto broken = brokenFiguresRule(whole.forLevel, "the level"))
            return broken;
        if (auto broken = brokenFiguresRule(whole.allLevels, "all levels"))
            return broken;
        if (whole.forLevel.played > whole.allLevels.played || whole.forLevel.won > whole.allLevels.won)
            return "a level has more games than all levels together";
        if (whole.lastMissedWords.size() > missedWordsShown)
            return "more than ten missed words";
        for (const MissedWord& missed : whole.lastMissedWords) {
            if (!game::isPlayableWord(missed.word) || missed.times == 0)
                return "a missed word that could not be played or was never missed: " + missed.word;
        }
    }
    return std::nullopt;
}

}  // namespace record::checks
