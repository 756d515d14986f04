#pragma once

#include <QMainWindow>

#include <array>
#include <filesystem>
#include <memory>
#include <optional>

#include "game/game.h"
#include "words/word_draw.h"
#include "words/word_list.h"

class QAction;
class QLabel;
class QMenu;
class QPushButton;

namespace ui {

class GuessField;
class SvgPicture;

// The game's main window, frmHangPerson: the gallows, Pindle's six body
// parts, the twelve letter slots lbl1(1..12), the guessed letters, the entry
// field with its two buttons and the File and Help menus, over a picture of
// flames.  The window only shows the state of a game::Game; every handler
// calls the game and then brings the controls up to date.
//
// Controls are children whose objectName is their name; the slots are
// "lbl1_1" to "lbl1_12" and the body parts "imgBodypart_1" to "imgBodypart_6".
class HangPersonWindow final : public QMainWindow {
    Q_OBJECT

public:
    // The word list is read from <wordListFolder>/HangWordList.txt; an empty
    // folder means the folder that holds the program file.  Without a random
    // source the window seeds one from the time of day when it loads.
    // The constructor only builds the controls: nothing is read or drawn.
    explicit HangPersonWindow(std::filesystem::path wordListFolder = {},
                              std::unique_ptr<words::RandomSource> random = nullptr,
                              QWidget* parent = nullptr);
    ~HangPersonWindow() override;

    // The load sequence: seeds the random source, reads the word list and
    // draws the first word with its slots placed.  True when the first game
    // is ready; false after the "NO WORDS!" box has ended the program.
    bool Form_Load();

    // Shows the window centred on its screen with the focus in the entry field.
    void showCentred();

    // Draws the next secret word and starts its game: nothing of the last game stays.
    void GetWord();

    // Places all twelve slots for the word's length, centred on one line, and
    // shows those the word needs.  Hides none: the finished game hides its own.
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
    void wireHandlers();

    void cmdSubmit_Click();
    void cmdGive_Click();
    // True when the next game is ready; false when the player chose to stop
    // and the program has ended.
    bool PlayAgain();
    void ResetSlots();
    // Screen readers hear what the controls show: the slots, the guessed
    // letters and how much of Pindle hangs.  Run after every change to them.
    void describeForScreenReaders();

    void txtGuess_Change();
    void txtGuess_Click();
    void txtGuess_KeyDown(int key, Qt::KeyboardModifiers shift);

    void mnuSubmit_Click();
    void mnuGive_Click();
    void mnuExit_Click();
    void mnuRules_Click();
    void mnuAbout_Click();
    void Form_Unload();

    std::filesystem::path wordListFolder_;
    std::unique_ptr<words::RandomSource> random_;
    words::WordList wordList_;
    std::optional<game::Game> game_;  // engaged by Form_Load

    GuessField* txtGuess = nullptr;
    QLabel* lblGuess = nullptr;
    QPushButton* cmdSubmit = nullptr;
    QPushButton* cmdGive = nullptr;
    QLabel* lblWrong = nullptr;
    QLabel* lblWrongGuess = nullptr;
    QLabel* lblEnter = nullptr;
    QLabel* lblParts = nullptr;
    SvgPicture* imgFire = nullptr;
    std::array<QLabel*, game::slotCount + 1> lbl1{};              // [0] unused
    std::array<SvgPicture*, game::bodyPartCount + 1> imgBodypart{};  // [0] unused
    QWidget* linEnd = nullptr;
    QWidget* linHang = nullptr;
    QWidget* linPole = nullptr;
    QWidget* linBase = nullptr;

    QMenu* mnuFile = nullptr;
    QAction* mnuSubmit = nullptr;
    QAction* mnuGive = nullptr;
    QAction* mnuLine = nullptr;
    QAction* mnuExit = nullptr;
    QMenu* mnuHelp = nullptr;
    QAction* mnuRules = nullptr;
    QAction* mnuAbout = nullptr;
};

}  // namespace ui
