/*
 * Tests the game's main window through the WindowTest fixture as a player uses it: typed keys,
 * Enter, Tab, menu shortcuts and access keys, and mouse clicks. The checks cover the word's slots,
 * the guessed letters, the body parts, the keyboard focus, the boxes the fixture records and the
 * program ends it counts. A word list is given as text, and an optional list of draws picks which
 * of its words is played. Later groups cover the Words menu's level and topic choices and their
 * saved settings, the word-for-a-friend box, hints, the one-letter field, lists with nothing
 * playable, and the window's layout, stacking order, fonts, captions and built-in pictures.
 */
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QColor>
#include <QFontInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QPushButton>
#include <QRect>
#include <QScreen>
#include <QSvgRenderer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "game/messages.h"
#include "game/word_rules.h"
#include "record/record_file.h"
#include "tests/support/temp_folder.h"
#include "ui/friend_word_box.h"
#include "ui/settings.h"
#include "words/built_in_lists.h"
#include "window_fixture.h"
#include "tests/support/event_timeout.h"

namespace {

using game::Answer;

// ---- Playing ---------------------------------------------------------------

// The rules' worked example with APPLE, played through typed keys and Enter.
TEST_F(WindowTest, WinsAppleByTypingLettersAndEnter)
{
    // APPLE has the letters A, P, L and E. Each row types one key and presses Enter, then checks
    // the state that follows.
    open("apple\n");
    struct Row {
        const char* typed;
        const char* shownSlots;
        const char* guessed;
        int bodyParts;
    };
    // Guessed letters show in alphabetical order, each followed by a space. Only the first Z costs
    // a part; the repeated, refused and empty entries change nothing.
    const Row rows[] = {
        {"p", "_PP__", "P ", 0},
        {"Z", "_PP__", "P Z ", 1},
        {"P", "_PP__", "P Z ", 1},  // already guessed: nothing counts
        {"z", "_PP__", "P Z ", 1},  // a repeated wrong letter costs no part
        {"7", "_PP__", "P Z ", 1},  // refused
        {" ", "_PP__", "P Z ", 1},  // refused
        {"", "_PP__", "P Z ", 1},   // Enter on an empty field
        {"a", "APP__", "A P Z ", 1},
        {"l", "APPL_", "A L P Z ", 1},
    };
    // After every row the field is empty and keeps the focus, whether the key was taken, repeated
    // or refused.
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string("typed \"") + row.typed + "\"");
        guess(QString::fromLatin1(row.typed));
        EXPECT_EQ(shownSlots(), row.shownSlots);
        EXPECT_EQ(guessedLetters().toStdString(), row.guessed);
        EXPECT_EQ(bodyPartsShown(), row.bodyParts);
        EXPECT_EQ(field()->text(), QString());
        EXPECT_EQ(QApplication::focusWidget(), field());
    }
    EXPECT_TRUE(boxes.shown().empty());

    std::string slotsWhileAsked;
    // Captures the slots at the moment a box appears, to prove the finished word is still on view
    // then.
    boxes.whileShowing([&](const game::Message&) { slotsWhileAsked = shownSlots(); });
    // Yes to playing again starts a new game. The list holds only apple, so the word is APPLE
    // again.
    boxes.answerQuestionsWith({Answer::Yes});
    // E is the last missing letter: the win box comes first, then the question.
    guess(QStringLiteral("e"));

    EXPECT_EQ(boxes.shown(), (std::vector{game::messages::guessedTheWord(), game::messages::playAgain()}));
    EXPECT_EQ(slotsWhileAsked, "APPLE") << "the finished word stays on view while the player is asked";
    // The new game starts from nothing: five blank slots, no guessed letters, no parts and no
    // letters found.
    EXPECT_EQ(shownSlots(), "_____");
    EXPECT_EQ(guessedLetters(), QStringLiteral(" "));
    EXPECT_EQ(bodyPartsShown(), 0);
    EXPECT_EQ(window->game().lettersFound(), 0);
    EXPECT_EQ(field()->text(), QString());
    EXPECT_EQ(QApplication::focusWidget(), field());
    EXPECT_EQ(boxes.endCount(), 0);
}

TEST_F(WindowTest, SixthWrongLetterLosesAndNoEndsTheProgramAfterHidingTheSlots)
{
    open("apple\n");
    // A is right. Each of the five wrong letters adds one part, and no box appears until the
    // sixth.
    guess(QStringLiteral("a"));
    const QString wrongLetters = QStringLiteral("bcdfg");
    for (int index = 0; index < wrongLetters.size(); ++index) {
        guess(wrongLetters.mid(index, 1));
        EXPECT_EQ(bodyPartsShown(), index + 1);
    }
    EXPECT_TRUE(boxes.shown().empty());

    std::vector<std::string> slotsWhileShowing;
    // -2 is never a real part count, so it shows whether the ending callback ran at all.
    int partsWhileEnding = -2;
    std::string slotsWhileEnding;
    boxes.whileShowing([&](const game::Message&) { slotsWhileShowing.push_back(shownSlots()); });
    boxes.whileEnding([&] {
        slotsWhileEnding = shownSlots();
        partsWhileEnding = bodyPartsShown();
    });
    // No to playing again ends the program.
    boxes.answerQuestionsWith({Answer::No});
    guess(QStringLiteral("h"));

    EXPECT_EQ(boxes.shown(), (std::vector{game::messages::ranOutOfGuesses(), game::messages::theWord("APPLE"),
                                          game::messages::playAgain()}));
    // Three boxes, each with the slots as guessed: the lost word is given in a box and never
    // filled into the slots.
    EXPECT_EQ(slotsWhileShowing, (std::vector<std::string>{"A____", "A____", "A____"}));
    EXPECT_EQ(boxes.endCount(), 1);
    EXPECT_EQ(slotsWhileEnding, "") << "the word's slots go before the program ends";
    EXPECT_EQ(partsWhileEnding, 6) << "the finished game stays on view";
}

