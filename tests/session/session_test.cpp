// Whole flows of a run, from the load to the end, with no window: what the
// player is shown after each act, in order, and what follows it.
#include "session/session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <sstream>
#include <ostream>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "tests/support/scripted_random.h"
#include "words/built_in_lists.h"
#include "words/topics.h"
#include "tests/support/temp_folder.h"

namespace {

using game::Answer;
using session::Next;
using session::Session;
using Phase = Session::Phase;
using Kind = game::GuessResult::Kind;

// Returns the title of each box in the reply, in order.
std::vector<std::string> titlesOf(const session::Reply& reply)
{
    std::vector<std::string> titles;
    for (const game::Message& box : reply.boxes)
        titles.push_back(box.title);
    return titles;
}

// A session on a word list of the test's own, drawn from a script.
class SessionFlow : public testing::Test {
protected:
    // Writes the list (none when null) and loads it; the first word is on view when it held one.
    session::Reply start(const char* wordList, std::vector<float> draws = {0.0F})
    {
        // With no list given, nothing is written, so a missing file or a folder made there by the
        // caller stays as it is.
        if (wordList != nullptr)
            folder.write("HangWordList.txt", wordList);
        // No record file is set here. meaningOf tags each word, so a test can see which box
        // carries the meaning of the word.
        session.emplace(session::SessionSetup{
            .wordListFile = folder.path() / "HangWordList.txt",
            .random = std::make_unique<support::ScriptedRandom>(std::move(draws)),
            .meaningOf = [](std::string_view word) { return "the meaning of " + std::string(word); },
        });
        session::Reply loaded = session->load();
        // A word is drawn only when load says a game can start. On a failed load the session has
        // already ended.
        if (loaded.next == Next::NewGame) {
            session->GetWord();
            session->Center();
        }
        return loaded;
    }

    // Gives up and answers Yes: the next game's word.
    std::string nextWord()
    {
        // Gives up, checks that Yes asks for a new game, and then draws and places the next word.
        // The EXPECT fails the test when the answer does not start a new game.
        session->giveUp();
        EXPECT_EQ(session->answerPlayAgain(Answer::Yes).next, Next::NewGame);
        session->GetWord();
        session->Center();
        return session->game().secretWord();
    }

    session::GuessReply guessEach(std::string_view letters)
    {
        session::GuessReply last;
        for (const char letter : letters)
            last = session->submitGuess(std::string(1, letter));
        return last;
    }

    support::TempFolder folder;
    // Declared after folder, so the session is destroyed first and its paths stay valid while it
    // lives.
    std::optional<Session> session;
};

TEST_F(SessionFlow, WinThenYesStartsANewGameOnTheNextWordWithNothingCarriedOver)
{
    // On the two-entry list, the draws 0.0 and then 0.9 pick "OX" for the first game and "BEE" for
    // the second.
    ASSERT_EQ(start("ox\nbee\n", {0.0F, 0.9F}).next, Next::NewGame);
    EXPECT_EQ(session->game().secretWord(), "OX");
    EXPECT_TRUE(session->wordOnView());

    // Z is a wrong guess that lets the game go on. Guessing o and then x then wins with one wrong
    // guess.
    EXPECT_EQ(session->submitGuess("z").next, Next::GoOn);
    const session::GuessReply won = guessEach("ox");
    EXPECT_EQ(won.kind, Kind::NewRight);
    EXPECT_EQ(titlesOf(won), std::vector<std::string>{"You are a WINNER"});
    // The win box shows the word, so its details carry the meaning that meaningOf returns for it.
    EXPECT_EQ(won.boxes.at(0).details, "the meaning of OX");
    EXPECT_EQ(won.next, Next::AskPlayAgain);
    EXPECT_EQ(session->phase(), Phase::Finished);
    EXPECT_TRUE(session->wordOnView()) << "the finished word stays on view while the question is asked";

    // The answer Yes carries no box. The next step is the draw.
    EXPECT_EQ(session->answerPlayAgain(Answer::Yes), (session::Reply{{}, Next::NewGame}));
    EXPECT_FALSE(session->wordOnView()) << "the finished word goes off view with the answer";
    session->GetWord();
    EXPECT_EQ(session->game().secretWord(), "BEE");
    EXPECT_FALSE(session->wordOnView()) << "a new word shows only once its slots are placed";
    session->Center();
    // The new game starts with no guessed letters and no parts shown from the last one.
    EXPECT_EQ(session->game().guessedLetters(), "");
    EXPECT_EQ(session->game().partsShown(), 0);
}

TEST_F(SessionFlow, SixthWrongLetterShowsTheLossThenTheWordThenAsks)
{
    start("ox\n");
    // None of a to e is in "OX", so five wrong guesses still go on.
    EXPECT_EQ(guessEach("abcde").next, Next::GoOn);
    // The sixth wrong letter shows the sixth part and loses the game.
    const session::GuessReply lost = session->submitGuess("f");
    EXPECT_EQ(lost.kind, Kind::NewWrong);
    EXPECT_EQ(titlesOf(lost), (std::vector<std::string>{"You are a LOSER", "THE WORD"}));
    EXPECT_EQ(lost.boxes.at(0).details, "") << "only a box that shows the word tells its meaning";
    EXPECT_EQ(lost.boxes.at(1).prompt, "OX");
    EXPECT_EQ(lost.boxes.at(1).details, "the meaning of OX");
    EXPECT_EQ(lost.next, Next::AskPlayAgain);
}

TEST_F(SessionFlow, GiveUpShowsTheWordAndNoEndsTheProgramWithStatusZero)
{
    start("pindle\n");
    guessEach("pq");
    const session::Reply gaveUp = session->giveUp();
    EXPECT_EQ(titlesOf(gaveUp), std::vector<std::string>{"THE WORD"});
    EXPECT_EQ(gaveUp.boxes.at(0).prompt, "PINDLE");
    EXPECT_EQ(gaveUp.next, Next::AskPlayAgain);
    EXPECT_EQ(session->game().guessedLetters(), "PQ") << "giving up changes nothing of the game";

    // The third field of the Reply is the exit status, 0 here.
    EXPECT_EQ(session->answerPlayAgain(Answer::No), (session::Reply{{}, Next::End, 0}));
    EXPECT_EQ(session->phase(), Phase::Ended);
    EXPECT_FALSE(session->wordOnView());
}

// Each row gives the field typed, the kind of result, and the field echoed back in upper case.
// None of them shows a box or ends the game.
TEST_F(SessionFlow, RefusedRepeatedAndEmptyGuessesGoOnWithNoBox)
{
    start("apple\n");
    const struct {
        const char* field;
        Kind kind;
        const char* upperCased;
    } rows[] = {
        {"", Kind::EmptyField, ""},
        {"7", Kind::Refused, "7"},
        {"p", Kind::NewRight, "P"},
        {"P", Kind::AlreadyListed, "P"},
        {"z", Kind::NewWrong, "Z"},
    };
    // The rows run in order on one game. "P" is AlreadyListed because the earlier "p" was stored
    // in upper case.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.field);
        const session::GuessReply reply = session->submitGuess(row.field);
        EXPECT_EQ(reply.kind, row.kind);
        EXPECT_EQ(reply.upperCasedField, row.upperCased);
        EXPECT_TRUE(reply.boxes.empty());
        EXPECT_EQ(reply.next, Next::GoOn);
    }
}

