#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

// Which words of a hint give a secret word away through its family: the
// words made from the same stem, not only its forms.  Plain rules on the
// spelling, with the dictionary asked only whether a part of a word is a word.
namespace dictionary {

// Says whether a run of lower-case letters is a word of the dictionary.
using IsWord = std::function<bool(std::string_view word)>;

// A word that begins with another of at least this many letters is of its
// family: "booklet" and "book", "hearing" and "hear".
inline constexpr std::size_t minBeginningLetters = 4;

// A stem that two words share must have at least this many letters:
// "surg" of "surgeon" and "surgery".
inline constexpr std::size_t minStemLetters = 4;

// A stem is what is left when at most this many endings are taken off a
// word: "care" of "carelessness".
inline constexpr int maxEndingsTaken = 2;

// A word joined of two is joined of a first word of at least
// minFirstWordLetters letters ("ear" + "ring"), and a last word of at least
// minLastWordLetters letters.  Shorter words are mostly stray
// letters: "so" + "meth" is no "something".
inline constexpr std::size_t minFirstWordLetters = 3;
inline constexpr std::size_t minLastWordLetters = 3;

// A word that is another of at least minBeginningLetters letters with at
// most this many letters put before it shows nearly all of it: "n" +
// "either", "fe" + "male".
inline constexpr std::size_t maxLettersPutBefore = 2;

// Whether two lower-case words are of one family, so that showing one in a
// hint gives the other away.  They are when
// - they are equal, or one begins with the other, the shorter having at
//   least minBeginningLetters letters ("book", "booklet");
// - they share a stem of at least minStemLetters letters, each being the
//   stem alone or the stem and up to maxEndingsTaken endings of a short list
//   of English endings ("astronom" + "er" and + "y"; "friend" + "ship" and +
//   "ly"; "care" + "less" + "ness" and + "ful";
//   "surg" + "eon" and + "ery"), an ending "nce" or "ncy" read as "nt"
//   ("science" as "scient" + "" and "scientific" as "scient" + "ific"), and
//   a stem's last "i" read as "y" ("happi" + "ness" and "happy");
// - one is the other with at most maxLettersPutBefore letters put before
//   it ("neither" and "either");
// - one is of the other's family put after a prefix of a short list, or
//   after prefixes ("undoubtedly" and "doubt", "unresolved" and "solve");
// - one is a word joined of two whose last, not an ending of the list, is
//   of the other's family ("earring" and "ring", "bathtub" and "tubs"), or
//   whose first is the other ("earring" and "ear"), or both are joined
//   words with the same first word, no prefix, which has at least
//   minBeginningLetters letters or is followed in both by words of at least
//   as many ("salesman" and "salesperson", "airplane" and "aircraft").  The
//   parts are words when isWord says so; without isWord only prefixes join;
// - both end with the same word of at least minBeginningLetters letters, not
//   an ending, after a word or a prefix ("nowhere" and "anywhere").
// A word only contained inside the other is not: "hearing" and "ring" ("hea"
// is no word).  Nor is a shared beginning without a stem: "intercept" and
// "intersect" ("cept" and "sect" are no endings).
bool isOfOneFamily(std::string_view word, std::string_view other, const IsWord& isWord);

}  // namespace dictionary
