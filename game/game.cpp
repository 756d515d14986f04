#include "game/game.h"

#include <cassert>
#include <utility>

namespace game {

Game::Game(std::string secretWord)
{
    startNewGame(std::move(secretWord));
}

void Game::startNewGame(std::string secretWord)
{
    assert(isPlayableWord(secretWord) && secretWord == toUpperAscii(secretWord));
    secretWord_ = std::move(secretWord);
    revealed_.fill('\0');
    partsShown_ = 0;
    lettersFound_ = 0;
    guessedLetters_.fill('\0');
    guessCount_ = 0;
    caption_ = " ";
}

GuessResult Game::submitGuess(std::string_view fieldText)
{
    GuessResult result;
    if (fieldText.empty()) {
        result.kind = GuessResult::Kind::EmptyField;
        return result;
    }

    result.upperCasedField.assign(fieldText);
    for (char& c : result.upperCasedField)
        c = toUpperAscii(c);

    const char guess = result.upperCasedField.front();
    if (result.upperCasedField.size() != 1 || guess < 'A' || guess > 'Z') {
        result.kind = GuessResult::Kind::Refused;
        return result;
    }
    result.kind = GuessResult::Kind::Judged;
    result.letter = guess;

    // The caption is the record of what has been guessed in this game.
    result.alreadyListed = caption_.find(guess) != std::string::npos;

    for (std::size_t i = 0; i < secretWord_.size(); ++i) {
        if (secretWord_[i] != guess)
            continue;
        result.slotsShowingLetter.push_back(static_cast<int>(i) + 1);
        revealed_[i] = guess;
        if (!result.alreadyListed)
            ++lettersFound_;
        result.foundInWord = true;
    }

    if (!result.alreadyListed)
        appendGuess(guess);

    if (!result.foundInWord && !result.alreadyListed) {
        ++partsShown_;
        result.bodyPartShown = partsShown_;
    }

    if (isLost()) {
        result.announcements.push_back(messages::ranOutOfGuesses());
        result.announcements.push_back(messages::theWord(secretWord_));
    }
    if (isWon())
        result.announcements.push_back(messages::guessedTheWord());
    result.gameOver = isOver();
    return result;
}

Message Game::giveUp() const
{
    return messages::theWord(secretWord_);
}

char Game::revealedLetter(int position) const noexcept
{
    if (position < 1 || position > wordLength())
        return '\0';
    return revealed_[static_cast<std::size_t>(position - 1)];
}

void Game::appendGuess(char letter)
{
    // At most 6 wrong letters and 12 right ones fit in a game, so the 26
    // places never run out; a full list would mean a broken invariant.
    assert(guessCount_ < guessedLetters_.size());
    guessedLetters_[guessCount_++] = letter;
    sortGuesses();
    rebuildCaption();
}

void Game::sortGuesses()
{
    // An exchange sort: the list is at most 18 letters, re-sorted after each guess.
    for (std::size_t pass = 0; pass < guessCount_; ++pass) {
        for (std::size_t j = 0; j + 1 < guessCount_; ++j) {
            if (guessedLetters_[j] > guessedLetters_[j + 1])
                std::swap(guessedLetters_[j], guessedLetters_[j + 1]);
        }
    }
}

void Game::rebuildCaption()
{
    caption_.clear();
    for (std::size_t k = 0; k < guessCount_; ++k) {
        caption_ += guessedLetters_[k];
        caption_ += ' ';
    }
}

}  // namespace game
