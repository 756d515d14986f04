/*
 * Pins the exact titles, texts and styles of the game's message boxes and the numeric values of
 * the style and answer enums; splitAtCrLf lets the rules text be checked line by line.
 */
#include "game/messages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Returns the pieces between CR LF pairs: text with none gives one piece, and a trailing CR LF
// gives a final empty piece.
std::vector<std::string> splitAtCrLf(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find("\r\n", start)) != std::string::npos; start = at + 2)
        lines.push_back(text.substr(start, at - start));
    lines.push_back(text.substr(start));
    return lines;
}

TEST(Messages, RulesAreTenLinesJoinedByCrLf)
{
    const auto rules = game::messages::rules();
    EXPECT_EQ(rules.title, "Rules of the Game");
    EXPECT_EQ(rules.style, game::MessageStyle::Information);
    // 428 bytes, including the nine CR LF pairs that join ten lines; the last line is not empty,
    // so there is no trailing CR LF.
    EXPECT_EQ(rules.prompt.size(), 428U);
    const auto lines = splitAtCrLf(rules.prompt);
    ASSERT_EQ(lines.size(), 10U);
    EXPECT_EQ(lines[0], "The object of Hang Pindle is to guess a chosen word");
    EXPECT_EQ(lines[1], "by guessing individual letters in the word.  After six");
    // An empty fifth line: two CR LF pairs in a row mark the paragraph break.
    EXPECT_EQ(lines[4], "");
    EXPECT_EQ(lines[8], "have never heard of.  Rest assured, though, that");
    EXPECT_EQ(lines[9], "they are all real words in the English language.");
    // The first LF comes right after the first CR, so no bare LF precedes the first CR LF.
    EXPECT_EQ(rules.prompt.find('\n'), rules.prompt.find("\r\n") + 1);
}

TEST(Messages, BoxesKeepTheirExactTexts)
{
    using game::MessageStyle;
    EXPECT_EQ(game::messages::noWords(),
              (game::Message{"Word list is empty or was not found.", MessageStyle::Stop, "NO WORDS!"}));
    EXPECT_EQ(game::messages::playAgain(),
              (game::Message{"Do you want to play again?", MessageStyle::YesNo, "Play Again?"}));
    // These match the Win32 MessageBox values MB_YESNO, MB_DEFBUTTON2, IDYES and IDNO, so
    // renumbering them would break a box shown with them.
    EXPECT_EQ(static_cast<int>(MessageStyle::YesNo), 4);
    EXPECT_EQ(static_cast<int>(MessageStyle::YesNoDefaultNo), 4 | 256);
    EXPECT_EQ(static_cast<int>(game::Answer::Yes), 6);
    EXPECT_EQ(static_cast<int>(game::Answer::No), 7);
}

TEST(Messages, ResettingTheStatisticsAsksWithNoAsTheDefault)
{
    const game::Message question = game::messages::resetStatistics();
    EXPECT_EQ(question.title, "Reset Statistics");
    EXPECT_EQ(question.style, game::MessageStyle::YesNoDefaultNo);
    EXPECT_TRUE(game::messages::asksYesOrNo(question));
    EXPECT_TRUE(game::messages::asksYesOrNo(game::messages::playAgain()));
    // The About box is not a question.
    EXPECT_FALSE(game::messages::asksYesOrNo(game::messages::about()));
}

TEST(Messages, AGameNotRecordedSaysWhy)
{
    const game::Message box = game::messages::notRecorded("No space left on device");
    EXPECT_EQ(box.title, "Not Recorded");
    EXPECT_EQ(box.style, game::MessageStyle::Exclamation);
    // The reason appears after a colon and ends with a period.
    EXPECT_NE(box.prompt.find(": No space left on device."), std::string::npos) << box.prompt;
}

}  // namespace
