#pragma once

#include "dictionary/entry.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The lines of the database's files, as wndb(5) describes them, and the
// morphology's rules of detachment, as morphy(7) describes them.  Every
// parser refuses a line that breaks its format rather than guess.
namespace dictionary::wndb {

inline constexpr std::array<PartOfSpeech, 4> partsOfSpeech{
    PartOfSpeech::Noun, PartOfSpeech::Verb, PartOfSpeech::Adjective, PartOfSpeech::Adverb};

// "index.noun", "data.noun", "noun.exc"; the adjective's files say "adj",
// the adverb's "adv".
std::string indexFileName(PartOfSpeech partOfSpeech);
std::string dataFileName(PartOfSpeech partOfSpeech);
std::string exceptionFileName(PartOfSpeech partOfSpeech);

// A gloss longer than this is no gloss of WordNet's (the longest is about
// 500 bytes); it keeps a damaged file from filling the box.
inline constexpr std::size_t maxGlossBytes = 1024;
// An exception line gives at most this many base forms (WordNet's give two).
inline constexpr std::size_t maxExceptionBaseForms = 8;

// A line of an index file:
//   lemma pos synset_cnt p_cnt [ptr_symbol...] sense_cnt tagsense_cnt synset_offset...
struct IndexLine {
    std::string_view lemma;
    // The first synset offsets, most frequent sense first; at least one.
    std::vector<std::uint64_t> synsetOffsets;
};
// nullopt unless the line has every field, its pos is partOfSpeech's, and it
// lists synset_cnt offsets.  At most maxOffsets offsets are kept.
std::optional<IndexLine> parseIndexLine(std::string_view line, PartOfSpeech partOfSpeech,
                                        std::size_t maxOffsets = maxSensesPerEntry);

// What the game reads of a data file's line:
//   synset_offset lex_filenum ss_type w_cnt word lex_id ... | gloss
struct DataLine {
    // The number of the lexicographer file that holds the synset, which
    // lexnames(5) lists (0 to 44 in WordNet 3.0); any number of nine digits
    // at most is taken, for the gloss's sake.
    std::uint64_t lexicographerFile = 0;
    // The text after " | ", without the trailing blanks.
    std::string_view gloss;
};
// nullopt unless the line begins with offset (the synset's own offset, so a
// seek into the middle of a line is refused), its ss_type belongs to
// partOfSpeech, and the gloss is 1 to maxGlossBytes printable ASCII
// characters.
std::optional<DataLine> parseDataLine(std::string_view line, std::uint64_t offset, PartOfSpeech partOfSpeech);

// A synset's place in the database: which data file, which line.
struct SynsetAddress {
    PartOfSpeech partOfSpeech = PartOfSpeech::Noun;
    std::uint64_t offset = 0;

    friend auto operator<=>(const SynsetAddress&, const SynsetAddress&) = default;
};

// Keys the synsets kept for the next lookups.
struct SynsetAddressHash {
    std::size_t operator()(const SynsetAddress& address) const noexcept;
};

// A word of a synset: the word as the data file writes it (its case kept,
// '_' between words, without an adjective's syntactic marker such as
// "(p)"), and its lex_id.
struct SynsetWord {
    std::string word;
    unsigned lexId = 0;

    friend bool operator==(const SynsetWord&, const SynsetWord&) = default;
};

// A pointer of a synset: its symbol ("@", "@i", "+", "&"...), its target,
// and the source and target word numbers of a lexical pointer (both 0 for a
// semantic pointer, which joins whole synsets).
struct Pointer {
    std::string symbol;
    SynsetAddress target;
    unsigned sourceWord = 0;
    unsigned targetWord = 0;

    friend bool operator==(const Pointer&, const Pointer&) = default;
};

// What the sense keys and the relations between synsets need of a data line:
//   synset_offset lex_filenum ss_type w_cnt word lex_id... p_cnt ptr... [frames] | gloss
struct SynsetLinks {
    std::uint64_t lexicographerFile = 0;
    bool satellite = false;  // ss_type "s": an adjective satellite
    std::vector<SynsetWord> words;
    std::vector<Pointer> pointers;
};
// nullopt unless parseDataLine accepts the line and the words and pointers
// have the counts and forms wndb(5) gives them (w_cnt two hexadecimal digits,
// lex_id one, p_cnt three decimal digits, source/target four hexadecimal).
std::optional<SynsetLinks> parseSynsetLinks(std::string_view line, std::uint64_t offset, PartOfSpeech partOfSpeech);

// The sense key of lemma in a synset, as senseidx(5) spells it:
// lemma%ss_type:lex_filenum:lex_id:head_word:head_id, the last two empty
// unless the synset is a satellite, whose head is the first word of its
// cluster's head synset.
std::string senseKey(std::string_view lemma, PartOfSpeech partOfSpeech, const SynsetLinks& synset, unsigned lexId,
                     const SynsetWord* head = nullptr);

// The tag_cnt of a cntlist.rev line (cntlist(5): "sense_key sense_number
// tag_cnt"); nullopt when the line breaks that format.
std::optional<std::uint64_t> parseTagCount(std::string_view line);

// The base forms of an exception line ("inflected base..."), at most
// maxExceptionBaseForms; empty when the line has none.
std::vector<std::string_view> parseExceptionLine(std::string_view line);

// text with its letters A-Z in lower case, as the index and sense keys write
// a lemma.
std::string lowerCase(std::string_view text);

// Takes the first line off `text`, a table built into the program, and gives
// it without its LF or CR LF; the whole text when it holds no LF.
std::string_view takeLine(std::string_view& text);

// A word as the index spells it: letters a-z in either case become lower
// case; nullopt for an empty word, a longer one than any lemma may be, or
// one with any other character.
std::optional<std::string> indexSpelling(std::string_view word);

// The forms that detaching an inflectional ending from word gives, in the
// order of morphy(7)'s table: for nouns s, ses, xes, zes, ches, shes, men,
// ies; for verbs s, ies, es (to e, then to nothing), ed (likewise), ing
// (likewise); for adjectives er and est (to nothing, then to e); none for
// adverbs.  A rule applies only when a letter stays before the ending.
std::vector<std::string> detachedForms(std::string_view word, PartOfSpeech partOfSpeech);

}  // namespace dictionary::wndb