// One way a list can fail to load. The row's name becomes the test's name.
struct UnplayableList {
    const char* name;
    std::optional<std::string> contents;  // none: no file; "/": a folder in its place
    const char* why;                      // the end of the line for standard error
};

// Runs SessionFlow once for each UnplayableList row.
class NoWords : public SessionFlow, public testing::WithParamInterface<UnplayableList> {};

TEST_P(NoWords, SaysNoWordsAndEndsWithStatusOneNamingTheListAndWhy)
{
    const UnplayableList& list = GetParam();
    // The "/" marker puts a directory where the list file should be, so opening it fails.
    if (list.contents == "/")
        std::filesystem::create_directory(folder.path() / "HangWordList.txt");
    // For a missing file or a folder, nullptr is passed so that start writes nothing over the
    // setup.
    const session::Reply loaded = start(list.contents && list.contents != "/" ? list.contents->c_str() : nullptr);

    EXPECT_EQ(titlesOf(loaded), std::vector<std::string>{"NO WORDS!"});
    EXPECT_EQ(loaded.next, Next::End);
    EXPECT_EQ(loaded.exitStatus, 1);
    // The complaint for standard error names the list's full path and ends with the reason. The
    // exit status is 1.
    EXPECT_NE(loaded.complaint.find((folder.path() / "HangWordList.txt").string()), std::string::npos)
        << loaded.complaint;
    EXPECT_TRUE(loaded.complaint.ends_with(list.why)) << loaded.complaint;
    EXPECT_EQ(session->phase(), Phase::Ended);
}

// In "NothingPlayable", each line breaks the rule in the reason: an apostrophe, a space, an empty
// line and digits. "Empty" fails with the same reason.
INSTANTIATE_TEST_SUITE_P(
    Lists, NoWords,
    testing::Values(UnplayableList{"Missing", std::nullopt, "No such file or directory"},
                    UnplayableList{"AFolder", "/", "Is a directory"},
                    UnplayableList{"NothingPlayable", "don't\nice cream\n\n12345\n",
                                   "holds no playable word (1 to 12 letters a to z)"},
                    UnplayableList{"Empty", "", "holds no playable word (1 to 12 letters a to z)"}),
    [](const testing::TestParamInfo<UnplayableList>& param) { return std::string(param.param.name); });

// ---- Levels ------------------------------------------------------------------

// A level of the test's own: three words named after it ("EASYA", ...).
words::WordList fixtureLevel(game::Level level)
{
    // Builds the key of the level followed by a, b and c. For example, Medium gives entries that
    // are played as MEDIUMA, MEDIUMB and MEDIUMC.
    words::WordList list;
    for (const char* suffix : {"a", "b", "c"})
        list.append(std::string(game::keyOf(level)) + suffix);
    return list;
}

class LevelDraws : public SessionFlow, public testing::WithParamInterface<game::Level> {
protected:
    // The file holds only "allwords", which is the All level. gradedList stands in fixtureLevel
    // for the built-in graded lists.
    void startAt(game::Level level, std::vector<float> draws = {0.0F})
    {
        folder.write("HangWordList.txt", "allwords\n");
        session.emplace(session::SessionSetup{
            .wordListFile = folder.path() / "HangWordList.txt",
            .random = std::make_unique<support::ScriptedRandom>(std::move(draws)),
            .level = level,
            .gradedList = fixtureLevel,
        });
        ASSERT_EQ(session->load().next, Next::NewGame);
        session->GetWord();
        session->Center();
    }
};

TEST_P(LevelDraws, EachLevelDrawsFromItsOwnList)
{
    const game::Level level = GetParam();
    // Three draws, spread over the range, vary which entry is picked.
    startAt(level, {0.0F, 0.5F, 0.99F});
    // All draws from the file, so its words start with ALLWORDS. A graded level's words start with
    // its key in upper case.
    const std::string expectedStart =
        level == game::Level::All ? "ALLWORDS" : game::toUpperAscii(game::keyOf(level));
    // Six games: the first already on view, then five more through nextWord.
    for (int game = 0; game < 6; ++game) {
        const std::string word = game == 0 ? session->game().secretWord() : nextWord();
        EXPECT_TRUE(word.starts_with(expectedStart)) << word;
    }
    EXPECT_EQ(session->level(), level);
}

// The levels with a list of their own ("Words You Missed" has its own tests below).
constexpr std::array<game::Level, 4> listedLevels = {game::Level::Easy, game::Level::Medium, game::Level::Hard,
                                                     game::Level::All};

// Each case is named by the key of its level.
INSTANTIATE_TEST_SUITE_P(Levels, LevelDraws, testing::ValuesIn(listedLevels),
                         [](const testing::TestParamInfo<game::Level>& param) {
                             return std::string(game::keyOf(param.param));
                         });

TEST_F(LevelDraws, AGradedLevelDrawsEveryWordOnceBeforeAnyAgain)
{
    // A source that always says 0 would draw the same entry every time.
    startAt(game::Level::Medium, {0.0F});
    // Nine games in all, the one on view and eight more, make three rounds of the three-word
    // level.
    std::vector<std::string> drawn{session->game().secretWord()};
    for (int game = 1; game < 9; ++game)
        drawn.push_back(nextWord());
    // Round r covers games 3r to 3r+2; round 1, for example, is games 3, 4 and 5. Sorting each
    // round shows that all three words came up once.
    for (std::size_t round = 0; round < 3; ++round) {
        std::vector<std::string> words(drawn.begin() + static_cast<std::ptrdiff_t>(round * 3),
                                       drawn.begin() + static_cast<std::ptrdiff_t>(round * 3 + 3));
        std::sort(words.begin(), words.end());
        EXPECT_EQ(words, (std::vector<std::string>{"MEDIUMA", "MEDIUMB", "MEDIUMC"})) << "round " << round;
    }
}

