// The real boxes and the real end of the program, not the recorder.
#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStringList>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <string>

#include "dictionary/dictionary.h"
#include "game/messages.h"
#include "tests/dictionary/wndb_fixture.h"
#include "ui/hang_person_window.h"
#include "ui/toolkit.h"
#include "tests/support/event_timeout.h"

namespace {

using game::Answer;
using game::MessageStyle;

// Runs `player` on the box once it is open, then shows the box for real.  A
// player who leaves the box open fails the test instead of hanging it.
Answer showAndPlay(const game::Message& message, const std::function<void(QMessageBox&)>& player)
{
    bool played = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            ADD_FAILURE() << "no box open";
            return;
        }
        player(*box);
        played = true;
        if (box->isVisible()) {
            ADD_FAILURE() << "the box is still open";
            box->done(0);
        }
    });
    const Answer answer = ui::ShowMessage(message);
    EXPECT_TRUE(played);
    return answer;
}

QAbstractButton* buttonOf(QMessageBox& box, QMessageBox::StandardButton which)
{
    return box.button(which);
}

TEST(QuestionBox, EscAndTheCloseButtonChooseNothingAndEnterAnswersYes)
{
    const Answer answer = showAndPlay(game::messages::playAgain(), [](QMessageBox& box) {
        EXPECT_EQ(box.windowTitle(), QStringLiteral("Play Again?"));
        EXPECT_EQ(box.icon(), QMessageBox::NoIcon);
        EXPECT_EQ(box.buttons().size(), 2);
        QTest::keyClick(&box, Qt::Key_Escape);
        EXPECT_TRUE(box.isVisible()) << "Esc";
        box.close();
        EXPECT_TRUE(box.isVisible()) << "close button";
        QTest::keyClick(&box, Qt::Key_Return);
    });
    EXPECT_EQ(answer, Answer::Yes);
}

// Resetting the statistics cannot be undone: Enter alone must not do it.
TEST(QuestionBox, WithNoAsTheDefaultAnswersNoToEnter)
{
    const Answer answer = showAndPlay(game::messages::resetStatistics(), [](QMessageBox& box) {
        EXPECT_EQ(box.defaultButton(), buttonOf(box, QMessageBox::No));
        QTest::keyClick(&box, Qt::Key_Escape);
        EXPECT_TRUE(box.isVisible()) << "Esc";
        QTest::keyClick(&box, Qt::Key_Return);
    });
    EXPECT_EQ(answer, Answer::No);
}

TEST(QuestionBox, AnswersTheButtonPressed)
{
    for (const auto which : {QMessageBox::Yes, QMessageBox::No}) {
        SCOPED_TRACE(which);
        const Answer answer = showAndPlay(game::messages::playAgain(), [which](QMessageBox& box) {
            QTest::mouseClick(buttonOf(box, which), Qt::LeftButton);
        });
        EXPECT_EQ(answer, which == QMessageBox::Yes ? Answer::Yes : Answer::No);
    }
}

TEST(InformationBoxes, CarryTheStylesIconAndOneOkButton)
{
    struct Case {
        game::Message message;
        QMessageBox::Icon icon;
    };
    const Case cases[] = {
        {game::messages::noWords(), QMessageBox::Critical},
        {game::messages::ranOutOfGuesses(), QMessageBox::Warning},
        {game::messages::theWord("KIWI"), QMessageBox::Information},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.title);
        const Answer answer = showAndPlay(c.message, [&c](QMessageBox& box) {
            EXPECT_EQ(box.windowTitle().toStdString(), c.message.title);
            EXPECT_EQ(box.icon(), c.icon);
            EXPECT_EQ(box.buttons().size(), 1);
            EXPECT_NE(buttonOf(box, QMessageBox::Ok), nullptr);
            QTest::keyClick(&box, Qt::Key_Return);
        });
        EXPECT_EQ(answer, Answer::Ok);
    }
}

game::Message withDetails(game::Message message)
{
    message.details =
        "kiwi (noun)\n"
        "1. New Zealand native fruit with a fuzzy brown skin and bright green flesh, eaten raw or in desserts\n"
        "2. nocturnal flightless bird of New Zealand having a long neck and stout legs";
    return message;
}

// The box's own "Show Details..." button, or nullptr.
QAbstractButton* detailsButtonOf(QMessageBox& box)
{
    for (QAbstractButton* button : box.buttons()) {
        if (box.buttonRole(button) == QMessageBox::ActionRole)
            return button;
    }
    return nullptr;
}