// Giving up shows the word and asks; Yes starts the next word, whose length
// decides which slots show.
TEST_F(WindowTest, GiveUpAndReplayShowsExactlyTheNewWordsSlots)
{
    struct Case {
        const char* name;
        std::vector<float> draws;  // the first game's word, then the next
        const char* firstWord;
        const char* nextSlots;
        int nextSlotOneLeft;
    };
    const Case cases[] = {
        {"shorter", {0.0f, 0.9f}, "BANANA", "___", 200},
        {"longer", {0.9f, 0.0f}, "FIG", "______", 140},
    };
    // Each case opens a fresh window. Clearing the boxes keeps the previous case's boxes out of
    // the count.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        boxes.clear();
        open("banana\nfig\n", c.draws);
        guess(QStringLiteral("n"));
        guess(QStringLiteral("i"));
        const std::string slotsBefore = shownSlots();

        std::vector<std::string> slotsWhileShowing;
        std::vector<int> partsWhileShowing;
        boxes.whileShowing([&](const game::Message&) {
            slotsWhileShowing.push_back(shownSlots());
            partsWhileShowing.push_back(bodyPartsShown());
        });
        boxes.answerQuestionsWith({Answer::Yes});
        // The tab order runs field, Submit, Give Up, so two Tabs from the field reach Give Up.
        press(Qt::Key_Tab);
        press(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), control<QPushButton>("cmdGive"));
        press(Qt::Key_Return);

        EXPECT_EQ(boxes.shown(), (std::vector{game::messages::theWord(c.firstWord), game::messages::playAgain()}));
        EXPECT_EQ(slotsWhileShowing, (std::vector{slotsBefore, slotsBefore}));
        EXPECT_EQ(partsWhileShowing, (std::vector{1, 1}));
        EXPECT_EQ(shownSlots(), c.nextSlots);
        // Slot 1's left edge is 260 − 20 × length: three letters give 200, six give 140.
        EXPECT_EQ(window->slot(1)->x(), c.nextSlotOneLeft);
        EXPECT_EQ(bodyPartsShown(), 0);
        EXPECT_EQ(guessedLetters(), QStringLiteral(" "));
        EXPECT_EQ(QApplication::focusWidget(), field());
        // Clears the callback, whose captures refer to this iteration's locals, before they go out
        // of scope.
        boxes.whileShowing({});
    }
}

// ---- Keys and menus ----------------------------------------------------------

// QLineEdit would keep Ctrl+A and Ctrl+X for itself; here every menu shortcut
// works while the player is typing.
TEST_F(WindowTest, EveryShortcutWorksWhileTheFieldHasTheFocus)
{
    struct Case {
        const char* name;
        Qt::Key key;
        std::vector<game::Message> boxes;
        int ends;
        const char* guessedAfter;
    };
    // K is typed but only Ctrl+S submits it. Ctrl+G with Yes starts a new game, so its guesses
    // reset too; the others leave the typed K unsubmitted.
    const Case cases[] = {
        {"Ctrl+S submits", Qt::Key_S, {}, 0, "K "},
        {"Ctrl+G gives up", Qt::Key_G, {game::messages::theWord("KIWI"), game::messages::playAgain()}, 0, " "},
        {"Ctrl+R shows the rules", Qt::Key_R, {game::messages::rules()}, 0, " "},
        {"Ctrl+A shows the about box", Qt::Key_A, {game::messages::about()}, 0, " "},
        {"Ctrl+X ends", Qt::Key_X, {}, 1, " "},
        {"Ctrl+Q ends, as on every Linux desktop", Qt::Key_Q, {}, 1, " "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        boxes.clear();
        open("kiwi\n");
        // Only giving up asks to play again, so only that case needs an answer.
        if (c.key == Qt::Key_G)
            boxes.answerQuestionsWith({Answer::Yes});
        type(QStringLiteral("k"));
        ASSERT_EQ(QApplication::focusWidget(), field());
        press(c.key, Qt::ControlModifier);
        EXPECT_EQ(boxes.shown(), c.boxes);
        EXPECT_EQ(boxes.endCount(), c.ends);
        EXPECT_EQ(guessedLetters().toStdString(), c.guessedAfter);
    }
}

TEST_F(WindowTest, AltWithAnAccessKeyOpensItsMenuFromTheField)
{
    // Alt+F and Alt+H must open File and Help even though the focused field takes letters.
    for (const auto& [key, menu] : {std::pair{Qt::Key_F, "mnuFile"}, std::pair{Qt::Key_H, "mnuHelp"}}) {
        SCOPED_TRACE(menu);
        open("kiwi\n");
        press(key, Qt::AltModifier);
        EXPECT_EQ(QApplication::activePopupWidget(), control<QMenu>(menu));
        // Closed so the next case starts with no menu open.
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    }
}

// The menu bar must not keep the keyboard once a menu closes with no choice:
// the next letter typed is a guess, not lost and not a menu's access key.
// Keys go to the window's focus: the headless platform gives the application
// no focus back after a popup, where a desktop gives the window's.
TEST_F(WindowTest, AfterAMenuClosesWithoutAChoiceTheNextLetterGoesIntoTheField)
{
    enum class Close { Esc, ClickElsewhere };
    // Each row gives the menu's access key, the letter typed afterwards and how the menu is
    // closed. F and H are typed straight after their own menus, where a bar still holding the
    // keyboard would reopen a menu.
    for (const auto& [key, letter, close] :
         {std::tuple{Qt::Key_F, Qt::Key_F, Close::Esc}, std::tuple{Qt::Key_H, Qt::Key_H, Close::Esc},
          std::tuple{Qt::Key_F, Qt::Key_E, Close::ClickElsewhere}}) {
        SCOPED_TRACE(QKeySequence(key).toString().toStdString() + (close == Close::Esc ? " Esc" : " click"));
        open("kiwi\n");
        press(key, Qt::AltModifier);
        QWidget* menu = QApplication::activePopupWidget();
        ASSERT_NE(menu, nullptr);
        if (close == Close::Esc)
            QTest::keyClick(menu, Qt::Key_Escape);
        else
            QTest::mouseClick(menu, Qt::LeftButton, {}, QPoint(-20, -20));
        // Waits for the popup to go, then lets the events posted by closing it run before the
        // letter is sent.
        ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; },
                                     test_support::eventTimeoutMs));
        QTest::qWait(0);

        ASSERT_NE(window->focusWidget(), nullptr);
        QTest::keyClick(window->focusWidget(), letter);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "the letter opened a menu";
        // The letter lands in the field, shown upper-cased as the key's own text.
        EXPECT_EQ(field()->text(), QKeySequence(letter).toString());
        EXPECT_EQ(window->focusWidget(), field());
    }
}

