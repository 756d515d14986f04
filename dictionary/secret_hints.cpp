#include "dictionary/secret_hints.h"

#include "dictionary/database.h"
#include "dictionary/hint_text.h"
#include "dictionary/morphology.h"
#include "dictionary/sensitive_senses.h"
#include "dictionary/wndb.h"
#include "dictionary/word_family.h"
#include "dictionary/word_tables.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace dictionary {

namespace {

// What a hint must not show of a secret word: the words related to it.
// Masking a word too many costs a hint a word; missing one gives the secret
// away, so every form the morphology gives counts, in the index or not.
struct SecretWord {
    // The word as the index spells it, every base form the morphology gives
    // it in any part of speech, and every word that the derivation pointers
    // of those in the index give ("win" for "winner").
    std::vector<std::string> related;
    // The word and its base forms in the index: a word of the family of one
    // is related too (dictionary/word_family.h: "book" for "booklet",
    // "surgery" for "surgeon").
    std::vector<std::string> stems;
};

// Whether a form of a hint's word is a form of the secret word: one of its
// related words, or one of the family of one of its stems ("broader" for
// "broaden").
bool isFormOfTheSecret(const std::string& form, const SecretWord& secret, const IsWord& isWord)
{
    return std::find(secret.related.begin(), secret.related.end(), form) != secret.related.end() ||
           std::any_of(secret.stems.begin(), secret.stems.end(),
                       [&](const std::string& stem) { return isOfOneFamily(form, stem, isWord); });
}

// Whether a word of a hint must be masked: the one place that decides it.
bool mustMask(std::string_view hintWord, const SecretWord& secret, const HintSources& sources)
{
    const auto spelling = wndb::indexSpelling(hintWord);
    // Only a run of letters longer than any lemma has no spelling: no word
    // of a sound database, and nothing worth the risk in a damaged one.
    if (!spelling)
        return true;
    const auto& forms = sources.morphology.formsOf(*spelling);
    const IsWord isWord = [&](std::string_view part) { return sources.database.isInTheIndex(part); };
    return std::any_of(forms.begin(), forms.end(),
                       [&](const std::string& form) { return isFormOfTheSecret(form, secret, isWord); });
}

// A sense of a proper noun: an instance of something ("Begin" the statesman
// is an instance of statesman), or a synset that writes the lemma with a
// capital letter.  The game's words have no case, so such a sense never
// describes them.
bool isProperNounSense(unsigned wordNumber, const wndb::SynsetLinks& synset)
{
    if (std::any_of(synset.pointers.begin(), synset.pointers.end(),
                    [](const wndb::Pointer& pointer) { return pointer.symbol == "@i"; }))
        return true;
    const std::string& written = synset.words[wordNumber - 1].word;
    return std::any_of(written.begin(), written.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

// One sense a hint may describe: not a proper noun's, not a hidden one.
struct Sense {
    wndb::SynsetAddress address;
    std::uint64_t tagCount = 0;
};

// The senses a hint may describe of a word and its base forms in the index,
// as secretHints tells, most often tagged first and otherwise in lookUp's
// order; secret gathers the word's related words on the way.
std::vector<Sense> sensesOf(const std::string& spelling, SecretWord& secret, const HintSources& sources)
{
    Database& database = sources.database;
    secret = {{spelling}, {spelling}};
    std::vector<Sense> senses;
    for (const PartOfSpeech partOfSpeech : wndb::partsOfSpeech) {
        for (const auto& form : sources.morphology.candidates(spelling, partOfSpeech)) {
            addOnce(secret.related, form);
            const auto synsets = database.synsetsOf(form, partOfSpeech);
            if (synsets.empty())
                continue;
            addOnce(secret.stems, form);
            database.addDerivedWords(form, partOfSpeech, secret.related);
            std::size_t taken = 0;
            for (const std::uint64_t offset : synsets) {
                if (taken == maxSensesPerEntry)
                    break;
                const wndb::SynsetAddress address{partOfSpeech, offset};
                if (sources.sensitive.isHidden(address))
                    continue;
                const auto synset = database.synsetAt(address);
                const unsigned wordNumber = synset && synset->links ? wordNumberOf(form, *synset->links) : 0;
                if (wordNumber != 0 && isProperNounSense(wordNumber, *synset->links))
                    continue;
                // A sense that cannot be read counts as lookUp counts it, so
                // that no hint describes a sense beyond those it shows.
                ++taken;
                if (wordNumber == 0)
                    continue;
                if (std::none_of(senses.begin(), senses.end(),
                                 [&](const Sense& sense) { return sense.address == address; }))
                    senses.push_back(
                        {address, database.tagCountOf(form, partOfSpeech, *synset->links, wordNumber)});
            }
        }
    }
    std::stable_sort(senses.begin(), senses.end(),
                     [](const Sense& a, const Sense& b) { return a.tagCount > b.tagCount; });
    return senses;
}

// The value that a table gives the word, else the first of its base forms
// in lookUp's order that it lists and that fits the part of speech the form
// was found in; "" when it lists none.
std::string_view valueForWord(const WordTable& table, const std::string& spelling, Morphology& morphology,
                              const std::function<bool(std::string_view, PartOfSpeech)>& fits)
{
    if (const auto value = valueOf(table, spelling); !value.empty())
        return value;
    for (const PartOfSpeech partOfSpeech : wndb::partsOfSpeech) {
        for (const auto& form : morphology.candidates(spelling, partOfSpeech)) {
            if (const auto value = valueOf(table, form); !value.empty() && fits(value, partOfSpeech))
                return value;
        }
    }
    return {};
}

// Whether a sense key names a sense of the part of speech: "goose%1:..." is
// the bird, no sense of "goosed", the verb's inflection.
bool isKeyOf(std::string_view senseKey, PartOfSpeech partOfSpeech)
{
    const auto percent = senseKey.find('%');
    const char type = percent + 1 < senseKey.size() ? senseKey[percent + 1] : '0';
    const char adjectiveSatellite = '5';
    return type == static_cast<char>('1' + static_cast<int>(partOfSpeech)) ||
           (partOfSpeech == PartOfSpeech::Adjective && type == adjectiveSatellite);
}

// Whether a masked meaning helps a player: it shows something, and when a
// word of it was masked, enough content words are left.
bool tellsEnough(const std::string& meaning, bool maskedAny)
{
    return showsSomething(meaning) && (!maskedAny || contentWordCount(meaning) >= minContentWords);
}

}  // namespace

Hints secretHints(std::string_view word, const HintSources& sources)
{
    const auto spelling = wndb::indexSpelling(word);
    if (!spelling)
        return {};
    SecretWord secret;
    const auto senses = sensesOf(*spelling, secret, sources);
    bool maskedAny = false;
    // The kind sentences and the glosses repeat their words ("a", "the",
    // "of"), and deciding one takes its forms and families: each is decided
    // once for this secret word.
    std::unordered_map<std::string, bool> decided;
    const IsFormOfTheWord isRelated = [&](std::string_view hintWord) {
        auto [known, isNew] = decided.try_emplace(std::string(hintWord), false);
        if (isNew)
            known->second = mustMask(hintWord, secret, sources);
        maskedAny = maskedAny || known->second;
        return known->second;
    };
    // The table's sense first, then the others in their order.
    std::vector<wndb::SynsetAddress> order;
    std::optional<wndb::SynsetAddress> tableSense;
    if (!senses.empty()) {
        const auto key = valueForWord(sources.tables.senses, *spelling, sources.morphology, isKeyOf);
        tableSense = key.empty() ? std::nullopt : sources.database.synsetOfSenseKey(key);
        if (tableSense && !sources.sensitive.isHidden(*tableSense))
            order.push_back(*tableSense);
    }
    for (const Sense& sense : senses) {
        if (sense.address != tableSense)
            order.push_back(sense.address);
    }
    std::optional<Hints> firstKind;
    for (const wndb::SynsetAddress& address : order) {
        const auto synset = sources.database.synsetAt(address);
        if (!synset)
            continue;
        std::string kind(kindOfThingWithout(synset->lexicographerFile, isRelated));
        maskedAny = false;
        std::string meaning = masked(withoutExamples(synset->gloss), isRelated);
        const int file = static_cast<int>(synset->lexicographerFile);
        if (tellsEnough(meaning, maskedAny)) {
            std::string picture;
            if (address == tableSense)
                picture = valueForWord(sources.tables.pictures, *spelling, sources.morphology,
                                       [](std::string_view, PartOfSpeech) { return true; });
            return {std::move(kind), std::move(meaning), file, std::move(picture)};
        }
        if (!firstKind && address == senses.front().address)
            firstKind = Hints{std::move(kind), {}, file};
    }
    return firstKind.value_or(Hints{});
}

}  // namespace dictionary