TEST_F(LevelDraws, ALevelChosenBeforeAnyGuessDrawsAtOnceAndAfterAGuessFromTheNextGame)
{
    startAt(game::Level::All);
    // Choosing the level already set answers with an empty Reply: no box and no new game.
    EXPECT_EQ(session->chooseLevel(game::Level::All), session::Reply{}) << "the same level changes nothing";
    // With no guess made, the word on view is dropped and a new draw is asked for at once.
    EXPECT_EQ(session->chooseLevel(game::Level::Easy), (session::Reply{{}, Next::NewGame}));
    EXPECT_FALSE(session->wordOnView()) << "the abandoned word goes off view";
    session->GetWord();
    session->Center();
    EXPECT_TRUE(session->game().secretWord().starts_with("EASY"));

    // After a wrong guess the game has begun. The new level is set at once, but it applies only
    // from the next word.
    session->submitGuess("z");
    EXPECT_EQ(session->chooseLevel(game::Level::Hard), session::Reply{}) << "a guessed letter keeps the game";
    EXPECT_TRUE(session->game().secretWord().starts_with("EASY"));
    EXPECT_EQ(session->game().guessedLetters(), "Z");
    EXPECT_EQ(session->level(), game::Level::Hard);
    EXPECT_TRUE(nextWord().starts_with("HARD"));
}

// A kind or meaning hint guesses no letter, yet it has cost a body part: the
// game has begun, and a level chosen now holds from the next game.
TEST_F(LevelDraws, ALevelChosenAfterAHintFromTheDictionaryHoldsFromTheNextGame)
{
    folder.write("HangWordList.txt", "allwords\n");
    // The dictionary gives only a kind of thing. The first hint therefore reveals no letter but
    // still costs a part.
    session.emplace(session::SessionSetup{
        .wordListFile = folder.path() / "HangWordList.txt",
        .random = std::make_unique<support::ScriptedRandom>(std::vector<float>{0.0F}),
        .gradedList = fixtureLevel,
        .hintsFor = [](std::string_view) { return dictionary::Hints{"It is a list.", ""}; },
    });
    ASSERT_EQ(session->load().next, Next::NewGame);
    session->GetWord();
    session->Center();
    ASSERT_EQ(session->hint().boxes.at(0).prompt, "It is a list.");
    ASSERT_EQ(session->game().guessedLetters(), "");

    // The hint has begun the game, so the level waits for the next word even though no letter was
    // guessed.
    EXPECT_EQ(session->chooseLevel(game::Level::Easy), session::Reply{}) << "the hinted word is not thrown away";
    EXPECT_EQ(session->game().secretWord(), "ALLWORDS");
    EXPECT_EQ(session->game().partsShown(), 1);
    EXPECT_TRUE(nextWord().starts_with("EASY"));
}

TEST(BuiltInLevels, DrawTheirOwnWordsWithoutAFixture)
{
    support::TempFolder folder;
    folder.write("HangWordList.txt", "allwords\n");
    // With no gradedList and no random source given, the built-in Easy list is used. Its first
    // word is not the file's.
    Session session({.wordListFile = folder.path() / "HangWordList.txt", .level = game::Level::Easy});
    ASSERT_EQ(session.load().next, Next::NewGame);
    session.GetWord();
    EXPECT_NE(session.game().secretWord(), "ALLWORDS");
    // The assert requires the built-in Easy word drawn here to have at least five letters.
    EXPECT_GE(session.game().wordLength(), 5);
}

// ---- Hints ---------------------------------------------------------------------

struct HintRow {
    const char* name;
    // What the dictionary returns for GOOSE in this row.
    dictionary::Hints fromDictionary;
    // Of the hints asked, in order, until one more would hang Pindle; a
    // picture's prompt after the picture in brackets.
    std::vector<std::string> prompts;
    // Whether the window reports that it can draw the picture. It is false only in the row for a
    // picture the window cannot draw.
    bool windowDrawsPictures = true;
};

// gtest prints a parameter through PrintTo, so failures name the row instead of dumping its bytes.
void PrintTo(const HintRow& row, std::ostream* out)
{
    *out << row.name;
}

class Hints : public SessionFlow, public testing::WithParamInterface<HintRow> {
protected:
    // Without dictionary hints the lookup is left empty, and every hint becomes a letter. The
    // lambda counts lookups and checks that the word asked for is in upper case.
    void startWith(const char* word, std::optional<dictionary::Hints> fromDictionary, std::vector<float> draws)
    {
        folder.write("HangWordList.txt", word);
        session.emplace(session::SessionSetup{
            .wordListFile = folder.path() / "HangWordList.txt",
            .random = std::make_unique<support::ScriptedRandom>(std::move(draws)),
            .recordFile = folder.path() / "games.tsv",
            .hintsFor = fromDictionary ? session::HintLookup([this, fromDictionary](std::string_view asked) {
                ++lookUps;
                EXPECT_EQ(asked, "GOOSE");
                return *fromDictionary;
            })
                                       : session::HintLookup(),
            .canShowPicture = [this, fromDictionary](std::string_view picture) {
                ++pictureChecks;
                EXPECT_EQ(picture, fromDictionary ? fromDictionary->picture : "");
                return windowDrawsPictures;
            },
        });
        ASSERT_EQ(session->load().next, Next::NewGame);
        session->GetWord();
        session->Center();
    }

    // Counters read by the test. With no lookup or check before the first hint, nothing is fetched
    // ahead of need.
    int lookUps = 0;
    int pictureChecks = 0;
    bool windowDrawsPictures = true;
};

TEST_P(Hints, ComeInOrderEachCostingABodyPartAndNeverHangPindle)
{
    // Every draw says 0: a letter hint gives the first letter still hidden.
    windowDrawsPictures = GetParam().windowDrawsPictures;
    startWith("goose\n", GetParam().fromDictionary, {0.0F});
    EXPECT_EQ(lookUps, 0) << "nothing is looked up before a hint is asked";
    EXPECT_EQ(pictureChecks, 0) << "no font is looked at before a hint is asked";

    std::vector<std::string> prompts;
    // Six parts hang Pindle, so five hints are the most a game allows. The loop stops early when a
    // letter hint completes the word.
    for (int part = 1; part <= 5; ++part) {
        const session::Reply reply = session->hint();
        ASSERT_FALSE(reply.boxes.empty());
        const game::Message& hint = reply.boxes.at(0);
        EXPECT_EQ(hint.title, hint.picture.empty() ? "Hint" : "Hint: a Picture");
        EXPECT_EQ(hint.style, game::MessageStyle::Information);
        EXPECT_EQ(session->game().partsShown(), part);
        // A picture hint is written as its picture in brackets before the prompt, in the same form
        // as the rows' prompts.
        prompts.push_back((hint.picture.empty() ? "" : "[" + hint.picture + "] ") + hint.prompt);
        // In "NoEntry" the four letter hints G, O, S and E finish GOOSE on the fourth. The win box
        // then follows the hint in the same reply.
        if (session->game().isWon()) {
            EXPECT_EQ(titlesOf(reply), (std::vector<std::string>{"Hint", "You are a WINNER"}));
            EXPECT_EQ(reply.next, Next::AskPlayAgain);
            break;
        }
        EXPECT_EQ(titlesOf(reply), std::vector<std::string>{hint.title});
        EXPECT_EQ(reply.next, Next::GoOn);
    }
    EXPECT_EQ(prompts, GetParam().prompts);
    EXPECT_LE(lookUps, 1) << "the dictionary is asked once a game";
    EXPECT_LE(pictureChecks, 1) << "the font is asked once a game";
}

