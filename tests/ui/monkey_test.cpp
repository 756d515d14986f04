// A monkey plays the real main window: thousands of random keys, clicks and
// menu choices from a fixed seed, every box answered at random.  After every
// event the game on screen must still be whole.  A failure names the seed and
// the event, so that MONKEY_SEED and MONKEY_EVENTS replay it exactly.
#include <QAction>
#include <QApplication>
#include <QByteArray>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QList>
#include <QMenu>
#include <QMenuBar>
#include <QMessageLogContext>
#include <QString>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/game.h"
#include "game/messages.h"
#include "ui/toolkit.h"
#include "window_fixture.h"

namespace {

using game::Answer;

// These apply when MONKEY_SEED and MONKEY_EVENTS are unset; the minimums at the end of the test
// apply only to runs of at least defaultEventCount events.
constexpr std::uint64_t defaultSeed = 6;
constexpr std::uint64_t defaultEventCount = 10'000;

// Base 0 lets Qt read a 0x prefix as hex, so MONKEY_SEED=0x10 gives 16. An unset or empty variable
// quietly yields the fallback. Text that does not parse fails the test but also yields the
// fallback, so the run still happens.
std::uint64_t fromEnvironment(const char* name, std::uint64_t fallback)
{
    const QByteArray value = qgetenv(name);
    if (value.isEmpty())
        return fallback;
    bool ok = false;
    const qulonglong parsed = value.toULongLong(&ok, 0);
    if (!ok) {
        ADD_FAILURE() << name << " is not a number: " << value.constData();
        return fallback;
    }
    return parsed;
}

// Every length a slot row holds, letters repeated or not, in mixed case.
constexpr const char* monkeyWordList =
    "a\nOx\nzzz\nkiwi\nApple\nbanana\nrhythm\nsixteen\npinwheel\nstrengths\nquizzical\n"
    "dumbwaiter\nabracadabra\nMississippi\nbookkeepers\nxylophonists\n";

// QTest warns about every key or click that no widget accepted, and the
// headless platform about every menu it cannot grab the keyboard for; a
// monkey makes thousands of both.  Other messages pass through.
QtMessageHandler previousMessageHandler = nullptr;

// Drops the two kinds of text only when they come as warnings, and forwards everything else to the
// handler it replaced. Nothing is forwarded when no previous handler was recorded.
void quietAboutUnacceptedEvents(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtWarningMsg && (text.contains(QStringLiteral("not accepted by receiving widget")) ||
                                 text.startsWith(QStringLiteral("This plugin does not support"))))
        return;
    if (previousMessageHandler != nullptr)
        previousMessageHandler(type, context, text);
}

// Counts what a run reached. answer(), startRun() and the loop's end handling fill it; the test
// prints it at the end and checks it against minimums after a full-length run.
struct Tally {
    int runs = 0;
    int won = 0;
    int lost = 0;
    int gaveUp = 0;
    int replays = 0;
    int endedByNo = 0;
    int endedOtherwise = 0;  // Exit, Ctrl+X or closing the window
    int informationBoxes = 0;
    int hints = 0;  // hint boxes, those that refuse one included
    int menuChoices = 0;  // menu items triggered, by any means
    // The largest word length over all announced wins.
    int longestWordWon = 0;
    int mostGuessesInAGame = 0;
};

// Rebuilds the caption that the game and lblWrong must show: each letter followed by a blank, so
// "AET" gives "A E T ". An empty list gives one blank, not an empty string.
std::string caption(std::string_view guessed)
{
    if (guessed.empty())
        return " ";
    std::string text;
    for (const char letter : guessed) {
        text += letter;
        text += ' ';
    }
    return text;
}

// Plays the window that WindowTest opens, using one seeded 64-bit Mersenne Twister. Every random
// choice goes through below(), so the events depend only on the seed and on the order of the
// draws. Checks made inside box callbacks run in the middle of an event, so they only store a
// fault; the loop reports it once the event returns.
class MonkeyTest : public WindowTest {
protected:
    void SetUp() override
    {
        // Installed first, so the whole test's output is filtered; TearDown puts the returned
        // handler back.
        previousMessageHandler = qInstallMessageHandler(quietAboutUnacceptedEvents);
        seed_ = fromEnvironment("MONKEY_SEED", defaultSeed);
        eventCount_ = fromEnvironment("MONKEY_EVENTS", defaultEventCount);
        // Seeded before startRun() draws the word numbers, so the first window's words follow from
        // the seed as well.
        random_.seed(seed_);
        // What Ctrl+V pastes: more than the field holds, in lower case.
        QGuiApplication::clipboard()->setText(QStringLiteral("zq9"));
        // The recorder runs this look before it takes an answer. answer() queues the Play Again
        // reply here, and the recorder pops it straight away, so that question never finds the
        // queue empty.
        boxes.whileShowing([this](const game::Message& message) { answer(message); });
        // Keeps the number of boxes shown when the program ended. The loop compares it with the
        // later total to catch a box that comes after the end.
        boxes.whileEnding([this] { endBoxCount_ = static_cast<int>(boxes.shown().size()); });
    }

