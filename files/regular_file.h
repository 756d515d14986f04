#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

// Opening the files the game reads, the word list, a player's own list and
// the dictionary's files, and the one it appends to, the record of play.
namespace files {

// A regular file open for reading, or for appending, closed when its owner
// lets it go.
//
// Opening never blocks and never reads: a pipe in the file's place would
// otherwise wait for a writer, and a device such as /dev/zero would never
// end.  Anything but a regular file is refused.
class RegularFile {
public:
    enum class Mode {
        Read,
        // Every write() lands at the end (O_APPEND), and reads see the whole
        // file; a missing file is made with mode 0600, the player's alone.
        Append,
    };

    // On failure, error() says why as an errno value: ENOENT missing,
    // EACCES not permitted, EISDIR a folder, EINVAL a pipe or a device,
    // ENXIO a socket, ...
    static RegularFile open(const std::filesystem::path& path, Mode mode = Mode::Read);

    RegularFile(RegularFile&& other) noexcept;
    RegularFile& operator=(RegularFile&& other) noexcept;
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;
    ~RegularFile();

    bool isOpen() const noexcept { return descriptor_ >= 0; }
    // 0 when open.
    int error() const noexcept { return error_; }
    // The size when the file was opened; 0 when it is not open.
    std::uint64_t size() const noexcept { return size_; }
    // For what only the system can do with an open file (a lock, a write, a
    // sync); it stays this object's, to close.  -1 when not open.
    int descriptor() const noexcept { return descriptor_; }

    // Reads the next bytes, up to into.size() of them, from where the last
    // read ended; 0 at the end of the file, nullopt on a read error.
    std::optional<std::size_t> readNext(std::span<char> into) noexcept;

    // Reads up to into.size() bytes at offset, leaving the position of
    // readNext() alone; fewer at the end of the file or on a read error.
    std::size_t readAt(std::uint64_t offset, std::span<char> into) noexcept;

private:
    RegularFile(int descriptor, int error, std::uint64_t size) noexcept;

    int descriptor_;
    int error_;
    std::uint64_t size_;
};

}  // namespace files