TEST_F(WindowTest, TabVisitsTheFieldAndTheButtonsAndEnterPressesTheFocusedOne)
{
    open("kiwi\n");
    type(QStringLiteral("i"));
    press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), control<QPushButton>("cmdSubmit"));
    // Return on the focused Submit button submits the typed I, and the focus goes back to the
    // field.
    press(Qt::Key_Return);
    EXPECT_EQ(shownSlots(), "_I_I");
    EXPECT_EQ(QApplication::focusWidget(), field());

    press(Qt::Key_Tab);
    press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), control<QPushButton>("cmdGive"));
    press(Qt::Key_Tab);
    // Tab wraps from Give Up back to the field.
    EXPECT_EQ(QApplication::focusWidget(), field());
}

TEST_F(WindowTest, EscDoesNothingAnywhere)
{
    open("kiwi\n");
    guess(QStringLiteral("i"));
    // A typed K left unsubmitted, to show Esc does not clear the field either.
    type(QStringLiteral("k"));
    // Each control gets the focus in turn, and Esc must leave the focus where it was.
    for (const char* focus : {"txtGuess", "cmdSubmit", "cmdGive"}) {
        SCOPED_TRACE(focus);
        control<QWidget>(focus)->setFocus();
        press(Qt::Key_Escape);
        EXPECT_EQ(QApplication::focusWidget(), control<QWidget>(focus));
    }
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(boxes.endCount(), 0);
    EXPECT_EQ(field()->text(), QStringLiteral("K"));
    EXPECT_EQ(shownSlots(), "_I_I");
}

