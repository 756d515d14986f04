/*
 * Builds the statistics dialog and the outcome bar chart inside it, and makes that chart's bars
 * readable by screen readers. The dialog lays out frames of figures for the level, for all levels
 * and for the word of the day, then the chart, the missed-word list and the meaning label.
 * Choosing a word in the list calls the caller's meaningOf action, and confirming a reset calls
 * its reset action. The chart keeps its own copy of the counts, and both painting and the
 * accessible bar interfaces take each bar's place from barArea.
 */
#include "ui/statistics_box.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <utility>
#include <vector>

#include "game/messages.h"
#include "ui/toolkit.h"

namespace ui {

namespace {

// With N = record::maxWrongGuesses, bars 0 to N-1 count games won with that many wrong guesses,
// bar N counts lost games and bar N+1 counts games given up.
constexpr int lostBar = record::maxWrongGuesses;
constexpr int gaveUpBar = record::maxWrongGuesses + 1;
constexpr int barSpacing = 4;
constexpr int textGap = 6;
constexpr int longestBar = 180;

// Games won in green, lost in red, given up in grey: the chart's three kinds.
QColor barColour(int bar)
{
    if (bar == lostBar)
        return QColor(0xb0, 0x30, 0x30);
    if (bar == gaveUpBar)
        return QColor(0x70, 0x70, 0x70);
    return QColor(0x2e, 0x7d, 0x32);
}

// One bar seen by a screen reader. It has no QObject of its own, so it answers through the chart,
// and it reads as empty or invisible once the chart is gone.
class AccessibleBar final : public QAccessibleInterface {
public:
    AccessibleBar(OutcomeChart* chart, int bar) : chart_(chart), bar_(bar) {}

