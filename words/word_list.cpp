#include "words/word_list.h"

#include "files/regular_file.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace words {

namespace {

constexpr bool isLetter(unsigned char c) noexcept
{
    return game::isAsciiLetter(static_cast<char>(c));
}

constexpr bool isBlank(unsigned char c) noexcept
{
    return c == ' ' || c == '\t';
}

constexpr bool isLineEnd(unsigned char c) noexcept
{
    return c == '\n' || c == '\r';
}

constexpr bool endsField(unsigned char c) noexcept
{
    return c == ',' || isLineEnd(c);
}

constexpr bool endsQuotedField(unsigned char c) noexcept
{
    return c == '"' || isLineEnd(c);
}

// The first byte at or after p that is not a letter, or end.  Sixteen bytes
// are classified at once where the piece allows it, so the length of a word
// costs no branch per letter.
const unsigned char* skipLetters(const unsigned char* p, const unsigned char* end) noexcept
{
#if defined(__SSE2__)
    for (; end - p >= 16; p += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        // Folding in 0x20 maps A-Z onto a-z; shifting a-z to the bottom of the
        // signed range makes "is a letter" one signed comparison.
        const __m128i folded = _mm_or_si128(bytes, _mm_set1_epi8(0x20));
        const __m128i shifted = _mm_add_epi8(folded, _mm_set1_epi8(static_cast<char>(128 - 'a')));
        const __m128i letters = _mm_cmplt_epi8(shifted, _mm_set1_epi8(static_cast<char>(-128 + 26)));
        const auto mask = static_cast<unsigned>(_mm_movemask_epi8(letters));
        if (mask != 0xFFFFU)
            return p + std::countr_one(mask);
    }
#endif
    while (p != end && isLetter(*p))
        ++p;
    return p;
}

constexpr std::string_view utf8ByteOrderMark = "\xEF\xBB\xBF";

// What the rules need to know of a field as it is read, a byte or a run of
// bytes at a time.
struct Field {
    std::size_t length = 0;       // bytes so far
    std::size_t valueLength = 0;  // without the blanks that end it for now, dropped unless something follows
    bool faulty = false;
    RefusalReason fault = RefusalReason::Empty;  // the first fault met, when faulty

    void addLetters(std::size_t count) noexcept
    {
        if (count == 0)
            return;
        if (valueLength < length)
            meet(RefusalReason::NotALetter);  // the blanks before these letters are inside the field
        else if (length + count > game::maxWordLength)
            meet(RefusalReason::TooLong);
        length += count;
        valueLength = length;
    }

    void addBlanks(std::size_t count) noexcept { length += count; }

    void addNonLetter() noexcept
    {
        meet(RefusalReason::NotALetter);
        ++length;
        valueLength = length;
    }

    void meet(RefusalReason reason) noexcept
    {
        if (!faulty)
            fault = reason;
        faulty = true;
    }

    bool kept() const noexcept { return !faulty && valueLength > 0; }
    RefusalReason refusal() const noexcept { return faulty ? fault : RefusalReason::Empty; }
};

}  // namespace

// Splits a text, fed in pieces of any size, into lines and fields, and keeps
// the playable fields.  Every rule of the word list is here, once: the state
// says where in a line the last byte left the reader, and each state reads
// as far as it can in one go.  A field's first refusedFieldStartBytes bytes
// are gathered; past them a refused field is only passed over, so memory
// stays bounded whatever one field holds.
class FieldSplitter {
public:
    FieldSplitter(std::size_t textBytes, const RefusedFieldObserver* onRefused) : onRefused_(onRefused)
    {
        result_.words.reserveFor(textBytes);
    }

    // Stops early, leaving the rest unread, once the list is full.
    void feed(std::string_view bytes);

    // The text has ended: its last field ends here.
    WordListRead finish();

    // A read error cut the text here: the field it cut is dropped.
    WordListRead breakOff() { return take(ReadOutcome::FailedPartway); }