// Letters of GOOSE come first-hidden-first with draw 0. When a meaning hint comes before the
// letters, E is the fifth hint and wins, as in "NoKindForTheWord". A meaning is shown as "It
// means: " followed by the masked text and a period.
INSTANTIATE_TEST_SUITE_P(
    Kinds, Hints,
    testing::Values(
        HintRow{"KindMeaningThenLetters",
                {"It is an animal.", "web-footed long-necked ____"},
                {"It is an animal.", "It means: web-footed long-necked ____.", "The word has the letter G.",
                 "The word has the letter O.", "The word has the letter S."}},
        HintRow{"NoKindForTheWord",
                {"", "web-footed long-necked ____"},
                {"It means: web-footed long-necked ____.", "The word has the letter G.", "The word has the letter O.",
                 "The word has the letter S.", "The word has the letter E."}},
        HintRow{"NoEntry",
                {"", ""},
                {"The word has the letter G.", "The word has the letter O.", "The word has the letter S.",
                 "The word has the letter E."}},
        // The picture's box tells the kind as its prompt: the kind does not come again.
        HintRow{"PictureMeaningThenLetters",
                {.kindOfThing = "It is an animal.", .maskedMeaning = "web-footed ____", .picture = "\U0001FABF"},
                {"[\U0001FABF] It is an animal.", "It means: web-footed ____.", "The word has the letter G.",
                 "The word has the letter O.", "The word has the letter S."}},
        HintRow{"PictureWithoutAKind",
                {.kindOfThing = "", .maskedMeaning = "web-footed ____", .picture = "\U0001FABF"},
                {"[\U0001FABF] It is what the picture shows.", "It means: web-footed ____.",
                 "The word has the letter G.", "The word has the letter O.", "The word has the letter S."}},
        // Without the font or the glyph, the hints are as for a word with no picture.
        HintRow{"PictureTheWindowCannotDraw",
                {.kindOfThing = "It is an animal.", .maskedMeaning = "web-footed ____", .picture = "\U0001FABF"},
                {"It is an animal.", "It means: web-footed ____.", "The word has the letter G.",
                 "The word has the letter O.", "The word has the letter S."},
                false}),
    [](const testing::TestParamInfo<HintRow>& param) { return std::string(param.param.name); });

TEST_F(Hints, WithoutADictionaryEveryHintIsALetterShownAndListedAsARightGuess)
{
    // With no dictionary, the draw 0.99 picks the last hidden letter.
    startWith("goose\n", std::nullopt, {0.99F});
    const session::Reply reply = session->hint();
    EXPECT_EQ(reply.boxes.at(0).prompt, "The word has the letter E.") << "a draw near 1 picks the last hidden letter";
    // The letter is revealed at position 5 (positions start at 1) and listed as guessed. It costs
    // a part but is not a wrong guess.
    EXPECT_EQ(session->game().revealedLetter(5), 'E');
    EXPECT_EQ(session->game().guessedLetters(), "E");
    EXPECT_EQ(session->game().wrongGuesses(), 0);
    EXPECT_EQ(session->game().partsShown(), 1);
}

TEST_F(Hints, WithOnePartLeftAHintIsRefusedAndChangesNothing)
{
    startWith("goose\n", dictionary::Hints{"It is an animal.", "a bird"}, {0.0F});
    // None of a to d is in GOOSE, so four wrong guesses plus the kind hint show five parts.
    guessEach("abcd");
    session->hint();
    ASSERT_EQ(session->game().partsShown(), 5);
    // One more part would hang Pindle, so the hint is refused with an Exclamation box. Parts,
    // hints taken and phase all stay as they were.
    const session::Reply refused = session->hint();
    EXPECT_EQ(refused.boxes, std::vector<game::Message>{game::messages::hintWouldHang()});
    EXPECT_EQ(refused.boxes.at(0).style, game::MessageStyle::Exclamation);
    EXPECT_EQ(refused.next, Next::GoOn);
    EXPECT_EQ(session->game().partsShown(), 5);
    EXPECT_EQ(session->game().hintsTaken(), 1);
    EXPECT_EQ(session->phase(), Phase::Playing);
}

TEST_F(Hints, ALetterThatCompletesTheWordWinsAndTheRecordCountsTheHints)
{
    startWith("goose\n", std::nullopt, {0.0F});
    // G, O and S are right and Z is wrong, so only E is left. The letter hint then completes the
    // word.
    guessEach("gosz");
    const session::Reply reply = session->hint();
    EXPECT_EQ(titlesOf(reply), (std::vector<std::string>{"Hint", "You are a WINNER"}));
    EXPECT_EQ(reply.boxes.at(0).prompt, "The word has the letter E.");
    EXPECT_EQ(reply.next, Next::AskPlayAgain);
    EXPECT_TRUE(session->game().isWon());

    const std::string record = support::contentOf(folder.path() / "games.tsv");
    // The record line reads level all, GOOSE, won, 1 wrong guess (Z), 1 hint and topic any.
    EXPECT_TRUE(record.ends_with("\tall\tGOOSE\twon\t1\t1\tany\n")) << record;
}

