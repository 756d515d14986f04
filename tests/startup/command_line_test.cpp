// The command line and the choice of word list, decided before any window:
// no application object and no display here.
#include "startup/command_line.h"
#include "startup/word_list_location.h"

#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

using startup::CommandLineAction;
namespace fs = std::filesystem;

struct ParseCase {
    const char* name;
    std::vector<const char*> arguments;  // after the program's name
    CommandLineAction action;
    // Expected file of the parsed line: std::nullopt means no file may be set, while an empty
    // string, as in EmptyWordListIsStillNamed, means a file was named and its name is empty, so
    // the two must stay apart.
    std::optional<std::string> file;
    std::string textStart;  // what the printed text begins with; empty: no text
};

// GoogleTest looks up a PrintTo overload for the parameter type and uses it to name a failing
// case, so a failure shows the case name rather than the raw argument vector.
void PrintTo(const ParseCase& c, std::ostream* out)
{
    *out << c.name;
}

// Builds argv the way a program's main receives it, with the program path in slot 0 and the given
// arguments after it, so the parser reads options from index 1 on.
startup::CommandLine parse(std::vector<const char*> arguments)
{
    // The vector holds char* so that data() yields the char** form of argv; the literals are cast
    // only to fit that type.
    std::vector<char*> argv{const_cast<char*>("/usr/games/hang-pindle")};
    for (const char* argument : arguments)
        argv.push_back(const_cast<char*>(argument));
    // argc counts the program name too: {"--word-list", "a"} gives an argc of 3.
    return startup::commandLineOf(static_cast<int>(argv.size()), argv.data());
}

class CommandLineParsing : public testing::TestWithParam<ParseCase> {};

TEST_P(CommandLineParsing, DecidesWhatTheProgramDoes)
{
    const auto& c = GetParam();
    const startup::CommandLine commandLine = parse(c.arguments);
    EXPECT_EQ(commandLine.action, c.action);
    // With no expected file the parsed file must be empty as an optional, not merely an empty
    // path.
    if (c.file)
        EXPECT_EQ(commandLine.file, fs::path(*c.file));
    else
        EXPECT_EQ(commandLine.file, std::nullopt);
    // An empty textStart demands exactly empty text; otherwise only the first textStart.size()
    // characters are compared, so long help and version texts need not be spelled out here, and
    // the whole text is printed when they differ.
    if (c.textStart.empty())
        EXPECT_EQ(commandLine.text, "");
    else
        EXPECT_EQ(commandLine.text.substr(0, c.textStart.size()), c.textStart) << commandLine.text;
}

// The closing line of each full usage error in the table. AUsageErrorWinsOverHelp checks only the
// first line, so its expectation leaves this out.
const char* const tryHelp = "Try 'hang-pindle --help' for more information.\n";