// Closing the window counts one end and shows no box, with a game in progress.
TEST_F(WindowTest, ClosingTheWindowEndsTheProgramWithoutABox)
{
    open("kiwi\n");
    window->close();
    EXPECT_EQ(boxes.endCount(), 1);
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(WindowTest, MenusCarryTheirCaptionsAndShortcuts)
{
    load("kiwi\n");
    struct Item {
        const char* menu;
        const char* name;
        const char* caption;
        const char* shortcut;
    };
    // Each expected line reads menu/objectName, caption, shortcut. Separators have an empty
    // caption, and the Topic submenu's own entry has no object name.
    const Item items[] = {
        {"mnuFile", "mnuSubmit", "&Submit Guess", "Ctrl+S"},
        {"mnuFile", "mnuGive", "&Give Up", "Ctrl+G"},
        {"mnuFile", "mnuHint", "&Hint", "Ctrl+H"},
        {"mnuFile", "mnuFriend", "&Word for a Friend...", "Ctrl+F"},
        {"mnuFile", "mnuDaily", "Word of the &Day", "Ctrl+D"},
        {"mnuFile", "mnuStatistics", "S&tatistics...", "Ctrl+T"},
        {"mnuFile", "mnuLine", "", ""},
        {"mnuFile", "mnuExit", "E&xit", "Ctrl+X"},
        {"mnuWords", "mnuEasy", "&Easy Words", ""},
        {"mnuWords", "mnuMedium", "&Medium Words", ""},
        {"mnuWords", "mnuHard", "&Hard Words", ""},
        {"mnuWords", "mnuAll", "&All Words", ""},
        {"mnuWords", "mnuMissed", "&Words You Missed", ""},
        {"mnuWords", "mnuWordsLine", "", ""},
        {"mnuWords", "", "&Topic", ""},
        {"mnuTopic", "mnuAny", "A&ny Topic", ""},
        {"mnuTopic", "mnuAnimals", "&Animals", ""},
        {"mnuTopic", "mnuFood", "&Food and Drink", ""},
        {"mnuTopic", "mnuPlants", "P&lants", ""},
        {"mnuTopic", "mnuBody", "The &Body", ""},
        {"mnuTopic", "mnuPeople", "&People", ""},
        {"mnuTopic", "mnuPlaces", "Pla&ces", ""},
        {"mnuTopic", "mnuThings", "&Things People Make", ""},
        {"mnuTopic", "mnuActions", "Act&ions", ""},
        {"mnuHelp", "mnuRules", "&Rules of the Game", "Ctrl+R"},
        {"mnuHelp", "mnuAbout", "&About the Game", "Ctrl+A"},
    };
    EXPECT_EQ(control<QMenu>("mnuFile")->title(), QStringLiteral("&File"));
    EXPECT_EQ(control<QMenu>("mnuWords")->title(), QStringLiteral("&Words"));
    EXPECT_EQ(control<QMenu>("mnuHelp")->title(), QStringLiteral("&Help"));
    std::vector<QString> menuBar;
    // The menu bar's order is File, Words, Help.
    for (const QAction* action : window->menuBar()->actions())
        menuBar.push_back(action->text());
    EXPECT_EQ(menuBar, (std::vector<QString>{QStringLiteral("&File"), QStringLiteral("&Words"), QStringLiteral("&Help")}));
    std::vector<std::string> expected, actual;
    for (const Item& item : items)
        expected.push_back(std::string(item.menu) + "/" + item.name + " " + item.caption + " " + item.shortcut);
    for (const char* menuName : {"mnuFile", "mnuWords", "mnuTopic", "mnuHelp"}) {
        for (const QAction* action : control<QMenu>(menuName)->actions()) {
            actual.push_back(std::string(menuName) + "/" + action->objectName().toStdString() + " " +
                             action->text().toStdString() + " " +
                             action->shortcut().toString(QKeySequence::PortableText).toStdString());
            // A naming rule: an action is a separator exactly when its object name ends in "Line".
            EXPECT_TRUE(action->isSeparator() == action->objectName().endsWith(QStringLiteral("Line")));
        }
    }
    EXPECT_EQ(actual, expected);
}

// A keyboard player reaches every item with one press of its access key: no
// two items of a menu (the menu bar included) share one, and every item has one.
TEST_F(WindowTest, EveryMenuGivesEachItemAnAccessKeyOfItsOwn)
{
    load("kiwi\n");
    // Walks the menus breadth first: it starts with the bar and appends each submenu when its item
    // is reached, giving the bar, File, Words, Help and then Topic.
    std::vector<std::pair<QString, QList<QAction*>>> menus{
        {QStringLiteral("menu bar"), window->menuBar()->actions()}};
    for (std::size_t at = 0; at < menus.size(); ++at) {
        std::map<QString, QString> itemOfKey;
        // A copy, because emplace_back below may reallocate menus and invalidate a reference into
        // it.
        const QList<QAction*> items = menus.at(at).second;  // menus grows below
        for (const QAction* item : items) {
            if (item->isSeparator())
                continue;
            // mnemonic reads the key after the '&': "E&xit" gives Alt+X. An item with no '&' gives
            // an empty key.
            const QString key = QKeySequence::mnemonic(item->text()).toString();
            SCOPED_TRACE(menus.at(at).first.toStdString() + ": " + item->text().toStdString());
            EXPECT_FALSE(key.isEmpty()) << "no access key";
            // emplace refuses a key already present, and first then points at the earlier item
            // that holds it.
            const auto [first, isNew] = itemOfKey.emplace(key, item->text());
            EXPECT_TRUE(isNew) << "its key " << key.toStdString() << " is also "
                               << first->second.toStdString() << "'s";
            if (item->menu() != nullptr)
                menus.emplace_back(item->text(), item->menu()->actions());
        }
    }
    EXPECT_EQ(menus.size(), 5U) << "the menu bar, File, Words, Topic and Help";
}

// ---- Words: the level played ----------------------------------------------------

bool inBuiltInList(game::Level level, const std::string& word)
{
    // List positions run from 1 to size.
    const words::WordList list = words::builtInList(level);
    for (std::size_t position = 1; position <= list.size(); ++position) {
        // Upper-cased because the secret word is held in upper case.
        if (game::toUpperAscii(list.entry(position)) == word)
            return true;
    }
    return false;
}

QString savedSettings()
{
    // The raw text of the settings file, or empty when it is missing or unreadable.
    QFile file(ui::settingsPath());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

TEST_F(WindowTest, ALevelChosenBeforeAnyGuessDrawsAtOnceIsCheckedSavedAndDescribed)
{
    // Removing the settings makes this run a first run.
    QFile::remove(ui::settingsPath());
    open("kiwi\n");
    EXPECT_TRUE(control<QAction>("mnuAll")->isChecked()) << "All Words is the choice on a first run";
    EXPECT_EQ(window->accessibleDescription(), QStringLiteral("Playing all words"));

    // Chosen through the menu with keys, as a player does: Alt+W, then E.
    press(Qt::Key_W, Qt::AltModifier);
    ASSERT_EQ(QApplication::activePopupWidget(), control<QMenu>("mnuWords"));
    // E is Easy Words' access key. Chosen before any guess, the level draws a new word at once.
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_E);

    // The word comes from the built-in easy list, not from the file's kiwi.
    EXPECT_TRUE(inBuiltInList(game::Level::Easy, window->game().secretWord())) << window->game().secretWord();
    EXPECT_EQ(shownSlots(), std::string(window->game().secretWord().size(), '_'));
    EXPECT_TRUE(control<QAction>("mnuEasy")->isChecked());
    EXPECT_FALSE(control<QAction>("mnuAll")->isChecked());
    EXPECT_EQ(window->accessibleDescription(), QStringLiteral("Playing easy words"));
    // The choice is written to the settings file as "level=easy".
    EXPECT_TRUE(savedSettings().contains(QStringLiteral("level=easy"))) << savedSettings().toStdString();
    EXPECT_EQ(ui::savedLevel(), game::Level::Easy);
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(WindowTest, ALevelChosenAfterAGuessKeepsTheGameAndPlaysFromTheNext)
{
    open("kiwi\n");
    guess(QStringLiteral("k"));
    // Chosen after a guess, the level keeps KIWI and its found K.
    control<QAction>("mnuHard")->trigger();
    EXPECT_EQ(window->game().secretWord(), "KIWI");
    EXPECT_EQ(shownSlots(), "K___");
    EXPECT_EQ(window->accessibleDescription(), QStringLiteral("Playing hard words"));

    boxes.answerQuestionsWith({Answer::Yes});
    // Giving up with Yes starts the next game, which draws from the hard list.
    press(Qt::Key_G, Qt::ControlModifier);
    EXPECT_TRUE(inBuiltInList(game::Level::Hard, window->game().secretWord())) << window->game().secretWord();
    // Sets All again and checks that it was saved.
    control<QAction>("mnuAll")->trigger();
    EXPECT_EQ(ui::savedLevel(), game::Level::All);
}

// ---- Words: the topic, and the words you missed ---------------------------------

// One press of an item's access key chooses it.
TEST_F(WindowTest, ATopicChosenWithKeysDrawsItsWordsIsCheckedSavedAndDescribed)
{
    QFile::remove(ui::settingsPath());
    // Twenty animals and one food, bread.
    open("dog\ncat\nhorse\ncow\npig\nsheep\ngoat\nhen\nfox\nwolf\nlion\nmouse\nrat\nfrog\ntoad\nfish\nowl\n"
         "eagle\ncrow\nbee\nbread\n");
    EXPECT_TRUE(control<QAction>("mnuAny")->isChecked()) << "Any Topic is the choice on a first run";

    press(Qt::Key_W, Qt::AltModifier);
    // T opens the Topic submenu, and A then chooses Animals.
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_T);
    ASSERT_EQ(QApplication::activePopupWidget(), control<QMenu>("mnuTopic"));
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_A);
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; },
                                 test_support::eventTimeoutMs));

    EXPECT_TRUE(control<QAction>("mnuAnimals")->isChecked());
    // With Animals chosen, bread is never drawn.
    EXPECT_NE(window->game().secretWord(), "BREAD");
    EXPECT_EQ(window->accessibleDescription(), QStringLiteral("Playing all animals"));
    EXPECT_TRUE(savedSettings().contains(QStringLiteral("topic=animals"))) << savedSettings().toStdString();
    EXPECT_EQ(ui::savedTopic(), game::Topic::Animals);
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(QApplication::focusWidget(), field());

    // One food in the list: refused with a box.
    control<QAction>("mnuFood")->trigger();
    // A refused topic shows exactly one box, titled Topic.
    ASSERT_EQ(boxes.shown().size(), 1U);
    EXPECT_EQ(boxes.shown().at(0).title, "Topic");
    EXPECT_TRUE(control<QAction>("mnuAnimals")->isChecked()) << "a refused choice changes nothing";
    EXPECT_EQ(ui::savedTopic(), game::Topic::Animals);
    // Sets Any Topic again, the first-run choice.
    control<QAction>("mnuAny")->trigger();
}

