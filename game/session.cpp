/*
 * Runs a series of games. It reads the word list once, draws each word, passes guesses and
 * give-ups to Game, and turns a finished game into the boxes to show and the play-again question.
 * The calls follow phase_: load() goes from NotLoaded to Drawn, or to Ended when no word was read.
 * GetWord() leaves it Drawn, Center() makes it Playing, and a game over or giveUp() makes it
 * Finished. answerPlayAgain() then returns to Drawn or goes to Ended.
 */
#include "game/session.h"

#include <cassert>
#include <numeric>
#include <utility>

#include "words/built_in_lists.h"
#include "words/word_list_report.h"

namespace game {

namespace {

// Why a list gave no word, naming the list as the player would find it.
std::string whyNoWords(const std::filesystem::path& file, const words::WordListRead& read)
{
    // A list that could not be opened is explained by its open error. Otherwise the list was
    // opened but failed partway or held no playable word.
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
    // A source supplied in the setup is kept; only without one is a clock-seeded source made.
    if (!setup_.random)
        setup_.random = std::make_unique<words::TimeSeededRandom>(words::secondsSinceLocalMidnight());

    const std::filesystem::path file =
        setup_.wordListFile.empty() ? setup_.programFolder / "HangWordList.txt" : setup_.wordListFile;
    words::WordListRead read = words::readWordList(file);
    // With no playable word the session ends at once, with the NO WORDS! box and the reason.
    if (read.words.empty()) {
        phase_ = Phase::Ended;
        return {{messages::noWords()}, Next::End, 1, whyNoWords(file, read)};
    }
    wordList_ = std::move(read.words);
    phase_ = Phase::Drawn;
    return {{}, Next::NewGame};
}

void Session::GetWord()
{
    assert(phase_ == Phase::Drawn || phase_ == Phase::Finished || phase_ == Phase::Playing);
    std::string word = level_ == Level::All ? words::drawWord(wordList_, *setup_.random) : drawFromLevel();
    // The first draw constructs the Game; later draws restart it, so nothing of the last game
    // carries over.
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
    GuessResult result = game_->submitGuess(fieldText);
    GuessReply reply;
    reply.kind = result.kind;
    reply.upperCasedField = std::move(result.upperCasedField);
    // Only the Reply part is overwritten, so kind and upperCasedField survive; a game still going
    // keeps the empty default Reply.
    if (result.gameOver)
        static_cast<Reply&>(reply) = finish(std::move(result.announcements));
    return reply;
}

Reply Session::giveUp()
{
    assert(phase_ == Phase::Playing);
    return finish({game_->giveUp()});
}

Reply Session::answerPlayAgain(Answer answer)
{
    assert(phase_ == Phase::Finished);
    // Any answer but No plays again.
    if (answer == Answer::No) {
        phase_ = Phase::Ended;
        return {{}, Next::End};
    }
    phase_ = Phase::Drawn;
    return {{}, Next::NewGame};
}

Reply Session::chooseLevel(Level level)
{
    assert(phase_ == Phase::Playing);
    if (level == level_)
        return {};
    level_ = level;
    // With a letter already guessed, the game plays on. level_ has already changed, so the next
    // draw uses the new level.
    if (!game_->guessedLetters().empty())
        return {};
    phase_ = Phase::Drawn;
    return {{}, Next::NewGame};
}

std::string Session::drawFromLevel()
{
    std::optional<GradedDraws>& draws = graded_.at(static_cast<std::size_t>(level_));
    if (!draws) {
        draws.emplace();
        draws->list = setup_.gradedList ? setup_.gradedList(level_) : words::builtInList(level_);
        assert(!draws->list.empty());
        // order holds entry numbers 1 to n, and drawn starts at n so that the first draw shuffles.
        draws->order.resize(draws->list.size());
        std::iota(draws->order.begin(), draws->order.end(), std::uint32_t{1});
        draws->drawn = draws->order.size();
    }
    // The list is reshuffled only once every entry has been drawn, so no word repeats within a
    // round. For three entries, last runs 3 then 2, each pass swapping a picked entry into the end
    // of the unshuffled part.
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

Reply Session::finish(std::vector<Message> boxes)
{
    phase_ = Phase::Finished;
    for (Message& box : boxes) {
        // The meaning goes only into boxes that show the word, so only they get a Show Details...
        // button; without meaningOf the boxes stay as they are.
        if (setup_.meaningOf && messages::revealsTheWord(box))
            box.details = setup_.meaningOf(game_->secretWord());
    }
    return {std::move(boxes), Next::AskPlayAgain};
}

}  // namespace game
