#include "startup/command_line.h"

#include "record/record_file.h"
#include "record/statistics.h"
#include "startup/word_list_location.h"
#include "words/word_list_report.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

#include <algorithm>
#include <array>
#include <iostream>
#include <optional>
#include <vector>

namespace startup {

namespace {

constexpr const char* programName = "hang-pindle";

// A file name is bytes, and so is any argument: each byte is carried as one
// Latin-1 character, so that no name the system accepts is lost on the way
// through the parser, and toLatin1() gives back the bytes as given.
std::string bytesOf(const QString& argument)
{
    return argument.toLatin1().toStdString();
}

// What the help says after the options: where the list comes from, and the
// exit statuses.
constexpr const char* helpClosing = R"(
The game plays the first of these word lists that it finds:
  1. the FILE named with --word-list;
  2. your own list, $XDG_DATA_HOME/hang-pindle/HangWordList.txt
     (~/.local/share/hang-pindle/HangWordList.txt when XDG_DATA_HOME is
     not set or empty), whenever it exists;
  3. HangWordList.txt in the folder that holds the program file.
A list has one word per line, or words separated by commas; only entries
of 1 to 12 letters a to z or A to Z are played.  With --word-list the game
plays that list whole, whatever level was chosen in the Words menu.

The game records every finished game in $XDG_DATA_HOME/hang-pindle/games.tsv
(~/.local/share/hang-pindle/games.tsv when XDG_DATA_HOME is not set or
empty); --statistics tells what it holds.

Exit status:
  0  the game ended, --check-words found a list the game can play, or
     --statistics read the record;
  1  --check-words found no playable entry in the list, the game's word
     list held none ("NO WORDS!"), or no display could be opened;
  2  a usage error, or a word list or record of play that cannot be read.

The manual page hang-pindle(6) tells more.
)";

std::string versionText()
{
    return std::string(programName) + " (Hang Pindle) " HANG_PINDLE_VERSION_TEXT "\n"
        "Copyright (C) 2026 The Hang Pindle authors.\n"
        "License MIT: the copyright file installed with the game holds its text.\n"
        "This is free software: you are free to change and redistribute it.\n"
        "There is NO WARRANTY, to the extent permitted by law.\n";
}

enum class Option { WordList, CheckWords, Hints, Level, Statistics, Help, Version };

// The game's options, each once: parsing and the help both read this table.
struct KnownOption {
    Option option;
    const char* longName;
    char shortName;         // 0: none
    const char* valueName;  // null: the option takes no value
    const char* description;
};

constexpr std::array<KnownOption, 7> options{{
    {Option::WordList, "word-list", 0, "FILE", "Play with the words in FILE."},
    {Option::CheckWords, "check-words", 0, "FILE",
     "Read FILE as the game reads a word list, report what it keeps and what it refuses and why, and exit. "
     "Needs no display."},
    {Option::Hints, "hints", 0, nullptr,
     "With --check-words, also print each word kept with its level, what kind of thing it is and its meaning "
     "as the hints show it, one tab-separated line each."},
    {Option::Level, "level", 0, "LEVEL",
     "Play easy, medium, hard or all words for this run, without saving the choice; with --statistics, "
     "tell that level's figures."},
    {Option::Statistics, "statistics", 0, nullptr,
     "Show the statistics of the games recorded: played, won, streaks, how close each game was. Needs no "
     "display."},
    {Option::Help, "help", 'h', nullptr, "Show this help and exit."},
    {Option::Version, "version", 0, nullptr, "Show the version and exit."},
}};

// `typed` is an option as typed, with its dashes and without any "=VALUE".
const KnownOption* optionNamed(const QString& typed)
{
    for (const KnownOption& known : options) {
        const bool isIt = typed.startsWith(QLatin1String("--"))
            ? typed.mid(2) == QLatin1String(known.longName)
            : known.shortName != 0 && typed == QStringLiteral("-") + QLatin1Char(known.shortName);
        if (isIt)
            return &known;
    }
    return nullptr;
}

// Edits (a letter put in, left out, changed, or two neighbours swapped) that
// turn `from` into `to`.
qsizetype editDistance(const QString& from, const QString& to)
{
    std::vector<std::vector<qsizetype>> d(from.size() + 1, std::vector<qsizetype>(to.size() + 1));
    for (qsizetype i = 0; i <= from.size(); ++i)
        d[i][0] = i;
    for (qsizetype j = 0; j <= to.size(); ++j)
        d[0][j] = j;
    for (qsizetype i = 1; i <= from.size(); ++i) {
        for (qsizetype j = 1; j <= to.size(); ++j) {
            const qsizetype changed = from[i - 1] == to[j - 1] ? 0 : 1;
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + changed});
            if (i > 1 && j > 1 && from[i - 1] == to[j - 2] && from[i - 2] == to[j - 1])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    }
    return d[from.size()][to.size()];
}

