#pragma once

#include "dictionary/entry.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// A word's base forms, found as the database's own morphology finds them
// (morphy(7)): its exception lists, else the rules of detachment.
namespace dictionary {

class Database;

class Morphology {
public:
    // Keeps the forms of at most formsKept words.
    explicit Morphology(Database& database, std::size_t formsKept = 4096)
        : database_(database), formsKept_(formsKept)
    {
    }

    // The word itself, then its inflections' base forms, each once; not yet
    // checked against the index.  A noun ending in "ful" also gives its
    // head's base forms with "ful" put back ("bucketsful" gives "bucketful"),
    // as morphy(7) does.
    std::vector<std::string> candidates(const std::string& word, PartOfSpeech partOfSpeech);

    // The word and every base form the morphology gives it in any part of
    // speech, whether the index has it or not.  Kept for the next words,
    // as the glosses share most of their words ("a", "of", "the").
    const std::vector<std::string>& formsOf(const std::string& word);

private:
    // The base forms the exception list gives word, else those the rules of
    // detachment give; not yet checked against the index.
    std::vector<std::string> inflectionBases(std::string_view word, PartOfSpeech partOfSpeech);

    Database& database_;
    std::size_t formsKept_;
    std::unordered_map<std::string, std::vector<std::string>> formsKnown_;
};

}  // namespace dictionary
