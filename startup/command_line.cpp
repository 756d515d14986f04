#include "startup/command_line.h"

#include "game/translation.h"
#include "game/version.h"
#include "game/word_rules.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace startup {

namespace {

// A file name is bytes, and so is any argument: each byte is carried as one
// Latin-1 character, so that no name the system accepts is lost on the way
// through the parser, and toLatin1() gives back the bytes as given.
std::string bytesOf(const QString& argument)
{
    return argument.toLatin1().toStdString();
}

// What the help says after the options: where the list comes from, and the
// exit statuses; %1 is the longest word the game plays.
constexpr const char* helpClosing = QT_TRANSLATE_NOOP("CommandLine", R"(
The game plays the first of these word lists that it finds:
  1. the FILE named with --word-list;
  2. your own list, $XDG_DATA_HOME/hang-pindle/HangWordList.txt
     (~/.local/share/hang-pindle/HangWordList.txt when XDG_DATA_HOME is
     not set or empty), whenever it exists;
  3. HangWordList.txt in the folder that holds the program file.
A list has one word per line, or words separated by commas; only entries
of 1 to %1 letters a to z or A to Z are played.  With --word-list the game
plays that list whole, whatever level was chosen in the Words menu.

The game records every finished game in $XDG_DATA_HOME/hang-pindle/games.tsv
(~/.local/share/hang-pindle/games.tsv when XDG_DATA_HOME is not set or
empty), one line of seven tab-separated fields: ended, level, word,
outcome, wrong guesses, hints used and topic; the word of the day's line
adds the day it began on.  A record begun before topics keeps its lines of
six fields, read as of any topic.  --statistics tells what it holds; with a
topic other than any, of that topic's games alone, which it names.

Exit status:
  0  the game ended, --check-words found a list the game can play, or
     --statistics read the record;
  1  --check-words found no playable entry in the list, the game's word
     list held none ("NO WORDS!"), or no display could be opened;
  2  a usage error, or a word list or record of play that cannot be read.

The manual page hang-pindle(6) tells more.
)");

// A text marked for the command line's catalogue (QT_TRANSLATE_NOOP with the
// context "CommandLine") in the player's language.  The command line is
// read before Qt's application object exists, so its texts are translated
// through the game's translator.
std::string markedText(const char* source)
{
    return game::translate("CommandLine", source);
}

std::string versionText()
{
    return std::string(programName) + " (" + game::gameName + ") " + game::versionText + "\n"
        + game::filled(game::translate("CommandLine", "Copyright (C) 2026 The %1 authors.\n"
                                                      "License MIT: the copyright file installed with the game holds its text.\n"
                                                      "This is free software: you are free to change and redistribute it.\n"
                                                      "There is NO WARRANTY, to the extent permitted by law.\n"),
                       {game::gameName});
}

enum class Option { WordList, CheckWords, Hints, Level, Topic, Daily, Statistics, Help, Version };

// The game's options, each once: parsing and the help both read this table.
struct KnownOption {
    Option option;
    const char* longName;
    char shortName;         // 0: none
    const char* valueName;  // null: the option takes no value
    const char* description;
};

constexpr std::array<KnownOption, 9> options{{
    {Option::WordList, "word-list", 0, "FILE", QT_TRANSLATE_NOOP("CommandLine", "Play with the words in FILE.")},
    {Option::CheckWords, "check-words", 0, "FILE",
     QT_TRANSLATE_NOOP("CommandLine", "Read FILE as the game reads a word list, report what it keeps and what it refuses and why, and exit. "
     "Needs no display.")},
    {Option::Hints, "hints", 0, nullptr,
     QT_TRANSLATE_NOOP("CommandLine", "With --check-words, also print a table of the words kept, after a line naming its columns: each word "
     "with its level, its topics, its picture, what kind of thing it is and its meaning as the hints show it, "
     "one tab-separated line each.")},
    {Option::Level, "level", 0, "LEVEL",
     QT_TRANSLATE_NOOP("CommandLine", "Play easy, medium, hard or all words, or missed (the words you lost or gave up on and have not found "
     "since), for this run, without saving the choice; with --statistics, tell that level's figures.")},
    {Option::Topic, "topic", 0, "TOPIC",
     QT_TRANSLATE_NOOP("CommandLine", "Play only words of TOPIC for this run, without saving the choice: animals, food, plants, body, people, "
     "places, things, actions, or any; with --statistics, count only its games.")},
    {Option::Daily, "daily", 0, nullptr,
     QT_TRANSLATE_NOOP("CommandLine", "Play the word of the day first, once a day, then go on as the other options say.")},
    {Option::Statistics, "statistics", 0, nullptr,
     QT_TRANSLATE_NOOP("CommandLine", "Show the statistics of the games recorded: played, won, streaks, how close each game was. Needs no "
     "display.")},
    {Option::Help, "help", 'h', nullptr, QT_TRANSLATE_NOOP("CommandLine", "Show this help and exit.")},
    {Option::Version, "version", 0, nullptr, QT_TRANSLATE_NOOP("CommandLine", "Show the version and exit.")},
}};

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
            std::string(programName) + ": " + problem + "\n" + hint
                + game::filled(game::translate("CommandLine", "Try '%1 --help' for more information."), {programName}) + "\n"};
}

