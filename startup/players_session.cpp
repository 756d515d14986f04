#include "startup/players_session.h"

#include "dictionary/dictionary.h"
#include "record/record_file.h"
#include "ui/settings.h"

#include <QCoreApplication>
#include <QFile>

#include <optional>
#include <string_view>
#include <utility>

namespace startup {

namespace {

// The choice given on the command line; else, for a game of a word list
// named there, the choice that plays it whole; else the one saved.
template <typename Choice>
Choice choiceToPlay(const CommandLine& commandLine, const std::optional<Choice>& given, Choice whole,
                    Choice (*saved)())
{
    if (given)
        return *given;
    if (commandLine.action == CommandLineAction::Play && commandLine.file)
        return whole;
    return saved();
}

}  // namespace

game::Level levelToPlay(const CommandLine& commandLine)
{
    return choiceToPlay(commandLine, commandLine.level, game::Level::All, ui::savedLevel);
}

game::Topic topicToPlay(const CommandLine& commandLine)
{
    return choiceToPlay(commandLine, commandLine.topic, game::Topic::Any, ui::savedTopic);
}

session::SessionSetup playersSession(std::filesystem::path wordListFile, game::Level level, game::Topic topic)
{
    return {
        .wordListFile = std::move(wordListFile),
        .programFolder = QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString(),
        .meaningOf = [](std::string_view word) { return dictionary::meaningOf(word); },
        .level = level,
        .recordFile = record::recordPath(),
        .hintsFor = [](std::string_view word) { return dictionary::hintsFor(word); },
        .saveLevel = ui::saveLevel,
        .topic = topic,
        .saveTopic = ui::saveTopic,
    };
}

}  // namespace startup