TEST_F(SessionFlow, EveryEndIsRecordedBeforeItsBoxesWithTheLevelOfItsWord)
{
    folder.write("HangWordList.txt", "ox\n");
    session.emplace(session::SessionSetup{
        .wordListFile = folder.path() / "HangWordList.txt",
        .random = std::make_unique<support::ScriptedRandom>(std::vector<float>{0.0F}),
        .recordFile = folder.path() / "games.tsv",
    });
    ASSERT_EQ(session->load().next, Next::NewGame);
    // Draws and places a word, then guesses the letters. Each game starts from the list again.
    const auto play = [this](std::string_view letters) {
        session->GetWord();
        session->Center();
        return guessEach(letters);
    };
    // "aox" wins with one wrong guess. The next game, "abcdef", loses on six wrong guesses.
    play("aox");
    session->answerPlayAgain(Answer::Yes);
    play("abcdef");
    session->answerPlayAgain(Answer::Yes);
    session->GetWord();
    session->Center();
    session->submitGuess("q");
    // The game ended by giveUp below was begun as All, so the record still says all.
    session->chooseLevel(game::Level::Easy);  // after a guess: the game in play stays an All game
    session->giveUp();

    std::istringstream lines(support::contentOf(folder.path() / "games.tsv"));
    std::vector<std::string> tails;
    // Drops the first field, up to the first tab, which holds when the game ended. The header
    // loses its first name the same way, so nothing depends on the clock.
    for (std::string line; std::getline(lines, line);)
        tails.push_back(line.substr(line.find('\t') + 1));
    EXPECT_EQ(tails, (std::vector<std::string>{"level\tword\toutcome\twrong guesses\thints used\ttopic",
                                               "all\tOX\twon\t1\t0\tany", "all\tOX\tlost\t6\t0\tany",
                                               "all\tOX\tgave-up\t1\t0\tany"}));
}

// Where the record cannot be kept, and what the player is told.
struct UnrecordedRow {
    const char* name;
    // true puts a directory at the record's path. false passes an empty path.
    bool folderInTheRecordsPlace;  // else the player has no home folder: the record's path is empty
    const char* why;
};

void PrintTo(const UnrecordedRow& row, std::ostream* out)
{
    *out << row.name;
}

class Unrecorded : public SessionFlow, public testing::WithParamInterface<UnrecordedRow> {};

TEST_P(Unrecorded, AGameThatCannotBeRecordedSaysWhyOnceARunAfterItsOwnBoxes)
{
    folder.write("HangWordList.txt", "ox\n");
    std::filesystem::path recordFile;
    // A directory at the record's path makes each write fail.
    if (GetParam().folderInTheRecordsPlace) {
        recordFile = folder.path() / "games.tsv";
        std::filesystem::create_directory(recordFile);
    }
    session.emplace(session::SessionSetup{
        .wordListFile = folder.path() / "HangWordList.txt",
        .random = std::make_unique<support::ScriptedRandom>(std::vector<float>{0.0F}),
        .recordFile = recordFile,
    });
    ASSERT_EQ(session->load().next, Next::NewGame);
    // Two games. Only the first shows the Not Recorded box, after the game's own box, because the
    // reason is told once a run.
    for (int game = 0; game < 2; ++game) {
        session->GetWord();
        session->Center();
        const session::Reply gaveUp = session->giveUp();
        const std::vector<std::string> expected =
            game == 0 ? std::vector<std::string>{"THE WORD", "Not Recorded"} : std::vector<std::string>{"THE WORD"};
        EXPECT_EQ(titlesOf(gaveUp), expected) << "game " << game;
        if (game == 0) {
            EXPECT_NE(gaveUp.boxes.at(1).prompt.find(GetParam().why), std::string::npos) << gaveUp.boxes.at(1).prompt;
        }
        EXPECT_EQ(gaveUp.next, Next::AskPlayAgain) << "the game plays on";
        session->answerPlayAgain(Answer::Yes);
    }
    std::string whyNot;
    // With no record to read there are no statistics. The reason is written through the pointer.
    EXPECT_EQ(session->statistics(&whyNot), std::nullopt) << "no figures from a record that is not there";
    EXPECT_NE(whyNot.find(GetParam().why), std::string::npos) << whyNot;
}

INSTANTIATE_TEST_SUITE_P(
    Record, Unrecorded,
    testing::Values(UnrecordedRow{"AFolderInTheRecordsPlace", true, "Is a directory"},
                    UnrecordedRow{"NoHomeFolder", false, "No home folder to keep it in"}),
    [](const testing::TestParamInfo<UnrecordedRow>& param) { return std::string(param.param.name); });

TEST_F(SessionFlow, WithNoRecordWantedNoGameIsRecordedAndNothingIsSaid)
{
    // start sets no record file, so giving up writes nothing and shows no Not Recorded box.
    ASSERT_EQ(start("ox\n").next, Next::NewGame);
    EXPECT_EQ(titlesOf(session->giveUp()), std::vector<std::string>{"THE WORD"});
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "games.tsv"));
}

// ---- The level's choice, saved -------------------------------------------------

class LevelSaving : public LevelDraws {
protected:
    // saveLevel records each level it is given and returns failure. An empty string means the save
    // worked.
    void startSaving(std::string failure)
    {
        folder.write("HangWordList.txt", "allwords\n");
        session.emplace(session::SessionSetup{
            .wordListFile = folder.path() / "HangWordList.txt",
            .random = std::make_unique<support::ScriptedRandom>(std::vector<float>{0.0F}),
            .gradedList = fixtureLevel,
            .saveLevel = [this, failure](game::Level level) {
                saved.push_back(level);
                return failure;
            },
        });
        ASSERT_EQ(session->load().next, Next::NewGame);
        session->GetWord();
        session->Center();
    }

    std::vector<game::Level> saved;
};

TEST_F(LevelSaving, EveryChoiceIsSavedBeforeItsReply)
{
    startSaving("");
    EXPECT_EQ(session->chooseLevel(game::Level::Easy), (session::Reply{{}, Next::NewGame}));
    session->GetWord();
    session->Center();
    session->submitGuess("z");
    // A level chosen after a guess is saved at once, even though the game in play keeps its word.
    EXPECT_EQ(session->chooseLevel(game::Level::Hard), session::Reply{});
    EXPECT_EQ(saved, (std::vector<game::Level>{game::Level::Easy, game::Level::Hard}));
}

TEST_F(LevelSaving, AChoiceThatCannotBeSavedSaysWhyOnceARunAndStillHolds)
{
    startSaving("cannot write hang-pindle.conf");
    // A failed save adds a notSaved box with the reason. The choice still holds and still starts a
    // new game.
    EXPECT_EQ(session->chooseLevel(game::Level::Easy),
              (session::Reply{{game::messages::notSaved("cannot write hang-pindle.conf")}, Next::NewGame}));
    EXPECT_EQ(session->level(), game::Level::Easy);
    session->GetWord();
    session->Center();
    // The second failed save shows no box, but the callback is still called, so saved holds two
    // levels.
    EXPECT_EQ(session->chooseLevel(game::Level::Medium), (session::Reply{{}, Next::NewGame})) << "told once a run";
    EXPECT_EQ(saved.size(), 2U);
}

TEST(SessionLoad, AnEmptyPathReadsTheListInTheProgramFolder)
{
    support::TempFolder folder;
    folder.write("HangWordList.txt", "pindle\n");
    // No list path is given, so the list is read from programFolder.
    Session session({.programFolder = folder.path()});
    EXPECT_EQ(session.load().next, Next::NewGame);
    session.GetWord();
    EXPECT_EQ(session.game().secretWord(), "PINDLE");
}

}  // namespace

