#pragma once

#include <QMainWindow>

#include <array>
#include <filesystem>
#include <memory>
#include <optional>

#include "game/game.h"
#include "words/word_draw.h"
#include "words/word_list.h"

class QLabel;

namespace ui {

class GuessField;
class SvgPicture;

// The game's main window, frmHangPerson: the gallows, Pindle's six body
// parts, the twelve letter slots lbl1(1..12), the guessed letters, the entry
// field with its two buttons and the File and Help menus, over a picture of
// flames.  The window only shows a game::Game: every handler calls the game
// and then lets showGame() bring all the controls up to date.
//
// Controls are children whose objectName is their name; the slots are
// "lbl1_1" to "lbl1_12" and the body parts "imgBodypart_1" to "imgBodypart_6".
class HangPersonWindow final : public QMainWindow {
    Q_OBJECT

public:
    // The window reads exactly wordListFile; an empty path means
    // HangWordList.txt in the folder that holds the program file.  Without a
    // random source the window seeds one from the time of day when it loads.
    // The constructor only builds the controls: nothing is read or drawn.
    explicit HangPersonWindow(std::filesystem::path wordListFile = {},
                              std::unique_ptr<words::RandomSource> random = nullptr,
                              QWidget* parent = nullptr);
    ~HangPersonWindow() override;

    // The load sequence: seeds the random source, reads the word list and
    // draws the first word with its slots placed.  True when the first game
    // is ready; false after the "NO WORDS!" box has ended the program.
    bool Form_Load();

    // Shows the window centred on its screen with the focus in the entry field.
    void showCentred();

    // Draws the next secret word and starts its game: nothing of the last
    // game stays.  The new word's slots stay hidden until Center() places them.
    void GetWord();

    // Places all twelve slots for the word's length, centred on one line, and
    // shows those the word needs.
    void Center();

    // Precondition for game(): Form_Load() returned true.
    const game::Game& game() const { return *game_; }
    // 1 <= index <= 12.
    QLabel* slot(int index) const;
    // 1 <= index <= 6.
    QWidget* bodyPart(int index) const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls(QWidget* clientArea);
    void buildMenus();

    // Makes every control that shows the game show game(): the slots' letters
    // and which of them show, the guessed letters, the body parts, and what
    // screen readers hear of each.  Only what differs is changed, since a
    // screen reader speaks every change.  Precondition: a word is drawn.
    void showGame();

    void cmdSubmit_Click();
    void cmdGive_Click();
    // True when the next game is ready; false when the player chose to stop
    // and the program has ended.
    bool PlayAgain();

    void txtGuess_Change();
    void txtGuess_Click();
    void txtGuess_KeyDown(int key, Qt::KeyboardModifiers shift);

    void mnuSubmit_Click();
    void mnuGive_Click();
    void mnuExit_Click();
    void mnuRules_Click();
    void mnuAbout_Click();
    void Form_Unload();

    std::filesystem::path wordListFile_;
    std::unique_ptr<words::RandomSource> random_;
    words::WordList wordList_;
    std::optional<game::Game> game_;  // engaged by Form_Load
    // The word's slots are on view: from Center() until the answer to
    // "Play Again?", which puts the finished word away.
    bool wordOnView_ = false;

    GuessField* txtGuess = nullptr;
    QLabel* lblWrong = nullptr;
    QLabel* lblParts = nullptr;
    SvgPicture* imgFire = nullptr;
    std::array<QLabel*, game::slotCount> lbl1{};               // lbl1[0] is slot 1
    std::array<SvgPicture*, game::bodyPartCount> imgBodypart{};  // imgBodypart[0] is part 1
};

}  // namespace ui