    void TearDown() override
    {
        // Both looks capture this, so they are cleared before the fixture goes away.
        boxes.whileShowing({});
        boxes.whileEnding({});
        qInstallMessageHandler(previousMessageHandler);
    }

    // 0 <= result < bound.  A plain modulo, so that a seed replays the same
    // events with any standard library.
    int below(int bound) { return static_cast<int>(random_() % static_cast<std::uint64_t>(bound)); }
    // True with chance 1 in chances; oneIn(4) is true when the draw modulo 4 is 0.
    bool oneIn(int chances) { return below(chances) == 0; }

    // A fresh program: new window, new word draws, nothing recorded yet.
    void startRun()
    {
        // Resets the recorded boxes and the end count, so the loop sees endCount() at 0 again for
        // the new program.
        boxes.clear();
        endBoxCount_ = -1;
        answeredNo_ = false;
        // Each draw is a thousandth step from 0 to 0.999, and a draw of 250 gives 0.25. The draws
        // come from the seeded stream, so each run's words replay as well.
        std::vector<float> draws(37);
        for (float& draw : draws)
            draw = static_cast<float>(below(1000)) / 1000.0f;
        open(monkeyWordList, std::move(draws));
        ++tally_.runs;
        // Every window has new actions, so the counters are connected again on each run. The
        // window is the connection's context, so the connection ends with the window.
        for (const char* name : {"mnuSubmit", "mnuGive", "mnuExit", "mnuRules", "mnuAbout"})
            QObject::connect(action(name), &QAction::triggered, window.get(), [this] { ++tally_.menuChoices; });
    }

    // Finds an action by its object name through control().
    QAction* action(const char* name) const { return control<QAction>(name); }

    // The recorder asks this while a box is "open": check what the box
    // claims against the game, count it, and answer a question at random.
    void answer(const game::Message& message)
    {
        const game::Game& game = window->game();
        // std::exchange records this box's title for the next call and returns the previous one.
        // The word box uses it to tell a give-up from the word shown after a loss.
        const std::string previousTitle = std::exchange(lastBoxTitle_, message.title);
        // Every box finds the window up to date: the guess that ends a game shows before its boxes.
        if (const std::string wrong = windowDisagreement(); !wrong.empty())
            noteFault("while the box \"" + message.title + "\" shows: " + wrong);
        // A win is counted only from its box, and the game must then be won and not also lost.
        if (message == game::messages::guessedTheWord()) {
            ++tally_.won;
            tally_.longestWordWon = std::max(tally_.longestWordWon, game.wordLength());
            if (!game.isWon() || game.isLost())
                noteFault("a win was announced for a game that is not won");
        } else if (message == game::messages::ranOutOfGuesses()) {
            ++tally_.lost;
            // A loss must show all bodyPartCount parts, both in the game's state and in
            // bodyPartsShown().
            if (!game.isLost() || bodyPartsShown() != game::bodyPartCount)
                noteFault("a loss was announced without six body parts shown");
        } else if (message.title == game::messages::theWord("").title) {
            if (previousTitle != game::messages::ranOutOfGuesses().title) {
                ++tally_.gaveUp;
                if (!game.isGivenUp() || game.isWon() || game.isLost())
                    noteFault("the word box of a give-up came for a game not given up, or one already over");
            }
            // After a loss or a give-up alike, the prompt must be exactly the secret word.
            if (message.prompt != game.secretWord())
                noteFault("the word box shows " + message.prompt + ", not the secret word " + game.secretWord());
        } else if (message == game::messages::playAgain()) {
            // Play Again comes once at the end of a game, so the guessed list here is that game's
            // final list.
            tally_.mostGuessesInAGame =
                std::max(tally_.mostGuessesInAGame, static_cast<int>(game.guessedLetters().size()));
            // One in four answers ends the program, so runs last several games.
            const Answer reply = oneIn(4) ? Answer::No : Answer::Yes;
            // Exactly one of the two counters goes up. answeredNo_ lets the loop tell an end by No
            // from one by Exit, Ctrl+X or closing the window.
            ++(reply == Answer::No ? tally_.endedByNo : tally_.replays);
            answeredNo_ = reply == Answer::No;
            // Queued inside the look; the recorder pops it as soon as the look returns.
            boxes.answerQuestionsWith({reply});
            log_.push_back(std::string("  answered ") + (reply == Answer::No ? "No" : "Yes"));
        } else if (message == game::messages::rules() || message == game::messages::about()) {
            ++tally_.informationBoxes;
        } else if (message == game::messages::hintWouldHang()) {
            ++tally_.hints;
            // A refused hint is valid only one part short of the end, for example with 5 of 6
            // parts shown.
            if (game.partsShown() != game::bodyPartCount - 1)
                noteFault("a hint was refused with " + std::to_string(game.partsShown()) + " body parts shown");
        } else if (message.title == "Hint" && message.style == game::MessageStyle::Information) {
            ++tally_.hints;
            if (game.hintsTaken() == 0)
                noteFault("a hint was given without costing a body part");
        } else if (message.title == game::messages::wordOfTheDayWaits().title) {
            ++tally_.informationBoxes;
            if (message.prompt.find(game.secretWord()) != std::string::npos)
                noteFault("a box of the word of the day shows the word " + game.secretWord());
        } else {
            // Any other box is a fault, so each new kind of box needs a branch above.
            noteFault("unexpected box titled " + message.title);
        }
    }

