/*
 * Exercises game::Game: how each submitted field is judged, what the board, the guessed-letter
 * caption and the parts count show afterwards, and the boxes that end a game by a win, a loss or
 * giving up. The helpers read the board one 1-based slot at a time through revealedLetter. Each
 * test builds its own Game, so no state carries over. The last test checks that startNewGame after
 * any kind of ending leaves a game matching a fresh one.
 */
#include "game/game.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using game::Game;
using game::GuessResult;
using Kind = GuessResult::Kind;

// '\0' marks a hidden slot, printed as '_': APPLE after P shows _PP__.
std::string shownSlots(const Game& g)
{
    std::string shown;
    for (int i = 1; i <= g.wordLength(); ++i)
        shown += g.revealedLetter(i) == '\0' ? '_' : g.revealedLetter(i);
    return shown;
}

// The 1-based slots that show the letter, ascending.
std::vector<int> slotsShowing(const Game& g, char letter)
{
    std::vector<int> slots;
    for (int i = 1; i <= g.wordLength(); ++i) {
        if (g.revealedLetter(i) == letter)
            slots.push_back(i);
    }
    return slots;
}

// The rules' own worked example, one row per key the player submits.
TEST(GuessEvaluation, WorkedExampleWithApple)
{
    struct Row {
        const char* typed;
        Kind kind;
        std::vector<int> slots;  // showing the typed letter
        const char* shown;
        int lettersFound;
        const char* caption;
        int partsShown;
        std::vector<std::string> boxTitles;
        bool gameOver;
    };
    // lettersFound counts slots, not letters, so P gives 2. Repeats of P or Z, in either case, are
    // AlreadyListed and cost nothing. 7 is Refused and not listed. The caption lists guessed
    // letters sorted, each followed by a space. Only the winning E brings a box.
    const std::vector<Row> rows = {
        {"p", Kind::NewRight, {2, 3}, "_PP__", 2, "P ", 0, {}, false},
        {"Z", Kind::NewWrong, {}, "_PP__", 2, "P Z ", 1, {}, false},
        {"P", Kind::AlreadyListed, {2, 3}, "_PP__", 2, "P Z ", 1, {}, false},
        {"Z", Kind::AlreadyListed, {}, "_PP__", 2, "P Z ", 1, {}, false},
        {"7", Kind::Refused, {}, "_PP__", 2, "P Z ", 1, {}, false},
        {"A", Kind::NewRight, {1}, "APP__", 3, "A P Z ", 1, {}, false},
        {"L", Kind::NewRight, {4}, "APPL_", 4, "A L P Z ", 1, {}, false},
        {"E", Kind::NewRight, {5}, "APPLE", 5, "A E L P Z ", 1, {"You are a WINNER"}, true},
    };

    Game g("APPLE");
    // Before any guess the caption is a single space, not empty.
    EXPECT_EQ(g.guessedLettersCaption(), " ");
    for (const auto& row : rows) {
        SCOPED_TRACE(row.typed);
        const auto result = g.submitGuess(row.typed);
        EXPECT_EQ(result.kind, row.kind);
        // The typed letter is upper-cased before matching, so the "p" row checks the P slots.
        EXPECT_EQ(slotsShowing(g, game::toUpperAscii(row.typed[0])), row.slots);
        EXPECT_EQ(shownSlots(g), row.shown);
        EXPECT_EQ(g.lettersFound(), row.lettersFound);
        EXPECT_EQ(g.guessedLettersCaption(), row.caption);
        EXPECT_EQ(g.partsShown(), row.partsShown);
        std::vector<std::string> titles;
        for (const auto& box : result.announcements)
            titles.push_back(box.title);
        EXPECT_EQ(titles, row.boxTitles);
        EXPECT_EQ(result.gameOver, row.gameOver);
    }
}

TEST(GuessEvaluation, SixthNewWrongLetterLosesWithTwoBoxes)
{
    Game g("APPLE");
    const std::string wrong = "ZQXJKW";
    for (std::size_t i = 0; i < wrong.size(); ++i) {
        const auto result = g.submitGuess(std::string(1, wrong[i]));
        EXPECT_EQ(result.kind, Kind::NewWrong);
        EXPECT_EQ(g.partsShown(), static_cast<int>(i) + 1);
        // Only the sixth wrong letter ends the game, bringing the loss box and then the word box.
        EXPECT_EQ(result.gameOver, i + 1 == wrong.size());
        if (i + 1 < wrong.size())
            EXPECT_TRUE(result.announcements.empty());
        else
            EXPECT_EQ(result.announcements,
                      (std::vector<game::Message>{
                          {"Sorry!  You ran out of guesses.", game::MessageStyle::Exclamation, "You are a LOSER"},
                          {"APPLE", game::MessageStyle::Information, "THE WORD"}}));
    }
    EXPECT_TRUE(g.isLost());
    EXPECT_FALSE(g.isWon());
    // The caption is sorted, not in guessing order.
    EXPECT_EQ(g.guessedLettersCaption(), "J K Q W X Z ");
}

TEST(GuessEvaluation, RepeatedWrongLetterCostsNoSecondPart)
{
    Game g("APPLE");
    EXPECT_EQ(g.submitGuess("Z").kind, Kind::NewWrong);
    EXPECT_EQ(g.partsShown(), 1);
    const auto again = g.submitGuess("z");
    EXPECT_EQ(again.kind, Kind::AlreadyListed);
    EXPECT_EQ(g.partsShown(), 1) << "no second part";
}

