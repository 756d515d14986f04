/*
 * Finds candidate base forms of a word the way morphy does. inflectionBases asks the database's
 * exception list first and falls back to wndb's detachment rules only when that list has nothing.
 * candidates puts the word itself first, then those bases, and for a noun ending in "ful" its
 * head's bases with "ful" put back. formsOf merges candidates over every part of speech and caches
 * them by word, clearing the whole cache once it holds formsKept_ words.
 */
#include "dictionary/morphology.h"

#include "dictionary/database.h"
#include "dictionary/wndb.h"

#include <utility>

namespace dictionary {

std::vector<std::string> Morphology::inflectionBases(std::string_view word, PartOfSpeech partOfSpeech)
{
    std::vector<std::string> forms = database_.exceptionBaseForms(word, partOfSpeech);
    // Exceptions replace the rules rather than joining them: an exception-listed word gets no
    // rule-made forms.
    if (forms.empty())
        forms = wndb::detachedForms(word, partOfSpeech);
    return forms;
}

std::vector<std::string> Morphology::candidates(const std::string& word, PartOfSpeech partOfSpeech)
{
    // The spelling as given comes first, so lookUp tries it before any base form.
    std::vector<std::string> forms{word};
    for (auto& form : inflectionBases(word, partOfSpeech))
        addOnce(forms, std::move(form));
    constexpr std::string_view ful = "ful";
    // The size test keeps "ful" itself from giving an empty head; "bucketsful" takes head
    // "buckets", whose base "bucket" gives "bucketful".
    if (partOfSpeech == PartOfSpeech::Noun && word.size() > ful.size() && word.ends_with(ful)) {
        const std::string_view head = std::string_view(word).substr(0, word.size() - ful.size());
        for (auto& form : inflectionBases(head, partOfSpeech))
            addOnce(forms, form + std::string(ful));
    }
    return forms;
}

const std::vector<std::string>& Morphology::formsOf(const std::string& word)
{
    if (const auto known = formsKnown_.find(word); known != formsKnown_.end())
        return known->second;
    // When full the whole map is dropped, not one entry, so a reference returned by an earlier
    // call lasts only until a call that clears.
    if (formsKnown_.size() >= formsKept_)
        formsKnown_.clear();
    std::vector<std::string> forms{word};
    for (const PartOfSpeech partOfSpeech : wndb::partsOfSpeech) {
        for (auto& form : candidates(word, partOfSpeech))
            addOnce(forms, std::move(form));
    }
    // emplace's iterator points at the new element, whose vector the map owns and returns by
    // reference.
    return formsKnown_.emplace(word, std::move(forms)).first->second;
}

}  // namespace dictionary