// ---- Topics --------------------------------------------------------------------

// Twenty animals and four foods, by the topics built into the game; "fish"
// is food too, its second topic, so five words are food.
constexpr const char* animalsAndFood =
    "dog\ncat\nhorse\ncow\npig\nsheep\ngoat\nhen\nfox\nwolf\nlion\nmouse\nrat\nfrog\ntoad\nfish\nowl\n"
    "eagle\ncrow\nbee\nbread\ncheese\napple\nmilk\n";

class Topics : public SessionFlow {
protected:
    // Four draws vary the picks. fixtureLevel makes each graded level three non-animal words.
    // saveTopic records each topic and reports success.
    void startTopics(session::HintLookup hints = {},
                     std::function<bool(std::string_view)> canShowPicture = {})
    {
        folder.write("HangWordList.txt", animalsAndFood);
        session.emplace(session::SessionSetup{
            .wordListFile = folder.path() / "HangWordList.txt",
            .random = std::make_unique<support::ScriptedRandom>(std::vector<float>{0.0F, 0.3F, 0.6F, 0.95F}),
            .gradedList = fixtureLevel,
            .recordFile = folder.path() / "games.tsv",
            .hintsFor = std::move(hints),
            .saveTopic = [this](game::Topic topic) {
                saved.push_back(topic);
                return std::string();
            },
            .canShowPicture = std::move(canShowPicture),
        });
        ASSERT_EQ(session->load().next, Next::NewGame);
        session->GetWord();
        session->Center();
    }


    std::vector<game::Topic> saved;
};

TEST_F(Topics, ATopicOnAllWordsDrawsOnlyItsWordsOfThePlayersListAndIsRecorded)
{
    startTopics();
    EXPECT_EQ(session->description(), "Playing all words");
    // Chosen before any guess, a topic starts a new game at once and is saved.
    EXPECT_EQ(session->chooseTopic(game::Topic::Animals), (session::Reply{{}, Next::NewGame}));
    EXPECT_EQ(saved, std::vector<game::Topic>{game::Topic::Animals});
    EXPECT_EQ(session->description(), "Playing all animals");
    session->GetWord();
    session->Center();
    const words::TopicTable& table = words::builtInTopicTable();
    // Eight more games, each given up, and every word drawn is an animal.
    for (int game = 0; game < 8; ++game) {
        const std::string word = nextWord();
        EXPECT_TRUE(table.topicsOf(word).holds(game::Topic::Animals)) << word;
    }
    const std::string record = support::contentOf(folder.path() / "games.tsv");
    // The last line comes from the last game given up, recorded with topic animals.
    EXPECT_TRUE(record.ends_with("\tgave-up\t0\t0\tanimals\n")) << record;
}

// Each choice that would leave fewer than twenty words, of topic or of
// level, is refused with a box naming how many, and nothing changes.
TEST_F(Topics, AChoiceLeavingFewerThanTwentyWordsIsRefusedAndChangesNothing)
{
    startTopics();
    const std::string before = session->game().secretWord();
    // Only five words are food, fewer than the minimum of twenty, so the choice is refused with an
    // Information box.
    const session::Reply food = session->chooseTopic(game::Topic::Food);
    EXPECT_EQ(titlesOf(food), std::vector<std::string>{"Topic"});
    EXPECT_EQ(food.boxes.at(0).style, game::MessageStyle::Information);
    EXPECT_EQ(food.boxes.at(0).prompt, "All Words and Food and Drink hold 5 words together, too few to play: a game "
                                       "needs at least 20.  Nothing has changed.");
    EXPECT_EQ(food.next, Next::GoOn);
    EXPECT_EQ(session->topic(), game::Topic::Any);
    EXPECT_TRUE(saved.empty()) << "a refused choice is not saved";

    // Animals hold exactly twenty words, which is enough. Twenty passes and nineteen would be
    // refused.
    ASSERT_EQ(session->chooseTopic(game::Topic::Animals).next, Next::NewGame);
    session->GetWord();
    session->Center();
    // The fixture's Easy level holds three words and none is an animal. Together with Animals that
    // leaves 0, so the level is refused.
    const session::Reply easy = session->chooseLevel(game::Level::Easy);  // three words, no animal
    EXPECT_EQ(titlesOf(easy), std::vector<std::string>{"Easy Words"}) << "the box names the level chosen";
    EXPECT_NE(easy.boxes.at(0).prompt.find("Easy Words and Animals hold 0 words"), std::string::npos);
    EXPECT_EQ(session->level(), game::Level::All);
    EXPECT_EQ(session->topic(), game::Topic::Animals);
    EXPECT_NE(before, "");
}

TEST_F(Topics, ATopicChosenAfterAGuessHoldsFromTheNextGame)
{
    startTopics();
    session->submitGuess("q");
    // After a guess the topic is set but answers with an empty Reply. The word in play stays.
    EXPECT_EQ(session->chooseTopic(game::Topic::Animals), session::Reply{});
    EXPECT_EQ(session->game().guessedLetters(), "Q") << "the game in play stays";
    EXPECT_TRUE(words::builtInTopicTable().topicsOf(nextWord()).holds(game::Topic::Animals));
}

TEST_F(Topics, WhileATopicIsChosenTheKindOfThingHintIsSkipped)
{
    // The dictionary gives both a kind and a meaning. Under a topic the kind is skipped, so the
    // first hint is the meaning.
    startTopics([](std::string_view) { return dictionary::Hints{"It is an animal.", "A --- barks."}; });
    ASSERT_EQ(session->chooseTopic(game::Topic::Animals).next, Next::NewGame);
    session->GetWord();
    session->Center();
    EXPECT_EQ(session->hint().boxes.at(0).prompt, game::messages::hintMeaning("A --- barks."));
}

TEST_F(Topics, WhileATopicIsChosenThePictureIsStillOffered)
{
    startTopics(
        [](std::string_view) {
            return dictionary::Hints{.kindOfThing = "It is an animal.", .maskedMeaning = "A --- barks.",
                                     .picture = "\U0001F415"};
        },
        [](std::string_view) { return true; });
    ASSERT_EQ(session->chooseTopic(game::Topic::Animals).next, Next::NewGame);
    session->GetWord();
    session->Center();
    // The picture hint still carries the kind as its prompt. The meaning follows, and each hint
    // costs one part.
    EXPECT_EQ(session->hint().boxes.at(0), game::messages::pictureHint("\U0001F415", "It is an animal."));
    EXPECT_EQ(session->hint().boxes.at(0).prompt, game::messages::hintMeaning("A --- barks."));
    EXPECT_EQ(session->game().partsShown(), 2);
}

