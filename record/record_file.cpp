#include "record/record_file.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files/player_folder.h"
#include "game/translation.h"
#include "files/regular_file.h"

namespace record {

namespace {

constexpr const char* recordName = "games.tsv";
// Why, when recordPath() found no folder for the record.
std::string noHomeFolder()
{
    return game::translate("RecordFile", "No home folder to keep it in");
}
constexpr std::size_t readChunk = std::size_t{64} << 10;

std::string reasonOf(int error)
{
    return std::strerror(error);
}

// A descriptor that closes with its owner.
class Descriptor {
public:
    explicit Descriptor(int fd) noexcept : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    int get() const noexcept { return fd_; }
    bool valid() const noexcept { return fd_ >= 0; }

private:
    int fd_;
};

// Makes each missing folder on the way with mode 0700: 0 or errno.
int makeFolders(const std::filesystem::path& folder)
{
    if (folder.empty() || folder == folder.root_path())
        return 0;
    if (::mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST)
        return 0;
    if (errno != ENOENT)
        return errno;
    if (const int error = makeFolders(folder.parent_path()))
        return error;
    if (::mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST)
        return 0;
    return errno;
}

// Makes a new name in the folder durable, as the line in the file is.
void syncFolder(const std::filesystem::path& folder)
{
    const Descriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.valid())
        ::fsync(fd.get());
}

// Writes all of `bytes`: one write() unless the system takes less (a disk
// filling up); then the rest, so that the error, if any, is known.  0 or errno.
int writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

// What goes before the game's line: the header into an empty file, an LF
// after a last line cut short, nothing else.  0 or errno.
int startOfAppend(int fd, std::string_view& start)
{
    struct stat status {};
    if (::fstat(fd, &status) != 0)
        return errno;
    if (status.st_size == 0) {
        start = headerLine;
        return 0;
    }
    char last = '\n';
    const ssize_t got = ::pread(fd, &last, 1, status.st_size - 1);
    if (got < 0)
        return errno;
    start = last == '\n' ? std::string_view() : std::string_view("\n");
    return 0;
}

// games-20261213-190402.tsv for 2026-12-13T19:04:02Z: the record's own way
// to write the time, in characters every file system takes.
std::string dated(std::chrono::system_clock::time_point now, int attempt)
{
    std::string text = "games-";
    for (const char c : formatTime(now)) {
        if (c == 'T')
            text += '-';
        else if (c >= '0' && c <= '9')
            text += c;
    }
    if (attempt > 1) {
        text += '-';
        text += std::to_string(attempt);
    }
    text += ".tsv";
    return text;
}

// rename() that fails with EEXIST rather than replace `to`.  Where the file
// system cannot promise that in one call, a hard link and the old name's
// removal do the same: the record keeps a name throughout.
int renameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to)
{
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    if (::link(from.c_str(), to.c_str()) != 0)
        return errno;
    if (::unlink(from.c_str()) != 0)
        return errno;
    return 0;
}

// Gives `read` the record's bytes in chunks, in order; a missing file has
// none.  False when it cannot be read, with why not in *whyNot when given.
bool readRecord(const std::filesystem::path& file, const std::function<void(std::string_view)>& read,
                std::string* whyNot)
{
    const auto fail = [whyNot](std::string why) {
        if (whyNot != nullptr)
            *whyNot = std::move(why);
        return false;
    };
    if (file.empty())
        return fail(noHomeFolder());
    files::RegularFile opened = files::RegularFile::open(file);
    if (!opened.isOpen()) {
        if (opened.error() == ENOENT)
            return true;
        return fail(reasonOf(opened.error()));
    }
    ::posix_fadvise(opened.descriptor(), 0, 0, POSIX_FADV_SEQUENTIAL);
    std::array<char, readChunk> buffer;
    for (;;) {
        const std::optional<std::size_t> got = opened.readNext(buffer);
        if (!got)
            return fail(reasonOf(errno));
        if (*got == 0)
            return true;
        read(std::string_view(buffer.data(), *got));
    }
}

}  // namespace

std::filesystem::path recordPath()
{
    const std::string folder = files::playerDataFolder();
    if (folder.empty())
        return {};
    return std::filesystem::path(folder) / recordName;
}

std::string appendGame(const std::filesystem::path& file, const FinishedGame& game)
{
    if (file.empty())
        return noHomeFolder();
    if (const int error = makeFolders(file.parent_path()))
        return reasonOf(error);
    const files::RegularFile opened = files::RegularFile::open(file, files::RegularFile::Mode::Append);
    if (!opened.isOpen())
        return reasonOf(opened.error());
    const int fd = opened.descriptor();
    // Released when the file closes, also when the process is killed.
    if (::flock(fd, LOCK_EX) != 0)
        return reasonOf(errno);
    std::string_view start;
    if (const int error = startOfAppend(fd, start))
        return reasonOf(error);
    std::string bytes(start);
    bytes += formatLine(game);
    if (const int error = writeAll(fd, bytes))
        return reasonOf(error);
    if (::fdatasync(fd) != 0)
        return reasonOf(errno);
    if (start == headerLine)
        syncFolder(file.parent_path());
    return {};
}

std::optional<Statistics> readStatistics(const std::filesystem::path& file, game::Level level, game::Topic topic,
                                         std::string* whyNot, std::optional<std::chrono::year_month_day> today)
{
    StatisticsReader reader(level, topic, today);
    if (!readRecord(file, [&reader](std::string_view chunk) { reader.add(chunk); }, whyNot))
        return std::nullopt;
    return reader.finish();
}

std::optional<std::vector<std::string>> readMissedWords(const std::filesystem::path& file, std::string* whyNot)
{
    MissedWordsReader reader;
    if (!readRecord(file, [&reader](std::string_view chunk) { reader.add(chunk); }, whyNot))
        return std::nullopt;
    return reader.finish();
}

std::string moveRecordAside(const std::filesystem::path& file, std::chrono::system_clock::time_point now)
{
    if (file.empty())
        return noHomeFolder();
    struct stat status {};
    if (::lstat(file.c_str(), &status) != 0)
        return errno == ENOENT ? std::string() : reasonOf(errno);
    const std::filesystem::path folder = file.parent_path();
    for (int attempt = 1;; ++attempt) {
        const int error = renameWithoutReplacing(file, folder / dated(now, attempt));
        if (error == 0)
            break;
        if (error != EEXIST)
            return reasonOf(error);
    }
    syncFolder(folder);
    return {};
}

}  // namespace record
