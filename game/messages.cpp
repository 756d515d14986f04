/*
 * Builds every modal box the game shows as a Message of prompt, style and title. Each English text
 * goes through translate() under "Messages", and texts with %1-style places are completed by
 * filled(). dailyResult() writes shareable LF-ended text. wordOfTheDay() and wordOfTheDayPlayed()
 * show that text with CR LF breaks through asPrompt() and keep the LF text for Copy. asksYesOrNo()
 * and revealsTheWord() recognise a box afterwards by its style, or by its title and style.
 */
#include "game/messages.h"

#include "game/game.h"
#include "game/level.h"
#include "game/topic.h"
#include "game/translation.h"
#include "game/version.h"


namespace game::messages {


Message ranOutOfGuesses()
{
    return {translate("Messages", "Sorry!  You ran out of guesses."), MessageStyle::Exclamation, translate("Messages", "You are a LOSER")};
}

// The word itself is the prompt, untranslated; the title and style stay the same whatever the
// word, and those are what revealsTheWord() matches on.
Message theWord(std::string_view word)
{
    return {std::string(word), MessageStyle::Information, translate("Messages", "THE WORD")};
}

Message guessedTheWord()
{
    return {translate("Messages", "Congratulations!  You guessed the word."), MessageStyle::Exclamation, translate("Messages", "You are a WINNER")};
}

Message playAgain()
{
    return {translate("Messages", "Do you want to play again?"), MessageStyle::YesNo, translate("Messages", "Play Again?")};
}

Message noWords()
{
    return {translate("Messages", "Word list is empty or was not found."), MessageStyle::Stop, translate("Messages", "NO WORDS!")};
}

Message rules()
{
    // Ten lines, as the box has always broken them; a translation breaks its own.
    return {translate("Messages", "The object of Hang Pindle is to guess a chosen word\r\n"
                 "by guessing individual letters in the word.  After six\r\n"
                 "wrong guesses, you (Pindle) will be hung and the\r\n"
                 "game will be over.\r\n"
                 "\r\n"
                 "The words, which range in length from 5 to 12\r\n"
                 "letters, are from a dictionary file, which means\r\n"
                 "that many of the selections will be words that you\r\n"
                 "have never heard of.  Rest assured, though, that\r\n"
                 "they are all real words in the English language."),
            MessageStyle::Information, translate("Messages", "Rules of the Game")};
}

Message about()
{
    // gameName fills %1 and versionText fills %2; the English text uses %1 twice.
    return {filled(translate("Messages", "%1 %2 was written by the %1 developers for anyone who likes words and a little gallows humour."),
                   {gameName, versionText}),
            MessageStyle::Information, translate("Messages", "About the Game")};
}

Message notSaved(std::string_view why)
{
    return {filled(translate("Messages", "Your choice of words could not be saved: %1.  It holds until the game ends."), {why}),
            MessageStyle::Exclamation, translate("Messages", "Not Saved")};
}

Message resetStatistics()
{
    // No is the default button, so Enter alone never resets.
    return {translate("Messages", "Reset the statistics?  The record of your games is kept in a file of its own, and the "
                 "statistics start again from nothing."),
            MessageStyle::YesNoDefaultNo, translate("Messages", "Reset Statistics")};
}

Message notRecorded(std::string_view why)
{
    return {filled(translate("Messages", "This game could not be added to your statistics: %1.  The game plays on; games already "
                        "recorded are kept."),
                   {why}),
            MessageStyle::Exclamation, translate("Messages", "Not Recorded")};
}

Message hint(std::string_view hintText)
{
    return {std::string(hintText), MessageStyle::Information, translate("Messages", "Hint")};
}

Message pictureHint(std::string_view picture, std::string_view kindOfThing)
{
    // An empty kind gets a translated sentence as the prompt, so screen readers still have
    // something to read in place of the picture.
    Message box{kindOfThing.empty() ? translate("Messages", "It is what the picture shows.") : std::string(kindOfThing),
                MessageStyle::Information, translate("Messages", "Hint: a Picture")};
    // picture is the sixth member, after details and copyText, so it is set here rather than in
    // the braces.
    box.picture = picture;
    return box;
}

std::string hintMeaning(std::string_view maskedGloss)
{
    return filled(translate("Messages", "It means: %1."), {maskedGloss});
}

std::string hintLetter(char letter)
{
    // The view covers the parameter's one char and is used only during this call: 'Q' gives "The
    // word has the letter Q."
    return filled(translate("Messages", "The word has the letter %1."), {std::string_view(&letter, 1)});
}

Message hintWouldHang()
{
    return {translate("Messages", "One more hint would hang Pindle.  Guess a letter instead."), MessageStyle::Exclamation, translate("Messages", "Hint")};
}

Message tooFewWords(std::string_view levelTitle, std::string_view topicTitle, std::size_t count,
                    TopicRefused then, RefusedChoice chosen)
{
    // titleOf(Topic::Any) drops the access key, so in English this reads "The game plays Any
    // Topic."
    const std::string outcome = then == TopicRefused::NothingChanges
        ? translate("Messages", "Nothing has changed.")
        : filled(translate("Messages", "The game plays %1."), {titleOf(Topic::Any)});
    // Only a count of exactly one takes the singular; zero reads "0 words".
    const std::string refusal = count == 1
        ? translate("Messages", "%1 and %2 hold %3 word together, too few to play: a game needs at least %4.  %5")
        : translate("Messages", "%1 and %2 hold %3 words together, too few to play: a game needs at least %4.  %5");
    // For Easy Words and The Body holding 7 words, the prompt reads "Easy Words and The Body hold
    // 7 words together, too few to play: a game needs at least 20." and then the outcome. The
    // title is the level's title when the level was chosen, else "Topic".
    return {filled(refusal, {levelTitle, topicTitle, std::to_string(count), std::to_string(minimumWordsOfATopic), outcome}),
            MessageStyle::Information, chosen == RefusedChoice::Level ? std::string(levelTitle) : translate("Messages", "Topic")};
}

Message noMissedWords()
{
    // Titled by the level's own title from the level table, "Words You Missed" in English.
    return {translate("Messages", "There are no words you missed: you have found every word you lost or gave up on."),
            MessageStyle::Information, titleOf(Level::Missed)};
}

Message missedWordsAllFound()
{
    return {filled(translate("Messages", "You have found every word you missed.  The next words come from %1."), {titleOf(Level::All)}),
            MessageStyle::Information, titleOf(Level::Missed)};
}

Message friendsWordWaits()
{
    return {translate("Messages", "Your friend's word comes up as soon as this game ends."), MessageStyle::Information,
            translate("Messages", "Word for a Friend")};
}

// Three lines: the game's name with the day, the outcome with both counts, then the squares. A
// found word with 2 wrong guesses and 1 hint gives "Found, 2 wrong guesses, 1 hint" and three
// filled squares before three hollow ones.
std::string dailyResult(std::string_view day, bool found, int wrongGuesses, int hintsUsed)
{
    // U+25A0 and U+25A1, squares that the game's face and plain text both have.
    constexpr std::string_view shownPart = "\u25A0";
    constexpr std::string_view hiddenPart = "\u25A1";
    const std::string outcome = found ? translate("Messages", "Found") : translate("Messages", "Not found");
    // Singular only for exactly one; 0 takes the plural, as in "0 hints".
    const std::string wrong = wrongGuesses == 1 ? translate("Messages", "%1 wrong guess") : translate("Messages", "%1 wrong guesses");
    const std::string hints = hintsUsed == 1 ? translate("Messages", "%1 hint") : translate("Messages", "%1 hints");
    std::string result = std::string(gameName) + " " + std::string(day) + "\n" + outcome + ", "
        + filled(wrong, {std::to_string(wrongGuesses)}) + ", " + filled(hints, {std::to_string(hintsUsed)}) + "\n";
    // Wrong guesses and hints both cost a body part, so their sum counts the filled squares; a sum
    // above bodyPartCount leaves no square hollow.
    for (int part = 1; part <= bodyPartCount; ++part)
        result += part <= wrongGuesses + hintsUsed ? shownPart : hiddenPart;
    return result + "\n";
}

namespace {

// The box shows a result's lines as the game's boxes break lines.
std::string asPrompt(std::string_view text)
{
    std::string prompt;
    // Trailing LFs are dropped first. For an empty or all-LF text, find_last_not_of gives npos and
    // npos + 1 wraps to 0, so the prompt comes out empty. Each remaining LF becomes CR LF:
    // "A\nB\n" gives "A\r\nB".
    for (const char c : text.substr(0, text.find_last_not_of('\n') + 1))
        prompt += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return prompt;
}

}  // namespace

Message wordOfTheDay(std::string_view result)
{
    // The fifth member, copyText, keeps the LF text, so Copy gives the shareable result while the
    // box shows CR LF lines; details stays empty.
    return {asPrompt(result), MessageStyle::Information, translate("Messages", "Word of the Day"), {}, std::string(result)};
}

Message wordOfTheDayPlayed(std::string_view result)
{
    return {translate("Messages", "You have played today's word.  The next word comes tomorrow.") + "\r\n\r\n" + asPrompt(result),
            MessageStyle::Information, translate("Messages", "Word of the Day"), {}, std::string(result)};
}

Message wordOfTheDayWaits()
{
    return {translate("Messages", "The word of the day comes up as soon as this game ends."), MessageStyle::Information,
            translate("Messages", "Word of the Day")};
}

Message statisticsUnreadable(std::string_view why)
{
    return {filled(translate("Messages", "Your statistics cannot be read: %1."), {why}), MessageStyle::Exclamation, translate("Messages", "Statistics")};
}

Message statisticsNotReset(std::string_view why)
{
    return {filled(translate("Messages", "Your statistics could not be reset: %1.  Nothing was changed."), {why}),
            MessageStyle::Exclamation, translate("Messages", "Reset Statistics")};
}

bool asksYesOrNo(const Message& message)
{
    return message.style == MessageStyle::YesNo || message.style == MessageStyle::YesNoDefaultNo;
}

bool revealsTheWord(const Message& message)
{
    // Only title and style are compared, so theWord() built on an empty word stands for every
    // word. ranOutOfGuesses() shares guessedTheWord()'s style but not its title, so a loss box is
    // not matched.
    const auto sameBox = [&message](const Message& box) {
        return message.title == box.title && message.style == box.style;
    };
    return sameBox(theWord({})) || sameBox(guessedTheWord());
}

}  // namespace game::messages