TEST_F(WindowTest, WordsYouMissedIsDisabledWithAReasonOnceTheRecordShowsNone)
{
    // With no record file there are no missed words.
    QFile::remove(QString::fromStdString(record::recordPath().string()));
    open("kiwi\n");
    QAction* missed = control<QAction>("mnuMissed");
    EXPECT_TRUE(missed->isEnabled()) << "the record is not read at launch";
    // Choosing it reads the record. Finding none, it shows a box, disables the item and gives the
    // reason as its tooltip.
    missed->trigger();
    ASSERT_EQ(boxes.shown().size(), 1U);
    EXPECT_EQ(boxes.shown().at(0).title, "Words You Missed");
    EXPECT_FALSE(missed->isEnabled());
    EXPECT_FALSE(missed->toolTip().isEmpty());
    EXPECT_TRUE(control<QAction>("mnuAll")->isChecked());

    boxes.answerQuestionsWith({Answer::Yes});
    press(Qt::Key_G, Qt::ControlModifier);  // KIWI given up: missed
    EXPECT_TRUE(missed->isEnabled()) << "read again after each game";
    // Once a word is missed, the tooltip no longer gives the empty-record reason.
    EXPECT_FALSE(missed->toolTip().contains(QStringLiteral("none is left")));
}

// ---- A word for a friend -------------------------------------------------------

TEST_F(WindowTest, AFriendsWordTypedWithKeysIsRefusedUntilPlayableThenPlayed)
{
    open("kiwi\n");
    bool checked = false;
    // Queued before Ctrl+F and run inside the event loop of the modal box that Ctrl+F opens, so
    // the lambda finds the box as the active modal widget.
    QTimer::singleShot(0, window.get(), [&] {
        auto* box = qobject_cast<ui::FriendWordBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Word for a Friend"));
        auto* typed = box->findChild<QLineEdit*>(QStringLiteral("txtFriendWord"));
        auto* refusal = box->findChild<QLabel*>(QStringLiteral("lblFriendRefusal"));
        // The typed word is hidden, since the player is not to see it.
        EXPECT_EQ(typed->echoMode(), QLineEdit::Password);
        EXPECT_EQ(box->findChild<QLabel*>(QStringLiteral("lblFriendRule"))->text(),
                  QStringLiteral("1 to 12 letters, A to Z"));
        EXPECT_TRUE(QTest::qWaitFor([typed] { return QApplication::focusWidget() == typed; },
                                    test_support::eventTimeoutMs));

        // Enter on an empty field is refused, and the box stays open showing the reason.
        QTest::keyClick(typed, Qt::Key_Return);
        EXPECT_TRUE(box->isVisible()) << "an empty field is refused";
        EXPECT_EQ(refusal->text(), QString::fromStdString(game::refusalOf("")));

        QTest::keyClicks(typed, QStringLiteral("ice cream"));
        QTest::keyClick(typed, Qt::Key_Return);
        EXPECT_TRUE(box->isVisible());
        EXPECT_EQ(refusal->text(), QString::fromStdString(game::refusalOf("ice cream")));
        // The refusal never repeats the typed text.
        EXPECT_FALSE(refusal->text().contains(QStringLiteral("ice"), Qt::CaseInsensitive));

        QTest::keyClicks(typed, QStringLiteral("Pindle"));  // the refused text is selected: typing replaces it
        // Neither the field's accessible name nor its display gives the word's letters away.
        EXPECT_FALSE(typed->accessibleName().contains(QStringLiteral("indle"), Qt::CaseInsensitive));
        EXPECT_FALSE(typed->displayText().contains(QStringLiteral("indle"), Qt::CaseInsensitive));
        // Set before the last Enter, which closes the box and returns control to the press that
        // opened it.
        checked = true;
        QTest::keyClick(typed, Qt::Key_Return);
    });
    press(Qt::Key_F, Qt::ControlModifier);
    // Proves the lambda ran; its own failed checks would not stop the test.
    ASSERT_TRUE(checked);
    EXPECT_EQ(window->game().secretWord(), "PINDLE");
    EXPECT_EQ(shownSlots(), "______");
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(window->focusWidget(), field()) << "the field has the keyboard once the window is active again";
    // Activated and awaited so that the later keys reach the window.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get(), test_support::eventTimeoutMs));

    boxes.answerQuestionsWith({Answer::No});
    press(Qt::Key_G, Qt::ControlModifier);
    const std::string record = support::contentOf(record::recordPath());
    // The record's last line names the friend's word, PINDLE, as given up.
    EXPECT_TRUE(record.ends_with("\tfriend\tPINDLE\tgave-up\t0\t0\tany\n")) << record;
}

