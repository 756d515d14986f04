#include "ui/settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace ui {

namespace {

const QString levelKey = QStringLiteral("words/level");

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

}  // namespace

QString settingsPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/hang-pindle/hang-pindle.conf");
}

game::Level savedLevel()
{
    const QSettings settings(settingsPath(), QSettings::IniFormat);
    if (settings.status() != QSettings::NoError)
        return game::Level::All;
    const QByteArray key = settings.value(levelKey).toString().toUtf8();
    return game::levelOfKey(std::string_view(key.constData(), static_cast<std::size_t>(key.size())))
        .value_or(game::Level::All);
}

std::string saveLevel(game::Level level)
{
    const QString path = settingsPath();
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return "cannot make the folder " + folder.toStdString();
    {
        QSettings settings(path, QSettings::IniFormat);
        const std::string_view key = game::keyOf(level);
        settings.setValue(levelKey, QString::fromLatin1(key.data(), static_cast<qsizetype>(key.size())));
        settings.sync();
        if (settings.status() != QSettings::NoError)
            return "cannot write " + path.toStdString();
    }
    // QSettings writes a new file and renames it over the old one; the
    // file's data and the folder's new entry are on disk only once synced.
    for (const QString& written : {path, folder}) {
        if (const int error = syncToDisk(written); error != 0)
            return "cannot write " + written.toStdString() + ": " + std::strerror(error);
    }
    return {};
}

}  // namespace ui
