// The session the program starts with, as its start fills it in.  The
// PlayersSession tests run twice: with the machine's fonts, and in the CTest
// run startup_pictures_without_the_emoji_font, where fontconfig reads a file
// that holds the Liberation fonts alone.
#include "startup/players_session.h"

#include <QtGlobal>

#include <gtest/gtest.h>

#include "dictionary/dictionary.h"
#include "session/session.h"
#include "tests/support/temp_folder.h"

namespace {

// The first hint of a word with a picture shows it when the colour emoji font
// draws it, and is the kind of thing without the font.
TEST(PlayersSession, GivesAPictureHintOnlyWithTheColourEmojiFont)
{
    const bool fontHidden = qEnvironmentVariableIsSet("HANG_PINDLE_TEST_EMOJI_FONT_HIDDEN");
    support::TempFolder folder;
    folder.write("HangWordList.txt", "elephant\n");
    session::SessionSetup setup =
        startup::playersSession(folder.path() / "HangWordList.txt", game::Level::All, game::Topic::Any);
    setup.recordFile.reset();
    setup.hintsFor = [](std::string_view) {
        return dictionary::Hints{.kindOfThing = "It is an animal.", .maskedMeaning = "", .picture = "\U0001F418"};
    };
    session::Session session(std::move(setup));
    ASSERT_EQ(session.load().next, session::Next::NewGame);
    session.GetWord();
    session.Center();
    const session::Reply hint = session.hint();
    ASSERT_EQ(hint.boxes.size(), 1U);
    EXPECT_EQ(hint.boxes.at(0), fontHidden ? game::messages::hint("It is an animal.")
                                           : game::messages::pictureHint("\U0001F418", "It is an animal."));
}

}  // namespace
