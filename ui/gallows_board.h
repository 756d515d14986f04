#pragma once

#include <QWidget>

#include <array>

#include "game/game.h"
#include "game/slot_row.h"

class QLabel;

namespace ui {

class SvgPicture;

// The main window's client area and the game drawn on it over a picture of
// flames: the gallows, Pindle's six body parts, the twelve letter slots
// lbl1(1..12), the guessed letters and the count of parts.  It shows the
// game::Game it is given and never changes it; the window lays its field,
// its buttons and their captions on the board.
//
// Controls are children whose objectName is their name; the board is
// "clientArea", the slots "lbl1_1" to "lbl1_12" and the body parts
// "imgBodypart_1" to "imgBodypart_6".
class GallowsBoard final : public QWidget {
public:
    explicit GallowsBoard(QWidget* parent = nullptr);

    // Draws the flames for the first paint; safe while another thread reads
    // the word list.
    void prepareFlames();

    // The captions the window made take their places in the layout's
    // back-to-front order: the guess's above the flames, Enter's under the
    // count of parts.
    void stackCaptions(QWidget* guessCaption, QWidget* enterCaption);

    // Places all twelve slots for a word of wordLength letters, centred on one line.
    void centerSlots(int wordLength);

    // Makes every control show `game`: the slots' letters and which of them
    // show (the word's own while wordOnView, else none), the guessed letters,
    // the body parts, and what screen readers hear of each.  Only what
    // differs is changed, since a screen reader speaks every change.
    void showGame(const game::Game& game, bool wordOnView);

    // 1 <= index <= 12.
    QLabel* slot(int index) const;
    // 1 <= index <= 6.
    QWidget* bodyPart(int index) const;

private:
    QLabel* lblWrong = nullptr;
    QLabel* lblParts = nullptr;
    SvgPicture* imgFire = nullptr;
    std::array<QLabel*, game::slotCount> lbl1{};               // lbl1[0] is slot 1
    std::array<SvgPicture*, game::bodyPartCount> imgBodypart{};  // imgBodypart[0] is part 1
};

}  // namespace ui
