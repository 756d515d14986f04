#include "session/session.h"

#include <cassert>
#include <chrono>
#include <numeric>
#include <utility>

#include "record/record_file.h"
#include "words/built_in_lists.h"
#include "words/word_list_report.h"

namespace session {

namespace {

// Why a list gave no word, naming the list as the player would find it.
std::string whyNoWords(const std::filesystem::path& file, const words::WordListRead& read)
{
    if (read.outcome == words::ReadOutcome::NotOpened)
        return words::unreadableListMessage(file.string(), read.openError);
    const std::string named = "the word list \"" + words::printableText(file.string(), std::string::npos) + "\"";
    if (read.outcome == words::ReadOutcome::FailedPartway)
        return "reading " + named + " failed before any playable word";
    return named + " holds no playable word (1 to 12 letters a to z)";
}

}  // namespace

Session::Session(SessionSetup setup) : setup_(std::move(setup)), level_(setup_.level) {}

Session::~Session() = default;

Reply Session::load()
{
    assert(phase_ == Phase::NotLoaded);
    if (!setup_.random)
        setup_.random = std::make_unique<words::TimeSeededRandom>(words::secondsSinceLocalMidnight());

    const std::filesystem::path file =
        setup_.wordListFile.empty() ? setup_.programFolder / "HangWordList.txt" : setup_.wordListFile;
    words::WordListRead read = words::readWordList(file);
    if (read.words.empty()) {
        phase_ = Phase::Ended;
        return {{game::messages::noWords()}, Next::End, 1, whyNoWords(file, read)};
    }
    wordList_ = std::move(read.words);
    phase_ = Phase::Drawn;
    return {{}, Next::NewGame};
}

void Session::GetWord()
{
    assert(phase_ == Phase::Drawn);
    std::string word = level_ == game::Level::All ? words::drawWord(wordList_, *setup_.random) : drawFromLevel();
    levelOfGame_ = level_;
    wordHints_.reset();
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
    if (result.gameOver) {
        const record::Outcome outcome = game_->isWon() ? record::Outcome::Won : record::Outcome::Lost;
        static_cast<Reply&>(reply) = finish(outcome, std::move(result.announcements));
    }
    return reply;
}

Reply Session::giveUp()
{
    assert(phase_ == Phase::Playing);
    return finish(record::Outcome::GaveUp, {game_->giveUp()});
}

Reply Session::answerPlayAgain(game::Answer answer)
{
    assert(phase_ == Phase::Finished);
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
    Reply reply;
    // Also when the level is the one in play: it may be a run's --level, not saved yet.
    if (setup_.saveLevel)
        tellOnce(saveFailureTold_, setup_.saveLevel(level), game::messages::notSaved, reply.boxes);
    if (level == level_)
        return reply;
    level_ = level;
    if (game_->hasBegun())
        return reply;
    phase_ = Phase::Drawn;
    reply.next = Next::NewGame;
    return reply;
}

Reply Session::hint()
{
    assert(phase_ == Phase::Playing);
    if (game_->partsShown() >= game::bodyPartCount - 1)
        return {{game::messages::hintWouldHang()}, Next::GoOn};

    const std::vector<std::string>& fromDictionary = wordHints();
    const auto given = static_cast<std::size_t>(game_->hintsTaken());
    game_->payForHint();
    if (given < fromDictionary.size())
        return {{game::messages::hint(fromDictionary[given])}, Next::GoOn};

    std::string hidden;
    for (int position = 1; position <= game_->wordLength(); ++position) {
        const char letter = game_->secretWord()[static_cast<std::size_t>(position - 1)];
        if (game_->revealedLetter(position) == '\0' && hidden.find(letter) == std::string::npos)
            hidden += letter;
    }
    const char letter = hidden[words::drawnPosition(setup_.random->nextUnit(), hidden.size()) - 1];
    game_->revealLetter(letter);
    std::vector<game::Message> boxes{game::messages::hint(game::messages::hintLetter(letter))};
    if (!game_->isWon())
        return {std::move(boxes), Next::GoOn};
    boxes.push_back(game::messages::guessedTheWord());
    return finish(record::Outcome::Won, std::move(boxes));
}

std::vector<std::string> Session::wordHints()
{
    if (!wordHints_) {
        wordHints_.emplace();
        if (setup_.hintsFor) {
            const dictionary::Hints hints = setup_.hintsFor(game_->secretWord());
            if (!hints.kindOfThing.empty())
                wordHints_->push_back(hints.kindOfThing);
            if (!hints.maskedMeaning.empty())
                wordHints_->push_back(game::messages::hintMeaning(hints.maskedMeaning));
        }
    }
    return *wordHints_;
}

std::string Session::drawFromLevel()
{
    std::optional<GradedDraws>& draws = graded_.at(static_cast<std::size_t>(level_));
    if (!draws) {
        draws.emplace();
        draws->list = setup_.gradedList ? setup_.gradedList(level_) : words::builtInList(level_);
        assert(!draws->list.empty());
        draws->order.resize(draws->list.size());
        std::iota(draws->order.begin(), draws->order.end(), std::uint32_t{1});
        draws->drawn = draws->order.size();
    }
    if (draws->drawn == draws->order.size()) {
        // Fisher and Yates: each order equally likely, as the source's draws are uniform.
        for (std::size_t last = draws->order.size(); last > 1; --last) {
            const std::size_t picked = words::drawnPosition(setup_.random->nextUnit(), last) - 1;
            std::swap(draws->order[last - 1], draws->order[picked]);
        }
        draws->drawn = 0;
    }
    return game::toUpperAscii(draws->list.entry(draws->order[draws->drawn++]));
}

Reply Session::finish(record::Outcome outcome, std::vector<game::Message> boxes)
{
    phase_ = Phase::Finished;
    if (setup_.recordFile) {
        const record::FinishedGame finished{
            .endedAt = std::chrono::system_clock::now(),
            .level = levelOfGame_,
            .word = game_->secretWord(),
            .outcome = outcome,
            .wrongGuesses = game_->wrongGuesses(),
            .hintsUsed = game_->hintsTaken(),
        };
        tellOnce(recordFailureTold_, record::appendGame(*setup_.recordFile, finished), game::messages::notRecorded,
                 boxes);
    }
    for (game::Message& box : boxes) {
        if (game::messages::revealsTheWord(box))
            box.details = meaningOf(game_->secretWord());
    }
    return {std::move(boxes), Next::AskPlayAgain};
}

void Session::tellOnce(bool& told, const std::string& why, game::Message (*box)(std::string_view why),
                       std::vector<game::Message>& boxes)
{
    if (why.empty() || told)
        return;
    told = true;
    boxes.push_back(box(why));
}

std::optional<record::Statistics> Session::statistics(std::string* whyNot) const
{
    if (!setup_.recordFile) {
        if (whyNot != nullptr)
            *whyNot = "No record of play is kept";
        return std::nullopt;
    }
    return record::readStatistics(*setup_.recordFile, level_, whyNot);
}

std::string Session::resetStatistics() const
{
    if (!setup_.recordFile)
        return {};
    return record::moveRecordAside(*setup_.recordFile, std::chrono::system_clock::now());
}

std::string Session::meaningOf(std::string_view word) const
{
    return setup_.meaningOf ? setup_.meaningOf(word) : std::string();
}

}  // namespace session
