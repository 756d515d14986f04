#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Reading the database's files a bounded line at a time: never a whole file,
// never more than maxLineBytes of one line, whatever the file holds.
namespace dictionary {

// The longest line read, with room to spare: the longest line of WordNet
// 3.0 is a synset of about 13,000 bytes.  A longer line makes its file broken.
inline constexpr std::size_t maxLineBytes = 32 * 1024;

// The bytes of one file, read at any offset.
class RandomAccessFile {
public:
    RandomAccessFile() = default;
    RandomAccessFile(const RandomAccessFile&) = delete;
    RandomAccessFile& operator=(const RandomAccessFile&) = delete;
    virtual ~RandomAccessFile() = default;

    // The size when the file was opened.
    virtual std::uint64_t size() const noexcept = 0;
    // Reads up to into.size() bytes at offset and says how many it read;
    // fewer at the end of the file, none on a read error.
    virtual std::size_t readAt(std::uint64_t offset, std::span<char> into) noexcept = 0;
};

// Opens one file of the database by its name ("index.noun"), or gives
// nullptr when there is no such file to read.
using FileOpener = std::function<std::unique_ptr<RandomAccessFile>(std::string_view name)>;

// The regular file at path, or nullptr when there is none there: a missing
// file, a folder, a pipe or a device in its place, or one that cannot be
// opened.  Opening never blocks.
std::unique_ptr<RandomAccessFile> openRegularFile(const std::filesystem::path& path);

// How much of the database's files a dictionary keeps in memory.
enum class Keep {
    // Windows of a few kilobytes of each file: for a game's few lookups.
    Windows,
    // Each file whole once it is first used, about 30 MB for the whole
    // database: for looking up a whole word list, which reads most of it.
    WholeFiles,
};

// A file no bigger than this, as the exception lists are, is read whole when
// first used: a hint looks every word of its text up in each of them.
inline constexpr std::uint64_t smallFileBytes = 64 * 1024;

// Lines of a file: a line ends at a line feed or at the end of the file.
// A file of at most wholeFileBytes is read whole on first use and kept;
// of a bigger one, each call reads a few kilobytes at most, through a window
// of the file kept from the last read.  The views it gives are valid until
// the next call.
class LineReader {
public:
    explicit LineReader(std::unique_ptr<RandomAccessFile> file, std::uint64_t wholeFileBytes = smallFileBytes);

    // The line that starts at start, without its line feed; nullopt when
    // start is at or past the end, or the line is longer than maxLineBytes.
    std::optional<std::string_view> lineAt(std::uint64_t start);

    // The line whose first field (the text before its first space) is key,
    // in a file whose lines are sorted by first field in byte order, as the
    // index and exception files are; the licence lines, which begin with a
    // space, sort first.  nullopt when there is none, or when a line in the
    // way is longer than maxLineBytes.  On any file, sorted or not, it ends
    // after at most about 2 log2(size) reads, and after a few once the
    // file's first searches are done.
    std::optional<std::string_view> findLine(std::string_view key);

private:
    // Where the first line feed at or after from is, looking at no more than
    // maxLineBytes + 1 bytes; nullopt when there is none among them.
    std::optional<std::uint64_t> lineFeedFrom(std::uint64_t from);
    // The start of the first line that begins at or after position, or the
    // file's size when none begins before the end; nullopt when a line longer
    // than maxLineBytes is in the way.
    std::optional<std::uint64_t> lineStartAtOrAfter(std::uint64_t position);
    // The file's bytes [start, start + length), fewer at the end of the file.
    std::string_view bytesAt(std::uint64_t start, std::size_t length);

    // What one step of the binary search learnt: the first line that starts
    // at or after the step's midpoint.  Every search of the file takes the
    // same first steps, so the first few levels are kept for the next search.
    struct Probe {
        bool known = false;
        std::uint64_t lineStart = 0;  // the file's size when no line starts there
        std::uint64_t nextLineStart = 0;
        std::string field;            // the line's first field
    };
    // The probe of the range [low, high), or nullopt when a line in the way
    // is longer than maxLineBytes.
    std::optional<Probe> probe(std::uint64_t low, std::uint64_t high);

    std::unique_ptr<RandomAccessFile> file_;
    std::uint64_t size_;
    bool readWhole_;
    std::string window_;
    std::uint64_t windowStart_ = 0;
    // By node of the search's tree: 1 is the first step, 2n and 2n + 1 the
    // steps after node n went to the lower or the upper half.
    std::vector<Probe> knownProbes_;
};

}  // namespace dictionary
