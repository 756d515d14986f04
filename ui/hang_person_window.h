#pragma once

#include <QMainWindow>

#include <array>

#include "game/game.h"
#include "session/session.h"

class QAction;
class QLabel;

namespace ui {

class GallowsBoard;
class GuessField;

// The game's main window, frmHangPerson: the board (gallows_board.h) with
// the entry field, its two buttons and their captions laid on it, and the
// File and Help menus.  The window only shows a session::Session: every
// handler asks the session, lets showGame() bring all the controls up to
// date and shows the boxes the session answers with.
//
// Controls are children whose objectName is their name, as on the board.
class HangPersonWindow final : public QMainWindow {
    Q_OBJECT

public:
    // The window plays the session that `setup` starts, as given: the
    // program's start fills in the player's files and dictionary.  The
    // constructor only builds the controls: nothing is read or drawn.
    explicit HangPersonWindow(session::SessionSetup setup = {}, QWidget* parent = nullptr);
    ~HangPersonWindow() override;

    // The load sequence: seeds the random source, reads the word list and
    // draws the first word with its slots placed.  True when the first game
    // is ready; false after the "NO WORDS!" box has ended the program (with
    // status 1 and a line on standard error that says why).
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
    const game::Game& game() const { return session_.game(); }
    const session::Session& session() const noexcept { return session_; }
    // 1 <= index <= 12.
    QLabel* slot(int index) const;
    // 1 <= index <= 6.
    QWidget* bodyPart(int index) const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void buildMenus();

    // Makes every control that shows the game show game(): the board, the
    // choices in the menus and what screen readers hear of the window.  Only
    // what differs is changed, since a screen reader speaks every change.
    // Precondition: a word is drawn.
    void showGame();

    // Shows the reply's boxes in order and carries out what follows them.
    // False when the program has ended.
    bool follow(const session::Reply& reply);

    void cmdSubmit_Click();
    void cmdGive_Click();
    // True when the next game is ready; false when the player chose to stop
    // and the program has ended.
    bool PlayAgain();
    void startNextGame();

    void txtGuess_Change();
    void txtGuess_Click();
    void txtGuess_KeyDown(int key, Qt::KeyboardModifiers shift);

    void mnuSubmit_Click();
    void mnuGive_Click();
    void mnuHint_Click();
    void mnuStatistics_Click();
    void mnuExit_Click();
    void mnuRules_Click();
    void mnuAbout_Click();
    // Plays `level` from now on (at once while the game has not begun) and saves the choice.
    void mnuWords_Click(game::Level level);
    // The same for a topic.
    void mnuTopic_Click(game::Topic topic);
    // Asks for a friend's word and plays it (at once while the game has not begun).
    void mnuFriend_Click();
    // Plays the word of the day, once a day (at once while the game has not begun).
    void mnuDaily_Click();
    // Checks the level and topic played and lets "Words You Missed" be
    // chosen unless the record showed none when last read.
    void showChoices();
    void Form_Unload();

    session::Session session_;

    GallowsBoard* board_ = nullptr;
    GuessField* txtGuess = nullptr;
    std::array<QAction*, game::allLevels.size()> levelItems_{};    // in the order of allLevels
    std::array<QAction*, game::allTopics.size()> topicItems_{};    // in the order of allTopics
};

}  // namespace ui
