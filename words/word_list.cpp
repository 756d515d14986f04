#include "words/word_list.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace words {

namespace {

constexpr bool isLetter(unsigned char c) noexcept
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

constexpr bool isBlank(unsigned char c) noexcept
{
    return c == ' ' || c == '\t';
}

// How many letters stand at p, counting at most up to 16 when more follow.
// Sixteen bytes are classified at once where the piece allows it, so the
// length of a short word costs no branch per letter.
std::size_t letterRunLength(const unsigned char* p, const unsigned char* end) noexcept
{
#if defined(__SSE2__)
    if (end - p >= 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        // Folding in 0x20 maps A-Z onto a-z; shifting a-z to the bottom of the
        // signed range makes "is a letter" one signed comparison.
        const __m128i folded = _mm_or_si128(bytes, _mm_set1_epi8(0x20));
        const __m128i shifted = _mm_add_epi8(folded, _mm_set1_epi8(static_cast<char>(128 - 'a')));
        const __m128i letters = _mm_cmplt_epi8(shifted, _mm_set1_epi8(static_cast<char>(-128 + 26)));
        const auto mask = static_cast<unsigned>(_mm_movemask_epi8(letters));
        return static_cast<std::size_t>(std::countr_one(mask & 0xFFFFU));
    }
#endif
    const auto* q = p;
    while (q != end && q - p < 16 && isLetter(*q))
        ++q;
    return static_cast<std::size_t>(q - p);
}

constexpr bool endsField(unsigned char c) noexcept
{
    return c == ',' || c == '\n' || c == '\r';
}

constexpr std::string_view utf8ByteOrderMark = "\xEF\xBB\xBF";

// Splits a stream of bytes, fed in pieces of any size, into fields and keeps
// the playable ones.  A field is gathered into a buffer of at most 12 letters;
// past that, or on any character that is not a letter, it is only counted as
// refused, so memory stays bounded whatever one field holds.
class FieldSplitter {
public:
    explicit FieldSplitter(WordListRead& result) : result_(result) {}

    // Stops early, leaving the rest unread, once the list is full.
    void feed(std::string_view bytes);

    // The input has ended: the field in progress, if any, ends here.
    void finish();

    bool full() const noexcept { return result_.words.size() >= wordListCapacity; }

private:
    enum class State {
        Start,          // at the very beginning, where a byte-order mark may stand
        BeforeField,    // skipping blanks before a field
        Unquoted,       // inside a field that did not open with a quote
        Quoted,         // inside a quoted field
        AfterQuote,     // dropping what follows a closing quote
        AfterCarriageReturn,  // a CR ended a line; an LF right after it belongs to it
    };

    // Appends the run of plain words that starts at p and returns where it
    // stopped: at a byte the general rules must look at, or near the end of
    // the piece.  Sets the state for what follows the last word.
    const unsigned char* appendPlainWords(const unsigned char* p, const unsigned char* end);

    void endField();
    bool refused() const noexcept { return !playable_ || length_ > maxWordLength; }
    void addToField(unsigned char c) noexcept
    {
        if (!isLetter(c))
            playable_ = false;
        if (length_ < field_.size())
            field_[length_] = static_cast<char>(c);
        ++length_;
    }

