/*
 * Builds the main window against a word list written into the fixture's temporary folder, with
 * scripted random draws, then drives it through the keyboard and reads back its slot labels and
 * body-part widgets. load constructs the window and runs Form_Load. open adds showing, activation
 * and the focus check, so a test calls it before press, type or guess, which send keys to whatever
 * widget holds the focus. shownSlots and bodyPartsShown walk the window's numbered widgets from 1
 * upward.
 */
#include "window_fixture.h"

#include <QFile>
#include <QWidget>

#include <chrono>

#include "dictionary/dictionary.h"
#include "game/game.h"
#include "record/record_file.h"
#include "tests/support/event_timeout.h"
#include "ui/settings.h"

bool WindowTest::load(const char* wordList, std::vector<float> draws)
{
    // EXPECT rather than ASSERT, because gtest's ASSERT macros can only be used in functions
    // returning void; the load goes on after a failure here.
    EXPECT_TRUE(folder.isValid());
    const QString listPath = folder.filePath(QStringLiteral("HangWordList.txt"));
    // Removing any earlier file first means a null wordList leaves no list at all, so the load
    // meets a missing file rather than a leftover one.
    QFile::remove(listPath);
    if (wordList != nullptr) {
        QFile file(listPath);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(wordList);
    }
    // As a real run plays: the dictionary WNSEARCHDIR names, the record and
    // the settings in the run's own XDG folders (see main.cpp).
    window = std::make_unique<ui::HangPersonWindow>(session::SessionSetup{
        .wordListFile = std::filesystem::path(listPath.toStdString()),
        .random = std::make_unique<ScriptedRandom>(std::move(draws)),
        .meaningOf = [](std::string_view word) { return dictionary::meaningOf(word); },
        .recordFile = record::recordPath(),
        .hintsFor = hintsFor ? hintsFor : [](std::string_view word) { return dictionary::hintsFor(word); },
        .saveLevel = ui::saveLevel,
        .saveTopic = ui::saveTopic,
        .canShowPicture = canShowPicture,
        // One date whenever a test runs, so that a replay plays the same word of the day.
        .today = [] { return std::chrono::year_month_day(std::chrono::year(2027), std::chrono::March,
                                                         std::chrono::day(9)); },
    });
    // The caller sees Form_Load's result; open asserts it.
    return window->Form_Load();
}

void WindowTest::open(const char* wordList, std::vector<float> draws)
{
    // A failed ASSERT returns only from this helper, so the calling test goes on unless it checks
    // for fatal failures.
    ASSERT_TRUE(load(wordList, std::move(draws)));
    window->showCentred();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get(), test_support::eventTimeoutMs));
    // The entry field must hold the focus, because press and type send keys to the focused widget.
    ASSERT_EQ(QApplication::focusWidget(), field());
}

void WindowTest::press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    // Focus is read on every call, so keys follow wherever the focus has moved since the last key.
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    QTest::keyClick(focused, key, modifiers);
}

void WindowTest::type(const QString& keys)
{
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    QTest::keyClicks(focused, keys);
}

void WindowTest::guess(const QString& keys)
{
    type(keys);
    press(Qt::Key_Return);
}

std::string WindowTest::shownSlots() const
{
    std::string shown;
    int hiddenBefore = 0;
    // Slots are numbered from 1 through slotCount inclusive.
    for (int index = 1; index <= game::slotCount; ++index) {
        const QLabel* slot = window->slot(index);
        if (slot->isHidden()) {
            ++hiddenBefore;
            continue;
        }
        shown.append(static_cast<std::size_t>(hiddenBefore), '?');
        hiddenBefore = 0;
        shown += slot->text().isEmpty() ? std::string("_") : slot->text().toStdString();
    }
    return shown;
}

int WindowTest::bodyPartsShown() const
{
    int shown = 0;
    for (int index = 1; index <= game::bodyPartCount; ++index) {
        if (window->bodyPart(index)->isHidden())
            continue;
        // The parts must show in order: with parts 1 and 3 shown and part 2 hidden, index 3 finds
        // shown == 1, not 2, and returns -1.
        if (shown != index - 1)
            return -1;
        ++shown;
    }
    return shown;
}
