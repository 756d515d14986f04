#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace game {

// The kinds of modal box the game shows; the values are the ones the game's
// boxes have always used, so a recorder in a test can print them as numbers.
enum class MessageStyle : int {
    YesNo = 4,         // Yes and No buttons, no icon
    // The same with No as the default button (Enter), for a question whose
    // Yes cannot be undone.  256 marks the second button as the default.
    YesNoDefaultNo = 4 | 256,
    Stop = 16,         // stop icon, OK
    Exclamation = 48,  // exclamation icon, OK
    Information = 64,  // information icon, OK
};

// The button that closed a box.  Only the Yes/No box's answer is ever read.
enum class Answer : int {
    Ok = 1,
    Yes = 6,
    No = 7,
};

struct Message {
    std::string prompt;
    MessageStyle style = MessageStyle::Information;
    std::string title;
    // Plain text the box offers behind its "Show Details..." button; empty:
    // the box has no such button.  Initialised so that a box written as
    // {prompt, style, title} leaves it empty without a warning.
    std::string details{};
    // Plain text the box's "Copy" button puts on the clipboard, leaving the
    // box open; empty: the box has no such button.
    std::string copyText{};
    // A colour emoji (UTF-8) the box draws large; empty for every box but a
    // picture hint.  Screen readers read the prompt in its place.
    std::string picture{};

    friend bool operator==(const Message&, const Message&) = default;
};

namespace messages {

Message ranOutOfGuesses();               // "You are a LOSER"
Message theWord(std::string_view word);  // "THE WORD", the word itself as its text
Message guessedTheWord();                // "You are a WINNER"
Message playAgain();                     // "Play Again?", Yes or No
Message noWords();                       // "NO WORDS!", the list held nothing playable
Message rules();                         // "Rules of the Game", ten lines joined by CR LF
Message about();                         // "About the Game"
// "Not Saved": the choice of words could not be saved in the settings, and why.
Message notSaved(std::string_view why);
Message resetStatistics();               // "Reset Statistics", Yes or No with No the default
// "Not Recorded": the game that just ended could not be added to the record
// of play, and why, as appendGame() says it ("No space left on device").
Message notRecorded(std::string_view why);
// "Hint", its prompt the hint itself.
Message hint(std::string_view text);
// "Hint: a Picture": `picture` (a colour emoji) drawn large, with what kind
// of thing the word is as its prompt, which screen readers read; a sentence
// of its own when the kind is not known.
Message pictureHint(std::string_view picture, std::string_view kindOfThing);
// A hint's texts: the word's meaning with the word masked, as a sentence;
// a letter of the word.
std::string hintMeaning(std::string_view maskedGloss);
std::string hintLetter(char letter);
// "Hint" when one more body part would hang Pindle: no hint is given.
Message hintWouldHang();
// "Statistics": the record of play cannot be read, and why.
Message statisticsUnreadable(std::string_view why);
// "Reset Statistics": the record could not be moved aside, and why.
Message statisticsNotReset(std::string_view why);

// What follows a topic refused for too few words: nothing changes (a
// choice from the menu), or Any Topic is played (a topic saved or given on
// the command line, met at the start).
enum class TopicRefused { NothingChanges, AnyTopicPlayed };
// Which of the two the player chose when a level and a topic are refused.
enum class RefusedChoice { Level, Topic };
// A level and a topic together hold fewer than minimumWordsOfATopic words,
// `count` of them; titled by what was chosen: "Easy Words", "Topic".
Message tooFewWords(std::string_view levelTitle, std::string_view topicTitle, std::size_t count,
                    TopicRefused then, RefusedChoice chosen);
// "Words You Missed": the record of play shows no word missed and not found
// since, so the level cannot be chosen.
Message noMissedWords();
// "Words You Missed": the last word missed has been found; the words come
// from All Words from the next game on.
Message missedWordsAllFound();
// "Word for a Friend": the friend's word waits until the game in play ends.
Message friendsWordWaits();

// The word of the day's result to share, in lines ended by LF: the game's
// name and the day ("Hang Pindle 2026-12-14"); "Found" or "Not found" with
// the wrong guesses and hints used; a square for each part of Pindle, filled
// for each part shown.  It holds no letter of the word.
std::string dailyResult(std::string_view day, bool found, int wrongGuesses, int hintsUsed);
// "Word of the Day": the result of the day's game, which "Copy" copies.
Message wordOfTheDay(std::string_view result);
// "Word of the Day": today's word is played, the next comes tomorrow; and
// today's result again, which "Copy" copies.
Message wordOfTheDayPlayed(std::string_view result);
// "Word of the Day": the day's word waits until the game in play ends.
Message wordOfTheDayWaits();

// True for a question, answered Yes or No.
bool asksYesOrNo(const Message& message);

// True for the boxes that show the player the word at the end of a game:
// "You are a WINNER" and "THE WORD" (after a loss or a give-up).  A box is
// known by its title and style, so that no box can be built as one of these
// and claim to be another; the details are not looked at.
bool revealsTheWord(const Message& message);

}  // namespace messages

}  // namespace game
