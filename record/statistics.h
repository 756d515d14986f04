#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "game/level.h"
#include "game/topic.h"
#include "record/game_line.h"
#include "record/game_line_reader.h"

// What the record of play says about the player, derived each time from the
// record and never stored.
namespace record {

struct Figures {
    std::size_t played = 0;
    std::size_t won = 0;
    std::size_t lost = 0;
    std::size_t gaveUp = 0;
    // Won games in a row at the end of the record; a loss or a give-up ends a streak.
    std::size_t currentStreak = 0;
    std::size_t bestStreak = 0;
    // [n]: games won with n wrong guesses.
    std::array<std::size_t, maxWrongGuesses> wonWithWrong{};

    friend bool operator==(const Figures&, const Figures&) = default;
};

// The games of the word of the day, counted by the day each belongs to: a
// day's first game in the record is its game.  A run is days found in a
// row; a day not played or not found ends it.
struct DayFigures {
    std::size_t daysPlayed = 0;
    std::size_t daysFound = 0;
    // The run that reaches today, or yesterday while today has no game yet.
    std::size_t currentRun = 0;
    std::size_t bestRun = 0;

    friend bool operator==(const DayFigures&, const DayFigures&) = default;
};

// The share of games won, in whole percent rounded down, so that 100 means
// every game won; 0 with no game.
int shareWonPercent(const Figures& figures) noexcept;

inline constexpr std::size_t missedWordsShown = 10;

// A word of the games lost or given up.  Words are the same in any case of
// letters, as the game plays every word in upper case.
struct MissedWord {
    std::string word;       // as the newest of those games has it
    // How many games of the whole record were lost or given up on it (of
    // the topic asked for, when one is).
    std::size_t times = 0;

    friend bool operator==(const MissedWord&, const MissedWord&) = default;
};

// The figures count the games of the topic asked for alone, as the record's
// topic field has it (a line of six fields is of Topic::Any), or every game
// for Topic::Any.
struct Statistics {
    Figures forLevel;   // the games of the level asked for
    // Every game of the record.  A friend's word, which belongs to no level,
    // counts here but toward no streak: it neither adds to one nor ends it.
    Figures allLevels;
    // The words of the games lost or given up, at any level, and not won
    // since in any game, each once, the newest miss first: at most
    // missedWordsShown.  As the words you missed (missed_words.h), a word
    // leaves them the first time it is found, and comes back when it is
    // missed again.
    std::vector<MissedWord> lastMissedWords;
    // Lines that hold no game: cut short, garbage, or too long to be one.
    // The header line is not counted, wherever it stands.
    std::size_t unreadableLines = 0;
    // The topic whose games are counted, named above the figures.
    game::Topic topic = game::Topic::Any;
    // The word of the day's games: each counts among all levels, toward no streak.
    DayFigures days{};
    // The first game of the word of today, as the reader was told today,
    // of any topic.
    std::optional<FinishedGame> todaysGame{};

    friend bool operator==(const Statistics&, const Statistics&) = default;
};

// Reads a record as a stream of chunks cut anywhere, line by line as
// GameLineReader does, in memory bounded by longestLine whatever the chunks
// hold, besides one entry for each word missed (at most 12 letters) and one
// for each day the word of the day was played.
class StatisticsReader {
public:
    // `today`: the local date, from which the current run of days counts
    // back; nullopt: the last day the record holds a game of the day of.
    explicit StatisticsReader(game::Level level, game::Topic topic = game::Topic::Any,
                              std::optional<std::chrono::year_month_day> today = std::nullopt);

    void add(std::string_view chunk);
    Statistics finish();

private:
    void addGame(const FinishedGame& game);
    void count(Figures& figures, const FinishedGame& game) const;
    void countDays();

    // A word's misses, and when the newest was: the count of all misses read
    // up to it; 0 once the word is found after it.
    struct Misses {
        MissedWord missed;
        std::size_t newest = 0;
    };

    game::Level level_;
    Statistics statistics_;
    GameLineReader lines_;
    std::unordered_map<std::string, Misses> misses_;  // by the word in upper case
    std::size_t missesRead_ = 0;
    std::optional<std::chrono::year_month_day> today_;
    // Whether each day played was found: one entry a day.
    std::map<std::chrono::sys_days, bool> dayFound_;
};

// The statistics of a record held whole in memory.
Statistics statisticsOf(std::string_view recordBytes, game::Level level, game::Topic topic = game::Topic::Any,
                        std::optional<std::chrono::year_month_day> today = std::nullopt);

// The labels of the statistics, wherever they are shown, in the player's
// language.
enum class Label {
    AllLevelsTitle,        // the title of the figures of every game of the record
    DailyTitle,            // the title of the word of the day's figures
    AllLevelsStreakLabel,  // the label of the current streak of all levels together
    Played,
    Won,
    ShareWon,
    BestStreak,
    Lost,
    GaveUp,
    Topic,  // before the topic's title, "Topic: Animals"
};
std::string labelText(Label label);

// The text --statistics prints, in whole lines: "Topic: Animals" when the
// statistics are of one topic's games; for the level and for all levels together, "Played",
// "Won", "Share won", the current streak (by the level's streakLabel), "Best
// streak" and the chart's rows; then the word of the day's "Days played",
// "Days found", "Days found in a row", "Best run of days"; then the last
// words not found, then "1 line
// could not be read" (or "N lines") when some could not.
std::string statisticsText(const Statistics& statistics, game::Level level);

// "1 game", "14 games": the chart's and the box's way to count.
std::string gamesCount(std::size_t games);

// "Won with 2 wrong guesses", "Won with 1 wrong guess": the label of the chart's row n.
std::string wonWithWrongLabel(std::size_t wrongGuesses);

// "PEAR" when missed once, "PEAR (2 times)" when more often.
std::string missedWordText(const MissedWord& missed);

// The word of the day's figures, labelled, in the order the statistics show them.
std::array<std::pair<std::string, std::size_t>, 4> dayFigureRows(const DayFigures& days);

// "1 line could not be read", "3 lines could not be read"; empty for none.
std::string unreadableLinesText(std::size_t lines);

}  // namespace record