// The boxes that reveal the word carry its meaning as details: shown by the
// box's own button, read by screen readers, and the box still answers Enter
// and Esc with OK, before and after the details are opened, even with the
// focus on the details button.
TEST(InformationBoxes, OfferTheirDetailsAndStillAnswerEnterAndEsc)
{
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        for (const bool opened : {false, true}) {
            const game::Message message = withDetails(game::messages::theWord("KIWI"));
            SCOPED_TRACE(std::string(opened ? "details opened, " : "details closed, ") +
                         (key == Qt::Key_Return ? "Enter" : "Esc"));
            const Answer answer = showAndPlay(message, [&](QMessageBox& box) {
                box.activateWindow();
                ASSERT_TRUE(QTest::qWaitForWindowActive(&box, test_support::eventTimeoutMs));
                EXPECT_EQ(box.windowTitle(), QStringLiteral("THE WORD"));
                EXPECT_EQ(box.icon(), QMessageBox::Information);
                EXPECT_EQ(box.text(), QStringLiteral("KIWI"));
                EXPECT_EQ(box.detailedText().toStdString(), message.details);
                EXPECT_EQ(box.defaultButton(), buttonOf(box, QMessageBox::Ok));
                QAbstractButton* details = detailsButtonOf(box);
                ASSERT_NE(details, nullptr);
                EXPECT_EQ(details->text(), QStringLiteral("Show Details..."));
                auto* meaning = box.findChild<QTextEdit*>();
                ASSERT_NE(meaning, nullptr);
                EXPECT_EQ(meaning->accessibleName(), QStringLiteral("Meaning of the word"));
                EXPECT_TRUE(meaning->isReadOnly());
                EXPECT_EQ(meaning->toPlainText().toStdString(), message.details);
                EXPECT_FALSE(meaning->isVisible());
                if (opened) {
                    details->setFocus();
                    QTest::keyClick(details, Qt::Key_Space);
                    EXPECT_TRUE(meaning->isVisible());
                    EXPECT_EQ(details->text(), QStringLiteral("Hide Details..."));
                }
                QWidget* focused = QApplication::focusWidget();
                ASSERT_NE(focused, nullptr);
                EXPECT_EQ(focused, opened ? details : buttonOf(box, QMessageBox::Ok));
                QTest::keyClick(focused, key);
                EXPECT_FALSE(box.isVisible());
            });
            EXPECT_EQ(answer, Answer::Ok);
        }
    }
}

// Opening and closing the details keeps the box's centre where it stands,
// over the main window, even when the window manager has placed the box
// elsewhere than Qt asked on showing it.
TEST(InformationBoxes, KeepTheirCentreAsTheDetailsOpenAndClose)
{
    showAndPlay(withDetails(game::messages::theWord("KIWI")), [](QMessageBox& box) {
        box.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&box, test_support::eventTimeoutMs));
        box.move(box.x() + 37, box.y());  // as a window manager places a box
        const int centre = box.frameGeometry().center().x();
        QAbstractButton* details = detailsButtonOf(box);
        ASSERT_NE(details, nullptr);
        const int closedWidth = box.width();
        for (const bool opening : {true, false}) {
            SCOPED_TRACE(opening ? "opening" : "closing");
            QTest::keyClick(details, Qt::Key_Space);
            ASSERT_TRUE(QTest::qWaitFor([&] { return (box.width() > closedWidth) == opening; },
                                        test_support::eventTimeoutMs));
            EXPECT_LE(std::abs(box.frameGeometry().center().x() - centre), 1)
                << "the box is " << box.width() << " wide at " << box.x();
        }
        QTest::keyClick(&box, Qt::Key_Escape);
    });
}

QLabel& promptOf(QMessageBox& box)
{
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (label == nullptr)
        throw std::runtime_error("the box has no prompt");
    return *label;
}

// The prompt's lines as the box shows them, its blanks plain.
QStringList shownLines(QMessageBox& box)
{
    QString shown = promptOf(box).text();
    shown.replace(QChar::Nbsp, QLatin1Char(' '));
    return shown.split(QLatin1Char('\n'));
}

void expectLinesShown(QMessageBox& box, int lines)
{
    const QLabel& label = promptOf(box);
    const int lineHeight = QFontMetrics(label.font()).lineSpacing();
    EXPECT_GE(label.height(), lines * lineHeight);
    EXPECT_LT(label.height(), (lines + 1) * lineHeight) << "a line was wrapped";
}

