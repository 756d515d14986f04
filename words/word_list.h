#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/word_rules.h"

namespace words {

// The name of the word list the game plays when none is named: beside the
// program file, and the player's own in the player's data folder.
inline constexpr std::string_view wordListFileName = "HangWordList.txt";

// The list keeps at most this many entries; reading stops at the last of them.
inline constexpr std::size_t wordListCapacity = 499'999;

// The playable entries of a word list in file order, spelled as read.
// Packed into one buffer: a full list holds about 6 MB instead of the
// 16 MB that 500,000 std::string slots would take before any letter.
class WordList {
public:
    std::size_t size() const noexcept { return ends_.size(); }
    bool empty() const noexcept { return ends_.empty(); }

    // 1 <= position <= size(); entry 1 is the first in the file.
    std::string_view entry(std::size_t position) const;

    // Precondition: game::isPlayableWord(word) and size() < wordListCapacity.
    void append(std::string_view word);

    // Makes room for every entry that a text of textBytes bytes can hold, so
    // that the list grows without copies and without doubling past its need.
    void reserveFor(std::size_t textBytes);

    // Gives back room reserved beyond what the entries use.
    void releaseUnusedRoom();

    // Heap memory the list holds, in bytes.
    std::size_t bytesHeld() const noexcept;

private:
    // The reader appends its words with fixed 16-byte copies, which may
    // spill past the last letter: room is always kept for the spill.
    friend class FieldSplitter;
    static constexpr std::size_t wideCopy = 16;

    // Room for `more` letters plus a wide copy's spill.
    void makeRoom(std::size_t more);

    std::unique_ptr<char[]> letters_;
    std::size_t letterCount_ = 0;
    std::size_t letterRoom_ = 0;
    std::vector<std::uint32_t> ends_;  // ends_[i] is one past the last letter of entry i + 1
};

enum class ReadOutcome {
    Complete,         // read to the end of the file
    CapacityReached,  // the list is full; whatever follows its last entry was not read
    NotOpened,        // missing, not a regular file, or not readable: nothing was read
    FailedPartway,    // a read error stopped the read; the entries before it are kept
};

// Why a field is not kept: the first fault met reading it from left to right.
enum class RefusalReason {
    Empty,       // nothing between the separators once blanks are dropped, or ""
    TooLong,     // 13 or more letters, and nothing but letters before the 13th
    NotALetter,  // a byte other than a to z or A to Z (a blank inside the field counts) before the 13th letter
};

// Room for 40 characters of UTF-8.
inline constexpr std::size_t refusedFieldStartBytes = 160;

struct RefusedField {
    std::size_t line;  // 1-based line on which the field stands
    RefusalReason reason;
    // The field's first bytes as the rules read it (an unquoted field without
    // the blanks before and after it; a quoted one from just after its opening
    // quote), at most refusedFieldStartBytes of them.  Valid during the call only.
    std::string_view start;
};

// Called for each refused field, in file order, as the list is read.
using RefusedFieldObserver = std::function<void(const RefusedField&)>;

struct WordListRead {
    WordList words;
    ReadOutcome outcome = ReadOutcome::Complete;
    std::size_t refusedFields = 0;
    int openError = 0;  // the errno of a NotOpened read, as files::RegularFile::open() gives it
};

// Reads a word list.  The text is lines: LF, CR LF and a lone CR each end a
// line, and what follows the last line end is one more line unless it is
// empty.  A comma or the line's end ends each field.  Blanks (spaces and
// tabs) before a field and at the end of an unquoted field are dropped.  A
// field that opens with a double quote runs to the next double quote or,
// when none follows on its line, to the line end; what follows a closing
// quote up to the next comma or line end is dropped.  A UTF-8 byte-order
// mark at the start is skipped.  A field of 1 to 12 letters a to z or A to Z
// is kept as spelled; any other is refused, and never held whole, so any
// file is read in bounded memory.  Reading stops once the list is full.  The
// file is read once, in one pass, and closed before returning.
WordListRead readWordList(const std::filesystem::path& file, const RefusedFieldObserver& onRefused = {});

// The same rules over text already in memory.
WordListRead parseWordList(std::string_view text, const RefusedFieldObserver& onRefused = {});

// The same rules over a text handed over in pieces of any size: the result
// is the same wherever the pieces are cut.
class WordListReader {
public:
    // textBytes, when known, is the whole text's size: the list makes room once.
    explicit WordListReader(std::size_t textBytes = 0, RefusedFieldObserver onRefused = {});
    WordListReader(const WordListReader&) = delete;
    WordListReader& operator=(const WordListReader&) = delete;
    ~WordListReader();

    // Reads the next piece.  False once the list is full: what follows is not read.
    bool feed(std::string_view piece);

    // The text has ended after the last piece fed.  Call once.
    WordListRead finish();

private:
    struct Reading;
    std::unique_ptr<Reading> reading_;
};

}  // namespace words
