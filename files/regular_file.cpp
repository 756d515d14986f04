/*
 * Wraps one descriptor from open(2). open checks it with fstat and hands back either an open
 * regular file with its size, or a closed object holding the errno. Moves pass the descriptor on
 * and leave -1 behind, so only one object ever closes it.
 */
#include "files/regular_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace files {

RegularFile RegularFile::open(const std::filesystem::path& path, Mode mode)
{
    // O_NONBLOCK matters only for what is refused below: reads and writes of
    // a regular file never wait on it.  O_NOCTTY keeps a terminal in the
    // file's place from becoming the program's.
    const int access = mode == Mode::Append ? O_RDWR | O_APPEND | O_CREAT : O_RDONLY;
    // Mode 0600 takes effect only when O_CREAT makes the file; O_CLOEXEC keeps the descriptor out
    // of programs started by exec.
    RegularFile file(::open(path.c_str(), access | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0600), 0, 0);
    if (!file.isOpen())
        return RegularFile(-1, errno, 0);
    struct stat status {};
    if (::fstat(file.descriptor_, &status) != 0)
        return RegularFile(-1, errno, 0);
    if (S_ISDIR(status.st_mode))
        return RegularFile(-1, EISDIR, 0);
    // EINVAL covers every non-regular type that got this far; the size check keeps the cast to
    // unsigned from wrapping.
    if (!S_ISREG(status.st_mode) || status.st_size < 0)
        return RegularFile(-1, EINVAL, 0);
    file.size_ = static_cast<std::uint64_t>(status.st_size);
    return file;
}

RegularFile::RegularFile(int descriptor, int error, std::uint64_t size) noexcept
    : descriptor_(descriptor), error_(error), size_(size)
{
}

RegularFile::RegularFile(RegularFile&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)), error_(other.error_), size_(other.size_)
{
}

RegularFile& RegularFile::operator=(RegularFile&& other) noexcept
{
    if (this != &other) {
        if (isOpen())
            ::close(descriptor_);
        descriptor_ = std::exchange(other.descriptor_, -1);
        error_ = other.error_;
        size_ = other.size_;
    }
    return *this;
}

RegularFile::~RegularFile()
{
    if (isOpen())
        ::close(descriptor_);
}

std::optional<std::size_t> RegularFile::readNext(std::span<char> into) noexcept
{
    for (;;) {
        const ssize_t got = ::read(descriptor_, into.data(), into.size());
        if (got >= 0)
            return static_cast<std::size_t>(got);
        if (errno != EINTR)
            return std::nullopt;
    }
}

std::size_t RegularFile::readAt(std::uint64_t offset, std::span<char> into) noexcept
{
    std::size_t done = 0;
    while (done < into.size()) {
        const ssize_t got =
            ::pread(descriptor_, into.data() + done, into.size() - done, static_cast<off_t>(offset + done));
        // An interrupted call is retried. A result of 0 means the end of the file, and any other
        // error stops the loop; both return what was read so far. Example: a 100-byte file, offset
        // 90 and a 20-byte span give 10.
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        done += static_cast<std::size_t>(got);
    }
    return done;
}

}  // namespace files