    // Keeps only the first fault; the loop reports it and stops.
    void noteFault(const std::string& what)
    {
        if (fault_.empty())
            fault_ = what;
    }

    // The first broken rule of the game state as the player sees it, or "".
    std::string brokenInvariant() const
    {
        // The game's own rules are checked before the screen, so a wrong state is reported as a
        // game fault and not as a control that disagrees.
        if (std::string broken = brokenGameRule(); !broken.empty())
            return broken;
        if (std::string wrong = windowDisagreement(); !wrong.empty())
            return wrong;

        const QString text = field()->text();
        // size() counts UTF-16 units, so the two-unit emoji left in the field would also fail.
        // Besides that, the field may never keep a lower-case a to z.
        if (text.size() > 1)
            return "the field holds \"" + text.toStdString() + "\"";
        if (text.size() == 1 && text[0] >= QLatin1Char('a') && text[0] <= QLatin1Char('z'))
            return "the field holds a lower-case letter";

        // The player can always type: the keys go to an open menu or to the window.
        const QWidget* focus = QApplication::focusWidget();
        // An open popup counts as holding the keys. Otherwise the focus must lie within the
        // window.
        if (QApplication::activePopupWidget() == nullptr && (focus == nullptr || !window->isAncestorOf(focus)))
            return "the keyboard focus is outside the window";
        return {};
    }

    // The first rule broken by the game in play, or "": its counts, its list
    // and its revealed letters must all follow from its word and its guesses.
    std::string brokenGameRule() const
    {
        const game::Game& game = window->game();
        std::ostringstream out;
        const int length = game.wordLength();
        const std::string& word = game.secretWord();
        // The word must fit the slot row, from 1 to slotCount letters.
        if (length < 1 || length > game::slotCount)
            return "the word has " + std::to_string(length) + " letters";
        // Between events a finished game has already been answered by Play Again or by the end of
        // the program, so isOver() here means the player can still act on a game that is over.
        if (game.isOver())
            return "the player can act in a game that is already over";

        const int parts = game.partsShown();
        if (parts < 0 || parts > game::bodyPartCount)
            return "partsShown is " + std::to_string(parts);
        if (game.lettersFound() < 0 || game.lettersFound() > length)
            return "lettersFound is " + std::to_string(game.lettersFound()) + " for a word of " +
                   std::to_string(length);

        // Letters must be A to Z and strictly ascending, which also rules out repeats: "AET"
        // passes, but "AAE" and "EA" fail.
        const std::string guessed = game.guessedLetters();
        for (std::size_t index = 0; index < guessed.size(); ++index) {
            if (guessed[index] < 'A' || guessed[index] > 'Z')
                return "the guessed list holds a character that is no letter";
            if (index > 0 && guessed[index - 1] >= guessed[index])
                return "the guessed list is not distinct and ascending: " + guessed;
        }
        const std::string expectedCaption = caption(guessed);
        if (game.guessedLettersCaption() != expectedCaption)
            return "the game's caption is \"" + game.guessedLettersCaption() + "\", its list rebuilds \"" +
                   expectedCaption + "\"";
        // Each part comes from a listed letter that is not in the word or from a hint. With KIWI,
        // the list "AIK" and one hint give 1 + 1 = 2 parts.
        const auto wrongGuesses = std::count_if(guessed.begin(), guessed.end(), [&](char letter) {
            return word.find(letter) == std::string::npos;
        });
        if (wrongGuesses + game.hintsTaken() != parts)
            return std::to_string(wrongGuesses) + " listed letters are not in the word and " +
                   std::to_string(game.hintsTaken()) + " hints were taken, but partsShown is " + std::to_string(parts);

        int revealed = 0;
        // Slots are numbered from 1. Slot i holds the word's i-th letter when that letter is
        // listed, and '\0' otherwise. With KIWI and "I" listed, slots 2 and 4 reveal I, and
        // lettersFound must be 2.
        for (int index = 1; index <= length; ++index) {
            const char letter = game.revealedLetter(index);
            const char inWord = word[static_cast<std::size_t>(index - 1)];
            const bool listed = guessed.find(inWord) != std::string::npos;
            if (letter != (listed ? inWord : '\0')) {
                out << "slot " << index << " of " << word << " reveals '" << letter << "' with "
                    << expectedCaption << "listed";
                return out.str();
            }
            revealed += letter == '\0' ? 0 : 1;
        }
        if (revealed != game.lettersFound())
            return std::to_string(revealed) + " slots are revealed but lettersFound is " +
                   std::to_string(game.lettersFound());
        return {};
    }

