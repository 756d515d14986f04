#pragma once

#include <bitset>
#include <string>
#include <string_view>
#include <vector>

#include "game/messages.h"
#include "game/word_rules.h"

namespace game {

inline constexpr int bodyPartCount = 6;

// What one press of "Submit Guess" did that the game's state does not show:
// which kind of guess it was, the field's text to write back, the boxes to
// show in order, and whether the replay question follows.
struct GuessResult {
    enum class Kind {
        EmptyField,     // nothing to judge: the window only gives the field the focus
        Refused,        // not one letter A to Z: the field is emptied, nothing else changes
        NewRight,       // a new letter in the word: every position of it is revealed
        NewWrong,       // a new letter not in the word: one more body part shows
        AlreadyListed,  // guessed before in this game: nothing changes
    };

    Kind kind = Kind::EmptyField;
    std::string upperCasedField;          // the field's text upper-cased, written back first
    std::vector<Message> announcements;   // in order: a loss gives two boxes, a win one
    bool gameOver = false;                // the replay question follows
};

// One game: its secret word, the letters guessed so far and the hints taken.
// Everything else the player sees follows from those and is worked out on request.
// Invariants, true between any two calls while the game is not over:
// - 0 <= partsShown() <= 6, and the game is over when it reaches 6;
// - 0 <= lettersFound() <= wordLength() <= 12, each position counted once;
// - guessedLetters() is distinct and ascending.
class Game {
public:
    // Precondition: secretWord is 1 to 12 letters A to Z.
    explicit Game(std::string secretWord);

    // Judges the text of the guess field.  The field holds at most one
    // character; a longer text is refused like any other non-letter.
    GuessResult submitGuess(std::string_view fieldText);

    // Ends the game given up: isOver() and isGivenUp() hold from now on, and
    // the slots, the body parts and the guessed letters stay as they were.
    // Returns the box that shows the word.  Precondition: !isOver().
    Message giveUp();

    // Starts the next game on a new word; nothing of this one carries over.
    void startNewGame(std::string secretWord);

    // A hint costs what a new wrong letter costs: one more body part.
    // Precondition: partsShown() < bodyPartCount - 1, so a hint never hangs Pindle.
    void payForHint() noexcept;

    // The letter a hint gives, shown in all its places and listed as a right
    // guess is.  Precondition: the letter is in the word and not yet guessed.
    void revealLetter(char letter) noexcept;

    const std::string& secretWord() const noexcept { return secretWord_; }
    int wordLength() const noexcept { return static_cast<int>(secretWord_.size()); }
    // One body part for every guessed letter that is not in the word and one for every hint.
    int partsShown() const noexcept { return wrongGuesses() + hintsTaken_; }
    // The guessed letters that are not in the word.
    int wrongGuesses() const noexcept;
    int hintsTaken() const noexcept { return hintsTaken_; }
    // The positions of the word whose letter has been guessed.
    int lettersFound() const noexcept;
    bool isWon() const noexcept { return lettersFound() == wordLength(); }
    bool isLost() const noexcept { return partsShown() == bodyPartCount; }
    bool isGivenUp() const noexcept { return givenUp_; }
    bool isOver() const noexcept { return isWon() || isLost() || givenUp_; }
    // True once a letter is guessed or a hint taken: the game has cost the
    // player something or given something away.
    bool hasBegun() const noexcept { return guessed_.any() || hintsTaken_ > 0; }

    // The letter shown in slot position (1-based), or '\0' while hidden from the player.
    char revealedLetter(int position) const noexcept;

    // The letters a hint may give: each letter of the word not yet guessed,
    // once, in the order of its first slot ("PLE" for APPLE with A guessed).
    std::string hiddenLetters() const;

    // The distinct guesses of this game, ascending: "AET".
    std::string guessedLetters() const;

    // " " while nothing is guessed, else each guess followed by one space: "A E T ".
    std::string guessedLettersCaption() const;

private:
    using LetterSet = std::bitset<26>;  // bit k stands for the letter 'A' + k

    static LetterSet lettersIn(std::string_view word) noexcept;
    bool isGuessed(char letter) const noexcept;

    std::string secretWord_;
    LetterSet guessed_;
    int hintsTaken_ = 0;
    bool givenUp_ = false;
};

}  // namespace game
