#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// The texts of the dictionary's hints, made from what the database says of a
// sense without ever naming the secret word.
namespace dictionary {

// What a masked word shows in its place.
inline constexpr std::string_view maskedWord = "____";

// What kind of thing a sense is, as one plain sentence for a player, by the
// number of the lexicographer file that holds it (lexnames(5)): 5 gives
// "It is an animal.", 38 "It is a word for an act of moving."; "" for a
// number that names no file.
std::string_view kindOfThing(std::uint64_t lexicographerFile) noexcept;

// A gloss without its example sentences: the parts between ';' that begin
// with a double quote are dropped, and the rest kept, joined by "; ".  A ';'
// inside quotes separates nothing.
std::string withoutExamples(std::string_view gloss);

// Says whether a word of a hint (a run of letters a-z in either case) is a
// form of the secret word, and so must not be shown.
using IsFormOfTheWord = std::function<bool(std::string_view word)>;

// text with every word that isFormOfTheWord picks replaced by maskedWord;
// everything else is kept as it stands.
std::string masked(std::string_view text, const IsFormOfTheWord& isFormOfTheWord);

// Whether a masked text still tells something: a letter or digit outside
// its masked words.
bool showsSomething(std::string_view maskedText) noexcept;

}  // namespace dictionary
