/*
 * Checks filled and translate. filled puts numbered arguments into "%n" place-holders. translate
 * passes text through an installed translator function, or returns the English unchanged when none
 * is set.
 */
#include "game/translation.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

struct Filling {
    const char* text;
    std::initializer_list<std::string_view> arguments;
    const char* filled;
};

TEST(Filled, PutsEachArgumentInItsPlaceOnce)
{
    // Place-holders may come in any order and repeat. A "%" that is not followed by a digit from 1
    // upward stays as written, and so does a place-holder with no argument for its number.
    const Filling fillings[] = {
        {"%1 and %2 hold %3 words", {"Easy Words", "Animals", "7"}, "Easy Words and Animals hold 7 words"},
        {"%2, %1", {"first", "second"}, "second, first"},
        {"%1 twice: %1", {"echo"}, "echo twice: echo"},
        // An argument is never read for place-holders: a word list's name may hold "%2".
        {"cannot write %1: %2", {"50%2off.txt", "No space left on device"},
         "cannot write 50%2off.txt: No space left on device"},
        // A place-holder with no argument stays, to show a faulty translation's fault.
        {"%1 of %2", {"3"}, "3 of %2"},
        {"100% sure, %1", {"yes"}, "100% sure, yes"},
        {"ends in %", {}, "ends in %"},
        {"%0 and %a are no place-holders", {"x"}, "%0 and %a are no place-holders"},
    };
    for (const Filling& filling : fillings) {
        SCOPED_TRACE(filling.text);
        EXPECT_EQ(game::filled(filling.text, filling.arguments), filling.filled);
    }
}

// A translator whose output shows both the context and the source, so the test can see that each
// reaches it.
std::string shouted(const char* context, const char* source)
{
    return std::string(context) + ":" + source + "!";
}

TEST(Translate, GivesTheEnglishUntilATranslatorIsInstalledAndAfterItIsTakenAway)
{
    EXPECT_EQ(game::translate("Messages", "Hint"), "Hint");
    game::setTranslator(shouted);
    EXPECT_EQ(game::translate("Messages", "Hint"), "Messages:Hint!");
    // The translator is shared by every later caller, so the test removes it again and leaves
    // English for the tests that follow.
    game::setTranslator(nullptr);
    EXPECT_EQ(game::translate("Messages", "Hint"), "Hint");
}

}  // namespace
