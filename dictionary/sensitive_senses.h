#pragma once

#include "dictionary/wndb.h"

#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

// The senses that no hint and no details box shows: each synset of
// dictionary/data/sensitive_synsets.tsv, built into the library, and every
// synset below one of them by hypernym or instance-hypernym pointers; and
// every sense that the database marks as a disparaging, offensive, obscene
// or vulgar use, or an ethnic slur.
namespace dictionary {

class Database;

// The synsets of a file in the format of sensitive_synsets.tsv, in
// ascending order: lines that begin with '#' and blank lines say nothing;
// any other line gives an offset of digits, a tab and a part of speech ("n"
// or "v", the only ones with hypernyms), then more fields that the
// dictionary does not read.  A line that breaks the format is skipped.
std::vector<wndb::SynsetAddress> parseSensitiveSynsets(std::string_view text);

// parseSensitiveSynsets of the file built into the library.
std::span<const wndb::SynsetAddress> sensitiveSynsets();

// Which senses of the database are never shown.
class SensitiveSenses {
public:
    explicit SensitiveSenses(Database& database) : database_(database) {}

    // Whether the synset is one of sensitiveSynsets() or lies below one by
    // hypernym or instance-hypernym pointers.  Kept for the next lookups:
    // the glosses of many words lie below the same few synsets.
    bool isSensitive(wndb::SynsetAddress address);

    // Whether the synset is sensitive, or marked as an offensive use: by a
    // usage domain pointer (";u", wndb(5)) to a synset of such uses
    // ("disparagement", "ethnic slur", "obscenity"...), or by its gloss
    // ("disparaging term for", "offensive name for", "vulgar slang for"...).
    bool isHidden(wndb::SynsetAddress address);

private:
    bool isOffensiveUse(wndb::SynsetAddress address);

    Database& database_;
    std::unordered_map<wndb::SynsetAddress, bool, wndb::SynsetAddressHash> sensitivity_;
};

}  // namespace dictionary