    // The first control that does not show the game, to the eye or to a
    // screen reader, or "".  Holds from the first word on, while boxes are
    // open too, until the answer to "Play Again?" puts the word away.
    std::string windowDisagreement() const
    {
        const game::Game& game = window->game();
        std::ostringstream out;
        const int length = game.wordLength();
        const int parts = game.partsShown();
        // Every body part and lblParts carry the same description, for example "2 of 6 body parts
        // shown". The 6 is written out and is not taken from bodyPartCount.
        const std::string partsDescription = std::to_string(parts) + " of 6 body parts shown";
        for (int index = 1; index <= game::bodyPartCount; ++index) {
            const QWidget* part = window->bodyPart(index);
            // Part i shows exactly when i <= partsShown. With 2 parts, parts 1 and 2 show and
            // parts 3 to 6 are hidden.
            if (part->isHidden() == (index <= parts)) {
                out << "body part " << index << (index <= parts ? " is hidden" : " shows") << " with partsShown "
                    << parts;
                return out.str();
            }
            if (part->accessibleDescription().toStdString() != partsDescription)
                return "body part " + std::to_string(index) + " is described as \"" +
                       part->accessibleDescription().toStdString() + "\" with partsShown " + std::to_string(parts);
        }
        const std::string partsCaptionDescription = control<QLabel>("lblParts")->accessibleDescription().toStdString();
        if (partsCaptionDescription != partsDescription)
            return "lblParts is described as \"" + partsCaptionDescription + "\" with partsShown " +
                   std::to_string(parts);

        const std::string guessed = game.guessedLetters();
        const std::string expectedCaption = caption(guessed);
        // What guessedLetters() reads must match the rebuilt caption, trailing blank included.
        if (guessedLetters().toStdString() != expectedCaption)
            return "lblWrong shows \"" + guessedLetters().toStdString() + "\", the list rebuilds \"" +
                   expectedCaption + "\"";
        // The caption without its last blank: "A E T".
        const std::string spokenList = expectedCaption.substr(0, expectedCaption.size() - 1);
        // The accessible name drops that blank and says none for an empty list: "Guessed: A E T"
        // or "Guessed: none".
        const std::string expectedListName = "Guessed: " + (guessed.empty() ? std::string("none") : spokenList);
        const std::string listName = control<QLabel>("lblWrong")->accessibleName().toStdString();
        if (listName != expectedListName)
            return "lblWrong is named \"" + listName + "\", the list is \"" + guessed + "\"";

        // All slotCount slots are checked, not just the word's, because slots past the word must
        // be hidden.
        for (int index = 1; index <= game::slotCount; ++index) {
            const QLabel* slot = window->slot(index);
            if (slot->isHidden() == (index <= length)) {
                out << "slot " << index << (index <= length ? " is hidden" : " shows") << " for a word of "
                    << length;
                return out.str();
            }
            if (index > length) {
                // A slot keeps nothing from an earlier word for a longer one to show.
                if (!slot->text().isEmpty())
                    return "hidden slot " + std::to_string(index) + " still holds " + slot->text().toStdString();
                // A hidden slot must also have an empty accessible name.
                if (!slot->accessibleName().isEmpty())
                    return "hidden slot " + std::to_string(index) + " is named " +
                           slot->accessibleName().toStdString();
                continue;
            }
            // A shown slot holds its revealed letter or nothing. Its name gives its place and its
            // letter, for example "Letter 2 of 4, I" or "Letter 1 of 4, not yet guessed".
            const char letter = game.revealedLetter(index);
            const QString expectedText = letter == '\0' ? QString() : QString(QChar::fromLatin1(letter));
            if (slot->text() != expectedText) {
                out << "slot " << index << " shows \"" << slot->text().toStdString() << "\", the game has '"
                    << (letter == '\0' ? ' ' : letter) << "'";
                return out.str();
            }
            const std::string expectedName = "Letter " + std::to_string(index) + " of " + std::to_string(length) +
                                             ", " +
                                             (letter == '\0' ? std::string("not yet guessed") : std::string(1, letter));
            if (slot->accessibleName().toStdString() != expectedName)
                return "slot " + std::to_string(index) + " is named \"" + slot->accessibleName().toStdString() +
                       "\", not \"" + expectedName + "\"";
        }
        return {};
    }

    // ---- The player's events ------------------------------------------------

    // Keys go where the player's keys go: to an open menu, else to the focus.
    QWidget* keyTarget() const
    {
        // An open popup comes first, then the focus widget, and the window when nothing has focus.
        if (QWidget* popup = QApplication::activePopupWidget())
            return popup;
        if (QWidget* focus = QApplication::focusWidget())
            return focus;
        return window.get();
    }

    // The log names a widget by its object name, or by its class when it has none.
    std::string targetName(const QWidget* target) const
    {
        const QString name = target->objectName();
        return name.isEmpty() ? std::string(target->metaObject()->className()) : name.toStdString();
    }

    // The target is chosen before the key is sent, so the returned log line, such as "Enter to
    // txtGuess", names where the key went.
    std::string key(Qt::Key code, const QString& text, Qt::KeyboardModifiers modifiers, std::string name)
    {
        QWidget* target = keyTarget();
        name += " to " + targetName(target);
        QTest::sendKeyEvent(QTest::Click, target, code, text, modifiers);
        return name;
    }

