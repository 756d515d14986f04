/*
 * Builds the board's child widgets at fixed design positions and, on each showGame call, copies a
 * game::Game's state into their text, visibility and screen-reader names. The constructor creates
 * the children in a set order because each later sibling paints over the earlier ones. The
 * anonymous helpers make the gallows beams and compose the spoken names. lbl1 and imgBodypart are
 * filled at index minus one, so slot(n) and bodyPart(n) take numbers from 1. centerSlots only
 * moves the slots; showGame alone decides which of them show.
 */
#include "ui/gallows_board.h"

#include <QColor>
#include <QCoreApplication>
#include <QLabel>
#include <QRect>
#include <QString>

#include <cstddef>

#include "ui/main_window_layout.h"
#include "ui/main_window_look.h"
#include "ui/svg_picture.h"
#include "ui/twips.h"

namespace ui {

namespace {

using look::FontSize;

const QColor lightGrey(0xC0, 0xC0, 0xC0);
const QColor white(0xFF, 0xFF, 0xFF);

// A gallows beam is a bare child widget; autoFillBackground is what makes it paint its palette's
// Window colour, set here to green.
QWidget* gallowsLine(QWidget* parent, const char* name, const QRect& box)
{
    auto* line = new QWidget(parent);
    line->setObjectName(QString::fromLatin1(name));
    line->setGeometry(box);
    line->setAutoFillBackground(true);
    look::setColour(line, QPalette::Window, look::green);
    return line;
}

// Screen-reader texts.  A picture's name says what it shows; the counts say
// where the game stands, as a sighted player reads it off the window.
constexpr std::array<const char*, game::bodyPartCount> bodyPartNames = {
    QT_TRANSLATE_NOOP("GallowsBoard", "Pindle's head"),
    QT_TRANSLATE_NOOP("GallowsBoard", "Pindle's body"),
    QT_TRANSLATE_NOOP("GallowsBoard", "Pindle's arm on the left"),
    QT_TRANSLATE_NOOP("GallowsBoard", "Pindle's arm on the right"),
    QT_TRANSLATE_NOOP("GallowsBoard", "Pindle's leg on the left"),
    QT_TRANSLATE_NOOP("GallowsBoard", "Pindle's leg on the right"),
};

// Position 3 of 5 showing E reads "Letter 3 of 5, E"; an empty letter reads "Letter 3 of 5, not
// yet guessed".
QString slotName(int position, int shownCount, const QString& letter)
{
    const QString what = letter.isEmpty() ? QCoreApplication::translate("GallowsBoard", "not yet guessed") : letter;
    return QCoreApplication::translate("GallowsBoard", "Letter %1 of %2, %3").arg(position).arg(shownCount).arg(what);
}

// The list's caption is its letters, each followed by a blank, or one blank.
QString guessedLettersName(const QString& caption)
{
    // simplified() trims the caption and collapses runs of blanks, so "A E " becomes "A E" and a
    // lone blank becomes empty, which reads "Guessed: none".
    const QString letters = caption.simplified();
    return QCoreApplication::translate("GallowsBoard", "Guessed: %1")
        .arg(letters.isEmpty() ? QCoreApplication::translate("GallowsBoard", "none") : letters);
}

QString bodyPartsName(int shownCount)
{
    // With 2 parts showing and six body parts this reads "2 of 6 body parts shown".
    return QCoreApplication::translate("GallowsBoard", "%1 of %2 body parts shown").arg(shownCount).arg(game::bodyPartCount);
}

}  // namespace

// Controls are made back to front, each covering those made before it: the
// body covers the head's lower edge, and arms and legs cover the body.
GallowsBoard::GallowsBoard(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("clientArea"));
    setFixedSize(design::clientArea);
    setAutoFillBackground(true);
    look::setColour(this, QPalette::Window, lightGrey);

    // index counts from 1 and at is the array position; std::array::at throws on an index past the
    // designed slots. Every slot starts hidden until showGame reveals it.
    const auto makeSlot = [this](int index) {
        const auto at = static_cast<std::size_t>(index - 1);
        auto* slotLabel = new QLabel(this);
        slotLabel->setObjectName(QStringLiteral("lbl1_%1").arg(index));
        slotLabel->setTextFormat(Qt::PlainText);
        slotLabel->setGeometry(design::lbl1.at(at));
        slotLabel->setFrameStyle(QFrame::Box | QFrame::Plain);
        slotLabel->setLineWidth(1);
        slotLabel->setAutoFillBackground(true);
        look::setColour(slotLabel, QPalette::Window, white);
        look::setColour(slotLabel, QPalette::WindowText, Qt::black);
        slotLabel->setAlignment(Qt::AlignCenter);
        slotLabel->setFont(look::windowFont(FontSize::Large, false));
        slotLabel->setAccessibleDescription(QCoreApplication::translate("GallowsBoard", "A letter of the secret word"));
        slotLabel->hide();
        lbl1.at(at) = slotLabel;
    };
    const auto makeBodyPart = [this](int index) {
        const auto at = static_cast<std::size_t>(index - 1);
        // Each part loads its own resource picture and is placed at its designed top-left corner
        // with the picture's natural size.
        auto* part = new SvgPicture(QStringLiteral(":/bodypart%1.svg").arg(index), this);
        part->setObjectName(QStringLiteral("imgBodypart_%1").arg(index));
        part->setGeometry(QRect(design::imgBodypart.at(at), part->naturalSize()));
        part->setAlternativeText(QCoreApplication::translate("GallowsBoard", bodyPartNames.at(at)));
        part->hide();
        imgBodypart.at(at) = part;
    };

