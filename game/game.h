#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "game/messages.h"
#include "game/word_rules.h"

namespace game {

inline constexpr int bodyPartCount = 6;

// What one press of "Submit Guess" did, in the order the window shows it:
// the field's new text, the slots to write, the list caption, the body part,
// the boxes, and whether the replay question follows.
struct GuessResult {
    enum class Kind {
        EmptyField,  // nothing to judge: the window only gives the field the focus
        Refused,     // not a letter A to Z: the field is emptied, nothing else changes
        Judged,      // a letter, new or already guessed
    };

    Kind kind = Kind::EmptyField;
    std::string upperCasedField;     // the field's text upper-cased, written back first
    char letter = '\0';              // the guess, 'A' to 'Z', when judged
    bool alreadyListed = false;      // guessed before in this game: nothing is counted
    bool foundInWord = false;
    std::vector<int> slotsShowingLetter;  // 1-based, ascending; rewritten also when already listed
    int bodyPartShown = 0;           // 1 to 6 when this guess showed a new part, else 0
    std::vector<Message> announcements;   // in order: a loss gives two boxes, a win one
    bool gameOver = false;           // the replay question follows
};

// One game: its secret word, what has been revealed, the guessed letters and
// the body parts shown.  Invariants, true between any two calls:
// - 0 <= partsShown() <= 6, and the game is over when it reaches 6;
// - 0 <= lettersFound() <= wordLength() <= 12, each position counted once;
// - guessedLetters() is distinct and ascending, and the caption is built from it.
class Game {
public:
    // Precondition: secretWord is 1 to 12 letters A to Z.
    explicit Game(std::string secretWord);

    // Judges the text of the guess field.  The field holds at most one
    // character; a longer text is refused like any other non-letter.
    GuessResult submitGuess(std::string_view fieldText);

    // The box that shows the word when the player gives up.  Giving up
    // changes nothing in the game; the replay question follows it.
    Message giveUp() const;

    // Starts the next game on a new word; nothing of this one carries over.
    void startNewGame(std::string secretWord);

    const std::string& secretWord() const noexcept { return secretWord_; }
    int wordLength() const noexcept { return static_cast<int>(secretWord_.size()); }
    int partsShown() const noexcept { return partsShown_; }
    int lettersFound() const noexcept { return lettersFound_; }
    bool isWon() const noexcept { return lettersFound_ == wordLength(); }
    bool isLost() const noexcept { return partsShown_ == bodyPartCount; }
    bool isOver() const noexcept { return isWon() || isLost(); }

    // The letter shown in slot position (1-based), or '\0' while hidden from the player.
    char revealedLetter(int position) const noexcept;

    // The distinct guesses of this game, ascending.
    std::string_view guessedLetters() const noexcept { return {guessedLetters_.data(), guessCount_}; }

    // " " while nothing is guessed, else each guess followed by one space: "A E T ".
    const std::string& guessedLettersCaption() const noexcept { return caption_; }

private:
    void appendGuess(char letter);
    void sortGuesses();
    void rebuildCaption();

    std::string secretWord_;
    std::array<char, slotCount> revealed_{};
    int partsShown_ = 0;
    int lettersFound_ = 0;
    std::array<char, 26> guessedLetters_{};
    std::size_t guessCount_ = 0;
    std::string caption_ = " ";
};

}  // namespace game
