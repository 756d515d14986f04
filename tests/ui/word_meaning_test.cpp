// The boxes that reveal the word offer its meaning, read from the dictionary
// that WNSEARCHDIR names when the word is revealed.
#include <QByteArray>
#include <QFile>
#include <QString>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "dictionary/dictionary.h"
#include "game/messages.h"
#include "tests/dictionary/wndb_fixture.h"
#include "tests/support/temp_folder.h"
#include "window_fixture.h"

namespace {

using dictionary::PartOfSpeech;
using game::Answer;
using testing::HasSubstr;
using testing::StartsWith;

// Points WNSEARCHDIR at a folder while it lives, then puts the test run's back.
class DictionaryFolder {
public:
    explicit DictionaryFolder(const std::filesystem::path& folder) : previous_(qgetenv("WNSEARCHDIR"))
    {
        qputenv("WNSEARCHDIR", QFile::encodeName(QString::fromStdString(folder.string())));
    }
    ~DictionaryFolder() { qputenv("WNSEARCHDIR", previous_); }
    DictionaryFolder(const DictionaryFolder&) = delete;
    DictionaryFolder& operator=(const DictionaryFolder&) = delete;

private:
    QByteArray previous_;
};

// How a game ends, played with the player's keys on a one-word list.
struct Ending {
    const char* name;
    const char* word;
    const char* keys;   // each letter is typed and entered; '^' gives up with Ctrl+G
    const char* entry;  // the dictionary's base form that explains the word
    std::vector<std::string> titles;
    std::size_t revealingBox;  // which of the boxes reveals the word
};

void PrintTo(const Ending& ending, std::ostream* out)
{
    *out << ending.name;
}

const Ending endings[] = {
    {"win", "goose", "gose", "goose", {"You are a WINNER", "Play Again?"}, 0},
    {"loss", "geese", "abcdfh", "goose", {"You are a LOSER", "THE WORD", "Play Again?"}, 1},
    {"give-up", "timescales", "tm^", "timescale", {"THE WORD", "Play Again?"}, 0},
};

class WordMeaningTest : public WindowTest, public testing::WithParamInterface<Ending> {
protected:
    // Plays the ending's keys; the game ends with its last key, and the
    // player answers Yes to play again.
    void playToTheEnd()
    {
        boxes.answerQuestionsWith({Answer::Yes});
        for (const char key : std::string(GetParam().keys)) {
            if (key == '^')
                press(Qt::Key_G, Qt::ControlModifier);
            else
                guess(QString(QChar::fromLatin1(key)));
        }
    }

    std::vector<std::string> detailsShown() const
    {
        std::vector<std::string> details;
        for (const game::Message& message : boxes.shown())
            details.push_back(message.details);
        return details;
    }

    const support::TempFolder dictionaryFolder{"hang-pindle-dictionary"};
};

TEST_P(WordMeaningTest, OnlyTheBoxThatRevealsTheWordOffersItsMeaning)
{
    const Ending& ending = GetParam();
    open((std::string(ending.word) + "\n").c_str());
    // The dictionary appears only after the window loaded: the meaning is
    // looked up when the word is revealed, not before.
    dictionary::fixture::writeFiles(dictionaryFolder, dictionary::fixture::smallDatabase());
    const DictionaryFolder inEffect(dictionaryFolder.path());
    playToTheEnd();

    ASSERT_EQ(boxes.shownTitles(), ending.titles);
    const std::vector<std::string> details = detailsShown();
    for (std::size_t at = 0; at < details.size(); ++at) {
        SCOPED_TRACE(boxes.shown()[at].title);
        if (at != ending.revealingBox) {
            EXPECT_EQ(details[at], "");
            continue;
        }
        EXPECT_THAT(details[at], StartsWith(std::string(ending.entry) + " (noun)\n1. "));
        EXPECT_THAT(details[at], HasSubstr(dictionary::fixture::glossOf(ending.entry, PartOfSpeech::Noun, 1)));
    }
    EXPECT_EQ(window->game().lettersFound(), 0) << "the next game has begun";
}

// No dictionary in the folder: every box is as it is without the meaning.
TEST_P(WordMeaningTest, WithoutADictionaryNoBoxHasDetails)
{
    const Ending& ending = GetParam();
    open((std::string(ending.word) + "\n").c_str());
    const DictionaryFolder inEffect(dictionaryFolder.path());
    playToTheEnd();

    ASSERT_EQ(boxes.shownTitles(), ending.titles);
    EXPECT_EQ(detailsShown(), std::vector<std::string>(ending.titles.size()));
}

INSTANTIATE_TEST_SUITE_P(Endings, WordMeaningTest, testing::ValuesIn(endings),
                         [](const testing::TestParamInfo<Ending>& row) {
                             std::string name = row.param.name;
                             std::erase(name, '-');
                             return name;
                         });

// A word the dictionary does not explain, and boxes that do not reveal the
// word, are shown without details even with a dictionary in place.
TEST_F(WindowTest, BoxesThatExplainNothingHaveNoDetails)
{
    const support::TempFolder dictionaryFolder("hang-pindle-dictionary");
    dictionary::fixture::writeFiles(dictionaryFolder, dictionary::fixture::smallDatabase());
    const DictionaryFolder inEffect(dictionaryFolder.path());
    open("kiwi\n");
    boxes.answerQuestionsWith({Answer::No});
    press(Qt::Key_R, Qt::ControlModifier);
    press(Qt::Key_A, Qt::ControlModifier);
    press(Qt::Key_G, Qt::ControlModifier);

    EXPECT_EQ(boxes.shown(), (std::vector{game::messages::rules(), game::messages::about(),
                                          game::messages::theWord("KIWI"), game::messages::playAgain()}));
    EXPECT_EQ(boxes.endCount(), 1);
}

}  // namespace
