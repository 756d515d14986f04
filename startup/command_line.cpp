#include "startup/command_line.h"

#include "record/record_file.h"
#include "record/statistics.h"
#include "startup/word_list_location.h"
#include "words/word_list_report.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

#include <iostream>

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

std::string usageError(const std::string& problem)
{
    return std::string(programName) + ": " + problem + "\nTry '" + programName
        + " --help' for more information.\n";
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
of 1 to 12 letters a to z or A to Z are played.

The game records every finished game in $XDG_DATA_HOME/hang-pindle/games.tsv
(~/.local/share/hang-pindle/games.tsv when XDG_DATA_HOME is not set or
empty); --statistics tells what it holds.

Exit status:
  0  the game ended, --check-words found a list the game can play, or
     --statistics read the record;
  1  --check-words found no playable entry in the list;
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
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Guess the word one letter at a time before Pindle hangs."));
    const QCommandLineOption wordList(QStringLiteral("word-list"), QStringLiteral("Play with the words in FILE."),
                                      QStringLiteral("FILE"));
    const QCommandLineOption checkWords(
        QStringLiteral("check-words"),
        QStringLiteral("Read FILE as the game reads a word list, report what it keeps and what it refuses "
                       "and why, and exit. Needs no display."),
        QStringLiteral("FILE"));
    const QCommandLineOption statistics(
        QStringLiteral("statistics"),
        QStringLiteral("Show the statistics of the games recorded: played, won, streaks, how close each "
                       "game was. Needs no display."));
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and exit."));
    const QCommandLineOption version(QStringLiteral("version"), QStringLiteral("Show the version and exit."));
    for (const QCommandLineOption& option : {wordList, checkWords, statistics, help, version})
        parser.addOption(option);

    if (!parser.parse(arguments))
        return {CommandLineAction::UsageError, {}, usageError(bytesOf(parser.errorText()))};
    if (parser.isSet(help)) {
        // The parser's own usage line names no program without an
        // application object; this one names the command a player types.
        const QString options = parser.helpText();
        return {CommandLineAction::ShowHelp, {},
                std::string("Usage: ") + programName + " [OPTION]...\n"
                    + bytesOf(options.mid(options.indexOf(QLatin1Char('\n')) + 1)) + helpClosing};
    }
    if (parser.isSet(version))
        return {CommandLineAction::ShowVersion, {}, versionText()};
    if (!parser.positionalArguments().isEmpty())
        return {CommandLineAction::UsageError, {},
                usageError("Unexpected argument '" + bytesOf(parser.positionalArguments().constFirst()) + "'.")};
    if (parser.isSet(wordList) && parser.isSet(checkWords))
        return {CommandLineAction::UsageError, {}, usageError("--word-list and --check-words cannot be used together.")};
    if (parser.isSet(statistics) && (parser.isSet(wordList) || parser.isSet(checkWords)))
        return {CommandLineAction::UsageError, {},
                usageError("--statistics cannot be used with --word-list or --check-words.")};
    if (parser.isSet(statistics))
        return {CommandLineAction::ShowStatistics, {}, {}};
    if (parser.isSet(checkWords))
        return {CommandLineAction::CheckWords, bytesOf(parser.value(checkWords)), {}};
    if (parser.isSet(wordList))
        return {CommandLineAction::Play, bytesOf(parser.value(wordList)), {}};
    return {};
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

int runWithoutWindow(const CommandLine& commandLine, game::Level statisticsLevel)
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
        std::cout << words::formatReport(file.native(), check) << std::flush;
        return words::exitStatusOf(check);
    }
    case CommandLineAction::ShowStatistics:
        return showStatistics(statisticsLevel);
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
