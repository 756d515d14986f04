#pragma once

#include <QDialog>
#include <QString>
#include <QWidget>

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "game/level.h"
#include "record/statistics.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace ui {

// What the statistics box asks of the game.
struct StatisticsActions {
    // What a word means, as the boxes that reveal a word tell it; "" when the
    // dictionary has nothing for it.
    std::function<std::string(std::string_view word)> meaningOf;
    // Moves the record aside, after the player said Yes; the box then closes.
    std::function<void()> reset;
};

// A bar chart of how the games ended: won with 0 to 5 wrong guesses, lost,
// given up.  Painted at the screen's density; for screen readers a chart
// whose children are its bars, each read as a sentence: "Won with 2 wrong
// guesses: 14 games".  The first chart made lets screen readers see the
// bars of every chart, before any reader can ask for them.
class OutcomeChart final : public QWidget {
    Q_OBJECT

public:
    static constexpr int barCount = record::maxWrongGuesses + 2;

    OutcomeChart(const record::Figures& figures, QWidget* parent);

    // The bar's short label on screen ("2 wrong", "Lost", "Gave up") and its sentence.
    QString barLabel(int bar) const;
    QString barSentence(int bar) const;
    std::size_t barGames(int bar) const { return games_[static_cast<std::size_t>(bar)]; }
    // Where the bar lies (its label, its bar and its count), in widget coordinates.
    QRect barArea(int bar) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::array<std::size_t, barCount> games_{};
};

// The "Statistics" box: for the level being played and for all levels
// together the games played, the share won, the current and the best streak;
// the chart for the level; the last words not found, each once with how
// many times it was missed, showing its meaning when chosen; how many lines of the record could not be read; and
// "Reset Statistics...", which asks first, No being the default.
class StatisticsBox final : public QDialog {
    Q_OBJECT

public:
    StatisticsBox(QWidget* parent, const record::Statistics& statistics, game::Level level,
                  StatisticsActions actions);

    // What the box shows below the words: the chosen word's meaning.
    QString shownMeaning() const;

private:
    void showMeaningOf(const QString& word);
    void askToReset();

    StatisticsActions actions_;
    QListWidget* missedWords_ = nullptr;
    QLabel* meaning_ = nullptr;
};

// Shows the box, modal, until the player closes it.
void showStatistics(QWidget* parent, const record::Statistics& statistics, game::Level level,
                    StatisticsActions actions);

}  // namespace ui
