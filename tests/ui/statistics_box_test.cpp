// The "Statistics" box opened without blocking and driven as a player does.
#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "message_recorder.h"
#include "record/statistics.h"
#include "ui/statistics_box.h"
#include "ui/box_layout.h"
#include "ui/twips.h"
#include "tests/support/event_timeout.h"

namespace {

using record::Figures;

// Built so each figure can be checked against its label: 15 won of 18 played shows as "Share won:
// 83%", and 30 of 40 as 75%, both rounded down; the last array gives the chart's win bars by wrong
// guesses.
record::Statistics someStatistics()
{
    record::Statistics statistics;
    statistics.forLevel = Figures{18, 15, 2, 1, 4, 9, {0, 1, 14, 0, 0, 0}};
    statistics.allLevels = Figures{40, 30, 6, 4, 0, 11, {3, 5, 20, 2, 0, 0}};
    // QUIXOTIC, missed once, is listed bare; ZEPHYR, missed twice, gets "(2 times)".
    statistics.lastMissedWords = {{"QUIXOTIC", 1}, {"ZEPHYR", 2}};
    statistics.days = record::DayFigures{12, 10, 3, 7};
    return statistics;
}

// Owns a parentless box, shows it and waits until it is exposed, so each test finds and clicks
// widgets that are really laid out; the box goes with the object at scope end.
struct OpenBox {
    explicit OpenBox(const record::Statistics& statistics, ui::StatisticsActions actions = {})
        : box(std::make_unique<ui::StatisticsBox>(nullptr, statistics, game::Level::Easy, std::move(actions)))
    {
        box->show();
        // A failed wait is recorded as a failure but the test goes on with the box as it stands.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(box.get(), test_support::eventTimeoutMs));
    }

    ui::OutcomeChart* chart() const { return box->findChild<ui::OutcomeChart*>(); }

    // Matches the whole text, ampersand mnemonic included, and takes the first match; with none it
    // records a failure and returns nullptr.
    QPushButton* button(const QString& text) const
    {
        for (auto* candidate : box->findChildren<QPushButton*>()) {
            if (candidate->text() == text)
                return candidate;
        }
        ADD_FAILURE() << "no button " << text.toStdString();
        return nullptr;
    }

