#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/game.h"
#include "game/level.h"
#include "game/topic.h"
#include "dictionary/dictionary.h"
#include "game/messages.h"
#include "record/statistics.h"
#include "session/word_pools.h"
#include "words/word_draw.h"
#include "words/word_list_report.h"

namespace session {

// What the window does once it has shown a reply's boxes, in order.
enum class Next {
    GoOn,          // the game goes on: the player acts again
    AskPlayAgain,  // the game is over: ask "Play Again?" and hand the answer to answerPlayAgain()
    NewGame,       // draw the next word and put it on view (GetWord, then Center)
    End,           // the program ends with exitStatus
};

// What follows an act of the player's.
struct Reply {
    std::vector<game::Message> boxes;  // to show in order, each after the last has closed
    Next next = Next::GoOn;
    int exitStatus = 0;      // for End
    std::string complaint{};  // for End with a non-zero status: why, one line for standard error

    friend bool operator==(const Reply&, const Reply&) = default;
};

// A guess also tells the window how to treat its field.
struct GuessReply : Reply {
    game::GuessResult::Kind kind = game::GuessResult::Kind::EmptyField;
    std::string upperCasedField;  // the field's text upper-cased, written back before the boxes show
};

// The meaning of a revealed word as a box's details; "" when there is none.
using MeaningLookup = std::function<std::string(std::string_view word)>;

// What the dictionary can tell of a word before it is found: what kind of
// thing it is and its meaning with the word masked; either may be "".
using words::HintLookup;

// Keeps the player's choice of level for the next runs: "" when it is kept,
// else why not, in a few plain words for a box.
using LevelSaver = std::function<std::string(game::Level level)>;

// Keeps the player's choice of topic for the next runs, as LevelSaver.
using TopicSaver = std::function<std::string(game::Topic topic)>;

// What a session is started with.  The program's start fills in the player's
// files and dictionary; every field has a default a test can leave alone,
// which reads and keeps nothing of the player's.
struct SessionSetup {
    // The word list the game plays.  Empty: HangWordList.txt in programFolder.
    std::filesystem::path wordListFile{};
    std::filesystem::path programFolder{};
    // Null: a source seeded from the time of day when the list is loaded.
    std::unique_ptr<words::RandomSource> random{};
    // Null: the boxes that reveal the word carry no details.
    MeaningLookup meaningOf{};
    // The level the first game is drawn from.
    game::Level level = game::Level::All;
    // Null: the graded lists built into the program.
    GradedListSource gradedList{};
    // The record of play each finished game is appended to.  Nullopt: no
    // record is wanted.  An empty path: the player has no home folder to keep
    // it in, which each finished game meets as a failure to record.
    std::optional<std::filesystem::path> recordFile{};
    // Null: every hint is a letter.
    HintLookup hintsFor{};
    // Null: a level chosen holds for this run only.
    LevelSaver saveLevel{};
    // The topic the first game is drawn from.
    game::Topic topic = game::Topic::Any;
    // Null: a topic chosen holds for this run only.
    TopicSaver saveTopic{};
    // Whether the window can draw a picture (a colour emoji, UTF-8); asked
    // at a game's first hint, never before.  Null: no picture hints.
    std::function<bool(std::string_view picture)> canShowPicture{};
    // The first game plays the word of the day, when today's is not played yet.
    bool wordOfTheDayFirst = false;
    // Today's local date.  Null: the system clock's (words::localToday()).
    std::function<std::chrono::year_month_day()> today{};
};

// One run of the game: the word list, the random source, the game in play
// and where it stands, from the load to the end of the program.  It never
// shows anything and never ends the program: each act of the player's
// returns the boxes to show and what follows them, and the window shows
// them.  Acts out of turn are preconditions, checked by assertions.
class Session {
public:
    enum class Phase {
        NotLoaded,  // before load()
        Drawn,      // a word is drawn; its slots are not on view yet
        Playing,    // the word's slots are on view and the player guesses
        Finished,   // the game is over, its word on view: "Play Again?" is asked
        Ended,      // the program is to end: no act follows
    };