    std::string key(Qt::Key code, Qt::KeyboardModifiers modifiers, std::string name)
    {
        // Builds the text a real key would carry. keyToAscii gives 0 for keys like Home, which
        // then carry no text, and Shift upper-cases the rest.
        const char ascii = QTest::keyToAscii(code);
        QString text = ascii == 0 ? QString() : QString(QChar::fromLatin1(ascii));
        if (modifiers & Qt::ShiftModifier)
            text = text.toUpper();
        return key(code, text, modifiers, std::move(name));
    }

    // A letter, from the secret word a third of the time, so that words get won.
    std::string letter()
    {
        // A third of the time the letter is drawn from the secret word, otherwise from A to Z
        // evenly. Half the time it is typed lower-case without Shift, a text the field may not
        // keep. For K this sends Qt::Key_K with "k" or with Shift and "K".
        const std::string& word = window->game().secretWord();
        const char upper = oneIn(3) ? word[static_cast<std::size_t>(below(static_cast<int>(word.size())))]
                                    : static_cast<char>('A' + below(26));
        const bool shifted = oneIn(2);
        const char typed = shifted ? upper : static_cast<char>(upper - 'A' + 'a');
        return key(static_cast<Qt::Key>(Qt::Key_A + (upper - 'A')), QString(QChar::fromLatin1(typed)),
                   shifted ? Qt::ShiftModifier : Qt::NoModifier, std::string("'") + typed + "'");
    }

    // Digits, blanks, punctuation and letters beyond A to Z.
    std::string otherCharacter()
    {
        // Keys whose text is not a plain A to Z letter, non-ASCII ones included. The last two
        // entries have no key code of their own, so only their text reaches the widget.
        static const std::array<std::pair<Qt::Key, const char16_t*>, 16> characters = {{
            {Qt::Key_0, u"0"},
            {Qt::Key_7, u"7"},
            {Qt::Key_9, u"9"},
            {Qt::Key_Space, u" "},
            {Qt::Key_Period, u"."},
            {Qt::Key_Comma, u","},
            {Qt::Key_Minus, u"-"},
            {Qt::Key_At, u"@"},
            {Qt::Key_BracketLeft, u"["},
            {Qt::Key_QuoteLeft, u"`"},
            {Qt::Key_BraceLeft, u"{"},
            {Qt::Key_Eacute, u"\u00e9"},
            {Qt::Key_ssharp, u"\u00df"},
            {Qt::Key_unknown, u"\u0131"},      // dotless i, whose upper case is I
            {Qt::Key_unknown, u"\U0001F600"},  // two UTF-16 units for one character
            {Qt::Key_Slash, u"/"},
        }};
        // The log gives the first UTF-16 unit in hex, padded to four digits, so "-" logs as U+002D
        // and the emoji logs only its first unit.
        const auto& [code, text] = characters[static_cast<std::size_t>(below(characters.size()))];
        const QString typed = QString::fromUtf16(text);
        return key(code, typed, Qt::NoModifier, "character U+" + QString::number(typed.at(0).unicode(), 16)
                                                                      .rightJustified(4, QLatin1Char('0'))
                                                                      .toUpper()
                                                                      .toStdString());
    }

    Qt::KeyboardModifiers someModifiers()
    {
        static const std::array<Qt::KeyboardModifiers, 4> sets = {Qt::NoModifier, Qt::ShiftModifier,
                                                                  Qt::ControlModifier, Qt::AltModifier};
        // Half the time no modifier, otherwise one of the four sets evenly, so NoModifier comes up
        // with chance 1/2 + 1/8 = 5/8.
        return oneIn(2) ? Qt::NoModifier : sets[static_cast<std::size_t>(below(sets.size()))];
    }

    std::string chord()
    {
        // Eight editing and shortcut chords drawn evenly. The Ctrl+V and Shift+Insert chords meet
        // the "zq9" that SetUp put on the clipboard.
        switch (below(8)) {
        case 0: return key(Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z");
        case 1: return key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, "Ctrl+Shift+Z");
        case 2: return key(Qt::Key_Y, Qt::ControlModifier, "Ctrl+Y");
        case 3: return key(Qt::Key_V, Qt::ControlModifier, "Ctrl+V");
        case 4: return key(Qt::Key_C, Qt::ControlModifier, "Ctrl+C");
        case 5: return key(Qt::Key_Insert, Qt::ShiftModifier, "Shift+Insert");
        case 6: {
            const auto letterKey = static_cast<Qt::Key>(Qt::Key_A + below(26));
            return key(letterKey, Qt::AltModifier, "Alt+" + QKeySequence(letterKey).toString().toStdString());
        }
        default: {
            const auto letterKey = static_cast<Qt::Key>(Qt::Key_A + below(26));
            return key(letterKey, Qt::ControlModifier | Qt::ShiftModifier,
                       "Ctrl+Shift+" + QKeySequence(letterKey).toString().toStdString());
        }
        }
    }