    WordListRead& result_;
    State state_ = State::Start;
    std::size_t bomMatched_ = 0;
    std::array<char, maxWordLength> field_{};
    std::size_t length_ = 0;
    std::size_t trailingBlanks_ = 0;
    bool playable_ = true;
    bool fieldStarted_ = false;  // a field has begun on this line: a byte of it was read, or a comma ended the one before
};

const unsigned char* FieldSplitter::appendPlainWords(const unsigned char* p, const unsigned char* end)
{
    WordList& list = result_.words;
    std::size_t room = wordListCapacity - list.size();
    while (room > 0 && end - p >= 16) {
        const std::size_t length = letterRunLength(p, end);
        if (length == 0 || length > maxWordLength)
            break;
        const unsigned char terminator = p[length];
        if (terminator != '\n' && terminator != ',' && terminator != '\r')
            break;
        list.appendFromWide(reinterpret_cast<const char*>(p), length);
        --room;
        p += length + 1;
        state_ = State::BeforeField;
        fieldStarted_ = terminator == ',';
        if (terminator == '\r') {
            if (p == end) {
                state_ = State::AfterCarriageReturn;
                break;
            }
            if (*p == '\n')
                ++p;
        }
    }
    return p;
}

void FieldSplitter::endField()
{
    if (playable_ && length_ >= 1 && length_ <= maxWordLength)
        result_.words.append(std::string_view(field_.data(), length_));
    else
        ++result_.refusedFields;
    length_ = 0;
    trailingBlanks_ = 0;
    playable_ = true;
    fieldStarted_ = false;
}

void FieldSplitter::feed(std::string_view bytes)
{
    const auto* const begin = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* const end = begin + bytes.size();
    const auto* p = begin;

    while (p != end) {
        if (full())
            return;
        const unsigned char c = *p;
        switch (state_) {
        case State::Start:
            if (bomMatched_ < utf8ByteOrderMark.size()
                && c == static_cast<unsigned char>(utf8ByteOrderMark[bomMatched_])) {
                ++bomMatched_;
                ++p;
                if (bomMatched_ == utf8ByteOrderMark.size())
                    state_ = State::BeforeField;
                continue;
            }
            // A partial mark was the start of an ordinary (refused) field.
            state_ = State::BeforeField;
            if (bomMatched_ > 0) {
                fieldStarted_ = true;
                state_ = State::Unquoted;
                for (std::size_t i = 0; i < bomMatched_; ++i)
                    addToField(static_cast<unsigned char>(utf8ByteOrderMark[i]));
            }
            continue;

        case State::AfterCarriageReturn:
            state_ = State::BeforeField;
            if (c == '\n')
                ++p;
            continue;

        case State::BeforeField:
            if (isBlank(c)) {
                fieldStarted_ = true;
                ++p;
                continue;
            }
            if (isLetter(c)) {
                // The common case, plain words each ended by a line end or a
                // comma, goes straight into the list, as many as come in a row.
                const auto* const afterWords = appendPlainWords(p, end);
                if (afterWords != p) {
                    p = afterWords;
                    continue;
                }
            }
            fieldStarted_ = true;
            if (c == '"') {
                state_ = State::Quoted;
                ++p;
                continue;
            }
            state_ = State::Unquoted;
            continue;

        case State::Unquoted: {
            // The common case, a run of letters, in one tight loop.
            while (p != end && isLetter(*p) && trailingBlanks_ == 0) {
                if (length_ < field_.size())
                    field_[length_] = static_cast<char>(*p);
                ++length_;
                ++p;
            }
            // A refused field is only counted, whatever else it holds: its
            // rest is skipped in one pass, so a huge line costs no more per
            // byte than a huge word.
            if (refused())
                p = std::find_if(p, end, [](unsigned char b) { return endsField(b); });
            if (p == end)
                continue;
            const unsigned char d = *p++;
            if (d == ',' || d == '\n' || d == '\r') {
                endField();
                fieldStarted_ = d == ',';
                state_ = d == '\r' ? State::AfterCarriageReturn : State::BeforeField;
            } else if (isBlank(d)) {
                ++trailingBlanks_;
                p = std::find_if_not(p, end, [](unsigned char b) { return isBlank(b); });
            } else {
                if (trailingBlanks_ > 0) {
                    playable_ = false;  // a blank inside the field
                    trailingBlanks_ = 0;
                }
                addToField(d);
            }
            continue;
        }

        case State::Quoted:
            if (refused() && c != '"' && c != '\n' && c != '\r') {
                p = std::find_if(p, end, [](unsigned char b) { return b == '"' || b == '\n' || b == '\r'; });
                continue;
            }
            ++p;
            if (c == '"') {
                state_ = State::AfterQuote;
            } else if (c == '\n' || c == '\r') {
                // An unclosed quote ends with its line, so one stray quote
                // cannot swallow the rest of the list.
                endField();
                state_ = c == '\r' ? State::AfterCarriageReturn : State::BeforeField;
            } else {
                addToField(c);
            }
            continue;

        case State::AfterQuote:
            if (!endsField(c)) {
                p = std::find_if(p, end, [](unsigned char b) { return endsField(b); });
                continue;
            }
            ++p;
            {
                endField();
                fieldStarted_ = c == ',';
                state_ = c == '\r' ? State::AfterCarriageReturn : State::BeforeField;
            }
            continue;
        }
    }
}

void FieldSplitter::finish()
{
    if (state_ == State::Start && bomMatched_ > 0) {
        for (std::size_t i = 0; i < bomMatched_; ++i)
            addToField(static_cast<unsigned char>(utf8ByteOrderMark[i]));
        fieldStarted_ = true;
    }
    if (fieldStarted_ && !full())
        endField();
}

// Owns an open file descriptor and closes it on every way out.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) noexcept : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    int get() const noexcept { return fd_; }

private:
    int fd_;
};

