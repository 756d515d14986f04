// The word of the day with no window: the clock is the test's, the record a
// file of its own.
#include "session/session.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "record/game_line.h"
#include "tests/support/scripted_random.h"
#include "tests/support/temp_folder.h"
#include "words/daily_word.h"

namespace {

using namespace std::chrono;
using game::Answer;
using session::Next;

// firstDay and nextDay are consecutive days. The fixture's clock starts on firstDay, and tests
// move it to nextDay to cross into a new day, sometimes in the middle of a game.
constexpr year_month_day firstDay = 2027y / March / 9;
constexpr year_month_day nextDay = 2027y / March / 10;

// Gathers the title of each box in a reply, in the order shown. A whole sequence of boxes can then
// be checked with one equality.
std::vector<std::string> titlesOf(const session::Reply& reply)
{
    std::vector<std::string> titles;
    for (const game::Message& box : reply.boxes)
        titles.push_back(box.title);
    return titles;
}

// start() rebuilds the session in place over the same temporary folder. Calling it again within a
// test therefore acts as a new run that reads the record the earlier run wrote.
class WordOfTheDay : public testing::Test {
protected:
    // A run on a list of its own; its first game is on view.
    session::Reply start(bool wordOfTheDayFirst = false, const char* wordList = "ox\n")
    {
        // The list is rewritten on each start, so a later start in the same test plays whatever
        // list it is given.
        folder.write("HangWordList.txt", wordList);
        // The clock is a lambda that reads the fixture's today at each call. Assigning today later
        // takes effect without a restart, which the midnight and next-day tests rely on.
        session.emplace(session::SessionSetup{
            .wordListFile = folder.path() / "HangWordList.txt",
            .random = std::make_unique<support::ScriptedRandom>(std::vector<float>{0.0F}),
            .recordFile = folder.path() / "games.tsv",
            .wordOfTheDayFirst = wordOfTheDayFirst,
            .today = [this] { return today; },
        });
        // The load reply is returned as it was, before any word is drawn. playNext then draws the
        // first word and puts it on view.
        session::Reply loaded = session->load();
        playNext();
        return loaded;
    }

    // GetWord draws the word and Center places its slots. The session tests show that a new word
    // counts as on view only after Center.
    void playNext()
    {
        session->GetWord();
        session->Center();
    }

    // Chooses the day's word while the game in play has not begun.
    void chooseTheDaysWord()
    {
        // Choosing the day's word before any guess answers with no box and NewGame, so a draw must
        // follow. A failed ASSERT here returns only from this helper, not from the test.
        ASSERT_EQ(session->playWordOfTheDay(), (session::Reply{{}, Next::NewGame}));
        playNext();
    }

    // A letter that is not in the word, and not yet guessed.
    std::string wrongLetter() const
    {
        // Walks down from 'Z' to the first letter that is neither in the upper-case word nor
        // already guessed. For "OX" with nothing guessed this gives "Z"; once Z is guessed, it
        // gives "Y".
        const game::Game& inPlay = session->game();
        char letter = 'Z';
        while (inPlay.secretWord().find(letter) != std::string::npos
               || inPlay.guessedLetters().find(letter) != std::string::npos)
            --letter;
        return std::string(1, letter);
    }

    // Submits every letter of the secret word in order, repeats included. The reply returned is
    // the one for the last letter submitted.
    session::GuessReply guessTheWord()
    {
        session::GuessReply last;
        for (const char letter : session->game().secretWord())
            last = session->submitGuess(std::string(1, letter));
        return last;
    }

    // Each ended game adds a line to the record file. Tests therefore usually check only how the
    // whole content ends.
    std::string record() const { return support::contentOf(folder.path() / "games.tsv"); }