// The parser's complaint in the game's voice: "unknown option 'bogus'",
// without Qt's capital and full stop, and for an option nobody knows the one
// the player most likely meant.  Qt reads a word after a single dash as
// letters, each a short option: the letters it could not read, together,
// are the word the player typed ("-version" gives v, e, r, ..., n).
CommandLine parseError(const QCommandLineParser& parser)
{
    QString problem = parser.errorText();
    if (problem.endsWith(QLatin1Char('.')))
        problem.chop(1);
    if (!problem.isEmpty())
        problem[0] = problem[0].toLower();
    const QStringList unknown = parser.unknownOptionNames();
    const bool lettersOfOneWord =
        unknown.size() > 1 && std::all_of(unknown.begin(), unknown.end(), [](const QString& name) { return name.size() == 1; });
    const std::optional<std::string> meant = unknown.isEmpty()
        ? std::nullopt
        : nearestOption(lettersOfOneWord ? unknown.join(QString()) : unknown.constFirst());
    return usageError(bytesOf(problem), meant ? game::filled(game::translate("CommandLine", "Did you mean '%1'?"), {*meant}) + "\n" : "");
}

// The parser that reads the arguments and writes the help: each option of the table, once.
void addOptions(QCommandLineParser& parser)
{
    for (const KnownOption& known : options) {
        QStringList names{QLatin1String(known.longName)};
        if (known.shortName != 0)
            names.prepend(QString(QLatin1Char(known.shortName)));
        parser.addOption(QCommandLineOption(names, QString::fromStdString(markedText(known.description)),
                                            known.valueName == nullptr ? QString() : QLatin1String(known.valueName)));
    }
}

QString longNameOf(Option option)
{
    const auto known = std::find_if(options.begin(), options.end(),
                                    [option](const KnownOption& candidate) { return candidate.option == option; });
    return QLatin1String(known->longName);
}

bool isSet(const QCommandLineParser& parser, Option option)
{
    return parser.isSet(longNameOf(option));
}

// The option's value as given the last time it was, if it was.
std::optional<QString> lastValue(const QCommandLineParser& parser, Option option)
{
    if (!isSet(parser, option))
        return std::nullopt;
    return parser.value(longNameOf(option));
}

std::string helpText()
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QString::fromStdString(markedText(QT_TRANSLATE_NOOP("CommandLine", "Guess the word one letter at a time before Pindle hangs."))));
    addOptions(parser);
    // The parser's own usage line names no program without an application
    // object; this one names the command a player types.
    const QString optionsText = parser.helpText();
    return game::filled(game::translate("CommandLine", "Usage: %1 [OPTION]..."), {programName}) + "\n"
        + optionsText.mid(optionsText.indexOf(QLatin1Char('\n')) + 1).toStdString()
        + game::filled(markedText(helpClosing), {std::to_string(game::maxWordLength)});
}

}  // namespace

CommandLine parseCommandLine(const QStringList& arguments)
{
    // An option the parser cannot read (unknown, a value missing or one too
    // many) is a usage error before anything else; then help and the
    // version win over every other argument, an unexpected one included;
    // the last value of an option given twice counts.
    QCommandLineParser parsed;
    addOptions(parsed);
    if (!parsed.parse(arguments))
        return parseError(parsed);
    const std::optional<QString> wordList = lastValue(parsed, Option::WordList);
    const std::optional<QString> checkWords = lastValue(parsed, Option::CheckWords);
    const std::optional<QString> levelKey = lastValue(parsed, Option::Level);
    const std::optional<QString> topicKey = lastValue(parsed, Option::Topic);
    const bool statistics = isSet(parsed, Option::Statistics);
    const QStringList positional = parsed.positionalArguments();

    if (isSet(parsed, Option::Help))
        return {CommandLineAction::ShowHelp, {}, helpText()};
    if (isSet(parsed, Option::Version))
        return {CommandLineAction::ShowVersion, {}, versionText()};
    if (!positional.isEmpty())
        return usageError(game::filled(game::translate("CommandLine", "unexpected argument '%1'"), {bytesOf(positional.constFirst())}));
    if (isSet(parsed, Option::Hints) && !checkWords)
        return usageError(game::translate("CommandLine", "--hints needs --check-words"));
    if (wordList && checkWords)
        return usageError(game::translate("CommandLine", "--word-list and --check-words cannot be used together"));
    if (statistics && (wordList || checkWords))
        return usageError(game::translate("CommandLine", "--statistics cannot be used with --word-list or --check-words"));
    if (levelKey && (wordList || checkWords))
        return usageError(game::translate("CommandLine", "--level cannot be used with --word-list or --check-words: a list named is played whole"));
    std::optional<game::Level> level;
    if (levelKey) {
        const std::string key = bytesOf(*levelKey);
        level = game::levelOfKey(key);
        if (!level)
            return usageError(game::filled(game::translate("CommandLine", "unknown level '%1'"), {key}), game::translate("CommandLine", "Choose easy, medium, hard, all or missed.") + "\n");
    }
    if (topicKey && checkWords)
        return usageError(game::translate("CommandLine", "--topic cannot be used with --check-words"));
    const bool daily = isSet(parsed, Option::Daily);
    if (daily && (statistics || checkWords))
        return usageError(game::translate("CommandLine", "--daily cannot be used with --statistics or --check-words"));
    std::optional<game::Topic> topic;
    if (topicKey) {
        const std::string key = bytesOf(*topicKey);
        topic = game::topicOfKey(key);
        if (!topic)
            return usageError(game::filled(game::translate("CommandLine", "unknown topic '%1'"), {key}),
                              game::translate("CommandLine", "Choose animals, food, plants, body, people, places, things, actions or any.") + "\n");
    }
    if (statistics)
        return {CommandLineAction::ShowStatistics, {}, {}, level, topic};
    if (checkWords)
        return {CommandLineAction::CheckWords, bytesOf(*checkWords), {}, {}, {}, isSet(parsed, Option::Hints)};
    if (wordList)
        return {CommandLineAction::Play, bytesOf(*wordList), {}, {}, topic, false, daily};
    return {CommandLineAction::Play, {}, {}, level, topic, false, daily};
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

}  // namespace startup