ReadOutcome splitFile(int fd, WordListRead& result)
{
    FieldSplitter splitter(result);
    std::vector<char> chunk(64 * 1024);
    for (;;) {
        const ssize_t got = ::read(fd, chunk.data(), chunk.size());
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return ReadOutcome::FailedPartway;
        }
        if (got == 0)
            break;
        splitter.feed(std::string_view(chunk.data(), static_cast<std::size_t>(got)));
        if (splitter.full())
            return ReadOutcome::CapacityReached;
    }
    splitter.finish();
    return splitter.full() ? ReadOutcome::CapacityReached : ReadOutcome::Complete;
}

}  // namespace

std::string_view WordList::entry(std::size_t position) const
{
    assert(position >= 1 && position <= size());
    const std::size_t begin = position == 1 ? 0 : ends_[position - 2];
    return {letters_.get() + begin, ends_[position - 1] - begin};
}

void WordList::makeRoom(std::size_t more)
{
    const std::size_t needed = letterCount_ + more + wideCopy;
    if (needed <= letterRoom_)
        return;
    const std::size_t room = std::max(needed, letterRoom_ * 2);
    auto grown = std::make_unique_for_overwrite<char[]>(room);
    if (letterCount_ > 0)
        std::memcpy(grown.get(), letters_.get(), letterCount_);
    letters_ = std::move(grown);
    letterRoom_ = room;
}

void WordList::append(std::string_view word)
{
    assert(isPlayableWord(word) && size() < wordListCapacity);
    makeRoom(word.size());
    std::memcpy(letters_.get() + letterCount_, word.data(), word.size());
    letterCount_ += word.size();
    ends_.push_back(static_cast<std::uint32_t>(letterCount_));
}

void WordList::reserveFor(std::size_t textBytes)
{
    // Every entry but the last needs a letter and a separator.
    makeRoom(std::min(textBytes, wordListCapacity * maxWordLength));
    ends_.reserve(std::min(textBytes / 2 + 1, wordListCapacity));
}

void WordList::releaseUnusedRoom()
{
    if (letterRoom_ - letterCount_ > letterCount_ / 4 + wideCopy) {
        const std::size_t room = letterCount_ + wideCopy;
        auto trimmed = std::make_unique_for_overwrite<char[]>(room);
        if (letterCount_ > 0)
            std::memcpy(trimmed.get(), letters_.get(), letterCount_);
        letters_ = std::move(trimmed);
        letterRoom_ = room;
    }
    if (ends_.capacity() - ends_.size() > ends_.size() / 4)
        ends_.shrink_to_fit();
}

std::size_t WordList::bytesHeld() const noexcept
{
    return letterRoom_ + ends_.capacity() * sizeof(std::uint32_t);
}

WordListRead parseWordList(std::string_view text)
{
    WordListRead result;
    result.words.reserveFor(text.size());
    FieldSplitter splitter(result);
    splitter.feed(text);
    splitter.finish();
    result.outcome = splitter.full() ? ReadOutcome::CapacityReached : ReadOutcome::Complete;
    result.words.releaseUnusedRoom();
    return result;
}

struct WordListReader::Reading {
    explicit Reading(std::size_t textBytes) { result.words.reserveFor(textBytes); }
    WordListRead result;
    FieldSplitter splitter{result};
};

WordListReader::WordListReader(std::size_t textBytes) : reading_(std::make_unique<Reading>(textBytes)) {}

WordListReader::~WordListReader() = default;

bool WordListReader::feed(std::string_view piece)
{
    if (!reading_->splitter.full())
        reading_->splitter.feed(piece);
    return !reading_->splitter.full();
}

WordListRead WordListReader::finish()
{
    reading_->splitter.finish();
    WordListRead& result = reading_->result;
    result.outcome = reading_->splitter.full() ? ReadOutcome::CapacityReached : ReadOutcome::Complete;
    result.words.releaseUnusedRoom();
    return std::move(result);
}

WordListRead readWordList(const std::filesystem::path& file)
{
    WordListRead result;
    const FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat status {};
    if (fd.get() < 0 || ::fstat(fd.get(), &status) != 0 || S_ISDIR(status.st_mode)) {
        result.outcome = ReadOutcome::NotOpened;
        return result;
    }

    result.words.reserveFor(static_cast<std::size_t>(std::max<off_t>(status.st_size, 0)));
    result.outcome = splitFile(fd.get(), result);
    result.words.releaseUnusedRoom();
    return result;
}

}  // namespace words