TEST_F(WindowTest, AFriendsBoxCancelledChangesNothing)
{
    open("kiwi\n");
    // Types into the box and then cancels with Escape. The guard skips this when no box is open.
    QTimer::singleShot(0, window.get(), [] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            QTest::keyClicks(box->focusWidget(), QStringLiteral("ox"));
            QTest::keyClick(box->focusWidget(), Qt::Key_Escape);
        }
    });
    press(Qt::Key_F, Qt::ControlModifier);
    // Cancelling leaves the game on KIWI and shows no box.
    EXPECT_EQ(window->game().secretWord(), "KIWI");
    EXPECT_TRUE(boxes.shown().empty());
}

TEST(Settings, ABrokenOrUnknownSettingGivesAllWords)
{
    // Each row gives settings-file contents and the level that must be read back.
    const struct {
        const char* name;
        const char* contents;
        game::Level level;
    } rows[] = {
        {"easy", "[words]\nlevel=easy\n", game::Level::Easy},
        {"unknown level", "[words]\nlevel=impossible\n", game::Level::All},
        {"upper case", "[words]\nlevel=EASY\n", game::Level::All},
        {"not INI at all", "\x01\xff\xfe[[[=\n\0\0garbage", game::Level::All},
        {"empty", "", game::Level::All},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The settings folder may not exist yet, so it is made first.
        QDir().mkpath(QFileInfo(ui::settingsPath()).absolutePath());
        QFile file(ui::settingsPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // strlen counts up to the first NUL byte, so a row is written only up to its first NUL.
        file.write(row.contents, static_cast<qint64>(std::strlen(row.contents)));
        file.close();
        EXPECT_EQ(ui::savedLevel(), row.level);
    }
    QFile::remove(ui::settingsPath());
    // With no settings file the level is All.
    EXPECT_EQ(ui::savedLevel(), game::Level::All) << "no file";
}

// ---- Hints -----------------------------------------------------------------------

// Without a dictionary every hint is a letter; Ctrl+H works from the field
// as the menu's shortcut, and the guess typed stays in the field.
TEST_F(WindowTest, CtrlHInTheFieldGivesALetterForABodyPartUntilOneIsLeft)
{
    // One draw of 0.0 picks the only word, KIWI.
    open("kiwi\n", {0.0F});
    // The typed Z is not submitted; the hint must leave it in the field.
    type(QStringLiteral("z"));
    press(Qt::Key_H, Qt::ControlModifier);
    EXPECT_EQ(boxes.shownTitles(), std::vector<std::string>{"Hint"});
    // The hint reveals K, its first letter, and costs one body part.
    EXPECT_EQ(boxes.shown().at(0).prompt, "The word has the letter K.");
    EXPECT_EQ(shownSlots(), "K___");
    EXPECT_EQ(guessedLetters(), QStringLiteral("K "));
    EXPECT_EQ(bodyPartsShown(), 1);
    EXPECT_EQ(control<QLabel>("lblParts")->accessibleDescription(), QStringLiteral("1 of 6 body parts shown"));
    EXPECT_EQ(field()->text(), QStringLiteral("Z"));
    EXPECT_EQ(QApplication::focusWidget(), field());

    // Emptied so the guesses after it start from an empty field.
    field()->clear();
    // A, B and C are wrong, giving parts 2, 3 and 4; the next hint adds the fifth.
    guess(QStringLiteral("a"));
    guess(QStringLiteral("b"));
    guess(QStringLiteral("c"));
    press(Qt::Key_H, Qt::ControlModifier);  // the fifth part
    // Cleared so only the box of the refused hint is counted.
    boxes.clear();
    press(Qt::Key_H, Qt::ControlModifier);
    // With five parts shown, a sixth would hang the player: the hint is refused, no part is added
    // and the game goes on.
    EXPECT_EQ(boxes.shown(), std::vector<game::Message>{game::messages::hintWouldHang()});
    EXPECT_EQ(bodyPartsShown(), 5);
    EXPECT_EQ(boxes.endCount(), 0);
}

// ---- The entry field ---------------------------------------------------------

TEST_F(WindowTest, FieldHoldsOneUpperCaseLetterWithTheCaretAfterIt)
{
    open("kiwi\n");
    type(QStringLiteral("a"));
    EXPECT_EQ(field()->text(), QStringLiteral("A"));
    EXPECT_EQ(field()->cursorPosition(), 1);

    // A second letter is refused while one is in the field.
    type(QStringLiteral("b"));
    EXPECT_EQ(field()->text(), QStringLiteral("A")) << "one character at most";

    // Shift+Left selects the letter, so the next key replaces it.
    press(Qt::Key_Left, Qt::ShiftModifier);
    type(QStringLiteral("q"));
    EXPECT_EQ(field()->text(), QStringLiteral("Q")) << "a selected letter is replaced";
    EXPECT_EQ(field()->cursorPosition(), 1);

    field()->setText(QStringLiteral("w"));
    EXPECT_EQ(field()->text(), QStringLiteral("W")) << "a write by the program is upper-cased too";
    EXPECT_EQ(field()->cursorPosition(), 1);

    // Only a to z are upper-cased; an accented letter is left as it is.
    field()->setText(QStringLiteral("\u00e9"));
    EXPECT_EQ(field()->text(), QStringLiteral("\u00e9")) << "only a to z are upper-cased";
}

// Delete and Backspace empty the field whatever the caret and the modifiers,
// even where the key alone would delete nothing; no undo brings the letter back.
TEST_F(WindowTest, DeleteAndBackspaceEmptyTheFieldWithAnyModifier)
{
    open("kiwi\n");
    const Qt::KeyboardModifiers modifierSets[] = {Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier,
                                                  Qt::AltModifier};
    for (const Qt::Key key : {Qt::Key_Delete, Qt::Key_Backspace}) {
        for (const Qt::KeyboardModifiers modifiers : modifierSets) {
            SCOPED_TRACE(QKeySequence(QKeyCombination(modifiers, key)).toString().toStdString());
            type(QStringLiteral("k"));
            // The caret where the key alone would delete nothing.
            press(key == Qt::Key_Delete ? Qt::Key_End : Qt::Key_Home);
            press(key, modifiers);
            EXPECT_EQ(field()->text(), QString());
            // Ctrl+Z after the key must not bring the letter back.
            press(Qt::Key_Z, Qt::ControlModifier);
            EXPECT_EQ(field()->text(), QString()) << "undo after the key";
        }
    }
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(WindowTest, AnyMouseClickInTheFieldEmptiesIt)
{
    open("kiwi\n");
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        SCOPED_TRACE(button);
        type(QStringLiteral("k"));
        // Clicks to the right of the letter. The right button is also checked to open no context
        // menu.
        QTest::mouseClick(field(), button, Qt::NoModifier, QPoint(field()->width() - 3, field()->height() / 2));
        EXPECT_EQ(field()->text(), QString());
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "no context menu";
    }
}

// ---- Load ------------------------------------------------------------------------

TEST_F(WindowTest, NothingPlayableSaysNoWordsAndEnds)
{
    struct Case {
        const char* name;
        const char* wordList;
    };
    const Case cases[] = {
        {"no list in the folder", nullptr},
        {"an empty list", ""},
        {"nothing playable", "12345\nforty-two\nthirteenletter\n\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        boxes.clear();
        // load reports failure for each case, and the program ends after the one box.
        EXPECT_FALSE(load(c.wordList));
        EXPECT_EQ(boxes.shown(), std::vector{game::messages::noWords()});
        EXPECT_EQ(boxes.endCount(), 1);
        EXPECT_FALSE(window->isVisible());
        // No slot shows, since no word was drawn.
        EXPECT_EQ(shownSlots(), "");
    }
}

TEST_F(WindowTest, ASingleWordIsEnoughToPlay)
{
    // 12345 is skipped and kiwi alone is played.
    open("12345\nkiwi\n");
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(shownSlots(), "____");
    EXPECT_EQ(guessedLetters(), QStringLiteral(" "));
}

// ---- What the player sees ----------------------------------------------------

TEST_F(WindowTest, ControlsStandWhereTheLayoutPutsThem)
{
    open("apple\n");
    struct Placed {
        const char* name;
        QRect pixels;
    };
    // Rectangles in pixels within the client area.
    const Placed controls[] = {
        {"txtGuess", {176, 456, 81, 33}},     {"lblGuess", {16, 464, 161, 17}},
        {"cmdSubmit", {296, 456, 81, 33}},    {"cmdGive", {408, 457, 81, 31}},
        {"lblWrong", {336, 48, 129, 193}},    {"lblWrongGuess", {360, 16, 73, 17}},
        {"lblEnter", {176, 496, 169, 17}},    {"lblParts", {304, 192, 193, 17}},
        {"imgFire", {0, 0, 512, 526}},        {"imgBodypart_1", {104, 48, 78, 89}},
        {"imgBodypart_2", {112, 112, 99, 99}}, {"imgBodypart_3", {80, 112, 50, 40}},
        {"imgBodypart_4", {174, 84, 36, 53}}, {"imgBodypart_5", {112, 157, 54, 108}},
        {"imgBodypart_6", {167, 143, 58, 122}}, {"linEnd", {144, 16, 1, 33}},
        {"linHang", {144, 16, 153, 1}},       {"linPole", {296, 16, 1, 377}},
        {"linBase", {168, 392, 249, 1}},
        // A five-letter word: slots 1 to 5 centred, the rest continuing the row, hidden.
        {"lbl1_1", {160, 408, 33, 33}},       {"lbl1_5", {320, 408, 33, 33}},
        {"lbl1_6", {360, 408, 33, 33}},       {"lbl1_12", {600, 408, 33, 33}},
    };
    for (const Placed& placed : controls) {
        SCOPED_TRACE(placed.name);
        EXPECT_EQ(control<QWidget>(placed.name)->geometry(), placed.pixels);
    }

    EXPECT_EQ(window->objectName(), QStringLiteral("frmHangPerson"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral(" Tolly's Hang Pindle"));
    EXPECT_FALSE(window->windowIcon().isNull());
    const QWidget* clientArea = window->centralWidget();
    // The client area is 508 × 528; the window adds the menu bar's height above it.
    EXPECT_EQ(clientArea->size(), QSize(508, 528));
    EXPECT_EQ(clientArea->y(), window->menuBar()->height()) << "the client area lies below the menu bar";
    // Equal minimum and maximum sizes keep the window at one size.
    EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "not resizable";
    EXPECT_EQ(window->size(), QSize(508, 528 + window->menuBar()->height()));

    const QRect available = window->screen()->availableGeometry();
    EXPECT_LE((window->geometry().center() - available.center()).manhattanLength(), 1) << "centred on the screen";
}

TEST_F(WindowTest, SlotRowIsCentredForEveryWordLength)
{
    struct Case {
        const char* word;
        int slotOneLeft;
    };
    // Worked example: slots are 33 pixels wide on a 40-pixel pitch, so the first slot's left edge
    // is 260 − 20 × length. One letter gives 240, five give 160 and twelve give 20.
    const Case cases[] = {{"a", 240}, {"apple", 160}, {"abcdefghijkl", 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        boxes.clear();
        open((std::string(c.word) + "\n").c_str());
        const int length = static_cast<int>(std::strlen(c.word));
        EXPECT_EQ(shownSlots(), std::string(static_cast<std::size_t>(length), '_'));
        // Every slot, hidden or shown, stands on the same 40-pixel pitch from slot 1.
        for (int index = 1; index <= game::slotCount; ++index)
            EXPECT_EQ(window->slot(index)->x(), c.slotOneLeft + 40 * (index - 1)) << "slot " << index;
        // Twice the row's middle is left + right + 1. For apple that is 160 + (320 + 32) + 1 =
        // 513, the same for every length.
        const int rowMiddleTimesTwo = window->slot(1)->x() + window->slot(length)->geometry().right() + 1;
        EXPECT_EQ(rowMiddleTimesTwo, 513) << "the row's middle is at 256.5 pixels";
    }
}

// Later controls cover earlier ones: the body covers the head's lower edge,
// arms and legs cover the body, and the field and buttons lie above everything.
TEST_F(WindowTest, ControlsAreDrawnBackToFrontInTheLayoutsOrder)
{
    load("kiwi\n");
    // Qt lists a widget's children in stacking order, backmost first, so this list is the drawing
    // order.
    const std::vector<std::string> backToFront = {
        "imgFire", "lblGuess", "lbl1_7", "linBase", "linPole", "linHang", "linEnd",
        "imgBodypart_1", "imgBodypart_2", "imgBodypart_6", "imgBodypart_3", "imgBodypart_4", "imgBodypart_5",
        "lbl1_1", "lbl1_2", "lbl1_3", "lbl1_4", "lbl1_5", "lbl1_6", "lblWrong", "lblWrongGuess",
        "lbl1_8", "lbl1_9", "lbl1_10", "lbl1_11", "lbl1_12", "lblEnter", "lblParts",
        "txtGuess", "cmdSubmit", "cmdGive",
    };
    std::vector<std::string> stacked;
    for (const QObject* child : window->centralWidget()->children()) {
        if (child->isWidgetType())
            stacked.push_back(child->objectName().toStdString());
    }
    EXPECT_EQ(stacked, backToFront);
}

TEST_F(WindowTest, TextsHaveTheirFaceSizeAndGreen)
{
    load("kiwi\n");
    struct Look {
        const char* name;
        const char* text;
        int pixelSize;
        bool bold;
        bool green;
    };
    // Each row gives a label's text, its pixel size, whether it is bold and whether it is green.
    const Look looks[] = {
        {"lblGuess", "Type your guess here:", 13, true, true},
        {"lblWrong", " ", 13, false, true},
        {"lblWrongGuess", "Guesses:", 13, true, true},
        {"lblEnter", "Just push ENTER to Submit.", 11, true, true},
        {"lblParts", "You only get 6 wrong guesses...", 11, true, true},
        {"lbl1_1", "", 13, false, false},
    };
    for (const Look& look : looks) {
        SCOPED_TRACE(look.name);
        const auto* label = control<QLabel>(look.name);
        EXPECT_EQ(label->text().toStdString(), look.text);
        const QFontInfo face(label->font());
        EXPECT_EQ(face.family(), QStringLiteral("Liberation Sans"));
        EXPECT_EQ(face.pixelSize(), look.pixelSize);
        EXPECT_EQ(face.bold(), look.bold);
        // Green means exactly red 0, green 255, blue 0.
        EXPECT_EQ(label->palette().color(QPalette::WindowText) == QColor(0, 255, 0), look.green);
        // Slots fill their background, which is white; green captions draw over the picture behind
        // them.
        EXPECT_EQ(label->autoFillBackground(), !look.green) << "labels are transparent, slots opaque";
        EXPECT_EQ(label->focusPolicy(), Qt::NoFocus);
    }
    EXPECT_EQ(window->slot(1)->palette().color(QPalette::Window), QColor(255, 255, 255));
    EXPECT_EQ(control<QPushButton>("cmdSubmit")->text(), QStringLiteral("Submit Guess"));
    EXPECT_EQ(control<QPushButton>("cmdGive")->text(), QStringLiteral("Give Up"));
}

// Every caption of the main window shows whole in its fixed place, in the
// game's English and in every language it is translated into: a translation
// too long for its label or button would be cut off.
TEST_F(WindowTest, EveryCaptionShowsWholeInItsPlace)
{
    load("kiwi\n");
    for (const char* name : {"lblGuess", "lblWrongGuess", "lblEnter", "lblParts"}) {
        const auto* label = control<QLabel>(name);
        SCOPED_TRACE(std::string(name) + ": " + label->text().toStdString());
        // The text must fit the label's contents rectangle both across and in height.
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width());
        EXPECT_LE(label->fontMetrics().height(), label->contentsRect().height());
    }
    for (const char* name : {"cmdSubmit", "cmdGive"}) {
        const auto* button = control<QPushButton>(name);
        SCOPED_TRACE(std::string(name) + ": " + button->text().toStdString());
        // The '&' marking an access key is not drawn, so it is left out of the measured width. One
        // average character's width allows for the button's margins.
        const QString shown = QString(button->text()).remove(QLatin1Char('&'));
        EXPECT_LE(button->fontMetrics().horizontalAdvance(shown) + button->fontMetrics().averageCharWidth(),
                  button->width());
    }
}

TEST(Pictures, AreBuiltInAtTheirPixelSizes)
{
    struct Picture {
        const char* resource;
        QSize size;
    };
    const Picture pictures[] = {
        {":/bodypart1.svg", {78, 89}}, {":/bodypart2.svg", {99, 99}}, {":/bodypart3.svg", {50, 40}},
        {":/bodypart4.svg", {36, 53}}, {":/bodypart5.svg", {54, 108}}, {":/bodypart6.svg", {58, 122}},
        {":/flames.svg", {898, 588}},  {":/icon.svg", {41, 46}},      {":/noose.svg", {104, 139}},
        {":/pindle.svg", {248, 221}},
    };
    for (const Picture& picture : pictures) {
        SCOPED_TRACE(picture.resource);
        // Each picture is read from the built-in resources, and its default size is the SVG's own
        // size.
        const QSvgRenderer renderer(QString::fromLatin1(picture.resource));
        EXPECT_TRUE(renderer.isValid());
        EXPECT_EQ(renderer.defaultSize(), picture.size);
    }
}

}  // namespace
