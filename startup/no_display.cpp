#include "startup/no_display.h"

#include <QByteArray>
#include <QList>
#include <QMessageLogContext>
#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace startup {

namespace {

QtMessageHandler& qtsHandler()
{
    static QtMessageHandler handler = nullptr;
    return handler;
}

// Standard error while the application is made.  Some libraries write to it
// straight, not through Qt (X's client library says why a server refused),
// and Qt's messages are written to it as they come: everything waits, in the
// order it was written, in a file in memory until it is known whether a
// display opened.
struct HeldStandardError {
    int saved = -1;  // the program's own standard error
    int held = -1;   // where it is written meanwhile
};

HeldStandardError& heldStandardError()
{
    static HeldStandardError error;
    return error;
}

// Writes all `size` bytes unless the descriptor refuses them.
void writeAll(int descriptor, const char* bytes, std::size_t size)
{
    for (std::size_t written = 0; written < size;) {
        const ssize_t more = ::write(descriptor, bytes + written, size - written);
        if (more < 0 && errno != EINTR)
            return;
        written += static_cast<std::size_t>(std::max<ssize_t>(more, 0));
    }
}

void holdStandardError()
{
    std::fflush(stderr);
    const int held = ::memfd_create("hang-pindle-standard-error", MFD_CLOEXEC);
    if (held < 0)
        return;
    const int saved = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    if (saved < 0 || ::dup2(held, STDERR_FILENO) < 0) {
        if (saved >= 0)
            ::close(saved);
        ::close(held);
        return;
    }
    heldStandardError() = {saved, held};
}

// Gives the program its standard error back; with `passOn`, what was
// written meanwhile follows on it.
void releaseStandardError(bool passOn)
{
    HeldStandardError& error = heldStandardError();
    if (error.saved < 0)
        return;
    std::fflush(stderr);
    ::dup2(error.saved, STDERR_FILENO);
    ::close(error.saved);
    std::array<char, 4096> buffer;
    off_t at = 0;
    for (ssize_t got = 0; passOn && (got = ::pread(error.held, buffer.data(), buffer.size(), at)) > 0; at += got)
        writeAll(STDERR_FILENO, buffer.data(), static_cast<std::size_t>(got));
    ::close(error.held);
    error = {};
}

bool isSet(const char* variable)
{
    return variable != nullptr && *variable != '\0';
}

// Why one window system did not start.
std::string whyNot(const QByteArray& platform, const char* display, const char* waylandDisplay)
{
    if (platform == "xcb") {
        if (!isSet(display))
            return "DISPLAY is not set";
        return std::string("could not connect to the X display '") + display + "'";
    }
    if (platform.startsWith("wayland"))
        return std::string("could not connect to the Wayland display '")
            + (isSet(waylandDisplay) ? waylandDisplay : "wayland-0") + "'";
    return "the window system '" + platform.toStdString() + "' did not start";
}

void holdOrGiveUp(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // Qt's only fatal message while it looks for its window system.
    if (type == QtFatalMsg && text.contains(QLatin1String("platform plugin"))) {
        const std::string why = whyNoDisplay(std::getenv("QT_QPA_PLATFORM"), std::getenv("DISPLAY"),
                                             std::getenv("WAYLAND_DISPLAY"));
        releaseStandardError(false);
        std::fprintf(stderr, "hang-pindle: cannot open a display: %s\n", why.c_str());
        std::fflush(stderr);
        std::_Exit(1);
    }
    if (type == QtFatalMsg) {
        displayOpened();
        qtsHandler()(type, context, text);
        return;
    }
    const QByteArray line = qFormatLogMessage(type, context, text).toLocal8Bit() + '\n';
    writeAll(STDERR_FILENO, line.constData(), static_cast<std::size_t>(line.size()));
}

}  // namespace

std::string whyNoDisplay(const char* qpaPlatform, const char* display, const char* waylandDisplay)
{
    QList<QByteArray> platforms;
    if (isSet(qpaPlatform)) {
        for (const QByteArray& platform : QByteArray(qpaPlatform).split(';')) {
            // A platform's options follow its name after a colon.
            const qsizetype colon = platform.indexOf(':');
            const QByteArray name = (colon < 0 ? platform : platform.left(colon)).trimmed();
            if (!name.isEmpty())
                platforms << name;
        }
    }
    const bool named = !platforms.isEmpty();
    if (!named) {
        if (!isSet(display) && !isSet(waylandDisplay))
            return "neither DISPLAY nor WAYLAND_DISPLAY is set";
        if (isSet(waylandDisplay))
            platforms << "wayland";
        platforms << "xcb";
    }
    std::string why;
    for (const QByteArray& platform : platforms)
        why += (why.empty() ? "" : ", and ") + whyNot(platform, display, waylandDisplay);
    if (named)
        why += std::string(" (QT_QPA_PLATFORM=") + qpaPlatform + ")";
    return why;
}

void exitIfNoDisplayOpens()
{
    holdStandardError();
    qtsHandler() = qInstallMessageHandler(holdOrGiveUp);
}

void displayOpened()
{
    releaseStandardError(true);
    qInstallMessageHandler(qtsHandler());
}

}  // namespace startup