    bool full() const noexcept { return result_.words.size() >= wordListCapacity; }

private:
    enum class State {
        LineStart,            // at the start of a line, where the text may end without another field
        BeforeField,          // dropping the blanks before a field
        Unquoted,             // in a field that did not open with a quote
        Quoted,               // in a quoted field
        AfterQuote,           // dropping what follows a closing quote
        AfterCarriageReturn,  // a CR ended a line; an LF right after it belongs to it
    };

    // Skips a byte-order mark at the start of the text, which may come in
    // more than one piece.  Returns what follows the mark, or all of bytes
    // when the text does not open with one; the bytes of a partial mark are
    // read as the start of the first field.
    std::string_view passByteOrderMark(std::string_view bytes, bool textEnds);

    void split(std::string_view bytes);
    const unsigned char* readUnquoted(const unsigned char* p, const unsigned char* end);
    const unsigned char* readQuoted(const unsigned char* p, const unsigned char* end);

    // Adds the field's next bytes [from, to), all letters.
    void addLetters(const unsigned char* from, const unsigned char* to) noexcept;
    // Keeps the field's first bytes [from, from + count) for when it ends.
    void gather(const unsigned char* from, std::size_t count) noexcept;

    // A refused field whose first bytes are all gathered: the rest can only be passed over.
    bool passingOver() const noexcept { return field_.faulty && field_.valueLength >= refusedFieldStartBytes; }

    // Keeps or refuses a field whose value starts at bytes; wide when 16 bytes can be read there.
    void judge(const Field& field, const char* bytes, bool wide);
    // Keeps a playable word of `length` letters at `word`, where 16 bytes can
    // be read: copies a fixed 16 and keeps `length` of them, which spares a
    // variable-length copy per word and halves the time a list of plain
    // words takes.
    void appendFromWide(const char* word, std::size_t length);
    void endField();
    // After a comma or a line end: where the next field or line begins.
    void passSeparator(unsigned char separator) noexcept;
    void refuse(RefusalReason reason, std::string_view start);
    WordListRead take(ReadOutcome outcome);

    WordListRead result_;
    const RefusedFieldObserver* onRefused_;
    std::size_t line_ = 1;
    // Whether the field in progress opened its line, opened with a quote,
    // and ends its line: all three for a blank line.
    bool fieldOpensLine_ = true;
    bool fieldQuoted_ = false;
    bool fieldEndsLine_ = false;
    State state_ = State::LineStart;
    bool atTextStart_ = true;
    std::size_t markMatched_ = 0;

    // The field in progress, and its first bytes.
    Field field_;
    std::array<char, refusedFieldStartBytes> start_{};
};

std::string_view FieldSplitter::passByteOrderMark(std::string_view bytes, bool textEnds)
{
    while (markMatched_ < utf8ByteOrderMark.size() && !bytes.empty()
           && bytes.front() == utf8ByteOrderMark[markMatched_]) {
        ++markMatched_;
        bytes.remove_prefix(1);
    }
    if (markMatched_ < utf8ByteOrderMark.size() && bytes.empty() && !textEnds)
        return bytes;  // the next piece decides
    atTextStart_ = false;
    if (markMatched_ < utf8ByteOrderMark.size())
        split(utf8ByteOrderMark.substr(0, markMatched_));
    return bytes;
}

void FieldSplitter::feed(std::string_view bytes)
{
    if (atTextStart_)
        bytes = passByteOrderMark(bytes, false);
    split(bytes);
}

WordListRead FieldSplitter::finish()
{
    if (atTextStart_)
        passByteOrderMark({}, true);
    if (state_ != State::LineStart && state_ != State::AfterCarriageReturn && !full()) {
        fieldEndsLine_ = true;
        endField();
    }
    return take(full() ? ReadOutcome::CapacityReached : ReadOutcome::Complete);
}

WordListRead FieldSplitter::take(ReadOutcome outcome)
{
    result_.outcome = outcome;
    result_.words.releaseUnusedRoom();
    return std::move(result_);
}

