/*
 * Runs one player's series of games between a front end and the game logic. load() reads the word
 * list into the level pools and settles a level and topic that can be played. Each round then goes
 * GetWord, which draws a word or takes a chosen one, then Center, then guesses, hints or a
 * give-up, and then finish, which appends the game to the record, re-reads the missed words and
 * asks whether to play again. phase_ holds the step reached, and each entry point asserts the
 * phase it needs. Every call returns a Reply: the boxes to show and what the front end does next.
 */
#include "session/session.h"

#include <cassert>
#include <chrono>
#include <utility>

#include "game/translation.h"
#include "record/record_file.h"
#include "words/daily_word.h"
#include "words/word_list_report.h"

namespace session {

namespace {

// Why a list gave no word, naming the list as the player would find it.
std::string whyNoWords(const std::filesystem::path& file, const words::WordListRead& read)
{
    // There are three cases: the file could not be opened, reading stopped partway before any
    // playable word, or the file was read and held no playable line.
    if (read.outcome == words::ReadOutcome::NotOpened)
        return words::unreadableListMessage(file.string(), read.openError);
    const std::string named = "the word list \"" + words::printableText(file.string(), std::string::npos) + "\"";
    if (read.outcome == words::ReadOutcome::FailedPartway)
        return "reading " + named + " failed before any playable word";
    return named + " holds no playable word (1 to " + std::to_string(game::maxWordLength) + " letters a to z)";
}

// The result to share of a game of the word of the day.
std::string resultOf(const record::FinishedGame& daysGame)
{
    // Only for a game of the word of the day, since day is dereferenced without a check.
    return game::messages::dailyResult(record::formatDay(*daysGame.day), daysGame.outcome == record::Outcome::Won,
                                       daysGame.wrongGuesses, daysGame.hintsUsed);
}

}  // namespace

Session::Session(SessionSetup setup)
    : setup_(std::move(setup)), level_(setup_.level), topic_(setup_.topic), pools_(setup_.gradedList)
{
}

Session::~Session() = default;

Reply Session::load()
{
    assert(phase_ == Phase::NotLoaded);
    // A caller can supply its own random source; otherwise one seeded from the seconds since local
    // midnight is made here.
    if (!setup_.random)
        setup_.random = std::make_unique<words::TimeSeededRandom>(words::secondsSinceLocalMidnight());

    const std::filesystem::path file =
        setup_.wordListFile.empty() ? setup_.programFolder / words::wordListFileName : setup_.wordListFile;
    words::WordListRead read = words::readWordList(file);
    // With no playable word the session ends at once, and the reply carries the reason text.
    if (read.words.empty()) {
        phase_ = Phase::Ended;
        return {{game::messages::noWords()}, Next::End, 1, whyNoWords(file, read)};
    }
    // The phase becomes Drawn so that GetWord, which asserts Drawn, can follow.
    pools_.replace(game::Level::All, std::move(read.words));
    phase_ = Phase::Drawn;
    // A level or topic of a run's command line or the settings that cannot
    // be played now gives way to what always can: All Words, Any Topic.
    Reply reply{{}, Next::NewGame};
    // Level Missed with an empty Missed pool at this point falls back to All, and the player is
    // told.
    if (level_ == game::Level::Missed && pools_.countOf(level_, game::Topic::Any) == 0) {
        level_ = game::Level::All;
        reply.boxes.push_back(game::messages::missedWordsAllFound());
    }
    // topicDrawn decides whether the topic matters at this level; only then is the topic's word
    // count checked against minimumWordsOfATopic.
    if (game::topicDrawn(level_, topic_) != game::Topic::Any) {
        if (const std::size_t count = pools_.countOf(level_, topic_); count < game::minimumWordsOfATopic) {
            reply.boxes.push_back(game::messages::tooFewWords(game::titleOf(level_), game::titleOf(topic_),
                                                              count, game::messages::TopicRefused::AnyTopicPlayed,
                                                              game::messages::RefusedChoice::Topic));
            topic_ = game::Topic::Any;
        }
    }
    // When today's word has already been played, the player is told and a drawn word is played
    // instead; otherwise the first GetWord takes the word of the day.
    if (setup_.wordOfTheDayFirst) {
        if (std::optional<game::Message> played = wordOfTheDayPlayed())
            reply.boxes.push_back(std::move(*played));
        else
            chosenWord_ = ChosenWord{.ofTheDay = true};
    }
    return reply;
}

void Session::GetWord()
{
    assert(phase_ == Phase::Drawn);
    std::string word;
    // Cleared for every word, so that only a game of the word of the day is recorded with a day.
    dayOfGame_.reset();
    if (chosenWord_) {
        if (chosenWord_->ofTheDay) {
            dayOfGame_ = today();
            word = words::dailyWord(*dayOfGame_);
        } else {
            word = std::move(chosenWord_->friendsWord);
        }
        chosenWord_.reset();
        // A chosen word, whether a friend's or the word of the day, has no level and topic Any, so
        // the record keeps it out of the level figures and every streak.
        levelOfGame_.reset();
        topicOfGame_ = game::Topic::Any;
    } else {
        word = pools_.draw(level_, game::topicDrawn(level_, topic_), *setup_.random);
        levelOfGame_ = level_;
        // The topic recorded is the one drawn from, which may be Any even when a topic is set.
        topicOfGame_ = game::topicDrawn(level_, topic_);
    }
    // Hints are looked up again for the new word, lazily, in wordHints.
    wordHints_.reset();
    // The game object is made once and reused for every later word.
    if (game_)
        game_->startNewGame(std::move(word));
    else
        game_.emplace(std::move(word));
    phase_ = Phase::Drawn;
}

void Session::Center()
{
    assert(phase_ == Phase::Drawn && game_);
    phase_ = Phase::Playing;
}

GuessReply Session::submitGuess(std::string_view fieldText)
{
    assert(phase_ == Phase::Playing);
    game::GuessResult result = game_->submitGuess(fieldText);
    GuessReply reply;
    reply.kind = result.kind;
    reply.upperCasedField = std::move(result.upperCasedField);
    // finish fills the Reply part of the GuessReply and keeps the kind and upper-cased field set
    // above. The outcome is Won or Lost according to the game state.
    if (result.gameOver) {
        const record::Outcome outcome = game_->isWon() ? record::Outcome::Won : record::Outcome::Lost;
        static_cast<Reply&>(reply) = finish(outcome, std::move(result.announcements));
    }
    return reply;
}

Reply Session::giveUp()
{
    assert(phase_ == Phase::Playing);
    // The give-up message becomes the first box, and the game is recorded as GaveUp.
    return finish(record::Outcome::GaveUp, {game_->giveUp()});
}

Reply Session::answerPlayAgain(game::Answer answer)
{
    assert(phase_ == Phase::Finished);
    // No ends the session; any other answer leads back to Drawn for a new word.
    if (answer == game::Answer::No) {
        phase_ = Phase::Ended;
        return {{}, Next::End};
    }
    phase_ = Phase::Drawn;
    return {{}, Next::NewGame};
}

Reply Session::chooseLevel(game::Level level)
{
    assert(phase_ == Phase::Playing);
    // The missed words are re-read every time Missed is chosen, so the refusal check below counts
    // the record as it stands now.
    if (level == game::Level::Missed)
        readMissedWords();
    if (std::optional<game::Message> refused = refusalOf(level, topic_, game::messages::RefusedChoice::Level))
        return {{std::move(*refused)}, Next::GoOn};
    // Saved also when the level is the one in play: it may be a run's --level, not saved yet.
    const std::string whyNotSaved = setup_.saveLevel ? setup_.saveLevel(level) : std::string();
    // changed is computed before level_ is overwritten.
    const bool changed = level != level_;
    level_ = level;
    return followChoice(whyNotSaved, changed);
}

Reply Session::chooseTopic(game::Topic topic)
{
    assert(phase_ == Phase::Playing);
    // The missed words are read only if this session has not read them yet, whereas chooseLevel
    // always reads them afresh.
    if (level_ == game::Level::Missed && !missedRead_)
        readMissedWords();
    if (std::optional<game::Message> refused = refusalOf(level_, topic, game::messages::RefusedChoice::Topic))
        return {{std::move(*refused)}, Next::GoOn};
    const std::string whyNotSaved = setup_.saveTopic ? setup_.saveTopic(topic) : std::string();
    const bool changed = topic != topic_;
    topic_ = topic;
    return followChoice(whyNotSaved, changed);
}

Reply Session::followChoice(const std::string& whyNotSaved, bool changed)
{
    Reply reply;
    // A failed save is told only once per session, and the choice still holds for this session.
    tellOnce(saveFailureTold_, whyNotSaved, game::messages::notSaved, reply.boxes);
    // A game already begun keeps its word, and the new level or topic applies from the next draw.
    // An untouched game is replaced at once.
    if (!changed || game_->hasBegun())
        return reply;
    phase_ = Phase::Drawn;
    reply.next = Next::NewGame;
    return reply;
}

Reply Session::playFriendsWord(std::string_view word)
{
    assert(phase_ == Phase::Playing && game::isPlayableWord(word));
    // The word is kept in upper case, as the game plays it, and waits in chosenWord_ until the
    // next GetWord.
    chosenWord_ = ChosenWord{.friendsWord = game::toUpperAscii(word)};
    return playChosenWord(game::messages::friendsWordWaits());
}

Reply Session::playWordOfTheDay()
{
    assert(phase_ == Phase::Playing);
    // When today's word is already in play there is nothing to do, and no box is shown.
    if (dayOfGame_ == today())
        return {{}, Next::GoOn};
    if (std::optional<game::Message> played = wordOfTheDayPlayed())
        return {{std::move(*played)}, Next::GoOn};
    chosenWord_ = ChosenWord{.ofTheDay = true};
    return playChosenWord(game::messages::wordOfTheDayWaits());
}

Reply Session::playChosenWord(game::Message waits)
{
    // A begun game is not cut short: the player is told the word waits for the next game.
    if (game_->hasBegun())
        return {{std::move(waits)}, Next::GoOn};
    phase_ = Phase::Drawn;
    return {{}, Next::NewGame};
}

std::optional<game::Message> Session::wordOfTheDayPlayed()
{
    const std::chrono::year_month_day day = today();
    std::optional<record::FinishedGame> played;
    // The game finished in this session is checked first, so the record need not be read; it also
    // counts when no record is kept.
    if (lastDaysGame_ && lastDaysGame_->day == day)
        played = lastDaysGame_;
    else if (setup_.recordFile) {
        // A record that cannot be read shows no game: the day may be played.
        if (std::optional<record::Statistics> read =
                record::readStatistics(*setup_.recordFile, level_, game::Topic::Any, nullptr, day))
            played = read->todaysGame;
    }
    // With neither a record game nor a game in this session for today, the day counts as not
    // played.
    if (!played)
        return std::nullopt;
    return game::messages::wordOfTheDayPlayed(resultOf(*played));
}

std::chrono::year_month_day Session::today() const
{
    // An injected clock, when given, replaces the local date, so every date this session uses
    // comes from it.
    return setup_.today ? setup_.today() : words::localToday();
}

void Session::leave()
{
    // Only a begun game of the word of the day is recorded on leaving, as given up, so the record
    // then shows the day as played. Other games left midway are not recorded.
    if (phase_ != Phase::Playing || !dayOfGame_ || !game_->hasBegun())
        return;
    game_->giveUp();
    finish(record::Outcome::GaveUp, {});
}

std::optional<std::size_t> Session::missedWordCount() const noexcept
{
    // nullopt means the missed words were never read in this session, not that there are none.
    if (!missedRead_)
        return std::nullopt;
    return pools_.countRead(game::Level::Missed);
}

std::string Session::description() const
{
    return game::descriptionOf(level_, topic_);
}

std::optional<game::Message> Session::refusalOf(game::Level level, game::Topic topic,
                                                game::messages::RefusedChoice chosen)
{
    // This is checked before the topic, so an empty Missed pool is refused whatever the topic.
    if (level == game::Level::Missed && pools_.countOf(level, game::Topic::Any) == 0)
        return game::messages::noMissedWords();
    if (game::topicDrawn(level, topic) == game::Topic::Any)
        return std::nullopt;
    const std::size_t count = pools_.countOf(level, topic);
    // A topic is accepted with minimumWordsOfATopic words or more; below that, the reply says
    // nothing changes.
    if (count >= game::minimumWordsOfATopic)
        return std::nullopt;
    return game::messages::tooFewWords(game::titleOf(level), game::titleOf(topic), count,
                                       game::messages::TopicRefused::NothingChanges, chosen);
}

void Session::readMissedWords()
{
    // The flag is set before reading, so a record that cannot be read still counts as read, with
    // no missed word.
    missedRead_ = true;
    words::WordList list;
    // An unreadable record holds no word missed that the game can know of.
    const std::optional<std::vector<std::string>> missed =
        setup_.recordFile ? record::readMissedWords(*setup_.recordFile) : std::nullopt;
    if (missed) {
        for (const std::string& word : *missed)
            list.append(word);
    }
    // The Missed pool is replaced whole, so words found since the last read leave it.
    pools_.replace(game::Level::Missed, std::move(list));
}

void Session::afterGame(std::vector<game::Message>& boxes)
{
    if (!setup_.recordFile)
        return;
    // The game just recorded may have found or missed a word, so the Missed pool is rebuilt after
    // each game.
    readMissedWords();
    // Only a Missed level left with no word gives way to All. The topic resets too when All has
    // too few words of it.
    if (level_ != game::Level::Missed || pools_.countOf(level_, game::Topic::Any) > 0)
        return;
    level_ = game::Level::All;
    if (topic_ != game::Topic::Any && pools_.countOf(level_, topic_) < game::minimumWordsOfATopic)
        topic_ = game::Topic::Any;
    boxes.push_back(game::messages::missedWordsAllFound());
}

Reply Session::hint()
{
    assert(phase_ == Phase::Playing);
    // A hint is refused, at no cost, while at most one body part is left unshown.
    if (game_->partsShown() >= game::bodyPartCount - 1)
        return {{game::messages::hintWouldHang()}, Next::GoOn};

    const std::vector<game::Message>& fromDictionary = wordHints();
    // given is taken before paying, so it indexes the dictionary hints. With two dictionary hints,
    // the first two hints give those and each later one reveals a letter.
    const auto given = static_cast<std::size_t>(game_->hintsTaken());
    game_->payForHint();
    if (given < fromDictionary.size())
        return {{fromDictionary[given]}, Next::GoOn};

    const std::string hidden = game_->hiddenLetters();
    // drawnPosition gives a 1-based position among the hidden letters, hence the - 1.
    const char letter = hidden[words::drawnPosition(setup_.random->nextUnit(), hidden.size()) - 1];
    game_->revealLetter(letter);
    std::vector<game::Message> boxes{game::messages::hint(game::messages::hintLetter(letter))};
    // A revealed letter can complete the word; the game then ends as won, with the hint's box
    // first.
    if (!game_->isWon())
        return {std::move(boxes), Next::GoOn};
    boxes.push_back(game::messages::guessedTheWord());
    return finish(record::Outcome::Won, std::move(boxes));
}

const std::vector<game::Message>& Session::wordHints()
{
    // The hints are built once per word and cached until GetWord resets them.
    if (!wordHints_) {
        wordHints_.emplace();
        if (setup_.hintsFor) {
            const dictionary::Hints hints = setup_.hintsFor(game_->secretWord());
            // The picture's box tells the kind too, for a screen reader, so
            // the kind is not given twice.
            if (!hints.picture.empty() && setup_.canShowPicture && setup_.canShowPicture(hints.picture))
                wordHints_->push_back(game::messages::pictureHint(hints.picture, hints.kindOfThing));
            // The player who chose a topic knows what kind of thing the word is.
            else if (!hints.kindOfThing.empty() && topicOfGame_ == game::Topic::Any)
                wordHints_->push_back(game::messages::hint(hints.kindOfThing));
            // The masked meaning is added after whichever of the picture or the kind was given, so
            // it always comes last.
            if (!hints.maskedMeaning.empty())
                wordHints_->push_back(game::messages::hint(game::messages::hintMeaning(hints.maskedMeaning)));
        }
    }
    return *wordHints_;
}

Reply Session::finish(record::Outcome outcome, std::vector<game::Message> boxes)
{
    phase_ = Phase::Finished;
    // endedAt is taken at finish time; the level and topic are the ones fixed when the word was
    // drawn.
    const record::FinishedGame finished{
        .endedAt = std::chrono::system_clock::now(),
        .level = levelOfGame_,
        .word = game_->secretWord(),
        .outcome = outcome,
        .wrongGuesses = game_->wrongGuesses(),
        .hintsUsed = game_->hintsTaken(),
        .topic = topicOfGame_,
        .day = dayOfGame_,
    };
    if (setup_.recordFile) {
        // appendGame returns empty text on success, and only the first failure in the session is
        // shown.
        tellOnce(recordFailureTold_, record::appendGame(*setup_.recordFile, finished), game::messages::notRecorded,
                 boxes);
        afterGame(boxes);
    }
    // This runs after afterGame so that the boxes it adds are covered too. Each box that reveals
    // the word gets the word's meaning as its details.
    for (game::Message& box : boxes) {
        if (game::messages::revealsTheWord(box))
            box.details = meaningOf(game_->secretWord());
    }
    if (dayOfGame_) {
        // Cached so that wordOfTheDayPlayed can answer without reading the record again.
        lastDaysGame_ = finished;
        boxes.push_back(game::messages::wordOfTheDay(resultOf(finished)));
    }
    return {std::move(boxes), Next::AskPlayAgain};
}

void Session::tellOnce(bool& told, const std::string& why, game::Message (*box)(std::string_view why),
                       std::vector<game::Message>& boxes)
{
    // Empty why means success, and told is set only when a box is actually given.
    if (why.empty() || told)
        return;
    told = true;
    boxes.push_back(box(why));
}

std::optional<record::Statistics> Session::statistics(std::string* whyNot) const
{
    if (!setup_.recordFile) {
        if (whyNot != nullptr)
            *whyNot = game::translate("Session", "No record of play is kept");
        return std::nullopt;
    }
    // The topic passed is the one drawn from, which is Any where the level ignores topics. today
    // is passed so that the day figures and todaysGame use this session's date.
    return record::readStatistics(*setup_.recordFile, level_, game::topicDrawn(level_, topic_), whyNot, today());
}

std::string Session::resetStatistics() const
{
    // Without a record there is nothing to move, which counts as success.
    if (!setup_.recordFile)
        return {};
    return record::moveRecordAside(*setup_.recordFile, std::chrono::system_clock::now());
}

std::string Session::meaningOf(std::string_view word) const
{
    // Without a meaning provider the meaning is empty.
    return setup_.meaningOf ? setup_.meaningOf(word) : std::string();
}

}  // namespace session