    std::string caretKey()
    {
        static const std::array<Qt::Key, 6> keys = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Home,
                                                    Qt::Key_End, Qt::Key_Up, Qt::Key_Down};
        // A caret key, with Shift half the time; the log spells the key as QKeySequence writes it.
        const Qt::Key code = keys[static_cast<std::size_t>(below(keys.size()))];
        const bool shifted = oneIn(2);
        return key(code, shifted ? Qt::ShiftModifier : Qt::NoModifier,
                   (shifted ? "Shift+" : "") + QKeySequence(code).toString().toStdString());
    }

    // A click where the player points: a random spot of a shown control,
    // delivered to whatever lies on top there.  A click outside an open menu
    // only closes it.
    std::string click()
    {
        // Aims at a random spot of a visible control chosen evenly, slots and body parts included.
        // The click then goes to whatever widget lies on top at that point.
        static const std::array<const char*, 13> named = {
            "txtGuess", "cmdSubmit", "cmdGive", "lblWrong", "lblGuess", "lblEnter", "lblParts",
            "lblWrongGuess", "imgFire", "linPole", "clientArea", "frmHangPerson", "menuBar",
        };
        std::vector<QWidget*> shown;
        for (const char* name : named) {
            QWidget* widget = std::string_view(name) == "frmHangPerson" ? window.get()
                              : std::string_view(name) == "menuBar" ? window->menuBar()
                                                                    : control<QWidget>(name);
            shown.push_back(widget);
        }
        for (int index = 1; index <= game::slotCount; ++index)
            shown.push_back(window->slot(index));
        for (int index = 1; index <= game::bodyPartCount; ++index)
            shown.push_back(window->bodyPart(index));
        // Hidden slots and hidden parts are dropped, so only what the player sees can be aimed at.
        std::erase_if(shown, [](const QWidget* widget) { return !widget->isVisible(); });
        QWidget* aimed = shown[static_cast<std::size_t>(below(static_cast<int>(shown.size())))];
        // std::max(1, ...) keeps below() from taking a modulo by zero for a control with no width
        // or height.
        const QPoint inAimed(below(std::max(1, aimed->width())), below(std::max(1, aimed->height())));
        const QPoint inWindow = aimed->mapTo(window.get(), inAimed);
        // childAt() returns the widget at that point; a point on no child goes to the window
        // itself.
        QWidget* hit = window->childAt(inWindow);
        if (hit == nullptr)
            hit = window.get();
        const QPoint inHit = hit->mapFrom(window.get(), inWindow);

        // Left appears twice, so half the clicks are left clicks, a quarter right and a quarter
        // middle.
        static const std::array<Qt::MouseButton, 4> buttons = {Qt::LeftButton, Qt::LeftButton, Qt::RightButton,
                                                               Qt::MiddleButton};
        const Qt::MouseButton button = buttons[static_cast<std::size_t>(below(buttons.size()))];
        std::ostringstream name;
        name << (button == Qt::LeftButton ? "click" : button == Qt::RightButton ? "right click" : "middle click")
             << " on " << targetName(hit) << " at " << inHit.x() << "," << inHit.y();
        // With a menu open the click is only logged and never delivered; closing the menus stands
        // in for its effect.
        if (QApplication::activePopupWidget() != nullptr) {
            closeMenus();
            return name.str() + ", outside the open menu: it closes";
        }
        // The oneIn(12) draw is taken before hit is tested, so the stream of draws does not depend
        // on which widget was hit.
        if (oneIn(12) && hit == field()) {
            QTest::mouseDClick(hit, button, Qt::NoModifier, inHit);
            return "double " + name.str();
        }
        QTest::mouseClick(hit, button, Qt::NoModifier, inHit);
        return name.str();
    }

    void closeMenus()
    {
        // Each pass closes the topmost popup, so up to four stacked popups close.
        for (int tries = 0; tries < 4; ++tries) {
            if (QWidget* popup = QApplication::activePopupWidget())
                popup->close();
        }
    }

    // A click on one of the open menu's items, the separator included.
    std::string clickMenuItem(QMenu* menu)
    {
        // Chooses any of the menu's actions evenly, separators too, and clicks the centre of its
        // box.
        const QList<QAction*> items = menu->actions();
        QAction* item = items[below(static_cast<int>(items.size()))];
        const QRect box = menu->actionGeometry(item);
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, box.center());
        return "click on item " + item->objectName().toStdString() + " of " + menu->objectName().toStdString();
    }

    std::string clickMenuTitle()
    {
        QMenuBar* bar = window->menuBar();
        // File or Help evenly. Any open menu is closed first, so the click lands on the menu bar
        // and not on a popup.
        QAction* title = oneIn(2) ? control<QMenu>("mnuFile")->menuAction() : control<QMenu>("mnuHelp")->menuAction();
        if (QApplication::activePopupWidget() != nullptr)
            closeMenus();
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(title).center());
        return "click on menu title " + title->text().toStdString();
    }

    std::string chooseMenuItem()
    {
        static const std::array<std::pair<const char*, int>, 5> items = {{
            {"mnuSubmit", 24}, {"mnuGive", 2}, {"mnuRules", 4}, {"mnuAbout", 4}, {"mnuExit", 1},
        }};
        // The weights add up to 35, matching below(35). A pick from 0 to 23 submits, 24 or 25
        // gives up, 26 to 29 shows the rules, 30 to 33 shows about, and 34 exits.
        int pick = below(35);
        for (const auto& [name, weight] : items) {
            if (pick < weight) {
                closeMenus();
                // trigger() fires the action as a menu choice would, with no menu on screen.
                action(name)->trigger();
                return std::string("menu choice ") + name;
            }
            pick -= weight;
        }
        return "nothing";
    }

    // One event as a player makes it.  Weights in tenths: letters and
    // submitting dominate, so that games are played to their end.
    std::string playOneEvent()
    {
        // With a menu already open, a third of the events click one of its items. The oneIn(3)
        // draw is taken only while a menu is open.
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()); menu != nullptr && oneIn(3))
            return clickMenuItem(menu);

        // take() subtracts each weight in turn and fires once the pick goes below zero: a pick of
        // 420 passes letters (400) and lands on other characters. The weights add up to 981, so
        // picks from 981 to 999 reach the lone modifier at the end.
        int pick = below(1000);
        const auto take = [&pick](int weight) {
            pick -= weight;
            return pick < 0;
        };
        if (take(400))
            return letter();
        if (take(50))
            return otherCharacter();
        if (take(150))
            return oneIn(4) ? key(Qt::Key_Enter, Qt::KeypadModifier, "keypad Enter")
                            : key(Qt::Key_Return, Qt::NoModifier, "Enter");
        if (take(20))
            return key(Qt::Key_Escape, Qt::NoModifier, "Esc");
        if (take(30)) {
            const Qt::KeyboardModifiers modifiers = someModifiers();
            return oneIn(2) ? key(Qt::Key_Delete, modifiers, "Delete") : key(Qt::Key_Backspace, modifiers, "Backspace");
        }
        if (take(20))
            return oneIn(2) ? key(Qt::Key_Tab, Qt::NoModifier, "Tab")
                            : key(Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab");
        if (take(20))
            return caretKey();
        if (take(40))
            return key(Qt::Key_S, Qt::ControlModifier, "Ctrl+S");
        if (take(3))
            return key(Qt::Key_G, Qt::ControlModifier, "Ctrl+G");
        if (take(10))
            return key(Qt::Key_R, Qt::ControlModifier, "Ctrl+R");
        if (take(10))
            return key(Qt::Key_A, Qt::ControlModifier, "Ctrl+A");
        if (take(1))
            return key(Qt::Key_X, Qt::ControlModifier, "Ctrl+X");
        if (take(6))
            return key(Qt::Key_H, Qt::ControlModifier, "Ctrl+H");
        if (take(20))
            return chord();
        if (take(15))
            return oneIn(2) ? key(Qt::Key_F, Qt::AltModifier, "Alt+F") : key(Qt::Key_H, Qt::AltModifier, "Alt+H");
        if (take(10))
            return clickMenuTitle();
        if (take(35))
            return chooseMenuItem();
        if (take(140))
            return click();
        // The rarest event, one in a thousand. Menus are closed before the window is.
        if (take(1)) {
            closeMenus();
            window->close();
            return "close the window";
        }
        // A modifier alone: Alt alone puts the menu bar in charge of the keys.
        switch (below(3)) {
        case 0: return key(Qt::Key_Alt, Qt::AltModifier, "Alt alone");
        case 1: return key(Qt::Key_Shift, Qt::ShiftModifier, "Shift alone");
        default: return key(Qt::Key_Control, Qt::ControlModifier, "Ctrl alone");
        }
    }

    // A one-line picture of the game, the field, the focus and the active window for a failure
    // message. It reads state only and draws nothing from the random stream.
    std::string describeState() const
    {
        const game::Game& game = window->game();
        std::ostringstream out;
        out << "word " << game.secretWord() << ", guessed \"" << game.guessedLetters() << "\", parts "
            << game.partsShown() << ", found " << game.lettersFound() << ", field \""
            << field()->text().toStdString() << "\", focus "
            << (QApplication::focusWidget() ? targetName(QApplication::focusWidget()) : std::string("none"))
            << (QApplication::activePopupWidget() ? ", a menu open" : "") << ", active window "
            << (QApplication::activeWindow() ? targetName(QApplication::activeWindow()) : std::string("none"));
        return out.str();
    }

    // The replay line sets MONKEY_EVENTS to the failing event's number, so the same seed stops
    // right after that event. The listed events are log_, roughly the last dozen lines.
    void failAt(std::uint64_t eventNumber, const std::string& what)
    {
        std::ostringstream out;
        out << "monkey seed " << seed_ << ", event " << eventNumber << " of " << eventCount_ << ": " << what
            << "\n  replay: MONKEY_SEED=" << seed_ << " MONKEY_EVENTS=" << eventNumber
            << " ctest -R Monkey --output-on-failure\n  the last events:\n";
        for (const std::string& line : log_)
            out << "    " << line << "\n";
        out << "  then: " << describeState();
        ADD_FAILURE() << out.str();
    }

    std::uint64_t seed_ = defaultSeed;
    std::uint64_t eventCount_ = defaultEventCount;
    // One stream serves every choice. An added or removed draw anywhere shifts all later events,
    // so a seed replays only the same code.
    std::mt19937_64 random_;
    Tally tally_;
    // The first fault found inside a box, reported by the loop once the event returns.
    std::string fault_;
    std::string lastBoxTitle_;
    int endBoxCount_ = -1;  // boxes shown when the program ended, -1 while it runs
    // Whether the last Play Again was answered No, which is the only end that must leave the slots
    // empty.
    bool answeredNo_ = false;
    // Rolling log of events and side notes, trimmed to 12 lines after each event.
    std::deque<std::string> log_;
};

