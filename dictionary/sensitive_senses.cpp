#include "dictionary/sensitive_senses.h"

#include "dictionary/database.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <string>

namespace hang_pindle_embedded {
extern const char sensitiveSynsetsFile[];
extern const std::size_t sensitiveSynsetsFileSize;
}  // namespace hang_pindle_embedded

namespace dictionary {

namespace {

// A sensitive synset lies at most this many synsets above a sense by
// hypernym pointers (WordNet's deepest sense has about twenty); the bound
// keeps a damaged database's cycles and webs from costing more.
constexpr std::size_t maxHypernymsVisited = 256;

// The words of the usage domains whose senses are offensive uses, as the
// database writes them (WordNet 3.0: "disparagement", "ethnic_slur",
// "obscenity" with "vulgarism" and "dirty_word").
constexpr std::array<std::string_view, 6> offensiveUsageWords{
    "disparagement", "derogation", "ethnic_slur", "obscenity", "vulgarism", "dirty_word"};

// What a gloss says of an offensive use, compared in lower case: "offensive
// term for", "disparaging terms for", "(ethnic slur)".
constexpr std::array<std::string_view, 11> offensiveGlossPhrases{
    "disparaging term", "derogatory term", "derogatory name", "offensive term", "offensive name",
    "offensive word",   "obscene term",    "obscene word",    "vulgar term",    "vulgar slang",
    "ethnic slur"};

bool hasOffensivePhrase(std::string_view gloss)
{
    const std::string lower = wndb::lowerCase(gloss);
    return std::any_of(offensiveGlossPhrases.begin(), offensiveGlossPhrases.end(),
                       [&lower](std::string_view phrase) { return lower.find(phrase) != std::string::npos; });
}

}  // namespace

std::vector<wndb::SynsetAddress> parseSensitiveSynsets(std::string_view text)
{
    std::vector<wndb::SynsetAddress> synsets;
    while (!text.empty()) {
        const std::string_view line = wndb::takeLine(text);
        const auto tab = line.find('\t');
        if (line.empty() || line.front() == '#' || tab == std::string_view::npos || tab == 0 || tab > 9)
            continue;
        std::uint64_t offset = 0;
        const auto [digitsEnd, error] = std::from_chars(line.data(), line.data() + tab, offset);
        if (error != std::errc{} || digitsEnd != line.data() + tab)
            continue;
        const std::string_view type = line.substr(tab + 1, line.find('\t', tab + 1) - tab - 1);
        if (type == "n")
            synsets.push_back({PartOfSpeech::Noun, offset});
        else if (type == "v")
            synsets.push_back({PartOfSpeech::Verb, offset});
    }
    std::sort(synsets.begin(), synsets.end());
    return synsets;
}

std::span<const wndb::SynsetAddress> sensitiveSynsets()
{
    static const std::vector<wndb::SynsetAddress> synsets = parseSensitiveSynsets(
        {hang_pindle_embedded::sensitiveSynsetsFile, hang_pindle_embedded::sensitiveSynsetsFileSize});
    return synsets;
}

bool SensitiveSenses::isSensitive(wndb::SynsetAddress address)
{
    if (const auto known = sensitivity_.find(address); known != sensitivity_.end())
        return known->second;
    const auto listed = sensitiveSynsets();
    std::vector<wndb::SynsetAddress> seen{address};
    bool sensitive = false;
    for (std::size_t next = 0; next < seen.size() && !sensitive; ++next) {
        const auto memo = sensitivity_.find(seen[next]);
        sensitive = memo != sensitivity_.end() ? memo->second
                                               : std::binary_search(listed.begin(), listed.end(), seen[next]);
        if (sensitive || memo != sensitivity_.end())
            continue;
        const auto synset = database_.synsetAt(seen[next]);
        if (!synset || !synset->links)
            continue;
        for (const wndb::Pointer& pointer : synset->links->pointers) {
            if ((pointer.symbol == "@" || pointer.symbol == "@i") && seen.size() < maxHypernymsVisited &&
                std::find(seen.begin(), seen.end(), pointer.target) == seen.end())
                seen.push_back(pointer.target);
        }
    }
    // No synset above a sense that is not sensitive is sensitive either,
    // once every one of them was seen.
    if (!sensitive && seen.size() < maxHypernymsVisited) {
        for (const wndb::SynsetAddress& above : seen)
            sensitivity_.emplace(above, false);
    }
    sensitivity_.emplace(address, sensitive);
    return sensitive;
}

bool SensitiveSenses::isOffensiveUse(wndb::SynsetAddress address)
{
    const auto synset = database_.synsetAt(address);
    if (!synset)
        return false;
    if (hasOffensivePhrase(synset->gloss))
        return true;
    if (!synset->links)
        return false;
    return std::any_of(synset->links->pointers.begin(), synset->links->pointers.end(), [this](const auto& pointer) {
        if (pointer.symbol != ";u")
            return false;
        const auto domain = database_.synsetAt(pointer.target);
        return domain && domain->links &&
               std::any_of(domain->links->words.begin(), domain->links->words.end(), [](const auto& word) {
                   const std::string lower = wndb::lowerCase(word.word);
                   return std::find(offensiveUsageWords.begin(), offensiveUsageWords.end(), lower) !=
                          offensiveUsageWords.end();
               });
    });
}

bool SensitiveSenses::isHidden(wndb::SynsetAddress address)
{
    return isSensitive(address) || isOffensiveUse(address);
}

}  // namespace dictionary
