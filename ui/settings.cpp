#include "ui/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>

namespace ui {

namespace {

const QString levelKey = QStringLiteral("words/level");
const QString topicKey = QStringLiteral("words/topic");

// fsync() of a file or a folder by its path; 0 or the errno.
int syncToDisk(const QString& path)
{
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return errno;
    const int error = ::fsync(descriptor) == 0 ? 0 : errno;
    ::close(descriptor);
    return error;
}

// The setting under `name`, as UTF-8; "" when none or on any fault.
std::string savedKey(const QString& name);
// Writes one setting, replacing the file whole; "" or why not.
std::string saveKey(const QString& name, std::string_view key);

}  // namespace

QString settingsPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/hang-pindle/hang-pindle.conf");
}

game::Level savedLevel()
{
    return game::levelOfKey(savedKey(levelKey)).value_or(game::Level::All);
}

std::string saveLevel(game::Level level)
{
    return saveKey(levelKey, game::keyOf(level));
}

game::Topic savedTopic()
{
    return game::topicOfKey(savedKey(topicKey)).value_or(game::Topic::Any);
}

std::string saveTopic(game::Topic topic)
{
    return saveKey(topicKey, game::keyOf(topic));
}

namespace {

std::string savedKey(const QString& name)
{
    const QSettings settings(settingsPath(), QSettings::IniFormat);
    if (settings.status() != QSettings::NoError)
        return {};
    return settings.value(name).toString().toStdString();
}

std::string saveKey(const QString& name, std::string_view key)
{
    const QString path = settingsPath();
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return QCoreApplication::translate("Settings", "cannot make the folder %1").arg(folder).toStdString();
    {
        QSettings settings(path, QSettings::IniFormat);
        settings.setValue(name, QString::fromLatin1(key.data(), static_cast<qsizetype>(key.size())));
        settings.sync();
        if (settings.status() != QSettings::NoError)
            return QCoreApplication::translate("Settings", "cannot write %1").arg(path).toStdString();
    }
    // QSettings writes a new file and renames it over the old one; the
    // file's data and the folder's new entry are on disk only once synced.
    for (const QString& written : {path, folder}) {
        if (const int error = syncToDisk(written); error != 0)
            return QCoreApplication::translate("Settings", "cannot write %1: %2").arg(written, QString::fromLocal8Bit(std::strerror(error))).toStdString();
    }
    return {};
}

}  // namespace

}  // namespace ui
