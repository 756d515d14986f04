// What a screen reader hears, read through Qt's accessibility interfaces as
// the platform bridge reads them.
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/game.h"
#include "game/messages.h"
#include "startup/splash_window.h"
#include "ui/toolkit.h"
#include "window_fixture.h"
#include "tests/support/event_timeout.h"

namespace {

using game::Answer;

// Throws instead of returning null, so a control with no accessible interface fails the test with
// its object name rather than crashing on a later member call.
QAccessibleInterface* accessible(QObject* object)
{
    QAccessibleInterface* found = QAccessible::queryAccessibleInterface(object);
    if (found == nullptr)
        throw std::runtime_error("no accessible interface for " + object->objectName().toStdString());
    return found;
}

std::string nameOf(QObject* object)
{
    return accessible(object)->text(QAccessible::Name).toStdString();
}

std::string descriptionOf(QObject* object)
{
    return accessible(object)->text(QAccessible::Description).toStdString();
}

bool announced(QObject* object)
{
    // A control counts as announced when its accessible state lacks the invisible flag, the only
    // state bit these tests read.
    return !accessible(object)->state().invisible;
}

// The helpers read the fixture's game window only through accessible interfaces, so each
// expectation matches what the platform bridge would pass on.
class ScreenReaderTest : public WindowTest {
protected:
    // The slots a reader announces, in order; the hidden ones must be
    // invisible to it and nameless.
    std::vector<std::string> announcedSlots() const
    {
        std::vector<std::string> names;
        // Every slot from 1 to game::slotCount is visited, so a slot left hidden by a shorter word
        // is still checked to carry no name.
        for (int index = 1; index <= game::slotCount; ++index) {
            QLabel* slot = window->slot(index);
            if (announced(slot))
                names.push_back(nameOf(slot));
            else
                EXPECT_EQ(nameOf(slot), "") << "hidden slot " << index;
        }
        return names;
    }

    // "_" for a slot not yet guessed, else its letter: "_PP__".
    static std::vector<std::string> slotNames(const std::string& shown)
    {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < shown.size(); ++i) {
            // For "_PP__" this gives "Letter 1 of 5, not yet guessed", then "Letter 2 of 5, P",
            // and so on. The pattern's length sets both the total in each name and how many slots
            // must be announced.
            names.push_back("Letter " + std::to_string(i + 1) + " of " + std::to_string(shown.size()) + ", " +
                            (shown[i] == '_' ? std::string("not yet guessed") : std::string(1, shown[i])));
        }
        return names;
    }

    // The count every shown body part and the parts caption carry, and no
    // hidden part announced.
    void expectBodyPartsAnnounced(int shown) const
    {
        // The figure has six parts. With 2 shown, the text is "2 of 6 body parts shown", and the
        // caption's description and each visible part's description must equal it.
        const std::string count = std::to_string(shown) + " of 6 body parts shown";
        EXPECT_EQ(descriptionOf(control<QLabel>("lblParts")), count);
        for (int index = 1; index <= game::bodyPartCount; ++index) {
            SCOPED_TRACE("body part " + std::to_string(index));
            // Parts appear in order, so a part is announced exactly when its index is at most
            // shown; the descriptions of hidden parts are not checked.
            EXPECT_EQ(announced(window->bodyPart(index)), index <= shown);
            if (index <= shown) {
                EXPECT_EQ(descriptionOf(window->bodyPart(index)), count);
            }
        }
    }
};

