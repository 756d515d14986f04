#include "game/messages.h"

#include "game/game.h"
#include "game/level.h"
#include "game/topic.h"
#include "game/version.h"

#include <array>

namespace game::messages {

Message ranOutOfGuesses()
{
    return {"Sorry!  You ran out of guesses.", MessageStyle::Exclamation, "You are a LOSER"};
}

Message theWord(std::string_view word)
{
    return {std::string(word), MessageStyle::Information, "THE WORD"};
}

Message guessedTheWord()
{
    return {"Congratulations!  You guessed the word.", MessageStyle::Exclamation, "You are a WINNER"};
}

Message playAgain()
{
    return {"Do you want to play again?", MessageStyle::YesNo, "Play Again?"};
}

Message noWords()
{
    return {"Word list is empty or was not found.", MessageStyle::Stop, "NO WORDS!"};
}

Message rules()
{
    static constexpr std::array<std::string_view, 10> lines = {
        "The object of Hang Pindle is to guess a chosen word",
        "by guessing individual letters in the word.  After six",
        "wrong guesses, you (Pindle) will be hung and the",
        "game will be over.",
        "",
        "The words, which range in length from 5 to 12",
        "letters, are from a dictionary file, which means",
        "that many of the selections will be words that you",
        "have never heard of.  Rest assured, though, that",
        "they are all real words in the English language.",
    };
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            text += "\r\n";
        text += lines[i];
    }
    return {text, MessageStyle::Information, "Rules of the Game"};
}

Message about()
{
    return {std::string(gameName) + " " + versionText + " was written by the " + gameName
                + " developers for anyone who likes words and a little gallows humour.",
            MessageStyle::Information, "About the Game"};
}

Message notSaved(std::string_view why)
{
    return {"Your choice of words could not be saved: " + std::string(why) +
                ".  It holds until the game ends.",
            MessageStyle::Exclamation, "Not Saved"};
}

Message resetStatistics()
{
    return {"Reset the statistics?  The record of your games is kept in a file of its own, and the "
            "statistics start again from nothing.",
            MessageStyle::YesNoDefaultNo, "Reset Statistics"};
}

Message notRecorded(std::string_view why)
{
    return {"This game could not be added to your statistics: " + std::string(why)
                + ".  The game plays on; games already recorded are kept.",
            MessageStyle::Exclamation, "Not Recorded"};
}

Message hint(std::string_view text)
{
    return {std::string(text), MessageStyle::Information, "Hint"};
}

Message pictureHint(std::string_view picture, std::string_view kindOfThing)
{
    Message box{kindOfThing.empty() ? "It is what the picture shows." : std::string(kindOfThing),
                MessageStyle::Information, "Hint: a Picture"};
    box.picture = picture;
    return box;
}

std::string hintMeaning(std::string_view maskedGloss)
{
    return "It means: " + std::string(maskedGloss) + ".";
}

std::string hintLetter(char letter)
{
    return std::string("The word has the letter ") + letter + ".";
}

Message hintWouldHang()
{
    return {"One more hint would hang Pindle.  Guess a letter instead.", MessageStyle::Exclamation, "Hint"};
}

Message tooFewWords(std::string_view levelTitle, std::string_view topicTitle, std::size_t count,
                    TopicRefused then, RefusedChoice chosen)
{
    const std::string words = count == 1 ? " word" : " words";
    const std::string outcome =
        then == TopicRefused::NothingChanges ? "Nothing has changed." : "The game plays " + titleOf(Topic::Any) + ".";
    return {std::string(levelTitle) + " and " + std::string(topicTitle) + " hold " + std::to_string(count) + words +
                " together, too few to play: a game needs at least " + std::to_string(minimumWordsOfATopic) +
                ".  " + outcome,
            MessageStyle::Information, chosen == RefusedChoice::Level ? std::string(levelTitle) : "Topic"};
}

Message noMissedWords()
{
    return {"There are no words you missed: you have found every word you lost or gave up on.",
            MessageStyle::Information, std::string(namesOf(Level::Missed).title)};
}

Message missedWordsAllFound()
{
    return {"You have found every word you missed.  The next words come from " + std::string(namesOf(Level::All).title)
                + ".",
            MessageStyle::Information, std::string(namesOf(Level::Missed).title)};
}

Message friendsWordWaits()
{
    return {"Your friend's word comes up as soon as this game ends.", MessageStyle::Information,
            "Word for a Friend"};
}

std::string dailyResult(std::string_view day, bool found, int wrongGuesses, int hintsUsed)
{
    // U+25A0 and U+25A1, squares that the game's face and plain text both have.
    constexpr std::string_view shownPart = "\u25A0";
    constexpr std::string_view hiddenPart = "\u25A1";
    std::string text = std::string(gameName) + " " + std::string(day) + "\n" + (found ? "Found" : "Not found") + ", "
        + std::to_string(wrongGuesses) + (wrongGuesses == 1 ? " wrong guess, " : " wrong guesses, ")
        + std::to_string(hintsUsed) + (hintsUsed == 1 ? " hint" : " hints") + "\n";
    for (int part = 1; part <= bodyPartCount; ++part)
        text += part <= wrongGuesses + hintsUsed ? shownPart : hiddenPart;
    return text + "\n";
}

namespace {

// The box shows a result's lines as the game's boxes break lines.
std::string asPrompt(std::string_view text)
{
    std::string prompt;
    for (const char c : text.substr(0, text.find_last_not_of('\n') + 1))
        prompt += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return prompt;
}

}  // namespace

Message wordOfTheDay(std::string_view result)
{
    return {asPrompt(result), MessageStyle::Information, "Word of the Day", {}, std::string(result)};
}

Message wordOfTheDayPlayed(std::string_view result)
{
    return {"You have played today's word.  The next word comes tomorrow.\r\n\r\n" + asPrompt(result),
            MessageStyle::Information, "Word of the Day", {}, std::string(result)};
}

Message wordOfTheDayWaits()
{
    return {"The word of the day comes up as soon as this game ends.", MessageStyle::Information,
            "Word of the Day"};
}

Message statisticsUnreadable(std::string_view why)
{
    return {"Your statistics cannot be read: " + std::string(why) + ".", MessageStyle::Exclamation, "Statistics"};
}

Message statisticsNotReset(std::string_view why)
{
    return {"Your statistics could not be reset: " + std::string(why) + ".  Nothing was changed.",
            MessageStyle::Exclamation, "Reset Statistics"};
}

bool asksYesOrNo(const Message& message)
{
    return message.style == MessageStyle::YesNo || message.style == MessageStyle::YesNoDefaultNo;
}

bool revealsTheWord(const Message& message)
{
    const auto sameBox = [&message](const Message& box) {
        return message.title == box.title && message.style == box.style;
    };
    return sameBox(theWord({})) || sameBox(guessedTheWord());
}

}  // namespace game::messages
