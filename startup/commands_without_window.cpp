/*
 * Runs every command-line action that needs no window and returns its exit status, plus the check
 * on the Play path before any window shows. Help, version and usage text are printed exactly as
 * the parser built them. The word-list check and the statistics read a file first. A file that
 * cannot be opened or read becomes one line on standard error, prefixed with the program's name,
 * and status 2.
 */
#include "startup/commands_without_window.h"

#include "game/translation.h"
#include "record/record_file.h"
#include "record/statistics.h"
#include "startup/players_session.h"
#include "startup/word_list_location.h"
#include "words/daily_word.h"
#include "words/word_list_report.h"

#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

namespace startup {

namespace {

void sayUnreadable(const std::filesystem::path& file, int error)
{
    // The message is built by the word-list code from the path and the system error number.
    std::cerr << programName << ": " << words::unreadableListMessage(file.native(), error) << '\n';
}

// The report of a list; with hints, each kept word's hints after it.
int checkWords(const std::filesystem::path& file, bool withHints)
{
    const words::WordListCheck check = words::checkWordList(file);
    // Only a list that never opened stops here; any other outcome still prints its report, and its
    // status comes from exitStatusOf().
    if (check.outcome == words::ReadOutcome::NotOpened) {
        sayUnreadable(file, check.openError);
        return 2;
    }
    std::cout << words::formatReport(file.native(), check);
    if (withHints)
        std::cout << words::hintLinesOf(file);
    std::cout << std::flush;
    return words::exitStatusOf(check);
}

int showStatistics(game::Level level, game::Topic topic)
{
    const std::filesystem::path file = record::recordPath();
    std::string whyNot;
    std::optional<record::Statistics> statistics =
        record::readStatistics(file, level, topic, &whyNot, words::localToday());
    if (!statistics) {
        std::cerr << programName << ": "
                  << game::filled(game::translate("CommandLine", "cannot read the record of play \"%1\": %2"),
                                  {file.native(), whyNot})
                  << '\n';
        return 2;
    }
    std::cout << game::filled(game::translate("CommandLine", "Record of play: %1"), {file.native()}) << '\n'
              << record::statisticsText(*statistics, level) << std::flush;
    return 0;
}

}  // namespace

int runWithoutWindow(const CommandLine& commandLine)
{
    switch (commandLine.action) {
    case CommandLineAction::ShowHelp:
    case CommandLineAction::ShowVersion:
        std::cout << commandLine.text << std::flush;
        return 0;
    case CommandLineAction::UsageError:
        std::cerr << commandLine.text;
        return 2;
    case CommandLineAction::CheckWords:
        return checkWords(commandLine.file.value(), commandLine.withHints);
    case CommandLineAction::ShowStatistics:
        return showStatistics(levelToPlay(commandLine), topicToPlay(commandLine));
    case CommandLineAction::Play:
        break;
    }
    // Play falls through to 2, since play needs a window.
    return 2;
}

bool namedWordListOpens(const CommandLine& commandLine)
{
    if (!commandLine.file)
        return true;
    // Zero means the file opened; any other value is the error to report.
    const int error = openErrorOf(*commandLine.file);
    if (error != 0)
        sayUnreadable(*commandLine.file, error);
    return error == 0;
}

}  // namespace startup