// The built-in levels by topic: each pair draws only words of both, or is
// refused when they hold fewer than twenty together.
class TopicByLevel : public testing::TestWithParam<std::tuple<game::Level, game::Topic>> {};

TEST_P(TopicByLevel, DrawsOnlyTheTopicsWordsOfTheLevelOrIsRefused)
{
    const auto [level, topic] = GetParam();
    support::TempFolder folder;
    folder.write("HangWordList.txt", "allwords\n");
    Session session({.wordListFile = folder.path() / "HangWordList.txt",
                     .random = std::make_unique<support::ScriptedRandom>(std::vector<float>{0.1F, 0.7F, 0.4F}),
                     .level = level});
    // The built-in graded list of the level is played, with the file's word left out.
    ASSERT_EQ(session.load().next, Next::NewGame);
    session.GetWord();
    session.Center();
    const words::WordList levelWords = words::builtInList(level);
    // The number of the level's own words in the topic decides whether the choice is refused.
    const std::size_t count = words::ListTopics(levelWords).countOf(topic);
    const session::Reply chosen = session.chooseTopic(topic);
    // Too few words: the box names the count and the topic stays Any.
    if (count < game::minimumWordsOfATopic) {
        EXPECT_EQ(titlesOf(chosen), std::vector<std::string>{"Topic"});
        EXPECT_NE(chosen.boxes.at(0).prompt.find("hold " + std::to_string(count) + " word"), std::string::npos);
        EXPECT_EQ(session.topic(), game::Topic::Any);
        return;
    }
    ASSERT_EQ(chosen.next, Next::NewGame);
    // Five games. Each word must be in the topic and in the built-in list of the level.
    for (int game = 0; game < 5; ++game) {
        session.GetWord();
        session.Center();
        const std::string word = session.game().secretWord();
        EXPECT_TRUE(words::builtInTopicTable().topicsOf(word).holds(topic)) << word;
        bool inLevel = false;
        // Entries are numbered from 1. The search stops at the first entry that matches once
        // upper-cased.
        for (std::size_t at = 1; at <= levelWords.size() && !inLevel; ++at)
            inLevel = game::toUpperAscii(levelWords.entry(at)) == word;
        EXPECT_TRUE(inLevel) << word;
        session.giveUp();
        session.answerPlayAgain(Answer::Yes);
    }
}

// Three levels by eight topics make 24 cases, each named by level key, an underscore and topic
// key.
INSTANTIATE_TEST_SUITE_P(
    BuiltIn, TopicByLevel,
    testing::Combine(testing::Values(game::Level::Easy, game::Level::Medium, game::Level::Hard),
                     testing::Values(game::Topic::Animals, game::Topic::Food, game::Topic::Plants, game::Topic::Body,
                                     game::Topic::People, game::Topic::Places, game::Topic::Things,
                                     game::Topic::Actions)),
    [](const testing::TestParamInfo<std::tuple<game::Level, game::Topic>>& param) {
        return std::string(game::keyOf(std::get<0>(param.param))) + "_" +
               std::string(game::keyOf(std::get<1>(param.param)));
    });

// ---- The words you missed ------------------------------------------------------

TEST_F(Topics, AWordMissedComesBackUntilFoundThenAllWordsArePlayed)
{
    startTopics();
    // With no missed word, the choice shows a box and the level stays All.
    const session::Reply none = session->chooseLevel(game::Level::Missed);
    EXPECT_EQ(titlesOf(none), std::vector<std::string>{"Words You Missed"});
    EXPECT_EQ(session->level(), game::Level::All) << "no word missed: nothing changes";
    EXPECT_EQ(session->missedWordCount(), 0U);

    const std::string missed = session->game().secretWord();
    session->giveUp();
    // Giving up counts as a miss. The count is taken from the record after the game.
    EXPECT_EQ(session->missedWordCount(), 1U) << "the record is read after each game";
    session->answerPlayAgain(Answer::Yes);
    session->GetWord();
    session->Center();
    // With one missed word, the choice starts a new game, and that word is drawn.
    ASSERT_EQ(session->chooseLevel(game::Level::Missed).next, Next::NewGame);
    EXPECT_EQ(session->description(), "Playing words you missed");
    session->GetWord();
    session->Center();
    ASSERT_EQ(session->game().secretWord(), missed);

    // Found: it leaves the set, and with none left All Words is played.
    session::GuessReply found;
    for (const char letter : missed)
        found = session->submitGuess(std::string(1, letter));
    // Finding the word removes it from the set. The box that follows the win tells that the level
    // has gone back to All Words.
    EXPECT_EQ(titlesOf(found), (std::vector<std::string>{"You are a WINNER", "Words You Missed"}));
    EXPECT_EQ(session->missedWordCount(), 0U);
    EXPECT_EQ(session->level(), game::Level::All);
    const std::string record = support::contentOf(folder.path() / "games.tsv");
    // The record gives this game the level field "missed".
    EXPECT_NE(record.find("\tmissed\t" + missed + "\twon\t"), std::string::npos) << record;
}

// ---- A word for a friend -------------------------------------------------------

TEST_F(Topics, AFriendsWordIsPlayedAtOnceBeforeAGuessAndRecordedAsFriend)
{
    startTopics();
    ASSERT_EQ(session->chooseTopic(game::Topic::Animals).next, Next::NewGame);
    session->GetWord();
    session->Center();
    // Chosen before a guess, the friend's word replaces the drawn word at once and is played in
    // upper case.
    EXPECT_EQ(session->playFriendsWord("Pindle"), (session::Reply{{}, Next::NewGame}));
    session->GetWord();
    session->Center();
    EXPECT_EQ(session->game().secretWord(), "PINDLE");
    EXPECT_TRUE(session->playingFriendsWord());
    EXPECT_EQ(session->submitGuess("p").kind, Kind::NewRight);
    session->giveUp();
    std::string record = support::contentOf(folder.path() / "games.tsv");
    // The friend's word is recorded with level friend and topic any, even though Animals is
    // chosen.
    EXPECT_TRUE(record.ends_with("\tfriend\tPINDLE\tgave-up\t0\t0\tany\n")) << record;

    session->answerPlayAgain(Answer::Yes);
    session->GetWord();
    EXPECT_FALSE(session->playingFriendsWord()) << "the next word is drawn again";
    // The next word is drawn again within the chosen topic.
    EXPECT_TRUE(words::builtInTopicTable().topicsOf(session->game().secretWord()).holds(game::Topic::Animals));
}

