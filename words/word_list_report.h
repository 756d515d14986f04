#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/dictionary.h"
#include "words/topics.h"
#include "words/word_list.h"

// A word list checked by the game's own reader, and the report that tells a
// player who wrote the list what the game keeps, what it refuses and why.
namespace words {

// The report lists this many refused entries, the first in the file.
inline constexpr std::size_t listedRefusals = 20;
// A refused entry is shown by at most this many characters of its start.
inline constexpr std::size_t shownEntryCharacters = 40;

struct RefusedEntry {
    std::size_t line;
    RefusalReason reason;
    std::string start;  // as the reader gave it: raw bytes, at most refusedFieldStartBytes
};

// A word the list holds more than once, compared in upper case.
struct RepeatedWord {
    std::string word;  // as the list first writes it
    std::size_t times;
};

struct WordListCheck {
    ReadOutcome outcome = ReadOutcome::Complete;
    int openError = 0;  // the errno of a NotOpened read
    std::size_t kept = 0;
    // Kept entries equal to an earlier kept entry once both are upper-cased,
    // as the game upper-cases every word it draws.
    std::size_t repeats = 0;
    // How many words are repeated, and the first listedRefusals of them in
    // the order the list first writes them.
    std::size_t repeatedWords = 0;
    std::vector<RepeatedWord> firstRepeated;
    // Lines holding nothing but blanks, or nothing: the reader refuses each
    // as an empty field, but the report counts them apart from the refused
    // entries.
    std::size_t blankLines = 0;
    std::array<std::size_t, 3> refusedBy{};  // indexed by RefusalReason, blank lines left out
    // Kept entries, each occurrence counted, by the built-in level whose list
    // holds them once both are upper-cased: indexed by game::Level (Easy,
    // Medium, Hard); inNoLevel counts those in none.
    std::array<std::size_t, 3> inLevel{};
    std::size_t inNoLevel = 0;
    std::vector<RefusedEntry> firstRefused;  // at most listedRefusals, in file order, blank lines left out

    std::size_t refused() const noexcept { return refusedBy[0] + refusedBy[1] + refusedBy[2]; }
};

// One pass of the game's reader over the file (or text), gathering what the
// report needs.  Memory stays bounded whatever the file holds: the kept list
// as the game holds it, one 8-byte key per kept entry to find repeats and
// levels, the starts of the first refused entries, and (kept for the rest
// of the run after the first check) one key per word of the built-in lists.
WordListCheck checkWordList(const std::filesystem::path& file);
WordListCheck checkWordListText(std::string_view text);

// How many entries equal an earlier one when compared in upper case.
std::size_t countRepeats(const WordList& list);

// The text as a terminal shows it without surprises: printable characters as
// they are; a backslash and a double quote behind a backslash; tab, CR and LF
// as \t, \r, \n; other control bytes and bytes that are not UTF-8 as \xNN;
// invisible or reordering characters (C1 controls, zero-width and direction
// marks, line and paragraph separators, the byte-order mark) as \uXXXX.  At
// most maxCharacters characters, an escape counting as one; "..." follows a
// text that was cut, or one that `continues` beyond the bytes given (then an
// unfinished UTF-8 sequence at its end is part of what was cut).
std::string printableText(std::string_view text, std::size_t maxCharacters, bool continues = false);

// "empty", "longer than 12 letters", "a character other than a to z or A to Z".
std::string_view describe(RefusalReason reason);

// 1234567 as "1,234,567".
std::string withThousands(std::size_t number);

// The report, one line per fact, for a file that was opened.  `fileName` is
// shown as the player wrote it.
std::string formatReport(std::string_view fileName, const WordListCheck& check);

// The one line that says a word list cannot be read, and why: the errno's
// text, such as "No such file or directory" or "Is a directory".
std::string unreadableListMessage(std::string_view fileName, int error);

// Gives the hints of a word as the game would give them while it is played.
using HintLookup = std::function<dictionary::Hints(std::string_view word)>;

// The first line of formatHintLines: the names of its columns.
inline constexpr std::string_view hintColumns = "word\tlevel\ttopics\tpicture\tkind\tmeaning\n";

// What a teacher reads to vet a list before a class plays it: the line
// hintColumns, then one line per kept entry, in the list's order, a repeat
// (compared in upper case) left out; each line the entry as the list writes
// it, its level (the key of the built-in level whose list holds it, as
// game::keyOf names it: "easy", "medium", "hard"; "all" for one in none),
// its topics (their keys, as game::keyOf names them, separated by commas:
// "any" for a word of no topic), its picture (an emoji, or nothing), what
// kind of thing it is and its masked meaning, separated by tabs.  A hint the
// dictionary cannot give is left empty.
std::string formatHintLines(const WordList& list, const HintLookup& hintsFor,
                            const TopicTable& topics = builtInTopicTable());

// formatHintLines of the list the game reads from file, with the hints of
// the dictionary in dictionary::databaseFolder(); "" for a file that cannot
// be opened.
std::string hintLinesOf(const std::filesystem::path& file);

// 0: the game can play the list; 1: it holds no playable entry, so the game
// would say "NO WORDS!"; 2: the file could not be opened or read to its end.
int exitStatusOf(const WordListCheck& check);

}  // namespace words
