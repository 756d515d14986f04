#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// The texts of the dictionary's hints, made from what the database says of a
// sense without ever naming the secret word.
namespace dictionary {

// What a masked word shows in its place.
inline constexpr std::string_view maskedWord = "____";

// What kind of thing a sense is, as one plain sentence for a player in the
// player's language (game/translation.h), by the
// number of the lexicographer file that holds it (lexnames(5)): 5 gives
// "It is an animal.", 38 "It is a word for an act of moving."; "" for a
// number that names no file.
std::string kindOfThing(std::uint64_t lexicographerFile);

// Says whether a word of a hint (a run of letters a-z in either case) is a
// form of the secret word, and so must not be shown.
using IsFormOfTheWord = std::function<bool(std::string_view word)>;

// The kind of thing a sense of the file is, in a sentence that holds no
// word isFormOfTheWord picks: the game's own sentences are chosen, never
// masked: the sentence is checked as the player reads it, translated.  The
// first such of kindOfThing(lexicographerFile), the sentence of
// its part of speech ("It is a word for an action.", "It is a name for
// something."), that sentence without "It is" ("A word for an action.", for
// "is" and "being"), and the part of speech's name ("A verb.", for
// "wording"); "" when each holds one, and for a number that names no file.
std::string kindOfThingWithout(std::uint64_t lexicographerFile, const IsFormOfTheWord& isFormOfTheWord);

// A gloss without its example sentences: the parts between ';' that begin
// with a double quote are dropped, and the rest kept, joined by "; ".  A ';'
// inside quotes separates nothing.
std::string withoutExamples(std::string_view gloss);


// text with every word that isFormOfTheWord picks replaced by maskedWord;
// everything else is kept as it stands.
std::string masked(std::string_view text, const IsFormOfTheWord& isFormOfTheWord);

// Whether a masked text still tells something: a letter or digit outside
// its masked words.
bool showsSomething(std::string_view maskedText) noexcept;

// A masked meaning helps a player only with at least this many content
// words besides its blanks: "in an ____ manner" tells nothing.
inline constexpr std::size_t minContentWords = 2;

// How many words of a masked text carry meaning: runs of letters other
// than maskedWord and the few words that only join others ("a", "the",
// "of", "in", "or", "that", "manner"...), compared in lower case.
std::size_t contentWordCount(std::string_view maskedText);

}  // namespace dictionary