TEST_F(ScreenReaderTest, ControlsHaveTheirRolesNamesAndDescriptions)
{
    // A single five-letter word, so lbl1_3 is the third of five slots.
    open("apple\n");
    struct Case {
        const char* control;
        QAccessible::Role role;
        const char* name;
    };
    const Case cases[] = {
        {"txtGuess", QAccessible::EditableText, "Your guess, one letter"},
        {"cmdSubmit", QAccessible::Button, "Submit Guess"},
        {"cmdGive", QAccessible::Button, "Give Up"},
        {"lblWrong", QAccessible::StaticText, "Guessed: none"},
        {"lblGuess", QAccessible::StaticText, "Type your guess here:"},
        {"imgFire", QAccessible::Graphic, "Flames"},
        {"imgBodypart_1", QAccessible::Graphic, "Pindle's head"},
        {"imgBodypart_6", QAccessible::Graphic, "Pindle's leg on the right"},
        {"lbl1_3", QAccessible::StaticText, "Letter 3 of 5, not yet guessed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        QWidget* widget = control<QWidget>(c.control);
        EXPECT_EQ(accessible(widget)->role(), c.role);
        EXPECT_EQ(nameOf(widget), c.name);
    }
    // Only that these descriptions are not empty is checked, so their wording can change freely.
    for (const char* name : {"txtGuess", "cmdSubmit", "cmdGive", "lblWrong", "lbl1_1"})
        EXPECT_NE(descriptionOf(control<QWidget>(name)), "") << name;
}

// Every slot, the guessed letters and the figure are spoken as they change,
// and the box that ends the game finds them already up to date.
TEST_F(ScreenReaderTest, SlotsAndGuessedLettersFollowAGameIntoTheNext)
{
    open("apple\nkiwi\n", {0.0f, 0.9f});
    EXPECT_EQ(announcedSlots(), slotNames("_____"));
    EXPECT_EQ(nameOf(control<QLabel>("lblWrong")), "Guessed: none");
    expectBodyPartsAnnounced(0);

    struct Row {
        const char* typed;
        const char* slots;
        const char* guessed;
        int bodyParts;
    };
    // A repeated letter (p) and a non-letter (7) change nothing: no slot fills, the guessed list
    // stays the same and no part is added. Guessed letters are listed sorted, and the one wrong
    // letter, Z, shows one part.
    const Row rows[] = {
        {"p", "_PP__", "Guessed: P", 0},
        {"z", "_PP__", "Guessed: P Z", 1},
        {"p", "_PP__", "Guessed: P Z", 1},
        {"7", "_PP__", "Guessed: P Z", 1},
        {"a", "APP__", "Guessed: A P Z", 1},
        {"l", "APPL_", "Guessed: A L P Z", 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string("typed ") + row.typed);
        guess(QString::fromLatin1(row.typed));
        EXPECT_EQ(announcedSlots(), slotNames(row.slots));
        EXPECT_EQ(nameOf(control<QLabel>("lblWrong")), row.guessed);
        expectBodyPartsAnnounced(row.bodyParts);
    }
    // Checks the 1-based slot numbering directly: slot 2 of APPLE holds the first P.
    EXPECT_EQ(nameOf(window->slot(2)), "Letter 2 of 5, P");

    bool sawWin = false;
    // Runs while each box is up, and checks only the win box. The final E must already be in the
    // slots and the guessed list when that box appears, not only after it closes.
    boxes.whileShowing([&](const game::Message& message) {
        if (message.title != "You are a WINNER")
            return;
        sawWin = true;
        EXPECT_EQ(announcedSlots(), slotNames("APPLE"));
        EXPECT_EQ(nameOf(control<QLabel>("lblWrong")), "Guessed: A E L P Z");
    });
    // Yes to Play Again? starts the next word, which the rest of the test inspects.
    boxes.answerQuestionsWith({Answer::Yes});
    guess(QStringLiteral("e"));
    EXPECT_TRUE(sawWin);

    // KIWI: four slots, the fifth hidden again and silent.
    EXPECT_EQ(window->game().secretWord(), "KIWI");
    // The announced slots shrink to four, and announcedSlots() also requires the fifth slot to be
    // nameless again.
    EXPECT_EQ(announcedSlots(), slotNames("____"));
    EXPECT_EQ(nameOf(control<QLabel>("lblWrong")), "Guessed: none");
    expectBodyPartsAnnounced(0);
}

TEST_F(ScreenReaderTest, FigureCountFollowsWrongGuessesAndStartsAgainAfterGivingUp)
{
    open("kiwi\n");
    // Checked while the loser box shows: all six parts must be announced before the game resets.
    boxes.whileShowing([&](const game::Message& message) {
        if (message.title == "You are a LOSER")
            expectBodyPartsAnnounced(6);
    });
    // One Yes answers Play Again? after the loss, and the other answers the same question after
    // Ctrl+G gives up the second game.
    boxes.answerQuestionsWith({Answer::Yes, Answer::Yes});
    const std::string wrong = "abcdef";
    // Stops one short of the six letters, so each of the first five wrong guesses is checked
    // before the sixth ends the game.
    for (std::size_t i = 0; i + 1 < wrong.size(); ++i) {
        guess(QString(QChar::fromLatin1(wrong[i])));
        SCOPED_TRACE("wrong guess " + std::to_string(i + 1));
        expectBodyPartsAnnounced(static_cast<int>(i) + 1);
    }
    guess(QStringLiteral("f"));
    // The sixth wrong guess shows the loser box, then the word, then the question, in that order.
    // This is an ASSERT because the checks that follow assume a new game.
    ASSERT_EQ(boxes.shownTitles(), (std::vector<std::string>{"You are a LOSER", "THE WORD", "Play Again?"}));
    expectBodyPartsAnnounced(0);
    EXPECT_EQ(nameOf(control<QLabel>("lblWrong")), "Guessed: none");

    // In the new game K is right and X is wrong: one slot fills and one part shows.
    guess(QStringLiteral("k"));
    guess(QStringLiteral("x"));
    EXPECT_EQ(announcedSlots(), slotNames("K___"));
    expectBodyPartsAnnounced(1);
    // Ctrl+G gives up in mid-game. After the queued Yes, the slots, the guessed list and the
    // figure all start over.
    press(Qt::Key_G, Qt::ControlModifier);
    EXPECT_EQ(boxes.shownTitles().back(), "Play Again?");
    EXPECT_EQ(announcedSlots(), slotNames("____"));
    EXPECT_EQ(nameOf(control<QLabel>("lblWrong")), "Guessed: none");
    expectBodyPartsAnnounced(0);
}

// ---- The splash ---------------------------------------------------------------

TEST(SplashScreenReader, NamesTheTitleAndPictureAndSaysLoadingOnceItShows)
{
    // The opener only returns true, so no main window opens even if the hand-over ran.
    startup::SplashWindow splash([] { return true; });
    // Names come from the controls when a reader asks: naming a control
    // before the splash is shown would start the accessibility bridge first.
    for (const QWidget* child : splash.findChildren<QWidget*>()) {
        EXPECT_TRUE(child->accessibleName().isEmpty()) << child->objectName().toStdString();
        EXPECT_TRUE(child->accessibleDescription().isEmpty()) << child->objectName().toStdString();
    }
    splash.showCentred();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&splash, test_support::eventTimeoutMs));

    auto* title = splash.findChild<QWidget*>(QStringLiteral("Label1"));
    EXPECT_EQ(accessible(title)->role(), QAccessible::StaticText);
    EXPECT_EQ(nameOf(title), "Hang Pindle");
    auto* picture = splash.findChild<QWidget*>(QStringLiteral("Image1"));
    EXPECT_EQ(accessible(picture)->role(), QAccessible::Graphic);
    EXPECT_EQ(nameOf(picture), "Pindle, grinning");
    EXPECT_EQ(nameOf(splash.lblLoading()), "Loading");

    // Each tick announces exactly the next noose frame. The loading caption stays silent until
    // after the eighth tick.
    for (int tick = 0; tick < startup::SplashWindow::nooseFrameCount; ++tick) {
        SCOPED_TRACE("before tick " + std::to_string(tick + 1));
        EXPECT_FALSE(announced(splash.lblLoading()));
        EXPECT_FALSE(announced(splash.Noose(tick)));
        // Calling the handler directly steps one frame without waiting 250 ms.
        splash.tmrNoose_Timer();
        EXPECT_TRUE(announced(splash.Noose(tick)));
        EXPECT_EQ(nameOf(splash.Noose(tick)), "Noose");
    }
    EXPECT_TRUE(announced(splash.lblLoading()));
    // Stops the hand-over timer before the splash goes out of scope, so the test ends without a
    // hand-over.
    splash.tmrVisible()->stop();
}