    explicit Session(SessionSetup setup);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    ~Session();

    // Seeds the random source and reads the word list, once.  NewGame when it
    // holds a playable word; else End after "NO WORDS!", with status 1 and
    // what was wrong with the list.  May run on a thread of its own while
    // nothing else uses the session.
    Reply load();

    // Draws the next word and starts its game; nothing of the last game
    // stays.  Precondition: the last reply said NewGame (phase() is Drawn).
    void GetWord();

    // The new word's slots are placed and on view.  Precondition: phase() is Drawn.
    void Center();

    // Precondition: phase() is Playing.
    GuessReply submitGuess(std::string_view fieldText);

    // Shows the word and ends the game.  Precondition: phase() is Playing.
    Reply giveUp();

    // NewGame on Yes, End on No.  Either way the finished word goes off view.
    // Precondition: phase() is Finished.
    Reply answerPlayAgain(game::Answer answer);

    // Saves the choice, then the next words come from `level`: at once
    // (NewGame) while the game in play has not begun (no letter guessed, no
    // hint taken), else from the next game on (GoOn).  The first time in a
    // run that the choice cannot be saved, a box says why.  All draws from the word list as the game always has, each
    // draw on its own; a graded level draws every one of its words once, in
    // an order shuffled by the random source, before it draws any again.
    // Precondition: phase() is Playing.
    Reply chooseLevel(game::Level level);

    game::Level level() const noexcept { return level_; }

    // As chooseLevel(), for the topic: the next words are drawn from the
    // level's words of `topic` alone, except that "Words You Missed" plays
    // every word missed whatever the topic.  Before anything changes, a level
    // and a topic (other than Any) that hold fewer than
    // game::minimumWordsOfATopic words together are refused, by either
    // choice, with a box titled by the choice that says how many they hold;
    // "Words You Missed" with no word is refused with a box.
    // The topics of a list's words are worked out on the first choice of a
    // topic other than Any, never before.  Precondition: phase() is Playing.
    Reply chooseTopic(game::Topic topic);

    game::Topic topic() const noexcept { return topic_; }

    // How many words you missed, as the record read last said (when chosen,
    // after each game): nullopt before it is first read.
    std::optional<std::size_t> missedWordCount() const noexcept;

    // A friend's word: its game starts at once (NewGame) while the game in
    // play has not begun, else as soon as that game ends, with a box that
    // says so (GoOn).  It is played as a drawn word, hints and all, and
    // recorded with the level "friend", counted toward no level's streak.
    // Precondition: game::isPlayableWord(word) and phase() is Playing.
    Reply playFriendsWord(std::string_view word);

    // True while the word in play is a friend's.
    bool playingFriendsWord() const noexcept { return !levelOfGame_ && !dayOfGame_; }

    // The word of the day (words/daily_word.h), once a day: its game starts
    // as a friend's word does, and is recorded with the level "daily" and the
    // date it began on, which it keeps however late it ends; its end shows
    // the day's result to share after the game's own boxes.  When the record
    // (or this run, with none) shows today's game, a box says so with its
    // result instead, and the game in play goes on; so it does, with no box,
    // while the day's game is in play.  Precondition: phase() is Playing.
    Reply playWordOfTheDay();

    // The program is to end: a game of the day begun and not over is
    // recorded as given up, for a day's game counts as played once begun.
    void leave();

    // What screen readers hear of the main window: the level and topic the
    // next words come from ("Playing easy animals").
    std::string description() const;

    // The next hint of this game, which costs one body part: a picture of the
    // word, which tells what kind of thing it is too, or else what kind of
    // thing the word is; then its meaning; then each time one letter still
    // hidden, shown and listed as a right guess is (a letter that completes
    // the word wins the game).  A picture the dictionary has none of, or
    // the window cannot draw, and a kind it cannot tell are skipped.
    // With one body part left, a box says a hint would hang Pindle and
    // nothing changes.  The dictionary is asked at the first hint of a game,
    // never before.  Precondition: phase() is Playing.
    Reply hint();