    support::TempFolder folder;
    year_month_day today = firstDay;
    // The session is declared last, so it is destroyed before today and folder. Its clock lambda
    // and its record path never outlive what they point at.
    std::optional<session::Session> session;
};

TEST_F(WordOfTheDay, IsTheSameWordForADateWhateverTheListAndAnotherTheNextDay)
{
    start();
    chooseTheDaysWord();
    const std::string word = session->game().secretWord();
    // words::dailyWord depends on the date alone, so the test can predict the word without the
    // session.
    EXPECT_EQ(word, words::dailyWord(firstDay));
    EXPECT_FALSE(session->playingFriendsWord());

    // A new run with the day's word first on a different list still gets the same word. This shows
    // the list plays no part in the choice.
    start(true, "pindle\ngallows\n");
    EXPECT_EQ(session->game().secretWord(), word) << "--daily plays the same word first";
    // Giving up ends the day's game. The Yes answer and the draw that follow come from the list,
    // so the word changes.
    EXPECT_EQ(session->giveUp().next, Next::AskPlayAgain);
    session->answerPlayAgain(Answer::Yes);
    playNext();
    EXPECT_NE(session->game().secretWord(), word) << "then the list is played";

    // The date moves before a fresh run with the day's word first, so the word drawn is the next
    // day's.
    today = nextDay;
    start(true);
    EXPECT_EQ(session->game().secretWord(), words::dailyWord(nextDay));
    EXPECT_NE(session->game().secretWord(), word);
}

TEST_F(WordOfTheDay, EndsWithItsResultToShareAfterTheGamesOwnBoxesAndIsRecordedWithItsDay)
{
    start();
    chooseTheDaysWord();
    const std::string word = session->game().secretWord();
    session->submitGuess("1");  // refused: costs nothing
    // One wrong guess and one hint, with the refused "1" costing nothing, give the counts that the
    // shared text below reports.
    ASSERT_EQ(session->submitGuess(wrongLetter()).kind, game::GuessResult::Kind::NewWrong);
    ASSERT_EQ(session->hint().next, Next::GoOn);
    const session::GuessReply won = guessTheWord();
    // The box with the result to share comes after the game's own win box, as the second of the
    // two.
    ASSERT_EQ(titlesOf(won), (std::vector<std::string>{"You are a WINNER", "Word of the Day"}));
    EXPECT_EQ(won.next, Next::AskPlayAgain);

    const game::Message& result = won.boxes.at(1);
    // copyText ends its lines with \n and has a final newline. The prompt shown in the window uses
    // \r\n and has no final newline.
    EXPECT_EQ(result.copyText, "Hang Pindle 2027-03-09\nFound, 1 wrong guess, 1 hint\n\u25A0\u25A0\u25A1\u25A1\u25A1\u25A1\n");
    EXPECT_EQ(result.prompt, "Hang Pindle 2027-03-09\r\nFound, 1 wrong guess, 1 hint\r\n\u25A0\u25A0\u25A1\u25A1\u25A1\u25A1");
    EXPECT_EQ(result.copyText.find(word), std::string::npos) << "the result gives nothing of the word away";
    // A daily line has the level field "daily" and carries one more field after the topic: the day
    // the game was played.
    EXPECT_TRUE(record().ends_with("\tdaily\t" + word + "\twon\t1\t1\tany\t2027-03-09\n")) << record();
}

TEST_F(WordOfTheDay, IsPlayedOnceADayAndAgainTheNextDay)
{
    start();
    chooseTheDaysWord();
    // Wrong letters are guessed until the phase leaves Playing, so the day's game is lost.
    while (session->phase() == session::Session::Phase::Playing)
        session->submitGuess(wrongLetter());
    session->answerPlayAgain(Answer::Yes);
    playNext();
    const std::string inPlay = session->game().secretWord();
    // The list game in play now has O guessed. The checks below show that a refused day's-word
    // choice leaves this state alone.
    session->submitGuess("o");

    // Shown by this run, then by the record to a new run.
    for (const bool newRun : {false, true}) {
        SCOPED_TRACE(newRun ? "a new run" : "the same run");
        if (newRun) {
            // A new run draws "OX" again from the list, and guessing o rebuilds the same state.
            // Only the record can tell this run that the day was played.
            start();
            session->submitGuess("o");
        }
        // With the day already played, the choice answers with one box and GoOn, and the game in
        // play is kept as it was.
        const session::Reply again = session->playWordOfTheDay();
        ASSERT_EQ(titlesOf(again), std::vector<std::string>{"Word of the Day"});
        EXPECT_EQ(again.next, Next::GoOn) << "the game in play goes on";
        EXPECT_EQ(session->game().secretWord(), inPlay);
        EXPECT_EQ(session->game().guessedLetters(), "O");
        const game::Message& box = again.boxes.at(0);
        EXPECT_TRUE(box.prompt.starts_with("You have played today's word.  The next word comes tomorrow.")) << box.prompt;
        EXPECT_TRUE(box.copyText.starts_with("Hang Pindle 2027-03-09\nNot found, ")) << box.copyText;
    }
    const session::Reply played = session->playWordOfTheDay();
    // played is captured before start() replaces the session. A run started with the day's word
    // first shows the same boxes at load, but with NewGame, so the list is drawn instead.
    EXPECT_EQ(start(true), (session::Reply{played.boxes, Next::NewGame})) << "--daily says so too";
    EXPECT_EQ(session->game().secretWord(), "OX") << "and the list is played";

    // Only the clock moves, with no restart. The next call sees a new day whose word is not yet
    // played, so it answers NewGame.
    today = nextDay;
    const session::Reply tomorrow = session->playWordOfTheDay();
    EXPECT_EQ(tomorrow.next, Next::NewGame);
}

TEST_F(WordOfTheDay, ChosenAfterAGuessWaitsForTheGameInPlayToEnd)
{
    start();
    // One guess has begun the list game, so choosing the day's word only queues it.
    session->submitGuess("o");
    const session::Reply waits = session->playWordOfTheDay();
    EXPECT_EQ(titlesOf(waits), std::vector<std::string>{"Word of the Day"});
    EXPECT_EQ(waits.next, Next::GoOn);
    EXPECT_EQ(session->game().secretWord(), "OX");
    // Giving up a word drawn from the list yields no result box to share.
    EXPECT_EQ(titlesOf(session->giveUp()), std::vector<std::string>{"THE WORD"}) << "a drawn word shares nothing";
    session->answerPlayAgain(Answer::Yes);
    playNext();
    // The queued choice takes effect at the next draw after the game in play ends.
    EXPECT_EQ(session->game().secretWord(), words::dailyWord(firstDay));
}

TEST_F(WordOfTheDay, QuitHalfwayIsRecordedAsGivenUpAndUnbegunIsNotPlayed)
{
    start();
    chooseTheDaysWord();
    // Leaving while the day's game has had no guess or hint writes no line to the record.
    session->leave();
    EXPECT_EQ(record(), "") << "a day's game not begun is not played";
    EXPECT_EQ(session->playWordOfTheDay(), (session::Reply{{}, Next::GoOn})) << "it is in play";

    // A hint costs a part, so it counts as beginning the game. Leaving now records gave-up with 0
    // wrong guesses and 1 hint.
    session->hint();
    session->leave();
    EXPECT_TRUE(record().ends_with("\tdaily\t" + words::dailyWord(firstDay) + "\tgave-up\t0\t1\tany\t2027-03-09\n"))
        << record();
    // A fresh run reads the record, finds the day played, and answers with the box instead of a
    // new game.
    start();
    EXPECT_EQ(titlesOf(session->playWordOfTheDay()), std::vector<std::string>{"Word of the Day"});
}

TEST_F(WordOfTheDay, KeepsTheDateItBeganOnPastMidnight)
{
    // Starting with the day's word first begins the game on firstDay.
    start(true);
    const std::string word = session->game().secretWord();
    session->submitGuess(wrongLetter());
    // The clock passes midnight between the first guess and the win.
    today = nextDay;
    guessTheWord();
    // The recorded date is firstDay, taken when the game began, not the date when it ended.
    EXPECT_TRUE(record().ends_with("\tdaily\t" + word + "\twon\t1\t0\tany\t2027-03-09\n")) << record();
    session->answerPlayAgain(Answer::Yes);
    playNext();
    // Because the finished game is dated firstDay, the word of nextDay is still unplayed and
    // choosing it starts a new game.
    EXPECT_EQ(session->playWordOfTheDay().next, Next::NewGame) << "the new day's word is still to play";
}

}  // namespace