// ---- The boxes ----------------------------------------------------------------

// On screen the prompt's blanks are non-breaking and its lines end where the
// game wrote them; a reader hears plain words.
TEST(BoxScreenReader, AnnouncesTitleAndThePlainPrompt)
{
    struct Case {
        game::Message message;
        const char* spokenStart;
    };
    // Each case gives only the start of what is spoken. The full expected text is the prompt
    // passed through simplified(), which turns line breaks and non-breaking spaces into single
    // spaces.
    const Case cases[] = {
        {game::messages::rules(), "The object of Hang Pindle is to guess a chosen word by guessing individual letters"},
        {game::messages::playAgain(), "Do you want to play again?"},
        {game::messages::noWords(), "Word list is empty"},
        // The picture is read as what kind of thing the word is, never by the emoji's name.
        {game::messages::pictureHint("\U0001F418", "It is an animal."), "It is an animal."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.title);
        bool looked = false;
        // ShowMessage() blocks until the modal box closes. This zero-delay timer, queued first,
        // runs inside the box's event loop and does its checks while the box is up.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            looked = true;
            const QString expected = QString::fromStdString(c.message.prompt).simplified();
            EXPECT_EQ(nameOf(box), c.message.title);
            // The box's title is its accessible name, and the plain prompt is its description; the
            // label below must carry the same plain text as its name.
            EXPECT_EQ(accessible(box)->text(QAccessible::Description), expected);
            EXPECT_TRUE(expected.startsWith(QString::fromLatin1(c.spokenStart)));
            auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(accessible(label)->text(QAccessible::Name), expected);
            EXPECT_FALSE(expected.contains(QChar::Nbsp));
            // No part of the box may name the emoji or say "elephant", in either its name or its
            // description.
            for (QWidget* part : box->findChildren<QWidget*>()) {
                for (const QAccessible::Text text : {QAccessible::Name, QAccessible::Description}) {
                    const QString heard = accessible(part)->text(text);
                    EXPECT_FALSE(heard.contains(QStringLiteral("\U0001F418"))) << heard.toStdString();
                    EXPECT_FALSE(heard.contains(QStringLiteral("elephant"), Qt::CaseInsensitive))
                        << heard.toStdString();
                }
            }
            // done(0) closes the box, so ShowMessage() returns and the next case can run.
            box->done(0);
        });
        ui::ShowMessage(c.message);
        // False when the timer never ran, or when no message box was the active modal widget.
        EXPECT_TRUE(looked);
    }
}

}  // namespace
