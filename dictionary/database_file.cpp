#include "dictionary/database_file.h"

#include "files/regular_file.h"

#include <algorithm>
#include <utility>

namespace dictionary {

namespace {

// What one read fetches at least: a probe of the binary search then finds
// its whole line, and the next probes close by, in the same window.
constexpr std::size_t windowBytes = 1024;

// A database file on disk.
class OpenedFile final : public RandomAccessFile {
public:
    explicit OpenedFile(files::RegularFile file) : file_(std::move(file)) {}

    std::uint64_t size() const noexcept override { return file_.size(); }

    std::size_t readAt(std::uint64_t offset, std::span<char> into) noexcept override
    {
        return file_.readAt(offset, into);
    }

private:
    files::RegularFile file_;
};

}  // namespace

std::unique_ptr<RandomAccessFile> openRegularFile(const std::filesystem::path& path)
{
    files::RegularFile file = files::RegularFile::open(path);
    if (!file.isOpen())
        return nullptr;
    return std::make_unique<OpenedFile>(std::move(file));
}

LineReader::LineReader(std::unique_ptr<RandomAccessFile> file, std::uint64_t wholeFileBytes)
    : file_(std::move(file)), size_(file_->size()), readWhole_(size_ <= wholeFileBytes)
{
}

std::string_view LineReader::bytesAt(std::uint64_t start, std::size_t length)
{
    if (start >= size_)
        return {};
    const std::size_t wanted = static_cast<std::size_t>(std::min<std::uint64_t>(length, size_ - start));
    const bool inWindow = start >= windowStart_ && start - windowStart_ + wanted <= window_.size();
    if (!inWindow) {
        windowStart_ = readWhole_ ? 0 : start;
        window_.resize(static_cast<std::size_t>(
            readWhole_ ? size_ : std::min<std::uint64_t>(std::max(wanted, windowBytes), size_ - start)));
        window_.resize(file_->readAt(windowStart_, window_));
    }
    const std::string_view window(window_);
    // A file that shrank since it was opened gives a short read.
    if (start - windowStart_ > window.size())
        return {};
    return window.substr(static_cast<std::size_t>(start - windowStart_), wanted);
}

std::optional<std::uint64_t> LineReader::lineFeedFrom(std::uint64_t from)
{
    for (const std::size_t length : {windowBytes, maxLineBytes + 1}) {
        const std::string_view bytes = bytesAt(from, length);
        if (const auto found = bytes.find('\n'); found != std::string_view::npos)
            return from + found;
        if (bytes.size() < length)
            return std::nullopt;
    }
    return std::nullopt;
}

std::optional<std::string_view> LineReader::lineAt(std::uint64_t start)
{
    if (start >= size_)
        return std::nullopt;
    const auto lineFeed = lineFeedFrom(start);
    const std::uint64_t end = lineFeed.value_or(size_);
    if (end - start > maxLineBytes)
        return std::nullopt;
    const std::string_view line = bytesAt(start, static_cast<std::size_t>(end - start));
    // A file that shrank since it was opened gives a short read: not the line.
    if (line.size() != end - start)
        return std::nullopt;
    return line;
}

std::optional<std::uint64_t> LineReader::lineStartAtOrAfter(std::uint64_t position)
{
    if (position == 0)
        return 0;
    if (const auto lineFeed = lineFeedFrom(position - 1))
        return *lineFeed + 1;
    if (size_ - (position - 1) > maxLineBytes + 1)
        return std::nullopt;
    return size_;
}

std::optional<LineReader::Probe> LineReader::probe(std::uint64_t low, std::uint64_t high)
{
    const std::uint64_t mid = low + (high - low) / 2;
    const auto start = lineStartAtOrAfter(mid);
    if (!start)
        return std::nullopt;
    Probe found{true, *start, *start, {}};
    if (*start < high) {
        const auto line = lineAt(*start);
        if (!line)
            return std::nullopt;
        found.nextLineStart = *start + line->size() + 1;
        found.field = line->substr(0, line->find(' '));
    }
    return found;
}

std::optional<std::string_view> LineReader::findLine(std::string_view key)
{
    // Room for the first eight levels, their fields lemmas of a few bytes
    // each; for the first fourteen of a file read whole, which is searched
    // for a whole word list's words.
    const std::size_t knownNodes = readWhole_ && size_ > smallFileBytes ? 16 * 1024 : 256;
    constexpr std::size_t longestKnownField = 64;
    // Once the range is this small, one read fetches all of it, even when
    // the steps are known: the next search, for another base form of the
    // same word, then ends in the same window.
    constexpr std::uint64_t lastReadBytes = 4 * 1024;
    constexpr std::size_t lastLineRoom = 512;

    if (knownProbes_.empty())
        knownProbes_.resize(knownNodes);
    // The line sought starts in [low, high); low is always the start of a
    // line.  Each probe either lowers high to mid or raises low past mid, so
    // the range at least halves whatever order the lines are in.
    std::uint64_t low = 0;
    std::uint64_t high = size_;
    std::size_t node = 1;
    while (low < high) {
        if (high - low <= lastReadBytes)
            bytesAt(low, static_cast<std::size_t>(high - low) + lastLineRoom);
        std::optional<Probe> unknown;
        const Probe* step = node < knownNodes && knownProbes_[node].known ? &knownProbes_[node] : nullptr;
        if (step == nullptr) {
            unknown = probe(low, high);
            if (!unknown)
                return std::nullopt;
            step = &*unknown;
            if (node < knownNodes && unknown->field.size() <= longestKnownField)
                step = &(knownProbes_[node] = std::move(*unknown));
        }
        int order = -1;
        if (step->lineStart < high) {
            order = key.compare(step->field);
            if (order == 0)
                return lineAt(step->lineStart);
        }
        const std::uint64_t mid = low + (high - low) / 2;
        if (order < 0) {
            high = mid;
            node = 2 * node;
        } else {
            low = step->nextLineStart;
            node = 2 * node + 1;
        }
    }
    return std::nullopt;
}

}  // namespace dictionary
