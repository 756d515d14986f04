/*
 * Checks a record of play against plain reference readings and the rules its figures must keep.
 * findBrokenRule first checks that each complete line round-trips through parseLine and
 * formatLine. It then reads the record once with referenceRead and compares the missed words and
 * the statistics of several level and topic pairs with the references, feeding the readers the
 * record whole and in pieces. It ends with checks that the figures agree with each other, and
 * returns the first rule broken as text.
 */
#include "tests/record/fuzz/record_checks.h"

#include "game/word_rules.h"
#include "record/game_line.h"
#include "record/missed_words.h"
#include "record/statistics.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <numeric>
#include <utility>
#include <vector>

namespace record::checks {

namespace {

// What the reference reading gives: each game read, in record order, and how many lines held none.
struct ReferenceRead {
    std::vector<FinishedGame> games;
    std::size_t unreadableLines = 0;
};

// The reference: the record split at every LF, each line without the LF and
// a CR before it read on its own, and what follows the last LF, if
// anything, read the same.  Lines of six fields are read until a header of
// seven or a line of seven, and again after a header of six.
ReferenceRead referenceRead(std::string_view record)
{
    ReferenceRead read;
    // Starts true, so a record with no header still reads lines of six fields, the form that
    // records begun before topics keep.
    bool sixFieldsRead = true;
    const auto readLine = [&](std::string_view line) {
        // A CR before the LF is dropped here, so CRLF lines read like LF ones; brokenLineRule does
        // not drop it.
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        const std::string withEnd = std::string(line) + "\n";
        if (withEnd == headerLine || withEnd == sixFieldHeaderLine) {
            sixFieldsRead = withEnd == sixFieldHeaderLine;
            return;
        }
        auto game = parseLine(line);
        if (game)
            sixFieldsRead = false;
        else if (sixFieldsRead)
            game = parseLine(line, LineForm::SixFields);
        if (game)
            read.games.push_back(*game);
        else
            ++read.unreadableLines;
    };
    std::size_t start = 0;
    for (std::size_t end; (end = record.find('\n', start)) != std::string_view::npos; start = end + 1)
        readLine(record.substr(start, end - start));
    if (start < record.size())
        readLine(record.substr(start));
    return read;
}

// Words match whatever the case of their ASCII letters, so "Otter" and "OTTER" are the same word.
bool sameWord(const std::string& a, const std::string& b)
{
    return game::toUpperAscii(a) == game::toUpperAscii(b);
}

Statistics referenceStatistics(const ReferenceRead& read, game::Level level, game::Topic topic)
{
    Statistics statistics;
    statistics.unreadableLines = read.unreadableLines;
    statistics.topic = topic;
    // Counts one game into one set of figures. The caller calls it for all levels and again for
    // the asked level, so the all-levels streak runs across levels.
    const auto countGame = [](Figures& figures, const FinishedGame& game) {
        ++figures.played;
        if (game.outcome == Outcome::Won) {
            ++figures.won;
            ++figures.wonWithWrong.at(static_cast<std::size_t>(game.wrongGuesses));
        } else {
            ++(game.outcome == Outcome::Lost ? figures.lost : figures.gaveUp);
        }
        // Games without a level still count in played and in their outcome, but they neither
        // extend nor break a streak.
        if (!game.level)
            return;  // a friend's word: no streak
        // Any game with a level that is not won sets the streak back to 0, whether it was lost or
        // given up.
        figures.currentStreak = game.outcome == Outcome::Won ? figures.currentStreak + 1 : 0;
        figures.bestStreak = std::max(figures.bestStreak, figures.currentStreak);
    };
    const auto ofTopic = [topic](const FinishedGame& game) {
        return topic == game::Topic::Any || game.topic == topic;
    };
    std::map<std::chrono::sys_days, bool> dayFound;  // by the first game of the topic of each day
    for (const FinishedGame& game : read.games) {
        if (!ofTopic(game))
            continue;
        // try_emplace leaves an existing entry alone, so only the first game of a day in record
        // order decides whether that day was found. Only games that carry a day enter the map.
        if (game.day)
            dayFound.try_emplace(std::chrono::sys_days(*game.day), game.outcome == Outcome::Won);
        countGame(statistics.allLevels, game);
        if (game.level == level)
            countGame(statistics.forLevel, game);
    }
    // A run is found days back from a day, each the day before the last; the
    // current one ends at the last day played, for no today is given.
    const auto runTo = [&dayFound](std::chrono::sys_days day) {
        std::size_t run = 0;
        // Walks back one day at a time while each day is in the map and found. With days 1, 2 and
        // 3 found and day 4 not, runTo(3) is 3 and runTo(4) is 0.
        for (auto found = dayFound.find(day); found != dayFound.end() && found->second;
             found = dayFound.find(day -= std::chrono::days(1)))
            ++run;
        return run;
    };
    // The map is in day order, so the last pass leaves currentRun as the run that ends at the
    // latest day played.
    for (const auto& [day, found] : dayFound) {
        ++statistics.days.daysPlayed;
        statistics.days.daysFound += found ? 1 : 0;
        statistics.days.bestRun = std::max(statistics.days.bestRun, runTo(day));
        statistics.days.currentRun = runTo(day);
    }
    // Newest first, each word of the topic's misses once, with its misses of
    // the topic in the whole record, unless a game of any topic found it after.
    for (auto game = read.games.rbegin(); game != read.games.rend() && statistics.lastMissedWords.size() < 10;
         ++game) {
        const auto isMiss = [&](const FinishedGame& other) {
            return sameWord(other.word, game->word) && other.outcome != Outcome::Won && ofTopic(other);
        };
        const auto isFind = [&game](const FinishedGame& other) {
            return sameWord(other.word, game->word) && other.outcome == Outcome::Won;
        };
        const auto shownOrFoundSince = [&](const FinishedGame& other) { return isMiss(other) || isFind(other); };
        // A miss is skipped when a newer game already showed the word as a miss of the topic, or
        // won it in any topic. For OTTER lost, then won, then lost again, the newest loss is
        // listed with times 2 and the oldest loss is skipped.
        if (!isMiss(*game) || std::any_of(read.games.rbegin(), game, shownOrFoundSince))
            continue;
        // times counts every miss of the word in the topic across the whole record, older and
        // newer alike.
        const auto times = static_cast<std::size_t>(std::count_if(read.games.begin(), read.games.end(), isMiss));
        statistics.lastMissedWords.push_back({game->word, times});
    }
    return statistics;
}

// A word is missed when its last game, in any case of letters, was not won.
std::vector<std::string> referenceMissedWords(const ReferenceRead& read)
{
    std::vector<std::string> missed;
    for (auto game = read.games.rbegin(); game != read.games.rend(); ++game) {
        const auto isWord = [&game](const FinishedGame& other) { return sameWord(other.word, game->word); };
        // none_of over the newer games keeps only each word's last game. The word is put in
        // capitals and the list sorted, so the order and case in the record do not matter.
        if (game->outcome != Outcome::Won && std::none_of(read.games.rbegin(), game, isWord))
            missed.push_back(game::toUpperAscii(game->word));
    }
    std::sort(missed.begin(), missed.end());
    return missed;
}

// Only lines that end in an LF are checked, with no CR dropped; a tail without an LF is left to
// the other checks.
std::optional<std::string> brokenLineRule(std::string_view record)
{
    std::size_t start = 0;
    for (std::size_t end; (end = record.find('\n', start)) != std::string_view::npos; start = end + 1) {
        const std::string_view line = record.substr(start, end - start);
        if (const auto game = parseLine(line)) {
            // A line that is accepted must be written back byte for byte, so no two spellings of
            // one game can both be read.
            if (formatLine(*game) != std::string(line) + "\n")
                return "a line read is not written back the same: " + std::string(line);
        }
        // A line of six fields is written back with its topic.
        if (const auto game = parseLine(line, LineForm::SixFields)) {
            if (formatLine(*game) != std::string(line) + "\tany\n")
                return "a line of six fields is not written back with topic any: " + std::string(line);
            const std::string written = formatLine(*game);
            // The written line, less its LF, must read back in the default form as the same game.
            if (parseLine(std::string_view(written).substr(0, written.size() - 1)) != game)
                return "a game written is not read back: " + std::string(line);
        }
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
    // A streak counts only wins, so the best streak can never exceed the games won.
    if (figures.currentStreak > figures.bestStreak || figures.bestStreak > figures.won)
        return "a streak longer than the best or than the wins" + where;
    return std::nullopt;
}

}  // namespace

std::optional<std::string> findBrokenRule(std::string_view record)
{
    // Every level with every game, and two levels with one topic's games.
    static const std::vector<std::pair<game::Level, game::Topic>> levelsAndTopics = [] {
        std::vector<std::pair<game::Level, game::Topic>> pairs;
        for (const game::Level level : game::allLevels)
            pairs.emplace_back(level, game::Topic::Any);
        pairs.emplace_back(game::Level::Easy, game::Topic::Animals);
        pairs.emplace_back(game::Level::Missed, game::Topic::Food);
        return pairs;
    }();
    if (auto broken = brokenLineRule(record))
        return broken;
    const ReferenceRead read = referenceRead(record);
    const std::vector<std::string> missedWords = missedWordsOf(record);
    if (missedWords != referenceMissedWords(read))
        return std::string("the words missed differ from the reference's");
    // Pieces of 1 and 7 bytes cut lines at many points. One byte less than the longest line never
    // holds a whole longest line, and one byte more lets a piece cross a line end.
    for (const std::size_t piece : {std::size_t{1}, std::size_t{7}, longestLine - 1, longestLine + 1}) {
        MissedWordsReader reader;
        for (std::size_t at = 0; at < record.size(); at += piece)
            reader.add(record.substr(at, piece));
        if (reader.finish() != missedWords)
            return "the words missed change when the record comes in pieces of " + std::to_string(piece);
    }
    for (const auto& [level, topic] : levelsAndTopics) {
        const Statistics whole = statisticsOf(record, level, topic);
        if (whole != referenceStatistics(read, level, topic))
            return "the statistics differ from the reference's for " + std::string(game::keyOf(level)) + " "
                + std::string(game::keyOf(topic));
        for (const std::size_t piece : {std::size_t{1}, std::size_t{7}, longestLine - 1, longestLine + 1}) {
            StatisticsReader reader(level, topic);
            for (std::size_t at = 0; at < record.size(); at += piece)
                reader.add(record.substr(at, piece));
            if (reader.finish() != whole)
                return "the statistics change when the record comes in pieces of " + std::to_string(piece);
        }
        if (auto broken = brokenFiguresRule(whole.forLevel, "the level"))
            return broken;
        if (auto broken = brokenFiguresRule(whole.allLevels, "all levels"))
            return broken;
        const DayFigures& days = whole.days;
        // A run counts only found days, so no run can exceed the days found, and the days found
        // cannot exceed the days played.
        if (days.daysFound > days.daysPlayed || days.currentRun > days.bestRun || days.bestRun > days.daysFound)
            return std::string("a run of days longer than the best or than the days found");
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