TEST_F(Topics, AFriendsWordChosenAfterAGuessWaitsForTheGameInPlayToEnd)
{
    startTopics();
    const std::string inPlay = session->game().secretWord();
    session->submitGuess("q");
    // After a guess the friend's word waits. Its box does not contain the word.
    const session::Reply waits = session->playFriendsWord("ox");
    EXPECT_EQ(titlesOf(waits), std::vector<std::string>{"Word for a Friend"});
    EXPECT_EQ(waits.boxes.at(0).prompt.find("OX"), std::string::npos) << "the box never shows the word";
    EXPECT_EQ(waits.next, Next::GoOn);
    EXPECT_EQ(session->game().secretWord(), inPlay);
    // Giving up the game in play brings the friend's word as the next game.
    EXPECT_EQ(nextWord(), "OX");
}

TEST_F(Topics, AFriendsWordTakesHintsLikeAnyWord)
{
    startTopics([](std::string_view word) {
        // Hints are looked up by the friend's word in upper case. Any other word gets empty hints.
        return word == "OX" ? dictionary::Hints{"It is an animal.", "A --- pulls."} : dictionary::Hints{};
    });
    session->playFriendsWord("ox");
    session->GetWord();
    session->Center();
    EXPECT_EQ(session->hint().boxes.at(0).prompt, "It is an animal.");
}

// ---- What the start gives way to -----------------------------------------------

// A level or topic of the command line or the settings that cannot be played
// with the list and record at hand gives way, with a box, to All Words or
// Any Topic; the first game is still drawn.
struct StartRow {
    // A level and topic asked for at start, the titles of the boxes expected at load, and what is
    // played instead.
    const char* name;
    game::Level level;
    game::Topic topic;
    std::vector<std::string> titles;
    game::Level levelPlayed;
    game::Topic topicPlayed;
};

void PrintTo(const StartRow& row, std::ostream* out)
{
    *out << row.name;
}

class StartGivesWay : public testing::TestWithParam<StartRow> {};

TEST_P(StartGivesWay, ToWhatCanBePlayedWithABox)
{
    const StartRow& row = GetParam();
    support::TempFolder folder;
    folder.write("HangWordList.txt", animalsAndFood);
    Session session({.wordListFile = folder.path() / "HangWordList.txt",
                     .random = std::make_unique<support::ScriptedRandom>(std::vector<float>{0.5F}),
                     .level = row.level,
                     .recordFile = folder.path() / "games.tsv",
                     .topic = row.topic});
    // Load may give way, with a box, yet it still answers NewGame, so a word is drawn.
    const session::Reply loaded = session.load();
    EXPECT_EQ(titlesOf(loaded), row.titles);
    EXPECT_EQ(loaded.next, Next::NewGame);
    EXPECT_EQ(session.level(), row.levelPlayed);
    EXPECT_EQ(session.topic(), row.topicPlayed);
    session.GetWord();
    EXPECT_FALSE(session.game().secretWord().empty());
}

// Animals hold twenty words, so they pass with no box. Food holds five and falls back to Any. With
// no record, Missed falls back to All, and a topic of Animals is kept.
INSTANTIATE_TEST_SUITE_P(
    Start, StartGivesWay,
    testing::Values(
        StartRow{"AnimalsOnAListOfTwenty", game::Level::All, game::Topic::Animals, {}, game::Level::All,
                 game::Topic::Animals},
        StartRow{"FoodOnAListOfFour", game::Level::All, game::Topic::Food, {"Topic"}, game::Level::All,
                 game::Topic::Any},
        StartRow{"MissedWithNoRecord", game::Level::Missed, game::Topic::Any, {"Words You Missed"},
                 game::Level::All, game::Topic::Any},
        StartRow{"MissedAnimalsWithNoRecord", game::Level::Missed, game::Topic::Animals, {"Words You Missed"},
                 game::Level::All, game::Topic::Animals}),
    [](const testing::TestParamInfo<StartRow>& param) { return std::string(param.param.name); });

// "Words You Missed" plays every word missed, whatever the topic chosen, as
// of any topic (so the kind of thing is hinted); the topic holds again for
// the levels that follow.
TEST_F(Topics, WordsYouMissedPlaysEveryWordMissedWhateverTheTopic)
{
    // The record starts with one lost game of BREAD under topic food, so BREAD is the only missed
    // word.
    folder.write("games.tsv", "ended\tlevel\tword\toutcome\twrong guesses\thints used\ttopic\n"
                              "2026-12-13T19:04:02Z\teasy\tBREAD\tlost\t6\t0\tfood\n");
    startTopics([](std::string_view) { return dictionary::Hints{"It is a food.", "baked ----."}; });
    ASSERT_EQ(session->chooseTopic(game::Topic::Animals).next, Next::NewGame);
    session->GetWord();
    session->Center();

    // Missed plays BREAD although Animals is chosen. The topic stays Animals for the levels that
    // follow.
    EXPECT_EQ(session->chooseLevel(game::Level::Missed), (session::Reply{{}, Next::NewGame}));
    EXPECT_EQ(session->description(), "Playing words you missed");
    EXPECT_EQ(session->topic(), game::Topic::Animals);
    session->GetWord();
    session->Center();
    EXPECT_EQ(session->game().secretWord(), "BREAD");
    // Played as any topic, the word gets its kind of thing as the first hint, which a chosen topic
    // would skip.
    EXPECT_EQ(session->hint().boxes.at(0).prompt, "It is a food.");
    session->giveUp();
    const std::string record = support::contentOf(folder.path() / "games.tsv");
    EXPECT_TRUE(record.ends_with("\tmissed\tBREAD\tgave-up\t0\t1\tany\n")) << record;
    // The game was recorded as any, and with it the statistics count every topic.
    EXPECT_EQ(session->statistics(nullptr).value().topic, game::Topic::Any) << "every game counts";

    session->answerPlayAgain(Answer::Yes);
    session->GetWord();
    session->Center();
    // Back on All the topic Animals holds again, so an animal is drawn.
    ASSERT_EQ(session->chooseLevel(game::Level::All).next, Next::NewGame);
    EXPECT_EQ(session->description(), "Playing all animals");
    session->GetWord();
    session->Center();
    const std::string animal = session->game().secretWord();
    EXPECT_EQ(words::builtInTopicTable().topicOf(animal), game::Topic::Animals);
    session->giveUp();

    // The statistics count the chosen topic's games alone.
    const std::optional<record::Statistics> statistics = session->statistics(nullptr);
    ASSERT_TRUE(statistics.has_value());
    EXPECT_EQ(statistics->topic, game::Topic::Animals);
    EXPECT_EQ(statistics->allLevels.played, 1U);
    EXPECT_EQ(statistics->lastMissedWords, (std::vector<record::MissedWord>{{animal, 1}}));
}