// The box would wrap a long line at its blanks wherever it liked; the rules
// must show in the lines they are written in, ten, the fifth of them empty.
TEST(InformationBoxes, BreakTheRulesOnlyWhereTheyDo)
{
    const game::Message rules = game::messages::rules();
    showAndPlay(rules, [&rules](QMessageBox& box) {
        EXPECT_EQ(shownLines(box).join(QStringLiteral("\r\n")).toStdString(), rules.prompt);
        expectLinesShown(box, 10);
        QTest::keyClick(&box, Qt::Key_Escape);
        EXPECT_FALSE(box.isVisible()) << "Esc closes a box with one OK button";
    });
}

// The about sentence is wider than the main window on one line: it breaks
// into two even lines, between its two phrases.
TEST(InformationBoxes, BreakTheAboutSentenceBetweenItsPhrases)
{
    showAndPlay(game::messages::about(), [](QMessageBox& box) {
        EXPECT_EQ(shownLines(box), QStringList({
                                       QStringLiteral("Hang Pindle 1.00 was written by the Hang Pindle developers"),
                                       QStringLiteral("for anyone who likes words and a little gallows humour."),
                                   }));
        expectLinesShown(box, 2);
        QTest::keyClick(&box, Qt::Key_Return);
    });
}

// Every box the game shows, at whatever scale the test runs: none is wider
// than the main window, and each leaves its title room in a title bar.
TEST(BoxWidth, NoBoxIsWiderThanTheMainWindowAndEveryBoxHasRoomForItsTitle)
{
    ui::HangPersonWindow mainWindow;
    mainWindow.ensurePolished();
    mainWindow.layout()->activate();
    const int mainWidth = mainWindow.width();
    ASSERT_GT(mainWidth, 0);

    const game::Message boxes[] = {
        game::messages::noWords(),      game::messages::ranOutOfGuesses(),   game::messages::theWord("KIWI"),
        game::messages::theWord("ABCDEFGHIJKL"), game::messages::guessedTheWord(), game::messages::playAgain(),
        game::messages::rules(),        game::messages::about(),
        withDetails(game::messages::theWord("KIWI")), withDetails(game::messages::guessedTheWord()),
    };
    for (const game::Message& message : boxes) {
        SCOPED_TRACE(message.title + ": " + message.prompt);
        showAndPlay(message, [mainWidth](QMessageBox& box) {
            const auto expectFitting = [&box, mainWidth] {
                EXPECT_LE(box.width(), mainWidth);
                // The title in bold, and beside it four title-bar buttons as wide as the title is tall.
                QFont titleFont = QFontDatabase::systemFont(QFontDatabase::TitleFont);
                titleFont.setBold(true);
                const QFontMetrics title(titleFont);
                EXPECT_GE(box.width(), title.horizontalAdvance(box.windowTitle()) + 4 * title.height());
                // The prompt shows whole: its words, in order, none cut.
                const QLabel& prompt = promptOf(box);
                EXPECT_LE(QFontMetrics(prompt.font()).boundingRect(prompt.rect(), 0, prompt.text()).width(),
                          prompt.width());
            };
            expectFitting();
            if (QAbstractButton* details = detailsButtonOf(box)) {
                SCOPED_TRACE("details opened");
                QTest::mouseClick(details, Qt::LeftButton);
                expectFitting();
            }
            QTest::keyClick(&box, Qt::Key_Return);
        });
    }
}

// The meaning of LIGHT in all four parts of speech, three senses each but
// one, from a small dictionary of the test's own: ten senses, too many for a
// field of six lines.
std::string meaningOfLight()
{
    using dictionary::PartOfSpeech;
    dictionary::fixture::DatabaseBuilder database;
    database.addWord(PartOfSpeech::Noun, "light",
                     {"(physics) electromagnetic radiation that can produce a visual sensation; \"the light was too dim "
                      "for reading\"",
                      "any device serving as a source of illumination; \"he stopped the car and turned off the "
                      "lights\"",
                      "a particular perspective or aspect of a situation; \"although he saw it in a different light, "
                      "he still did not understand\""});
    database.addWord(PartOfSpeech::Verb, "light",
                     {"make lighter or brighter; \"this lamp lightens the room a bit\"",
                      "begin to smoke; \"after the meal, some of the diners lit up\"",
                      "cause to start burning; subject to fire or great heat; \"light a cigarette\""});
    database.addWord(PartOfSpeech::Adjective, "light",
                     {"of comparatively little physical weight or density; \"a light load\"; \"magnesium is a light "
                      "metal--having a specific gravity of 1.74 at 20 degrees C\"",
                      "(used of color) having a relatively small amount of coloring agent; \"light blue\"; \"light "
                      "colors such as pastels\"",
                      "of the military or industry; using (or being) relatively small or light arms or equipment"});
    database.addWord(PartOfSpeech::Adverb, "light", {"with few burdens; \"experienced travellers travel light\""});
    dictionary::Dictionary lightOnly(dictionary::fixture::memoryOpener(database.files()));
    return dictionary::detailsText(lightOnly.lookUp("light"));
}