    std::unique_ptr<ui::StatisticsBox> box;
};

// findChildren searches at every depth, so labels nested inside a group box's own layouts are
// gathered too.
QStringList accessibleNamesOfLabels(const QWidget& widget)
{
    QStringList names;
    for (const auto* label : widget.findChildren<QLabel*>())
        names << label->accessibleName();
    return names;
}

// The topic is named above the figures while one is chosen, and not at all with Any Topic.
TEST(StatisticsBox, NamesTheTopicChosenAboveTheFigures)
{
    record::Statistics statistics = someStatistics();
    // The temporary box lives only until the end of this line; with no topic set, no lblTopic
    // label is made at all.
    EXPECT_EQ(OpenBox(statistics).box->findChild<QLabel*>(QStringLiteral("lblTopic")), nullptr);
    statistics.topic = game::Topic::Food;
    const OpenBox open(statistics);
    const auto* topic = open.box->findChild<QLabel*>(QStringLiteral("lblTopic"));
    ASSERT_NE(topic, nullptr);
    EXPECT_EQ(topic->text(), QStringLiteral("Topic: Food and Drink"));
}

TEST(StatisticsBox, ShowsTheFiguresOfTheLevelAndOfAllLevels)
{
    const OpenBox open(someStatistics());
    EXPECT_EQ(open.box->windowTitle(), QStringLiteral("Statistics"));
    const auto frames = open.box->findChildren<QGroupBox*>();
    // The titles below are checked by position, so they rely on the three frames being found in
    // this order.
    ASSERT_EQ(frames.size(), 3);
    EXPECT_EQ(frames[0]->title(), QStringLiteral("Easy Words"));
    EXPECT_EQ(frames[1]->title(), QStringLiteral("All levels together"));
    EXPECT_EQ(frames[2]->title(), QStringLiteral("Word of the Day"));
    const QStringList days = accessibleNamesOfLabels(*frames[2]);
    for (const char* said : {"Days played: 12", "Days found: 10", "Days found in a row: 3", "Best run of days: 7"})
        EXPECT_TRUE(days.contains(QString::fromLatin1(said))) << said << "\n" << days.join('\n').toStdString();
    const QStringList level = accessibleNamesOfLabels(*frames[0]);
    const QStringList all = accessibleNamesOfLabels(*frames[1]);
    for (const char* said : {"Played: 18", "Share won: 83%", "Easy wins in a row: 4", "Best streak: 9"})
        EXPECT_TRUE(level.contains(QString::fromLatin1(said))) << said << "\n" << level.join('\n').toStdString();
    for (const char* said : {"Played: 40", "Share won: 75%", "Wins in a row: 0", "Best streak: 11"})
        EXPECT_TRUE(all.contains(QString::fromLatin1(said))) << said << "\n" << all.join('\n').toStdString();
}

TEST(StatisticsBox, IsNoWiderThanTheMainWindow)
{
    const OpenBox open(someStatistics());
    // The limit is the widest box width, given in twips and converted to pixels at the screen's
    // density.
    EXPECT_LE(open.box->width(), ui::twips::toPixels(ui::widestBoxTwips)) << open.box->width();
}

struct BarCase {
    int bar;
    const char* sentence;
    // Lets gtest print a failing case as its sentence instead of as raw bytes.
    friend void PrintTo(const BarCase& row, std::ostream* out) { *out << row.sentence; }
};

class ChartBarTest : public testing::TestWithParam<BarCase> {};

// Each bar is a child of the chart that a screen reader reads as a sentence,
// in the right number, where the bar is drawn.
TEST_P(ChartBarTest, IsReadAsASentence)
{
    record::Statistics statistics = someStatistics();
    // One win with one wrong guess makes bar 1 use the singular "guess" and "game"; the lost and
    // gave-up counts give bars 6 and 7 the values the cases expect.
    statistics.forLevel.wonWithWrong[1] = 1;
    statistics.forLevel.gaveUp = 1;
    statistics.forLevel.lost = 3;
    const OpenBox open(statistics);
    QAccessibleInterface* chart = QAccessible::queryAccessibleInterface(open.chart());
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->role(), QAccessible::Chart);
    EXPECT_EQ(chart->text(QAccessible::Name), QStringLiteral("How your games of Easy Words ended"));
    ASSERT_EQ(chart->childCount(), ui::OutcomeChart::barCount);
    // The cases name the bar's index among the chart's accessible children; bars 3 and 4 are not
    // tested.
    QAccessibleInterface* bar = chart->child(GetParam().bar);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->text(QAccessible::Name).toStdString(), GetParam().sentence);
    EXPECT_EQ(chart->indexOfChild(bar), GetParam().bar);
    EXPECT_EQ(bar->parent(), chart);
    // The bar's rectangle must lie inside the chart and hit-testing at its centre must return that
    // same bar, so a screen reader's focus sits over the drawn bar.
    EXPECT_TRUE(chart->rect().contains(bar->rect()));
    EXPECT_EQ(chart->childAt(bar->rect().center().x(), bar->rect().center().y()), bar);
}

INSTANTIATE_TEST_SUITE_P(Bars, ChartBarTest,
                         testing::Values(BarCase{0, "Won with 0 wrong guesses: 0 games"},
                                         BarCase{1, "Won with 1 wrong guess: 1 game"},
                                         BarCase{2, "Won with 2 wrong guesses: 14 games"},
                                         BarCase{5, "Won with 5 wrong guesses: 0 games"},
                                         BarCase{6, "Lost: 3 games"}, BarCase{7, "Gave up: 1 game"}),
                         [](const testing::TestParamInfo<BarCase>& row) { return std::to_string(row.param.bar); });