// The rules this table pins down: help wins over other options and extra arguments, but a usage
// error met before it wins; the last --word-list wins; a value is taken after --word-list even
// when it looks like an option; after "--" every word is an argument; a word after one dash is a
// bundle of short options, so "-version" reports each letter yet still suggests --version; a
// missing letter, swapped letters or a prefix get a suggestion, an unrelated name gets none.
INSTANTIATE_TEST_SUITE_P(
    CommandLine, CommandLineParsing,
    testing::Values(
        ParseCase{"NothingPlaysAsEver", {}, CommandLineAction::Play, std::nullopt, ""},
        ParseCase{"WordList", {"--word-list", "my words.txt"}, CommandLineAction::Play, "my words.txt", ""},
        ParseCase{"WordListWithEquals", {"--word-list=a,b.txt"}, CommandLineAction::Play, "a,b.txt", ""},
        ParseCase{"EmptyWordListIsStillNamed", {"--word-list", ""}, CommandLineAction::Play, "", ""},
        ParseCase{"TheLastWordListWins", {"--word-list", "a", "--word-list", "b"}, CommandLineAction::Play, "b", ""},
        ParseCase{"FileNameIsKeptByteForByte", {"--word-list", "w\xF6rter\xFF.txt"}, CommandLineAction::Play,
                  "w\xF6rter\xFF.txt", ""},
        ParseCase{"CheckWords", {"--check-words", "list.txt"}, CommandLineAction::CheckWords, "list.txt", ""},
        ParseCase{"CheckWordsWithHints", {"--hints", "--check-words", "list.txt"}, CommandLineAction::CheckWords,
                  "list.txt", ""},
        ParseCase{"HintsAlone", {"--hints"}, CommandLineAction::UsageError, std::nullopt,
                  std::string("hang-pindle: --hints needs --check-words\n") + tryHelp},
        ParseCase{"Help", {"--help"}, CommandLineAction::ShowHelp, std::nullopt, "Usage: hang-pindle [OPTION]...\n"},
        ParseCase{"ShortHelp", {"-h"}, CommandLineAction::ShowHelp, std::nullopt, "Usage: hang-pindle [OPTION]...\n"},
        ParseCase{"HelpWinsOverOtherOptions", {"--check-words", "x", "--help"}, CommandLineAction::ShowHelp,
                  std::nullopt, "Usage: "},
        ParseCase{"HelpWinsOverAnUnexpectedArgument", {"--help", "extra"}, CommandLineAction::ShowHelp,
                  std::nullopt, "Usage: "},
        ParseCase{"AWordAfterOneDashIsReadAsShortOptions", {"-hx"}, CommandLineAction::UsageError, std::nullopt,
                  std::string("hang-pindle: unknown option 'x'\n") + tryHelp},
        ParseCase{"Version", {"--version"}, CommandLineAction::ShowVersion, std::nullopt,
                  "hang-pindle (Hang Pindle) 1.00\nCopyright (C) 2026"},
        ParseCase{"UnknownOptionWithItsDashes", {"--bogus"}, CommandLineAction::UsageError, std::nullopt,
                  std::string("hang-pindle: unknown option 'bogus'\n") + tryHelp},
        ParseCase{"UnknownOptionKeepsItsBytes", {"--w\xF6rter"}, CommandLineAction::UsageError, std::nullopt,
                  std::string("hang-pindle: unknown option 'w\xF6rter'\n") + tryHelp},
        ParseCase{"AMissingLetterIsNamed", {"--check-word", "x"}, CommandLineAction::UsageError, std::nullopt,
                  std::string("hang-pindle: unknown option 'check-word'\nDid you mean '--check-words'?\n")
                      + tryHelp},
        ParseCase{"SwappedLettersWithAValue", {"--wrod-list=a.txt"}, CommandLineAction::UsageError, std::nullopt,
                  std::string("hang-pindle: unknown option 'wrod-list'\nDid you mean '--word-list'?\n") + tryHelp},
        ParseCase{"OneDashTooFew", {"-version"}, CommandLineAction::UsageError, std::nullopt,
                  std::string("hang-pindle: unknown options: v, e, r, s, i, o, n\nDid you mean '--version'?\n") + tryHelp},
        ParseCase{"TheStartOfOneOption", {"--check"}, CommandLineAction::UsageError, std::nullopt,
                  std::string("hang-pindle: unknown option 'check'\nDid you mean '--check-words'?\n") + tryHelp},
        ParseCase{"AShortNameIsNoSlipOfALongerOne", {"--hlp"}, CommandLineAction::UsageError, std::nullopt,
                  std::string("hang-pindle: unknown option 'hlp'\nDid you mean '--help'?\n") + tryHelp},
        ParseCase{"NothingCloseIsSuggested", {"--verbose"}, CommandLineAction::UsageError, std::nullopt,
                  std::string("hang-pindle: unknown option 'verbose'\n") + tryHelp},
        ParseCase{"UnknownShortOption", {"-x"}, CommandLineAction::UsageError, std::nullopt,
                  std::string("hang-pindle: unknown option 'x'\n") + tryHelp},
        ParseCase{"QtsOwnOptionsAreNotTheGames", {"-platform", "offscreen"}, CommandLineAction::UsageError,
                  std::nullopt, std::string("hang-pindle: unknown options: p, l, a, t, f, o, r, m\n") + tryHelp},
        ParseCase{"AUsageErrorWinsOverHelp", {"--bogus", "--help"}, CommandLineAction::UsageError, std::nullopt,
                  "hang-pindle: unknown option 'bogus'\n"},
        ParseCase{"MissingValue", {"--word-list"}, CommandLineAction::UsageError, std::nullopt,
                  std::string("hang-pindle: missing value after '--word-list'\n") + tryHelp},
        ParseCase{"AValueForAnOptionThatTakesNone", {"--version=2"}, CommandLineAction::UsageError, std::nullopt,
                  std::string("hang-pindle: unexpected value after '--version'\n") + tryHelp},
        ParseCase{"UnexpectedArgument", {"words.txt"}, CommandLineAction::UsageError, std::nullopt,
                  std::string("hang-pindle: unexpected argument 'words.txt'\n") + tryHelp},
        ParseCase{"AfterTwoDashesAnOptionIsAnArgument", {"--", "--help"}, CommandLineAction::UsageError,
                  std::nullopt, std::string("hang-pindle: unexpected argument '--help'\n") + tryHelp},
        ParseCase{"ADashAloneIsAnArgument", {"-"}, CommandLineAction::UsageError, std::nullopt,
                  std::string("hang-pindle: unexpected argument '-'\n") + tryHelp},
        ParseCase{"AValueMayLookLikeAnOption", {"--word-list", "--help"}, CommandLineAction::Play, "--help", ""},
        ParseCase{"BothListOptions", {"--word-list", "a", "--check-words", "b"}, CommandLineAction::UsageError,
                  std::nullopt,
                  std::string("hang-pindle: --word-list and --check-words cannot be used together\n") + tryHelp},
        ParseCase{"Statistics", {"--statistics"}, CommandLineAction::ShowStatistics, std::nullopt, ""},
        ParseCase{"StatisticsOfAnotherList", {"--statistics", "--word-list", "a"}, CommandLineAction::UsageError,
                  std::nullopt,
                  std::string("hang-pindle: --statistics cannot be used with --word-list or --check-words\n") + tryHelp},
        ParseCase{"ALevelWithANamedList", {"--level", "easy", "--word-list", "a"}, CommandLineAction::UsageError,
                  std::nullopt,
                  std::string("hang-pindle: --level cannot be used with --word-list or --check-words: a list "
                              "named is played whole\n") + tryHelp},
        ParseCase{"AnUnknownLevel", {"--level=simple"}, CommandLineAction::UsageError, std::nullopt,
                  std::string("hang-pindle: unknown level 'simple'\nChoose easy, medium, hard, all or missed.\n") +
                      tryHelp},
        ParseCase{"ALevelForOneRun", {"--level", "hard"}, CommandLineAction::Play, std::nullopt, ""},
        ParseCase{"AnUnknownTopic", {"--topic=animal"}, CommandLineAction::UsageError, std::nullopt,
                  std::string("hang-pindle: unknown topic 'animal'\nChoose animals, food, plants, body, people, "
                              "places, things, actions or any.\n") +
                      tryHelp},
        ParseCase{"ATopicWithCheckWords", {"--topic", "food", "--check-words", "a"}, CommandLineAction::UsageError,
                  std::nullopt, std::string("hang-pindle: --topic cannot be used with --check-words\n") + tryHelp},
        ParseCase{"ATopicWithANamedList", {"--topic", "food", "--word-list", "a"}, CommandLineAction::Play, "a", ""},
        ParseCase{"ATopicForOneRun", {"--topic", "animals"}, CommandLineAction::Play, std::nullopt, ""},
        ParseCase{"TheWordOfTheDayWithANamedList", {"--daily", "--word-list", "a"}, CommandLineAction::Play, "a", ""},
        ParseCase{"TheWordOfTheDayWithStatistics", {"--statistics", "--daily"}, CommandLineAction::UsageError,
                  std::nullopt,
                  std::string("hang-pindle: --daily cannot be used with --statistics or --check-words\n") + tryHelp}));