void FieldSplitter::split(std::string_view bytes)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* const end = p + bytes.size();
    while (p != end && !full()) {
        switch (state_) {
        case State::AfterCarriageReturn:
            if (*p == '\n')
                ++p;
            state_ = State::LineStart;
            break;

        case State::LineStart:
        case State::BeforeField:
            state_ = State::BeforeField;
            p = std::find_if(p, end, [](unsigned char b) { return !isBlank(b); });
            if (p != end && *p == '"') {
                ++p;
                fieldQuoted_ = true;
                state_ = State::Quoted;
            } else if (p != end) {
                state_ = State::Unquoted;
            }
            break;

        case State::Unquoted:
            p = readUnquoted(p, end);
            break;

        case State::Quoted:
            p = readQuoted(p, end);
            break;

        case State::AfterQuote:
            p = std::find_if(p, end, endsField);
            if (p != end) {
                endField();
                passSeparator(*p++);
            }
            break;
        }
    }
}

const unsigned char* FieldSplitter::readUnquoted(const unsigned char* p, const unsigned char* end)
{
    for (;;) {
        if (passingOver())
            p = std::find_if(p, end, endsField);
        const auto* const afterLetters = skipLetters(p, end);
        if (afterLetters == end) {
            addLetters(p, end);
            return end;
        }
        const unsigned char c = *afterLetters;
        fieldEndsLine_ = c != ',';
        if (!endsField(c)) {
            addLetters(p, afterLetters);
            if (!isBlank(c)) {
                gather(afterLetters, 1);
                field_.addNonLetter();
                return afterLetters + 1;
            }
            const auto* const afterBlanks = std::find_if(afterLetters, end, [](unsigned char b) { return !isBlank(b); });
            gather(afterLetters, static_cast<std::size_t>(afterBlanks - afterLetters));
            field_.addBlanks(static_cast<std::size_t>(afterBlanks - afterLetters));
            return afterBlanks;
        }
        if (field_.length == 0) {
            // A field that is one run of letters, as a plain word is, is
            // judged where it lies, with nothing to gather.
            Field word;
            word.addLetters(static_cast<std::size_t>(afterLetters - p));
            judge(word, reinterpret_cast<const char*>(p), end - p >= static_cast<std::ptrdiff_t>(WordList::wideCopy));
        } else {
            addLetters(p, afterLetters);
            endField();
        }
        passSeparator(c);
        p = afterLetters + 1;
        // Plain words, a letter right after a comma or an LF, are read on
        // here: BeforeField would find the same unquoted field.
        if (state_ == State::AfterCarriageReturn || p == end || !isLetter(*p) || full())
            return p;
        state_ = State::Unquoted;
    }
}

const unsigned char* FieldSplitter::readQuoted(const unsigned char* p, const unsigned char* end)
{
    if (passingOver())
        p = std::find_if(p, end, endsQuotedField);
    const auto* const afterLetters = skipLetters(p, end);
    addLetters(p, afterLetters);
    p = afterLetters;
    if (p == end)
        return p;
    const unsigned char c = *p;
    if (c == '"') {
        state_ = State::AfterQuote;
    } else if (isLineEnd(c)) {
        // An unclosed quote ends with its line, so one stray quote cannot swallow the list.
        endField();
        passSeparator(c);
    } else {
        // A blank or a comma too: inside quotes every byte counts.
        gather(p, 1);
        field_.addNonLetter();
    }
    return p + 1;
}

inline void FieldSplitter::addLetters(const unsigned char* from, const unsigned char* to) noexcept
{
    const auto count = static_cast<std::size_t>(to - from);
    gather(from, count);
    field_.addLetters(count);
}

inline void FieldSplitter::gather(const unsigned char* from, std::size_t count) noexcept
{
    if (field_.length >= refusedFieldStartBytes)
        return;
    std::memcpy(start_.data() + field_.length, from, std::min(count, refusedFieldStartBytes - field_.length));
}