TEST(GuessEvaluation, RefusedCharactersChangeNothing)
{
    // Digits, space, the punctuation just before A and a and just after Z and z, a multi-byte
    // character and two letters are all refused.
    for (const std::string typed : {"7", " ", "!", "@", "[", "`", "{", "\xC3\xA9", "AB"}) {
        SCOPED_TRACE(typed);
        Game g("APPLE");
        const auto result = g.submitGuess(typed);
        EXPECT_EQ(result.kind, Kind::Refused);
        EXPECT_EQ(g.partsShown(), 0);
        EXPECT_EQ(g.lettersFound(), 0);
        EXPECT_EQ(g.guessedLettersCaption(), " ");
    }
}

TEST(GuessEvaluation, EmptyFieldIsNotJudged)
{
    Game g("APPLE");
    // An empty field gets its own kind, not Refused.
    const auto result = g.submitGuess("");
    EXPECT_EQ(result.kind, Kind::EmptyField);
    EXPECT_EQ(g.guessedLettersCaption(), " ");
}

TEST(GuessEvaluation, LowerCaseIsJudgedAsUpperCase)
{
    Game g("APPLE");
    const auto result = g.submitGuess("e");
    EXPECT_EQ(result.upperCasedField, "E");
    EXPECT_EQ(result.kind, Kind::NewRight);
    EXPECT_EQ(g.guessedLetters(), "E");
    EXPECT_EQ(g.revealedLetter(5), 'E');
}

TEST(GuessEvaluation, LetterInEveryPositionWinsAtOnce)
{
    // A word of twelve identical letters: one guess fills every slot.
    Game g("AAAAAAAAAAAA");
    const auto result = g.submitGuess("a");
    EXPECT_EQ(slotsShowing(g, 'A').size(), 12U);
    EXPECT_EQ(g.lettersFound(), 12);
    EXPECT_TRUE(result.gameOver);
    // A win brings only its own box, not the word.
    ASSERT_EQ(result.announcements.size(), 1U);
    EXPECT_EQ(result.announcements[0].title, "You are a WINNER");
}

TEST(GuessedLetters, SortedAndCaptionedAsGuessed)
{
    Game g("QUIZ");
    g.submitGuess("T");
    EXPECT_EQ(g.guessedLettersCaption(), "T ");
    g.submitGuess("A");
    g.submitGuess("E");
    EXPECT_EQ(g.guessedLetters(), "AET");
    EXPECT_EQ(g.guessedLettersCaption(), "A E T ");
    EXPECT_EQ(g.submitGuess("A").kind, Kind::AlreadyListed);
    EXPECT_EQ(g.guessedLettersCaption(), "A E T ");
}

TEST(HiddenLetters, EachUnguessedLetterOnceInTheOrderOfItsFirstSlot)
{
    Game g("BANANA");
    // Each distinct unguessed letter appears once, in order of its first slot; the wrong Z changes
    // nothing.
    EXPECT_EQ(g.hiddenLetters(), "BAN");
    g.submitGuess("Z");
    g.submitGuess("A");
    EXPECT_EQ(g.hiddenLetters(), "BN");
    // revealLetter also removes N, with no guess submitted.
    g.revealLetter('N');
    EXPECT_EQ(g.hiddenLetters(), "B");
    g.submitGuess("B");
    EXPECT_EQ(g.hiddenLetters(), "");
}

TEST(GiveUp, EndsTheGameShowingTheWordWithTheBoardAsItWas)
{
    Game g("APPLE");
    g.submitGuess("P");
    g.submitGuess("Z");
    EXPECT_FALSE(g.isOver());
    // Giving up returns the word box, and the asserts after it show board, parts and caption left
    // as they were.
    EXPECT_EQ(g.giveUp(), (game::Message{"APPLE", game::MessageStyle::Information, "THE WORD"}));
    EXPECT_TRUE(g.isOver());
    EXPECT_TRUE(g.isGivenUp());
    EXPECT_FALSE(g.isWon());
    EXPECT_FALSE(g.isLost());
    EXPECT_EQ(shownSlots(g), "_PP__");
    EXPECT_EQ(g.partsShown(), 1);
    EXPECT_EQ(g.guessedLettersCaption(), "P Z ");
}

TEST(HasBegun, OnceALetterIsGuessedOrAHintTaken)
{
    Game guessed("APPLE");
    EXPECT_FALSE(guessed.hasBegun());
    // Empty and refused fields do not begin a game.
    guessed.submitGuess("");
    guessed.submitGuess("7");
    EXPECT_FALSE(guessed.hasBegun()) << "nothing judged";
    guessed.submitGuess("Z");
    EXPECT_TRUE(guessed.hasBegun());

    Game hinted("APPLE");
    hinted.payForHint();
    EXPECT_TRUE(hinted.hasBegun()) << "a hint with no letter has still cost a body part";
}

TEST(NewGame, StartsFromTheSameStateAfterALossAWinOrAGiveUp)
{
    auto playedThenRestarted = [](const std::string& guesses) {
        Game g("APPLE");
        for (const char c : guesses) {
            if (c == '^')
                g.giveUp();
            else
                g.submitGuess(std::string(1, c));
        }
        g.startNewGame("KIWI");
        return g;
    };
    const Game fresh("KIWI");
    // '^' gives up.
    for (const std::string guesses : {"", "PZ", "ZQXJKW", "APLE", "PZ^"}) {
        SCOPED_TRACE(guesses);
        const Game g = playedThenRestarted(guesses);
        EXPECT_EQ(g.secretWord(), fresh.secretWord());
        EXPECT_EQ(g.wordLength(), 4);
        EXPECT_EQ(g.partsShown(), 0);
        EXPECT_EQ(g.lettersFound(), 0);
        EXPECT_EQ(g.guessedLetters(), "");
        EXPECT_EQ(g.guessedLettersCaption(), " ");
        EXPECT_EQ(shownSlots(g), "____");
        EXPECT_FALSE(g.isOver());
        EXPECT_FALSE(g.hasBegun());
    }
}

}  // namespace