// --daily comes first, then play goes on as the other options say.
TEST(CommandLineChoices, TheWordOfTheDayCombinesWithALevelAndATopic)
{
    // Level, topic and the word of the day are all kept from one command line, whatever order the
    // options come in.
    const startup::CommandLine daily = parse({"--level", "easy", "--daily", "--topic", "food"});
    EXPECT_EQ(daily.action, CommandLineAction::Play);
    EXPECT_TRUE(daily.wordOfTheDay);
    EXPECT_EQ(daily.level, game::Level::Easy);
    EXPECT_EQ(daily.topic, game::Topic::Food);
    // wordOfTheDay is set only by --daily. The next line shows it also stays set beside a named
    // list, which the table allows.
    EXPECT_FALSE(parse({"--level", "easy"}).wordOfTheDay);
    EXPECT_TRUE(parse({"--daily", "--word-list", "a"}).wordOfTheDay);
}

// The level and topic a run is given, as the session gets them.
TEST(CommandLineChoices, LevelMissedAndATopicAreGivenForOneRun)
{
    // parseCommandLine takes the arguments as a list of strings, not argc and argv, and its first
    // element is still the program name.
    const startup::CommandLine missed =
        startup::parseCommandLine({QStringLiteral("hang-pindle"), QStringLiteral("--level"), QStringLiteral("missed"),
                          QStringLiteral("--topic"), QStringLiteral("animals")});
    EXPECT_EQ(missed.level, game::Level::Missed);
    EXPECT_EQ(missed.topic, game::Topic::Animals);
    // A topic is accepted with --statistics, while --daily with --statistics is a usage error in
    // the table above.
    const startup::CommandLine statistics = startup::parseCommandLine(
        {QStringLiteral("hang-pindle"), QStringLiteral("--statistics"), QStringLiteral("--topic=places")});
    EXPECT_EQ(statistics.action, CommandLineAction::ShowStatistics);
    EXPECT_EQ(statistics.topic, game::Topic::Places);
}