QTextEdit& detailsFieldOf(QMessageBox& box)
{
    auto* field = box.findChild<QTextEdit*>();
    if (field == nullptr)
        throw std::runtime_error("the box has no details field");
    return *field;
}

// With its details open, the box is as wide as the main window and the
// field shows the whole meaning without scrolling, wrapped at words; closed,
// the box is as wide and high as it is whatever the meaning.
TEST(DetailsBox, OpenShowsTheWholeMeaningAsWideAsTheMainWindow)
{
    ui::HangPersonWindow mainWindow;
    mainWindow.ensurePolished();
    mainWindow.layout()->activate();
    game::Message light = game::messages::theWord("LIGHT");
    light.details = meaningOfLight();

    QSize closedWithAShortMeaning;
    showAndPlay(withDetails(game::messages::theWord("LIGHT")), [&](QMessageBox& box) {
        closedWithAShortMeaning = box.size();
        QTest::keyClick(&box, Qt::Key_Return);
    });
    showAndPlay(light, [&](QMessageBox& box) {
        EXPECT_EQ(box.size(), closedWithAShortMeaning) << "closed, the meaning takes no room";
        QAbstractButton* details = detailsButtonOf(box);
        ASSERT_NE(details, nullptr);
        QTest::mouseClick(details, Qt::LeftButton);
        QTextEdit& field = detailsFieldOf(box);
        ASSERT_TRUE(field.isVisible());
        EXPECT_EQ(box.width(), mainWindow.width());
        EXPECT_GT(field.width(), mainWindow.width() * 9 / 10);
        EXPECT_EQ(field.wordWrapMode(), QTextOption::WordWrap);
        EXPECT_EQ(field.horizontalScrollBar()->maximum(), 0);
        EXPECT_EQ(field.verticalScrollBar()->maximum(), 0) << "the whole meaning shows";
        const int lines = field.viewport()->height() / field.fontMetrics().lineSpacing();
        EXPECT_GE(lines, 17) << "four headings, ten senses and three blank lines at least";

        QTest::mouseClick(details, Qt::LeftButton);
        EXPECT_FALSE(field.isVisible());
        EXPECT_EQ(box.size(), closedWithAShortMeaning) << "closed again, the box is as it was";
        QTest::keyClick(&box, Qt::Key_Return);
    });
}

// A meaning taller than the screen shows as much as fits below the rest of
// the box and scrolls for the rest: the open box still fits the screen.
TEST(DetailsBox, AMeaningTallerThanTheScreenScrolls)
{
    game::Message tall = game::messages::theWord("LIGHT");
    for (int copy = 0; copy < 8; ++copy)
        tall.details += meaningOfLight() + "\n\n";
    showAndPlay(tall, [](QMessageBox& box) {
        QTest::mouseClick(detailsButtonOf(box), Qt::LeftButton);
        QTextEdit& field = detailsFieldOf(box);
        const QRect screen = box.screen()->availableGeometry();
        EXPECT_LE(box.height(), screen.height());
        EXPECT_GT(box.height(), screen.height() * 3 / 4) << "the field takes the room there is";
        EXPECT_GT(field.verticalScrollBar()->maximum(), 0);
        EXPECT_EQ(field.horizontalScrollBar()->maximum(), 0);
        QTest::keyClick(&box, Qt::Key_Return);
    });
}


// Outside the tests EndProgram leaves the event loop with its status: no
// window gets a close event or stays on the screen, and a box asked for
// after the end never shows.
TEST(EndProgram, LeavesTheEventLoopWithItsStatusAndNoWindowOnScreen)
{
    class TellsWhenClosed final : public QWidget {
    public:
        bool closed = false;

    protected:
        void closeEvent(QCloseEvent* event) override
        {
            closed = true;
            QWidget::closeEvent(event);
        }
    };
    TellsWhenClosed window;
    window.show();
    bool boxShownAfterTheEnd = false;
    QTimer::singleShot(0, [&] {
        ui::EndProgram(3);
        QTimer::singleShot(0, [&] { boxShownAfterTheEnd = true; });
        ui::ShowMessage(game::messages::rules());
    });

    EXPECT_EQ(QApplication::exec(), 3);
    EXPECT_FALSE(window.closed);
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(boxShownAfterTheEnd);
}

}  // namespace
