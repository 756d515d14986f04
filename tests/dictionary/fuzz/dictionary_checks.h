#pragma once

#include <optional>
#include <string>
#include <string_view>

// What every lookup must satisfy whatever the database's files hold, shared
// by the dictionary's fuzzer and the replay of its corpus.
namespace dictionary::checks {

// Between the sections of an input: the words to look up, one a line, then
// the files index.noun, data.noun, noun.exc, then the verb's, the
// adjective's and the adverb's three in the same order.  A missing section
// is a missing file.
inline constexpr std::string_view sectionSeparator = "\n%%\n";

// The first rule the input breaks, said in words; nullopt when it keeps them all:
// - a line found by binary search has the key as its first field, and in a
//   file sorted by first field every line's key is found;
// - each parser gives what its format allows (1 to 3 synset offsets, a
//   printable gloss of bounded length, a bounded number of base forms);
// - a lookup gives well-formed entries, at most maxEntriesPerPartOfSpeech
//   of a part of speech, the same with fresh files as with files already
//   used for other words, and details exactly when it gives entries;
// - its hints are the same with fresh files as with used ones, none without
//   an entry, no meaning of blanks alone, and no word in them that begins
//   with the word's first five letters.
std::optional<std::string> findBrokenRule(std::string_view input);

}  // namespace dictionary::checks
