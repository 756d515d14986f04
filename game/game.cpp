/*
 * Game holds the upper-case secret word and guessed_, 26 bits indexed by letter minus 'A'. Wrong
 * guesses, found letters, hidden letters and captions are computed from these two on each call,
 * not stored. startNewGame clears the round, and submitGuess turns field text into one recorded
 * letter and gathers the end-of-game announcements. revealLetter and payForHint change state
 * without producing a GuessResult.
 */
#include "game/game.h"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <utility>

namespace game {

namespace {

// Precondition: 'A' <= letter <= 'Z'.
std::size_t bitOf(char letter) noexcept
{
    return static_cast<std::size_t>(letter - 'A');
}

}  // namespace

Game::Game(std::string secretWord)
{
    startNewGame(std::move(secretWord));
}

void Game::startNewGame(std::string secretWord)
{
    // The upper-case rule matters because bitOf and isGuessed index by letter minus 'A'; these
    // asserts vanish under NDEBUG.
    assert(isPlayableWord(secretWord) && secretWord == toUpperAscii(secretWord));
    secretWord_ = std::move(secretWord);
    guessed_.reset();
    hintsTaken_ = 0;
    givenUp_ = false;
}

void Game::payForHint() noexcept
{
    assert(partsShown() < bodyPartCount - 1);
    ++hintsTaken_;
}

void Game::revealLetter(char letter) noexcept
{
    assert(letter >= 'A' && letter <= 'Z' && !isGuessed(letter) && secretWord_.find(letter) != std::string::npos);
    guessed_.set(bitOf(letter));
}

GuessResult Game::submitGuess(std::string_view fieldText)
{
    GuessResult result;
    if (fieldText.empty())
        return result;

    result.upperCasedField = toUpperAscii(fieldText);
    const char guess = result.upperCasedField.front();
    // Only a single letter passes after upper-casing: "e" becomes E, while "ab" or "1" is Refused.
    if (result.upperCasedField.size() != 1 || guess < 'A' || guess > 'Z') {
        result.kind = GuessResult::Kind::Refused;
        return result;
    }

    // A repeated letter changes nothing, so it can never count as a second wrong guess.
    if (isGuessed(guess)) {
        result.kind = GuessResult::Kind::AlreadyListed;
    } else {
        guessed_.set(bitOf(guess));
        const bool inWord = secretWord_.find(guess) != std::string::npos;
        result.kind = inWord ? GuessResult::Kind::NewRight : GuessResult::Kind::NewWrong;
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

Message Game::giveUp()
{
    givenUp_ = true;
    return messages::theWord(secretWord_);
}

int Game::wrongGuesses() const noexcept
{
    // Counts the guessed letters that are not in the word: for CAT with C, X and Z guessed, the
    // result is 2.
    return static_cast<int>((guessed_ & ~lettersIn(secretWord_)).count());
}

int Game::lettersFound() const noexcept
{
    // Counts positions, not letters: BOOK with O guessed gives 2.
    return static_cast<int>(
        std::count_if(secretWord_.begin(), secretWord_.end(), [this](char letter) { return isGuessed(letter); }));
}

std::string Game::hiddenLetters() const
{
    std::string hidden;
    for (const char letter : secretWord_) {
        // Each unguessed letter appears once, in the order it first appears: BOOK with nothing
        // guessed gives BOK.
        if (!isGuessed(letter) && hidden.find(letter) == std::string::npos)
            hidden += letter;
    }
    return hidden;
}

char Game::revealedLetter(int position) const noexcept
{
    // Positions are 1-based; a position out of range answers '\0', the same as a letter not yet
    // found.
    if (position < 1 || position > wordLength())
        return '\0';
    const char letter = secretWord_[static_cast<std::size_t>(position - 1)];
    return isGuessed(letter) ? letter : '\0';
}

std::string Game::guessedLetters() const
{
    std::string letters;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        if (isGuessed(letter))
            letters += letter;
    }
    return letters;
}

std::string Game::guessedLettersCaption() const
{
    // A single space keeps the caption non-empty; otherwise each letter is followed by a space, as
    // in "A E ".
    if (guessed_.none())
        return " ";
    std::string caption;
    for (const char letter : guessedLetters()) {
        caption += letter;
        caption += ' ';
    }
    return caption;
}

Game::LetterSet Game::lettersIn(std::string_view word) noexcept
{
    LetterSet letters;
    for (const char letter : word)
        letters.set(bitOf(letter));
    return letters;
}

bool Game::isGuessed(char letter) const noexcept
{
    return guessed_.test(bitOf(letter));
}

}  // namespace game
