#include "startup/players_session.h"

#include "dictionary/dictionary.h"
#include "record/record_file.h"
#include "ui/picture_font.h"
#include "ui/settings.h"

#include <QCoreApplication>
#include <QFile>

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
        .canShowPicture = ui::canDrawPicture,
    };
}

}  // namespace startup
