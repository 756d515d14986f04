#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// What a lookup in the dictionary gives: the words every part of the
// dictionary shares, so that its headers include this one and not each other.
namespace dictionary {

enum class PartOfSpeech { Noun, Verb, Adjective, Adverb };

// "noun", "verb", "adjective", "adverb".
std::string_view nameOf(PartOfSpeech partOfSpeech) noexcept;

// At most this many senses of a base form are given, most frequent first.
inline constexpr std::size_t maxSensesPerEntry = 3;
// At most this many base forms of one part of speech are given (WordNet's
// words have three at the most), which bounds what a damaged database can add.
inline constexpr std::size_t maxEntriesPerPartOfSpeech = 4;

// One base form of the word in one part of speech, with its senses' glosses
// (the definition and any example sentences, as the database words them).
struct Entry {
    PartOfSpeech partOfSpeech = PartOfSpeech::Noun;
    std::string baseForm;              // as in the database's index: lower case, '_' between words
    std::vector<std::string> glosses;  // 1 to maxSensesPerEntry, most frequent sense first

    friend bool operator==(const Entry&, const Entry&) = default;
};

}  // namespace dictionary
