#include "startup/players_session.h"

#include "dictionary/dictionary.h"
#include "record/record_file.h"
#include "ui/settings.h"

#include <QCoreApplication>
#include <QFile>

#include <memory>
#include <string_view>
#include <utility>

namespace startup {

game::Level levelToPlay(const CommandLine& commandLine)
{
    if (commandLine.level)
        return *commandLine.level;
    if (commandLine.action == CommandLineAction::Play && commandLine.file)
        return game::Level::All;
    return ui::savedLevel();
}

game::Topic topicToPlay(const CommandLine& commandLine)
{
    if (commandLine.topic)
        return *commandLine.topic;
    if (commandLine.action == CommandLineAction::Play && commandLine.file)
        return game::Topic::Any;
    return ui::savedTopic();
}

session::SessionSetup playersSession(std::filesystem::path wordListFile, game::Level level, game::Topic topic)
{
    // One dictionary for the whole session, so that its files are opened
    // once and what it read serves the next words; it reads nothing before
    // the first lookup.
    auto database = std::make_shared<dictionary::Dictionary>();
    return {
        .wordListFile = std::move(wordListFile),
        .programFolder = QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString(),
        .meaningOf = [database](std::string_view word) { return dictionary::detailsText(database->lookUp(word)); },
        .level = level,
        .recordFile = record::recordPath(),
        .hintsFor = [database](std::string_view word) { return database->hintsFor(word); },
        .saveLevel = ui::saveLevel,
        .topic = topic,
        .saveTopic = ui::saveTopic,
    };
}

}  // namespace startup