    // The statistics of the record of play for the level played, of the
    // games of the topic its words are drawn from alone (every game for Any,
    // and for Words You Missed); nullopt when none is kept or it cannot be
    // read, with why in *whyNot.
    std::optional<record::Statistics> statistics(std::string* whyNot) const;

    // What a word means, as the boxes that reveal a word tell it; "" when
    // there is no meaning or no dictionary.
    std::string meaningOf(std::string_view word) const;

    // Moves the record of play aside, never deleting it; "" or why not.
    std::string resetStatistics() const;

    Phase phase() const noexcept { return phase_; }
    // The slots of the word show from Center() until "Play Again?" is answered.
    bool wordOnView() const noexcept { return phase_ == Phase::Playing || phase_ == Phase::Finished; }

    // Precondition: a word has been drawn.
    const game::Game& game() const { return *game_; }

private:
    // The refusal of a level and a topic together, when they hold too few words.
    std::optional<game::Message> refusalOf(game::Level level, game::Topic topic,
                                           game::messages::RefusedChoice chosen);
    // Reads the words you missed from the record into their pool.
    void readMissedWords();
    // After a game: the words missed are read again; when "Words You Missed"
    // is to be played and none is left, All Words is played, with Any Topic
    // when the topic chosen holds too few of its words.
    void afterGame(std::vector<game::Message>& boxes);

    // The boxes of the hints the dictionary gives before the letters, in order.
    const std::vector<game::Message>& wordHints();

    // Records the game that has just ended and gives its boxes: those that
    // reveal the word with its meaning as their details, then, the first
    // time in a run that a game could not be recorded, the box that says why.
    Reply finish(record::Outcome outcome, std::vector<game::Message> boxes);

    // What follows a choice of level or topic that may be played: why it
    // could not be saved (once a run), then at once a new word when it
    // changed the words and the game in play has not begun.
    Reply followChoice(const std::string& whyNotSaved, bool changed);

    // What follows a word chosen rather than drawn: it is played at once
    // while the game in play has not begun, else after that game, as `waits` says.
    Reply playChosenWord(game::Message waits);
    // The box that refuses the word of the day, played today already.
    std::optional<game::Message> wordOfTheDayPlayed();
    std::chrono::year_month_day today() const;

    // A failure to keep something of the player's, told once a run: the
    // first one adds its box to `boxes` and sets `told`.
    static void tellOnce(bool& told, const std::string& why, game::Message (*box)(std::string_view why),
                         std::vector<game::Message>& boxes);

    SessionSetup setup_;
    std::optional<game::Game> game_;
    Phase phase_ = Phase::NotLoaded;
    game::Level level_;
    game::Topic topic_;
    // The level the word in play was drawn from; nullopt for a friend's word.
    std::optional<game::Level> levelOfGame_ = game::Level::All;
    game::Topic topicOfGame_ = game::Topic::Any;
    // The local date the word of the day in play began on; nullopt for any other word.
    std::optional<std::chrono::year_month_day> dayOfGame_;
    // A word chosen to be played next, waiting for the game in play to end:
    // a friend's, or the word of the day of the date its game begins on.
    struct ChosenWord {
        bool ofTheDay = false;
        std::string friendsWord{};  // in upper case, when not ofTheDay
    };
    std::optional<ChosenWord> chosenWord_;
    // The last game of the day this run ended, for a run that keeps no record.
    std::optional<record::FinishedGame> lastDaysGame_;
    bool recordFailureTold_ = false;
    bool saveFailureTold_ = false;
    // The word's hints from the dictionary, looked up at the game's first hint.
    std::optional<std::vector<game::Message>> wordHints_;
    // All's list is the one loaded, the graded ones are read when first
    // played, the missed ones when chosen and after each game.
    WordPools pools_;
    bool missedRead_ = false;
};

}  // namespace session