    bool isValid() const override { return !chart_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return chart_ ? chart_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    // The bar's parent is the chart's own interface, which is made by the factory installed in
    // OutcomeChart's constructor.
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(chart_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::Role role() const override { return QAccessible::StaticText; }

    QString text(QAccessible::Text kind) const override
    {
        if (kind != QAccessible::Name || !chart_)
            return {};
        // Only the Name is given; it is the whole sentence, such as "Won with 2 wrong guesses: 14
        // games".
        return chart_->barSentence(bar_);
    }

    QRect rect() const override
    {
        if (!chart_)
            return {};
        const QRect area = chart_->barArea(bar_);
        // Accessibility wants screen coordinates, so the widget-relative area is moved to global
        // coordinates and keeps its size.
        return QRect(chart_->mapToGlobal(area.topLeft()), area.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.readOnly = true;
        state.invisible = !chart_ || !chart_->isVisible();
        return state;
    }

private:
    QPointer<OutcomeChart> chart_;
    int bar_;
};

// The chart's bars are children of its interface, made once and owned by
// Qt's registry until the chart's interface goes.
class AccessibleChart final : public QAccessibleWidget {
public:
    explicit AccessibleChart(OutcomeChart* chart) : QAccessibleWidget(chart, QAccessible::Chart)
    {
        // The registry hands back an Id and owns each bar until deleteAccessibleInterface is
        // called in the destructor.
        for (int bar = 0; bar < OutcomeChart::barCount; ++bar)
            barIds_[static_cast<std::size_t>(bar)] = QAccessible::registerAccessibleInterface(new AccessibleBar(chart, bar));
    }

    ~AccessibleChart() override
    {
        for (const QAccessible::Id id : barIds_)
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return OutcomeChart::barCount; }

    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= OutcomeChart::barCount)
            return nullptr;
        return QAccessible::accessibleInterface(barIds_[static_cast<std::size_t>(index)]);
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (int bar = 0; bar < OutcomeChart::barCount; ++bar) {
            if (QAccessible::accessibleInterface(barIds_[static_cast<std::size_t>(bar)]) == child)
                return bar;
        }
        return -1;
    }

    // x and y are in screen coordinates, matching the global rects that AccessibleBar::rect
    // returns.
    QAccessibleInterface* childAt(int x, int y) const override
    {
        for (int bar = 0; bar < OutcomeChart::barCount; ++bar) {
            QAccessibleInterface* barInterface = child(bar);
            if (barInterface->rect().contains(x, y))
                return barInterface;
        }
        return nullptr;
    }

private:
    std::array<QAccessible::Id, OutcomeChart::barCount> barIds_{};
};

// Qt calls every installed factory for each object it needs an interface for; returning nullptr
// for any other class leaves those objects to the other factories.
QAccessibleInterface* accessibleChart(const QString& className, QObject* object)
{
    if (className == QLatin1String(OutcomeChart::staticMetaObject.className()))
        return new AccessibleChart(static_cast<OutcomeChart*>(object));
    return nullptr;
}

QString statisticsLabel(record::Label label)
{
    return qText(record::labelText(label));
}

// Labelled figures in a frame with a title.
QGroupBox* figuresFrame(const QString& title, const std::vector<std::pair<QString, QString>>& rows, QWidget* parent)
{
    auto* frame = new QGroupBox(title, parent);
    // The form puts each label with a colon on the left; the value label's accessible name joins
    // the label and the value, so a reader speaks both together.
    auto* form = new QFormLayout(frame);
    for (const auto& [label, value] : rows) {
        auto* valueLabel = new QLabel(value, frame);
        valueLabel->setAccessibleName(label + QStringLiteral(": ") + value);
        form->addRow(label + QLatin1Char(':'), valueLabel);
    }
    return frame;
}

// One level's four figures, in a frame titled with the level.
QGroupBox* figuresFrame(const QString& title, const QString& streakLabel, const record::Figures& figures,
                        QWidget* parent)
{
    // The third row's label comes from the caller, because the level frame and the all-levels
    // frame name their streaks differently.
    return figuresFrame(title,
                        {{statisticsLabel(record::Label::Played), QString::number(figures.played)},
                         {statisticsLabel(record::Label::ShareWon),
                          QString::number(record::shareWonPercent(figures)) + QLatin1Char('%')},
                         {streakLabel, QString::number(figures.currentStreak)},
                         {statisticsLabel(record::Label::BestStreak), QString::number(figures.bestStreak)}},
                        parent);
}

// The word of the day's figures.
QGroupBox* daysFrame(const record::DayFigures& days, QWidget* parent)
{
    std::vector<std::pair<QString, QString>> rows;
    // dayFigureRows gives label and number pairs, which are turned into the string pairs the
    // generic frame takes.
    for (const auto& [label, value] : record::dayFigureRows(days))
        rows.emplace_back(qText(label), QString::number(value));
    QGroupBox* frame = figuresFrame(statisticsLabel(record::Label::DailyTitle), rows, parent);
    frame->setObjectName(QStringLiteral("fraDays"));
    return frame;
}

}  // namespace

OutcomeChart::OutcomeChart(const record::Figures& figures, QWidget* parent)
    : QWidget(parent)
{
    // A function-local static runs its initializer once, so only the first chart installs the
    // factory; the comma operator gives the bool something to hold, and the next line silences the
    // unused-variable warning.
    static const bool readersSeeBars = (QAccessible::installFactory(accessibleChart), true);
    static_cast<void>(readersSeeBars);
    // Won games fill bars 0 to N-1 in order of wrong guesses, and lost and given-up games go in
    // the last two slots.
    std::copy(figures.wonWithWrong.begin(), figures.wonWithWrong.end(), games_.begin());
    games_[lostBar] = figures.lost;
    games_[gaveUpBar] = figures.gaveUp;
    // The height is fixed at sizeHint, since the chart always has the same number of rows.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QString OutcomeChart::barLabel(int bar) const
{
    if (bar == lostBar)
        return statisticsLabel(record::Label::Lost);
    if (bar == gaveUpBar)
        return statisticsLabel(record::Label::GaveUp);
    return QCoreApplication::translate("StatisticsBox", "%1 wrong").arg(bar);
}

QString OutcomeChart::barSentence(int bar) const
{
    QString kind = barLabel(bar);
    // Won bars swap their short "%1 wrong" label for the longer won sentence; lost and given-up
    // bars keep their short label.
    if (bar < lostBar)
        kind = qText(record::wonWithWrongLabel(static_cast<std::size_t>(bar)));
    return QCoreApplication::translate("StatisticsBox", "%1: %2").arg(kind, qText(record::gamesCount(barGames(bar))));
}

QRect OutcomeChart::barArea(int bar) const
{
    // Each row is one line of text plus the spacing. With a font height of 16, rowHeight is 20 and
    // bar 3 takes y 60 to 79.
    const int rowHeight = fontMetrics().height() + barSpacing;
    return QRect(0, bar * rowHeight, width(), rowHeight);
}

QSize OutcomeChart::sizeHint() const
{
    int labelWidth = 0;
    for (int bar = 0; bar < barCount; ++bar)
        labelWidth = std::max(labelWidth, fontMetrics().horizontalAdvance(barLabel(bar)));
    // Room is kept for a six-digit count, whatever the counts really are.
    const int countWidth = fontMetrics().horizontalAdvance(QStringLiteral("000000"));
    // The height is the last row's bottom plus one, which is barCount rows; the width is the
    // longest label, a gap, the longest bar, a gap and the count.
    return {labelWidth + textGap + longestBar + textGap + countWidth, barArea(barCount - 1).bottom() + 1};
}

void OutcomeChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    int labelWidth = 0;
    for (int bar = 0; bar < barCount; ++bar)
        labelWidth = std::max(labelWidth, fontMetrics().horizontalAdvance(barLabel(bar)));
    // Taking at least 1 avoids dividing by zero when every count is zero; all bars then have
    // length 0.
    const std::size_t most = std::max<std::size_t>(1, *std::max_element(games_.begin(), games_.end()));
    const int countWidth = fontMetrics().horizontalAdvance(QStringLiteral("000000"));
    // Whatever width is left after labels, gaps and count is the scale for the largest bar, and is
    // never below 1.
    const int room = std::max(1, width() - labelWidth - 2 * textGap - countWidth);
    for (int bar = 0; bar < barCount; ++bar) {
        const QRect area = barArea(bar);
        const QRect textArea = area.adjusted(0, 0, 0, -barSpacing);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(QRect(textArea.left(), textArea.top(), labelWidth, textArea.height()),
                         Qt::AlignRight | Qt::AlignVCenter, barLabel(bar));
        // Device-independent pixels throughout: Qt maps them to whole device
        // pixels at any density, so the edges stay sharp.
        const int length = static_cast<int>(static_cast<double>(barGames(bar)) * room / static_cast<double>(most));
        // The bar is inset one pixel at the top and the bottom of its text line, so neighbouring
        // bars don't touch.
        const QRect barRect(labelWidth + textGap, textArea.top() + 1, length, textArea.height() - 2);
        painter.fillRect(barRect, barColour(bar));
        // For a zero-length bar, right() is left - 1, so the count starts one gap after where the
        // bar would begin.
        painter.drawText(QRect(barRect.right() + 1 + textGap, textArea.top(), countWidth, textArea.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, QString::number(barGames(bar)));
    }
}

StatisticsBox::StatisticsBox(QWidget* parent, const record::Statistics& statistics, game::Level level,
                             StatisticsActions actions)
    : QDialog(parent)
    , actions_(std::move(actions))
{
    setWindowTitle(QCoreApplication::translate("StatisticsBox", "Statistics"));
    const QString levelName = qText(game::titleOf(level));
    auto* layout = new QVBoxLayout(this);
    // The figures are the level's whatever the topic; the topic played is named above them.
    if (statistics.topic != game::Topic::Any) {
        auto* topic = new QLabel(statisticsLabel(record::Label::Topic) + QLatin1Char(' ') + qText(game::titleOf(statistics.topic)),
                                 this);
        topic->setObjectName(QStringLiteral("lblTopic"));
        layout->addWidget(topic);
    }

    auto* figures = new QHBoxLayout;
    // The left frame holds the current level's figures under its own streak label, and the right
    // frame holds the figures for all levels together.
    figures->addWidget(figuresFrame(levelName, qText(game::streakLabelOf(level)), statistics.forLevel, this));
    figures->addWidget(figuresFrame(statisticsLabel(record::Label::AllLevelsTitle), statisticsLabel(record::Label::AllLevelsStreakLabel),
                                    statistics.allLevels, this));
    layout->addLayout(figures);
    layout->addWidget(daysFrame(statistics.days, this));

    auto* chartCaption = new QLabel(QCoreApplication::translate("StatisticsBox", "How your games of %1 ended:").arg(levelName), this);
    auto* chart = new OutcomeChart(statistics.forLevel, this);
    // The accessible name drops the caption's last character, which is the colon in the
    // untranslated text.
    chart->setAccessibleName(chartCaption->text().chopped(1));
    chartCaption->setBuddy(chart);
    layout->addWidget(chartCaption);
    layout->addWidget(chart);

    // The & gives the caption a keyboard mnemonic, and the buddy passes the focus on to the list.
    auto* missedCaption = new QLabel(QCoreApplication::translate("StatisticsBox", "&Words you did not find:"), this);
    missedWords_ = new QListWidget(this);
    missedWords_->setAccessibleName(QCoreApplication::translate("StatisticsBox", "Words you did not find"));
    missedCaption->setBuddy(missedWords_);
    for (const record::MissedWord& missed : statistics.lastMissedWords) {
        auto* item = new QListWidgetItem(qText(record::missedWordText(missed)), missedWords_);
        // The item shows missedWordText, which may carry more than the word, so the bare word is
        // kept under UserRole for the dictionary lookup.
        item->setData(Qt::UserRole, QString::fromStdString(missed.word));
    }
    // This caps the list at about five rows, plus 8 pixels for the frame.
    missedWords_->setMaximumHeight(missedWords_->fontMetrics().height() * 5 + 8);
    meaning_ = new QLabel(this);
    meaning_->setWordWrap(true);
    // Plain text keeps the dictionary's text from being read as markup.
    meaning_->setTextFormat(Qt::PlainText);
    meaning_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    meaning_->setAccessibleName(QCoreApplication::translate("StatisticsBox", "Meaning of the word"));
    meaning_->setText(statistics.lastMissedWords.empty() ? QCoreApplication::translate("StatisticsBox", "No word missed yet.")
                                                         : QCoreApplication::translate("StatisticsBox", "Choose a word to see its meaning."));
    layout->addWidget(missedCaption);
    layout->addWidget(missedWords_);
    layout->addWidget(meaning_);
    // currentItemChanged passes nullptr when no item is current, and then the meaning shown stays
    // as it is.
    connect(missedWords_, &QListWidget::currentItemChanged, this, [this](const QListWidgetItem* item) {
        if (item != nullptr)
            showMeaningOf(item->data(Qt::UserRole).toString());
    });

    // The notice about unreadable lines appears only when the record had some.
    if (statistics.unreadableLines > 0)
        layout->addWidget(new QLabel(qText(record::unreadableLinesText(statistics.unreadableLines)), this));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    auto* resetButton = buttons->addButton(QCoreApplication::translate("StatisticsBox", "&Reset Statistics..."), QDialogButtonBox::ResetRole);
    // Without this, focusing the reset button would make it the button that Enter presses.
    resetButton->setAutoDefault(false);
    connect(resetButton, &QPushButton::clicked, this, &StatisticsBox::askToReset);
    // Close and Esc both arrive as rejected.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // Not the list: a word gets its meaning looked up once the player chooses it.
    buttons->button(QDialogButtonBox::Close)->setFocus();
    // The dialog is held at its layout's size hint, so it can't be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QString StatisticsBox::shownMeaning() const
{
    return meaning_->text();
}

void StatisticsBox::showMeaningOf(const QString& word)
{
    // An empty word leaves the current text unchanged.
    if (word.isEmpty())
        return;
    // When no lookup is given, or the lookup finds nothing, the empty result falls through to the
    // "no meaning" message that names the word.
    const std::string meaning = actions_.meaningOf ? actions_.meaningOf(word.toStdString()) : std::string();
    meaning_->setText(meaning.empty() ? QCoreApplication::translate("StatisticsBox", "The dictionary has no meaning for %1.").arg(word)
                                      : QString::fromStdString(meaning));
}

void StatisticsBox::askToReset()
{
    // Anything but Yes leaves the statistics as they are and keeps the box open.
    if (ShowMessage(game::messages::resetStatistics()) != game::Answer::Yes)
        return;
    if (actions_.reset)
        actions_.reset();
    // accept closes the box after the reset, because the figures it shows are now stale.
    accept();
}

void showStatistics(QWidget* parent, const record::Statistics& statistics, game::Level level,
                    StatisticsActions actions)
{
    // The box lives on the stack, and exec blocks in its own event loop until the box closes.
    StatisticsBox box(parent, statistics, level, std::move(actions));
    box.exec();
}

}  // namespace ui
