#include "startup/players_session.h"

#include "dictionary/dictionary.h"
#include "record/record_file.h"
#include "ui/picture_font.h"
#include "ui/settings.h"

#include <QCoreApplication>
#include <QFile>

#include <memory>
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
        .canShowPicture = ui::canDrawPicture,
    };
}

}  // namespace startup