// The long option a player most likely meant by `typed`, if one is close:
// the same name with one dash, a slip of a letter or two (one in a name of
// four letters or fewer), or the start of just one option's name.
std::optional<std::string> nearestOption(const QString& typed)
{
    QString name = typed;
    while (name.startsWith(QLatin1Char('-')))
        name.remove(0, 1);
    const qsizetype slips = name.size() <= 4 ? 1 : 2;
    const KnownOption* nearest = nullptr;
    qsizetype nearestDistance = slips + 1;
    int startedBy = 0;
    const KnownOption* started = nullptr;
    for (const KnownOption& known : options) {
        const QString longName = QLatin1String(known.longName);
        const qsizetype distance = editDistance(name, longName);
        if (distance < nearestDistance) {
            nearest = &known;
            nearestDistance = distance;
        }
        if (name.size() >= 3 && longName.startsWith(name)) {
            ++startedBy;
            started = &known;
        }
    }
    if (nearest == nullptr && startedBy == 1)
        nearest = started;
    if (nearest == nullptr)
        return std::nullopt;
    return std::string("--") + nearest->longName;
}

CommandLine usageError(const std::string& problem, const std::string& hint = {})
{
    return {CommandLineAction::UsageError, {},
            std::string(programName) + ": " + problem + "\n" + hint + "Try '" + programName
                + " --help' for more information.\n"};
}

CommandLine unknownOption(const QString& typed)
{
    const std::optional<std::string> meant = nearestOption(typed);
    return usageError("unknown option '" + bytesOf(typed) + "'", meant ? "Did you mean '" + *meant + "'?\n" : "");
}

// What the arguments ask for, gathered before any is acted on: help and the
// version win over everything but a usage error, and the last value of an
// option given twice counts.
struct ParsedOptions {
    std::optional<QString> wordList;
    std::optional<QString> checkWords;
    std::optional<QString> level;
    bool hints = false;
    bool statistics = false;
    bool help = false;
    bool version = false;
    QStringList positional;

    void set(Option option, const std::optional<QString>& value)
    {
        switch (option) {
        case Option::WordList:
            wordList = value;
            break;
        case Option::CheckWords:
            checkWords = value;
            break;
        case Option::Hints:
            hints = true;
            break;
        case Option::Level:
            level = value;
            break;
        case Option::Statistics:
            statistics = true;
            break;
        case Option::Help:
            help = true;
            break;
        case Option::Version:
            version = true;
            break;
        }
    }
};

std::string helpText()
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Guess the word one letter at a time before Pindle hangs."));
    for (const KnownOption& known : options) {
        QStringList names{QLatin1String(known.longName)};
        if (known.shortName != 0)
            names.prepend(QString(QLatin1Char(known.shortName)));
        parser.addOption(QCommandLineOption(names, QLatin1String(known.description),
                                            known.valueName == nullptr ? QString() : QLatin1String(known.valueName)));
    }
    // The parser's own usage line names no program without an application
    // object; this one names the command a player types.
    const QString optionsText = parser.helpText();
    return std::string("Usage: ") + programName + " [OPTION]...\n"
        + bytesOf(optionsText.mid(optionsText.indexOf(QLatin1Char('\n')) + 1)) + helpClosing;
}

void sayUnreadable(const std::filesystem::path& file, int error)
{
    std::cerr << programName << ": " << words::unreadableListMessage(file.native(), error) << '\n';
}

int showStatistics(game::Level level)
{
    const std::filesystem::path file = record::recordPath();
    std::string whyNot;
    const std::optional<record::Statistics> statistics = record::readStatistics(file, level, &whyNot);
    if (!statistics) {
        std::cerr << programName << ": cannot read the record of play \"" << file.native() << "\": " << whyNot
                  << '\n';
        return 2;
    }
    std::cout << "Record of play: " << file.native() << '\n'
              << record::statisticsText(*statistics, level) << std::flush;
    return 0;
}

}  // namespace