inline void FieldSplitter::judge(const Field& field, const char* bytes, bool wide)
{
    if (!field.kept())
        refuse(field.refusal(), std::string_view(bytes, std::min(field.valueLength, refusedFieldStartBytes)));
    else if (wide)
        appendFromWide(bytes, field.valueLength);
    else
        result_.words.append(std::string_view(bytes, field.valueLength));
}

inline void FieldSplitter::appendFromWide(const char* word, std::size_t length)
{
    WordList& list = result_.words;
    if (list.letterRoom_ - list.letterCount_ < WordList::wideCopy)
        list.makeRoom(WordList::wideCopy);
    std::memcpy(list.letters_.get() + list.letterCount_, word, WordList::wideCopy);
    list.letterCount_ += length;
    list.ends_.push_back(static_cast<std::uint32_t>(list.letterCount_));
}

inline void FieldSplitter::endField()
{
    judge(field_, start_.data(), false);
    field_ = {};
}

void FieldSplitter::refuse(RefusalReason reason, std::string_view start)
{
    ++result_.refusedFields;
    if (onRefused_)
        (*onRefused_)(RefusedField{line_, reason, start,
                                   reason == RefusalReason::Empty && fieldOpensLine_ && fieldEndsLine_ && !fieldQuoted_});
}

inline void FieldSplitter::passSeparator(unsigned char separator) noexcept
{
    fieldOpensLine_ = separator != ',';
    fieldQuoted_ = false;
    if (separator == ',') {
        state_ = State::BeforeField;
        return;
    }
    ++line_;
    state_ = separator == '\r' ? State::AfterCarriageReturn : State::LineStart;
}

namespace {

WordListRead notOpened(int error)
{
    WordListRead result;
    result.outcome = ReadOutcome::NotOpened;
    result.openError = error;
    return result;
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
    assert(game::isPlayableWord(word) && size() < wordListCapacity);
    makeRoom(word.size());
    std::memcpy(letters_.get() + letterCount_, word.data(), word.size());
    letterCount_ += word.size();
    ends_.push_back(static_cast<std::uint32_t>(letterCount_));
}

void WordList::reserveFor(std::size_t textBytes)
{
    // Every entry but the last needs a letter and a separator.
    makeRoom(std::min(textBytes, wordListCapacity * game::maxWordLength));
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

WordListRead parseWordList(std::string_view text, const RefusedFieldObserver& onRefused)
{
    FieldSplitter splitter(text.size(), onRefused ? &onRefused : nullptr);
    splitter.feed(text);
    return splitter.finish();
}

WordListRead readWordList(const std::filesystem::path& file, const RefusedFieldObserver& onRefused)
{
    files::RegularFile opened = files::RegularFile::open(file);
    if (!opened.isOpen())
        return notOpened(opened.error());

    FieldSplitter splitter(static_cast<std::size_t>(opened.size()), onRefused ? &onRefused : nullptr);
    std::vector<char> chunk(64 * 1024);
    while (!splitter.full()) {
        const auto got = opened.readNext(chunk);
        if (!got)
            return splitter.breakOff();
        if (*got == 0)
            break;
        splitter.feed(std::string_view(chunk.data(), *got));
    }
    return splitter.finish();
}

struct WordListReader::Reading {
    Reading(std::size_t textBytes, RefusedFieldObserver observer)
        : onRefused(std::move(observer)), splitter(textBytes, onRefused ? &onRefused : nullptr)
    {
    }
    RefusedFieldObserver onRefused;
    FieldSplitter splitter;
};

WordListReader::WordListReader(std::size_t textBytes, RefusedFieldObserver onRefused)
    : reading_(std::make_unique<Reading>(textBytes, std::move(onRefused)))
{
}

WordListReader::~WordListReader() = default;

bool WordListReader::feed(std::string_view piece)
{
    if (!reading_->splitter.full())
        reading_->splitter.feed(piece);
    return !reading_->splitter.full();
}

WordListRead WordListReader::finish()
{
    return reading_->splitter.finish();
}

}  // namespace words