// Drawn at one and a half and at twice the density, a bar's edges fall on
// whole device pixels: every pixel across the longest bar is either the bar
// or the background, none a blend of both.
TEST(StatisticsBox, ChartIsCrispAtHigherDensities)
{
    const OpenBox open(someStatistics());
    ui::OutcomeChart* chart = open.chart();
    const QColor background(Qt::white);
    const QColor barColour(0x2e, 0x7d, 0x32);
    for (const qreal ratio : {1.5, 2.0}) {
        SCOPED_TRACE(ratio);
        // The image is sized in device pixels (a 200 by 100 chart makes a 300 by 150 image at
        // 1.5), and the ratio set next lets the chart still paint in logical coordinates.
        QImage image((QSizeF(chart->size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(background);
        chart->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        // Bar 2, with 14 games, is the longest in these figures.
        const QRect longest = chart->barArea(2);
        int barPixels = 0;
        for (int x = 0; x < image.width(); ++x)
            barPixels += image.pixelColor(x, static_cast<int>(longest.center().y() * ratio)) == barColour ? 1 : 0;
        // At a ratio of 2.0 the bar must cover more than 200 device pixels in that row.
        EXPECT_GT(barPixels, 100 * ratio);
        // Down the image's middle column, from the bar's top to its bottom in device pixels, any
        // blended colour would mean an edge fell between pixels.
        for (int y = static_cast<int>(longest.top() * ratio); y < static_cast<int>(longest.bottom() * ratio); ++y) {
            const QColor pixel = image.pixelColor(image.width() / 2, y);
            EXPECT_TRUE(pixel == barColour || pixel == background) << "row " << y << ": " << pixel.name().toStdString();
        }
    }
}

TEST(StatisticsBox, ChoosingAMissedWordShowsItsMeaning)
{
    std::vector<std::string> asked;
    // The first action looks up a meaning and records each word asked; the empty result for
    // QUIXOTIC is what makes the box show its no-meaning sentence.
    const OpenBox open(someStatistics(), {[&asked](std::string_view word) {
                                              asked.emplace_back(word);
                                              return word == "ZEPHYR" ? std::string("a slight wind") : std::string();
                                          },
                                          {}});
    auto* words = open.box->findChild<QListWidget*>();
    ASSERT_NE(words, nullptr);
    ASSERT_EQ(words->count(), 2);
    EXPECT_EQ(words->item(0)->text(), QStringLiteral("QUIXOTIC"));
    EXPECT_EQ(words->item(1)->text(), QStringLiteral("ZEPHYR (2 times)"));
    EXPECT_TRUE(asked.empty()) << "a meaning is looked up only when its word is chosen";

    // Alt+W is the list's mnemonic and must move the focus into it.
    QTest::keyClick(open.box.get(), Qt::Key_W, Qt::AltModifier);
    ASSERT_TRUE(words->hasFocus());
    // The first Down selects QUIXOTIC and asks for it; the second moves on to ZEPHYR.
    QTest::keyClick(words, Qt::Key_Down);
    QTest::keyClick(words, Qt::Key_Down);
    EXPECT_EQ(open.box->shownMeaning(), QStringLiteral("a slight wind"));
    QTest::mouseClick(words->viewport(), Qt::LeftButton, {}, words->visualItemRect(words->item(0)).center());
    EXPECT_EQ(open.box->shownMeaning(), QStringLiteral("The dictionary has no meaning for QUIXOTIC."));
    // Choosing QUIXOTIC again asks again, so meanings are looked up per choice, not kept.
    EXPECT_EQ(asked, (std::vector<std::string>{"QUIXOTIC", "ZEPHYR", "QUIXOTIC"}));
}

TEST(StatisticsBox, SaysHowManyLinesCouldNotBeRead)
{
    record::Statistics statistics = someStatistics();
    const OpenBox clean(statistics);
    // Both the accessible names and the visible texts are checked, so the note is neither shown
    // nor read when no line failed.
    EXPECT_FALSE(accessibleNamesOfLabels(*clean.box).join('\n').contains(QStringLiteral("could not be read")));
    for (const QLabel* label : clean.box->findChildren<QLabel*>())
        EXPECT_FALSE(label->text().contains(QStringLiteral("could not be read")));

    statistics.unreadableLines = 1;
    const OpenBox torn(statistics);
    QStringList texts;
    for (const QLabel* label : torn.box->findChildren<QLabel*>())
        texts << label->text();
    // With one line, the sentence uses the singular "line".
    EXPECT_TRUE(texts.contains(QStringLiteral("1 line could not be read"))) << texts.join('\n').toStdString();
}

// Resetting cannot be undone from the game: it asks first, with No as the
// default, and only Yes moves the record aside.
TEST(StatisticsBox, ResetAsksFirstAndOnlyYesResets)
{
    for (const game::Answer answer : {game::Answer::No, game::Answer::Yes}) {
        SCOPED_TRACE(static_cast<int>(answer));
        // The recorder takes the place of real boxes and answers the one question with the given
        // answer.
        MessageRecorder recorder;
        recorder.answerQuestionsWith({answer});
        int resets = 0;
        // The second action is the reset; the counter shows whether it ran.
        const OpenBox open(someStatistics(), {{}, [&resets] { ++resets; }});
        QTest::mouseClick(open.button(QStringLiteral("&Reset Statistics...")), Qt::LeftButton);
        ASSERT_EQ(recorder.shown().size(), 1U);
        EXPECT_EQ(recorder.shown()[0], game::messages::resetStatistics());
        EXPECT_EQ(recorder.shown()[0].style, game::MessageStyle::YesNoDefaultNo);
        EXPECT_EQ(resets, answer == game::Answer::Yes ? 1 : 0);
        // Only Yes closes the box after resetting; after No it stays open.
        EXPECT_EQ(open.box->isVisible(), answer == game::Answer::No);
    }
}

TEST(StatisticsBox, EscClosesIt)
{
    const OpenBox open(someStatistics());
    QTest::keyClick(open.box.get(), Qt::Key_Escape);
    EXPECT_FALSE(open.box->isVisible());
}

}  // namespace