    // The flames are made first, so every later child lies above them.
    imgFire = new SvgPicture(QStringLiteral(":/flames.svg"), this);
    imgFire->setObjectName(QStringLiteral("imgFire"));
    imgFire->setGeometry(design::imgFire);
    imgFire->setAlternativeText(QCoreApplication::translate("GallowsBoard", "Flames"));
    // A megabyte at the screen's density, under the whole board; only the
    // body parts, coming and going, uncover parts of it again.
    imgFire->keepRenderedForFirstPaintOnly();

    // Slot 7 is made before the gallows beams and body parts, so they paint over it; slots 1 to 6
    // come after the parts and lie above them.
    makeSlot(7);
    gallowsLine(this, "linBase", design::linBase);
    gallowsLine(this, "linPole", design::linPole);
    gallowsLine(this, "linHang", design::linHang);
    gallowsLine(this, "linEnd", design::linEnd);
    // The leg on the right (part 6) follows the body directly, so both arms and the other leg lie
    // above it.
    for (const int index : {1, 2, 6, 3, 4, 5})
        makeBodyPart(index);
    for (int index = 1; index <= 6; ++index)
        makeSlot(index);

    lblWrong = look::greenLabel(this, "lblWrong", QString(), design::lblWrong, {FontSize::Large, false, Qt::AlignLeft});
    lblWrong->setWordWrap(true);
    lblWrong->setAccessibleDescription(QCoreApplication::translate("GallowsBoard", "The letters guessed in this game, in alphabetical order"));
    look::greenLabel(this, "lblWrongGuess", QCoreApplication::translate("GallowsBoard", "Guesses:"), design::lblWrongGuess,
                     {FontSize::Large, true, Qt::AlignLeft});
    // Slots 8 to 12 come after the "Guesses:" caption and lie above it.
    for (int index = 8; index <= game::slotCount; ++index)
        makeSlot(index);
    // The parts count is made last, so Enter's caption can be stacked directly beneath it.
    lblParts = look::greenLabel(this, "lblParts", QCoreApplication::translate("GallowsBoard", "You only get %1 wrong guesses...").arg(game::bodyPartCount), design::lblParts,
                                {FontSize::Small, true, Qt::AlignHCenter});
}

void GallowsBoard::prepareFlames()
{
    imgFire->prepare();
}

void GallowsBoard::stackCaptions(QWidget* guessCaption, QWidget* enterCaption)
{
    // stackUnder puts the guess caption directly below slot 7, which is above the flames but below
    // the gallows beams.
    guessCaption->stackUnder(slot(7));
    enterCaption->stackUnder(lblParts);
}

QLabel* GallowsBoard::slot(int index) const
{
    // index 0 wraps to a huge size_t, and at() throws instead of reading outside the array.
    return lbl1.at(static_cast<std::size_t>(index - 1));
}

QWidget* GallowsBoard::bodyPart(int index) const
{
    return imgBodypart.at(static_cast<std::size_t>(index - 1));
}

void GallowsBoard::centerSlots(int wordLength)
{
    // All twelve slots move to the row's left edges on the one top line, the hidden ones included,
    // so the slots later shown are already in place.
    const game::SlotRow row = game::centerSlots(wordLength);
    for (std::size_t at = 0; at < lbl1.size(); ++at)
        lbl1.at(at)->move(twips::point(static_cast<int>(row.leftTwips.at(at)), game::slotTopTwips));
}

void GallowsBoard::showGame(const game::Game& game, bool wordOnView)
{
    // While the word is off view, shownSlots is 0, so the loop hides every slot and gives each an
    // empty name.
    const int shownSlots = wordOnView ? game.wordLength() : 0;
    for (int position = 1; position <= game::slotCount; ++position) {
        QLabel* slotLabel = slot(position);
        const char letter = game.revealedLetter(position);
        // revealedLetter returns '\0' for a letter not yet found, which becomes an empty slot.
        const QString text = letter == '\0' ? QString() : QString(QChar::fromLatin1(letter));
        const bool onView = position <= shownSlots;
        look::showText(slotLabel, text);
        look::showIf(slotLabel, onView);
        // Hidden slots go nameless: a reader that ignores their state says nothing.
        look::nameFor(slotLabel, onView ? slotName(position, shownSlots, text) : QString());
    }

    const QString caption = QString::fromStdString(game.guessedLettersCaption());
    look::showText(lblWrong, caption);
    look::nameFor(lblWrong, guessedLettersName(caption));

    // Parts 1 to partsShown show: with 3, the head, the body and the arm on the left. Every part
    // and the count label share one description.
    const int partsShown = game.partsShown();
    const QString partsName = bodyPartsName(partsShown);
    for (int index = 1; index <= game::bodyPartCount; ++index) {
        look::showIf(bodyPart(index), index <= partsShown);
        look::describeFor(bodyPart(index), partsName);
    }
    look::describeFor(lblParts, partsName);
}

}  // namespace ui