CommandLine parseCommandLine(const QStringList& arguments)
{
    ParsedOptions parsed;
    bool optionsEnded = false;
    for (qsizetype at = 1; at < arguments.size(); ++at) {
        const QString& argument = arguments[at];
        if (optionsEnded || argument == QLatin1String("-") || !argument.startsWith(QLatin1Char('-'))) {
            parsed.positional << argument;
            continue;
        }
        if (argument == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        const bool isLong = argument.startsWith(QLatin1String("--"));
        const qsizetype equals = isLong ? argument.indexOf(QLatin1Char('=')) : -1;
        const QString typed = argument.left(equals);
        const KnownOption* option = optionNamed(typed);
        if (option == nullptr)
            return unknownOption(typed);
        std::optional<QString> value;
        if (equals >= 0)
            value = argument.mid(equals + 1);
        if (option->valueName == nullptr) {
            if (value)
                return usageError("option '" + bytesOf(typed) + "' takes no value");
        } else if (!value) {
            if (at + 1 == arguments.size())
                return usageError("option '" + bytesOf(typed) + "' needs a " + option->valueName);
            value = arguments[++at];
        }
        parsed.set(option->option, value);
    }

    if (parsed.help)
        return {CommandLineAction::ShowHelp, {}, helpText()};
    if (parsed.version)
        return {CommandLineAction::ShowVersion, {}, versionText()};
    if (!parsed.positional.isEmpty())
        return usageError("unexpected argument '" + bytesOf(parsed.positional.constFirst()) + "'");
    if (parsed.hints && !parsed.checkWords)
        return usageError("--hints needs --check-words");
    if (parsed.wordList && parsed.checkWords)
        return usageError("--word-list and --check-words cannot be used together");
    if (parsed.statistics && (parsed.wordList || parsed.checkWords))
        return usageError("--statistics cannot be used with --word-list or --check-words");
    if (parsed.level && (parsed.wordList || parsed.checkWords))
        return usageError("--level cannot be used with --word-list or --check-words: a list named is played whole");
    std::optional<game::Level> level;
    if (parsed.level) {
        const std::string key = bytesOf(*parsed.level);
        level = game::levelOfKey(key);
        if (!level)
            return usageError("unknown level '" + key + "'", "Choose easy, medium, hard or all.\n");
    }
    if (parsed.statistics)
        return {CommandLineAction::ShowStatistics, {}, {}, level};
    if (parsed.checkWords)
        return {CommandLineAction::CheckWords, bytesOf(*parsed.checkWords), {}, {}, parsed.hints};
    if (parsed.wordList)
        return {CommandLineAction::Play, bytesOf(*parsed.wordList), {}};
    return {CommandLineAction::Play, {}, {}, level};
}

CommandLine commandLineOf(int argc, char* argv[])
{
    if (argc <= 1)
        return {};
    QStringList arguments;
    arguments.reserve(argc);
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLatin1(argv[i]));
    return parseCommandLine(arguments);
}

int runWithoutWindow(const CommandLine& commandLine, game::Level savedLevel)
{
    switch (commandLine.action) {
    case CommandLineAction::ShowHelp:
    case CommandLineAction::ShowVersion:
        std::cout << commandLine.text << std::flush;
        return 0;
    case CommandLineAction::UsageError:
        std::cerr << commandLine.text;
        return 2;
    case CommandLineAction::CheckWords: {
        const std::filesystem::path& file = commandLine.file.value();
        const words::WordListCheck check = words::checkWordList(file);
        if (check.outcome == words::ReadOutcome::NotOpened) {
            sayUnreadable(file, check.openError);
            return 2;
        }
        std::cout << words::formatReport(file.native(), check);
        if (commandLine.withHints)
            std::cout << words::hintLinesOf(file);
        std::cout << std::flush;
        return words::exitStatusOf(check);
    }
    case CommandLineAction::ShowStatistics:
        return showStatistics(commandLine.level.value_or(savedLevel));
    case CommandLineAction::Play:
        break;
    }
    return 2;
}

bool namedWordListOpens(const CommandLine& commandLine)
{
    if (!commandLine.file)
        return true;
    const int error = openErrorOf(*commandLine.file);
    if (error != 0)
        sayUnreadable(*commandLine.file, error);
    return error == 0;
}

}  // namespace startup