TEST(CommandLine, AsksForTheHintsOfAListOnlyWithHints)
{
    // --hints counts after --check-words as well as before it, as in the table's
    // CheckWordsWithHints.
    EXPECT_TRUE(parse({"--check-words", "list.txt", "--hints"}).withHints);
    EXPECT_FALSE(parse({"--check-words", "list.txt"}).withHints);
}

TEST(CommandLine, HelpNamesEveryOptionThePlacesOfTheListAndTheExitStatuses)
{
    // Each option is looked for with its two-space indent, so a bare mention elsewhere in the text
    // does not count. The data file paths and the exit status section must appear too.
    const std::string help = parse({"--help"}).text;
    for (const char* said : {"  --word-list <FILE>", "  --check-words <FILE>", "  --hints", "  -h, --help", "  --version", "  --statistics", "  --daily",
                             "$XDG_DATA_HOME/hang-pindle/games.tsv",
                             "$XDG_DATA_HOME/hang-pindle/HangWordList.txt",
                             "~/.local/share/hang-pindle/HangWordList.txt",
                             "HangWordList.txt in the folder that holds the program file", "Exit status:"})
        EXPECT_NE(help.find(said), std::string::npos) << said << " is missing from\n" << help;
    // The help text must not carry an unfilled program-name placeholder.
    EXPECT_EQ(help.find("<executable_name>"), std::string::npos) << help;
    // The help text must not offer a --help-all option the game never names.
    EXPECT_EQ(help.find("--help-all"), std::string::npos) << help;
}

// A null pointer stands for an unset variable and an empty string for one that is set but empty.
// An empty expected path means no folder can be derived.
struct OwnListCase {
    const char* name;
    const char* xdgDataHome;
    const char* home;
    std::string path;
};

void PrintTo(const OwnListCase& c, std::ostream* out)
{
    *out << c.name;
}

class OwnWordListPath : public testing::TestWithParam<OwnListCase> {};