TEST_F(MonkeyTest, RandomPlayerEventsKeepEveryGameWhole)
{
    startRun();
    // A fatal failure while opening the window stops the test here.
    ASSERT_FALSE(HasFatalFailure());

    int eventsWithMenuOpen = 0;
    for (std::uint64_t eventNumber = 1; eventNumber <= eventCount_; ++eventNumber) {
        // A box that is a real dialog (the statistics) is closed as soon as
        // it opens, as a player who glanced at it would.
        QTimer::singleShot(0, window.get(), [] {
            if (QWidget* dialog = QApplication::activeModalWidget())
                dialog->close();
        });
        std::string event = playOneEvent();
        log_.push_back(std::to_string(eventNumber) + ": " + event);
        // Menus do not stay open for long: Esc closes them as a player would.
        eventsWithMenuOpen = QApplication::activePopupWidget() ? eventsWithMenuOpen + 1 : 0;
        // After three such events, Esc is pressed up to four times, but only while the program has
        // not ended.
        if (eventsWithMenuOpen >= 3 && boxes.endCount() == 0) {
            for (int presses = 0; presses < 4 && QApplication::activePopupWidget() != nullptr; ++presses)
                log_.push_back("  " + key(Qt::Key_Escape, Qt::NoModifier, "Esc"));
            if (QApplication::activePopupWidget() != nullptr) {
                failAt(eventNumber, "a menu stays open after Esc");
                break;
            }
        }
        // Lets queued work run, the dialog-closing timer included, before the state is checked.
        ui::ProcessPendingEvents();
        // A closed menu leaves the headless platform with no active window,
        // where a desktop gives the activation back to the main window.
        if (QApplication::activePopupWidget() == nullptr && QApplication::activeWindow() != window.get() &&
            boxes.endCount() == 0) {
            window->activateWindow();
            ui::ProcessPendingEvents();
            log_.push_back("  the desktop activates the window again");
        }
        while (log_.size() > 12)
            log_.pop_front();

        // Faults from the boxes come first: they were found during the event, before any check
        // here.
        if (!fault_.empty()) {
            failAt(eventNumber, fault_);
            break;
        }
        // An ended program is checked and then replaced by a new run; its window is not held to
        // the invariants.
        if (boxes.endCount() > 0) {
            if (boxes.endCount() > 1) {
                failAt(eventNumber, "the program ended " + std::to_string(boxes.endCount()) + " times");
                break;
            }
            // endBoxCount_ is the box count at the end, so any difference means a box came later.
            if (static_cast<int>(boxes.shown().size()) != endBoxCount_) {
                failAt(eventNumber, "a box showed after the program ended: " + boxes.shown().back().title);
                break;
            }
            // Only an end by No must leave the slots empty; the other ends are just counted.
            if (!answeredNo_) {
                ++tally_.endedOtherwise;
            } else if (shownSlots() != "") {
                failAt(eventNumber, "after No the slots \"" + shownSlots() + "\" still show");
                break;
            }
            closeMenus();
            log_.push_back("  the program ended; a new one starts");
            // Starts a fresh window with new draws; tally_ and log_ carry on across runs.
            startRun();
            ASSERT_FALSE(HasFatalFailure()) << "no new window after event " << eventNumber;
            continue;
        }
        if (const std::string broken = brokenInvariant(); !broken.empty()) {
            failAt(eventNumber, broken);
            break;
        }
    }

    std::printf("monkey seed %llu, %llu events: %d runs; games won %d (longest word %d letters), lost %d, "
                "given up %d; %d replays; ended by No %d, otherwise %d; %d information boxes; %d hints; "
                "%d menu choices; at most %d letters guessed in one game\n",
                static_cast<unsigned long long>(seed_), static_cast<unsigned long long>(eventCount_), tally_.runs,
                tally_.won, tally_.longestWordWon, tally_.lost, tally_.gaveUp, tally_.replays, tally_.endedByNo,
                tally_.endedOtherwise, tally_.informationBoxes, tally_.hints, tally_.menuChoices,
                tally_.mostGuessesInAGame);
    std::fflush(stdout);

    // A monkey stuck in a corner tests little: a full run reaches every way a game ends.
    if (eventCount_ >= defaultEventCount && !HasFailure()) {
        // Checked only for a run of at least the default length that has passed, so a shorter
        // replay run is not held to these minimums.
        EXPECT_GE(tally_.won, 10);
        EXPECT_GE(tally_.lost, 10);
        EXPECT_GE(tally_.gaveUp, 10);
        EXPECT_GE(tally_.replays, 50);
        EXPECT_GE(tally_.endedByNo, 10);
        EXPECT_GE(tally_.endedOtherwise, 1);
        EXPECT_GE(tally_.mostGuessesInAGame, 10);
        EXPECT_GE(tally_.hints, 10);
    }
}

}  // namespace
