// The real boxes and the real end of the program, not the recorder.
#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include "game/messages.h"
#include "ui/toolkit.h"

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

// The box would wrap a long line at its blanks; a prompt must show in the
// lines it is written in: the rules in ten, the fifth of them empty, and the
// about sentence, wider than the box likes to be, in one.
TEST(InformationBoxes, BreakLinesOnlyWhereThePromptDoes)
{
    struct Case {
        game::Message message;
        int lines;
    };
    const Case cases[] = {{game::messages::rules(), 10}, {game::messages::about(), 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.title);
        showAndPlay(c.message, [&c](QMessageBox& box) {
            const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            ASSERT_NE(label, nullptr);
            QString shown = label->text();
            shown.replace(QChar::Nbsp, QLatin1Char(' '));
            shown.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
            EXPECT_EQ(shown.toStdString(), c.message.prompt);
            const int lineHeight = QFontMetrics(label->font()).lineSpacing();
            EXPECT_GE(label->height(), c.lines * lineHeight);
            EXPECT_LT(label->height(), (c.lines + 1) * lineHeight) << "a line was wrapped";
            QTest::keyClick(&box, Qt::Key_Escape);
            EXPECT_FALSE(box.isVisible()) << "Esc closes a box with one OK button";
        });
    }
}

// Outside the tests nothing may follow EndProgram: no close event on a
// window, nothing after the call, and the status says all went well.
TEST(EndProgramDeathTest, EndsAtOnceWithStatusZero)
{
    class TellsWhenClosed final : public QWidget {
    protected:
        void closeEvent(QCloseEvent* event) override
        {
            std::fputs("closed\n", stderr);
            QWidget::closeEvent(event);
        }
    };
    EXPECT_EXIT(
        {
            TellsWhenClosed window;
            window.show();
            ui::EndProgram();
            std::fputs("went on\n", stderr);
        },
        testing::ExitedWithCode(0),
        testing::Not(testing::AnyOf(testing::HasSubstr("closed"), testing::HasSubstr("went on"))));
}

}  // namespace