TEST_P(OwnWordListPath, FollowsTheXdgDataHome)
{
    const auto& c = GetParam();
    // From the cases: an absolute XDG data home gets "hang-pindle/HangWordList.txt" appended, so
    // "/data" gives "/data/hang-pindle/HangWordList.txt". An unset, empty or relative one such as
    // "data" falls back to ".local/share/hang-pindle/HangWordList.txt" under home. With neither
    // usable the result is empty.
    EXPECT_EQ(startup::ownWordListPath(c.xdgDataHome, c.home), c.path);
}

INSTANTIATE_TEST_SUITE_P(
    WordListLocation, OwnWordListPath,
    testing::Values(
        OwnListCase{"XdgDataHome", "/data", "/home/pat", "/data/hang-pindle/HangWordList.txt"},
        OwnListCase{"UnsetXdgDataHome", nullptr, "/home/pat", "/home/pat/.local/share/hang-pindle/HangWordList.txt"},
        OwnListCase{"EmptyXdgDataHome", "", "/home/pat", "/home/pat/.local/share/hang-pindle/HangWordList.txt"},
        OwnListCase{"RelativeXdgDataHomeIsIgnored", "data", "/home/pat",
                    "/home/pat/.local/share/hang-pindle/HangWordList.txt"},
        OwnListCase{"NoHomeButXdgDataHome", "/data", nullptr, "/data/hang-pindle/HangWordList.txt"},
        OwnListCase{"NeitherGivesAFolder", "", "", ""},
        OwnListCase{"NeitherIsSet", nullptr, nullptr, ""}));

// Each test gets a fresh temporary folder. The folder also stands in for the XDG data home, so own
// is where the player's own list would lie; the file at own exists only after writeOwnList.
class ChooseWordList : public testing::Test {
protected:
    // Declared before named and own because members are initialised in declaration order, and both
    // of those need the folder to exist already.
    support::TempFolder folder;
    // A real file holding one word, used as the list a player names on the command line.
    const fs::path named = folder.write("named.txt", "crow\n");
    const std::string own = (folder.path() / "hang-pindle" / "HangWordList.txt").string();

    // The subfolder is made before writing into it, so the file lands at exactly the own path.
    void writeOwnList(std::string_view text)
    {
        fs::create_directories(folder.path() / "hang-pindle");
        folder.write(fs::path("hang-pindle") / "HangWordList.txt", text);
    }
};

TEST_F(ChooseWordList, TheListBesideTheProgramWhenThePlayerHasNone)
{
    // With no named file and no file at own, the choice is an empty path, which stands for the
    // list beside the program. An empty own path gives the same result.
    EXPECT_EQ(startup::chooseWordList({}, own), fs::path());
    EXPECT_EQ(startup::chooseWordList({}, {}), fs::path());
}

TEST_F(ChooseWordList, ThePlayersOwnListWhenItExistsEvenWithNothingPlayable)
{
    // Only existence counts: an empty own list is still chosen, even though it holds no playable
    // word.
    writeOwnList("");
    EXPECT_EQ(startup::chooseWordList({}, own), fs::path(own));
}

TEST_F(ChooseWordList, TheNamedFileWinsOverThePlayersOwn)
{
    writeOwnList("gusty\n");
    // A named file is chosen even when the player's own list exists and holds a word.
    EXPECT_EQ(startup::chooseWordList(named, own), named);
}

TEST_F(ChooseWordList, OpeningANamedFileSaysWhyItFails)
{
    // openErrorOf gives 0 when the file opens, and otherwise an errno value: ENOENT for a missing
    // file or an empty path, EISDIR for a folder.
    EXPECT_EQ(startup::openErrorOf(named), 0);
    EXPECT_EQ(startup::openErrorOf(folder.path() / "missing.txt"), ENOENT);
    EXPECT_EQ(startup::openErrorOf(folder.path()), EISDIR);
    EXPECT_EQ(startup::openErrorOf(""), ENOENT);
}

TEST_F(ChooseWordList, OpeningAFileWithoutPermissionSaysSo)
{
    // Root is not held back by file permission bits, so EACCES could not occur and the check would
    // fail for that reason alone.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root may read any file";
    ::chmod(named.c_str(), 0);
    EXPECT_EQ(startup::openErrorOf(named), EACCES);
}

}  // namespace
