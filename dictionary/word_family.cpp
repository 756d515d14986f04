#include "dictionary/word_family.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace dictionary {

namespace {

// Endings that make one English word of another's stem: inflections,
// and the derivational endings of nouns, verbs, adjectives and adverbs.
// Roots ("cept", "sect") and endings that are mostly the last letters of
// unrelated stems ("et", "a", "o") are not among them.
constexpr auto endings = std::to_array<std::string_view>({
    "able", "ably", "age", "al", "ally", "an", "ance", "ancy", "ant", "ar", "ary", "ate", "ation", "ative",
    "cy", "dom", "e", "ed", "ee", "eer", "en", "ence", "ency", "ent", "eon", "er", "ery", "es", "ess", "est",
    "ful", "fully", "hood", "ial", "ially", "ian", "ible", "ibly", "ic", "ical", "ically", "ician", "ics", "ies",
    "ify", "ific", "ing", "ion", "ious", "ise", "ish", "ism", "ist", "istic", "ition", "ity", "ive", "ize",
    "less", "let", "ling", "ly", "ment", "ness", "or", "ory", "ous", "ry", "s", "ship", "sion", "some", "ster",
    "th", "tion", "ty", "ual", "ure", "ward", "wise", "y",
});

// What makes a word of a word put after it: prefixes ("dis" + "similar",
// "a" + "sleep", "be" + "loved", "aero" + "space"), and short words that the
// dictionary does not list ("any" + "where", "to" + "night").  Two words
// that begin with one are not of a family for that: "dis" + "honor" and
// "dis" + "grace".
constexpr auto prefixes = std::to_array<std::string_view>({
    "a", "ab", "aero", "anti", "any", "auto", "be", "bio", "co", "con", "counter", "de", "dis", "en", "every",
    "ex", "fore", "here", "il", "im", "in", "inter", "ir", "micro", "mid", "mis", "multi", "no", "non", "out",
    "over", "post", "pre", "pro", "re", "semi", "sub", "super", "tele", "there", "to", "trans", "un", "under",
    "up", "what", "where", "with",
});

// Endings that the same stem spells otherwise before other endings:
// "science" and "scientific", "fluency" and "fluent".
constexpr std::array<std::pair<std::string_view, std::string_view>, 2> respelledEndings{{
    {"nce", "nt"},
    {"ncy", "nt"},
}};

bool beginsWithTheOther(std::string_view word, std::string_view other) noexcept
{
    const auto& [shorter, longer] = word.size() <= other.size() ? std::pair(word, other) : std::pair(other, word);
    return shorter.size() >= minBeginningLetters && longer.starts_with(shorter);
}

// Adds the stems of minStemLetters letters or more that taking at most
// endingsTaken endings off spelling leaves, a stem's last "i" read as "y"
// ("happi" + "ness" as "happy").
void addStemsOf(std::string_view spelling, int endingsTaken, std::vector<std::string>& stems)
{
    for (const std::string_view ending : endings) {
        if (spelling.size() < ending.size() + minStemLetters || !spelling.ends_with(ending))
            continue;
        std::string stem(spelling.substr(0, spelling.size() - ending.size()));
        if (stem.back() == 'i')
            stem.back() = 'y';
        if (endingsTaken > 1)
            addStemsOf(stem, endingsTaken - 1, stems);
        stems.push_back(std::move(stem));
    }
}

// The stems a word may be made of: the word itself, and the stems that
// maxEndingsTaken endings leave of it or of its respelling ("careless" +
// "ness", "care" + "less" + "ness").
std::vector<std::string> stemsOf(std::string_view word)
{
    std::vector<std::string> stems{std::string(word)};
    addStemsOf(word, maxEndingsTaken, stems);
    for (const auto& [ending, respelled] : respelledEndings) {
        if (word.size() >= ending.size() + minStemLetters && word.ends_with(ending)) {
            std::string respelling = std::string(word.substr(0, word.size() - ending.size())) + std::string(respelled);
            addStemsOf(respelling, maxEndingsTaken, stems);
            stems.push_back(std::move(respelling));
        }
    }
    return stems;
}

bool shareAStem(std::string_view word, std::string_view other)
{
    const auto stems = stemsOf(word);
    const auto otherStems = stemsOf(other);
    return std::any_of(stems.begin(), stems.end(), [&](const std::string& stem) {
        return std::find(otherStems.begin(), otherStems.end(), stem) != otherStems.end();
    });
}

// Of one family without parting either word.  Two such words begin with
// the same three letters, unless they are equal: every stem but the word
// itself keeps at least the first four letters of it, and only its last
// letters are respelled.
bool isNear(std::string_view word, std::string_view other)
{
    if (word == other)
        return true;
    constexpr std::size_t sharedLetters = 3;
    if (word.size() < sharedLetters || other.size() < sharedLetters ||
        word.substr(0, sharedLetters) != other.substr(0, sharedLetters))
        return false;
    return beginsWithTheOther(word, other) || shareAStem(word, other);
}

bool isEnding(std::string_view part)
{
    return std::find(endings.begin(), endings.end(), part) != endings.end();
}

// Every split of every word of a hint is asked whether it begins with a
// prefix, so the prefixes are searched as numbers: a part of at most eight
// letters packed into one, first letter highest, which keeps their order.
constexpr std::size_t longestPackedPart = sizeof(std::uint64_t);

constexpr std::uint64_t packed(std::string_view part) noexcept
{
    std::uint64_t number = 0;
    for (std::size_t at = 0; at < longestPackedPart; ++at)
        number = number << 8 | (at < part.size() ? static_cast<unsigned char>(part[at]) : 0U);
    return number;
}

constexpr std::size_t longestPrefix =
    std::ranges::max(prefixes, {}, [](std::string_view prefix) { return prefix.size(); }).size();
static_assert(longestPrefix <= longestPackedPart);
static_assert(std::ranges::is_sorted(prefixes));

constexpr auto packedPrefixes = [] {
    std::array<std::uint64_t, prefixes.size()> numbers{};
    std::ranges::transform(prefixes, numbers.begin(), packed);
    return numbers;
}();

bool isPrefix(std::string_view part)
{
    return part.size() <= longestPrefix && std::binary_search(packedPrefixes.begin(), packedPrefixes.end(), packed(part));
}

bool isWordOfAtLeast(std::string_view part, std::size_t letters, const IsWord& isWord)
{
    return part.size() >= letters && isWord && isWord(part);
}

// Whether word is of other's family put after a beginning: at most
// maxLettersPutBefore letters ("n" + "either"), a prefix ("un" + "doubtedly"
// for "doubt", "un" + "re" + "solved" for "solve"), or a word ("ear" +
// "ring" for "ring", "bath" + "tub" for "tubs").  An ending joins no word:
// "awe" + "some" is not of the family of "something".  The dictionary is
// asked only about parts whose spelling could make word one of the family.
bool endsWithTheOther(std::string_view word, std::string_view other, const IsWord& isWord)
{
    for (std::size_t split = 1; split + minLastWordLetters <= word.size(); ++split) {
        const std::string_view head = word.substr(0, split);
        const std::string_view tail = word.substr(split);
        if (split <= maxLettersPutBefore && tail.size() >= minBeginningLetters && tail == other)
            return true;
        if (isPrefix(head) && (isNear(tail, other) || endsWithTheOther(tail, other, isWord)))
            return true;
        if (isNear(tail, other) && !isEnding(tail) && isWordOfAtLeast(head, minFirstWordLetters, isWord) &&
            isWordOfAtLeast(tail, minLastWordLetters, isWord))
            return true;
    }
    return false;
}

bool beginsAJoinedWord(std::string_view part, const IsWord& isWord)
{
    return isPrefix(part) || isWordOfAtLeast(part, minFirstWordLetters, isWord);
}

// Whether both words end with the same word of at least
// minBeginningLetters letters, no ending of the list, after a word or a
// prefix: "no" + "where" and "any" + "where", "bath" + "room" and "bed" +
// "room".  The short words of the prefixes' list count as words ("where").
bool shareTheLastWord(std::string_view word, std::string_view other, const IsWord& isWord)
{
    std::size_t shared = 0;
    while (shared < word.size() && shared < other.size() &&
           word[word.size() - 1 - shared] == other[other.size() - 1 - shared])
        ++shared;
    for (std::size_t letters = minBeginningLetters; letters <= shared; ++letters) {
        const std::string_view last = word.substr(word.size() - letters);
        if (letters == word.size() || letters == other.size() || isEnding(last))
            continue;
        if (beginsAJoinedWord(word.substr(0, word.size() - letters), isWord) &&
            beginsAJoinedWord(other.substr(0, other.size() - letters), isWord) &&
            (isWordOfAtLeast(last, minLastWordLetters, isWord) || isPrefix(last)))
            return true;
    }
    return false;
}

// Whether word is joined of two words the first of which is other ("ear" +
// "ring" for "ear"), or the first of other joined of two as well ("sales" +
// "man" and "sales" + "person", "air" + "plane" and "air" + "craft"): that
// first word has at least minBeginningLetters letters, or is followed in
// both by words of at least as many, and is no prefix ("dis" + "honor" and
// "dis" + "grace").
bool beginsWithTheOthersFirstWord(std::string_view word, std::string_view other, const IsWord& isWord)
{
    for (std::size_t split = minFirstWordLetters; split + minLastWordLetters <= word.size(); ++split) {
        const std::string_view head = word.substr(0, split);
        const std::string_view tail = word.substr(split);
        const std::string_view otherTail = other.substr(std::min(split, other.size()));
        const bool headIsOther = head == other;
        const bool sharedHead = other.starts_with(head) && !isPrefix(head) && otherTail.size() >= minLastWordLetters &&
                                (head.size() >= minBeginningLetters ||
                                 std::min(tail.size(), otherTail.size()) >= minBeginningLetters);
        if ((headIsOther || sharedHead) && isWordOfAtLeast(head, minFirstWordLetters, isWord) &&
            isWordOfAtLeast(tail, minLastWordLetters, isWord) &&
            (headIsOther || isWordOfAtLeast(otherTail, minLastWordLetters, isWord)))
            return true;
    }
    return false;
}

// What every rule below needs, cheap to see: the words begin alike, one
// holds the other's first letters after its own first (a tail of the one
// is near the other), or they end alike (a shared last word).  Most pairs
// a hint asks about have none of these, and are no family.
bool mayBeOfOneFamily(std::string_view word, std::string_view other) noexcept
{
    constexpr std::size_t sharedLetters = 3;
    const auto holdsTheBeginningOf = [](std::string_view whole, std::string_view part) {
        return part.size() >= sharedLetters && whole.find(part.substr(0, sharedLetters), 1) != std::string_view::npos;
    };
    return word.substr(0, sharedLetters) == other.substr(0, sharedLetters) || holdsTheBeginningOf(word, other) ||
           holdsTheBeginningOf(other, word) ||
           (word.size() >= minBeginningLetters && other.size() >= minBeginningLetters &&
            word.substr(word.size() - minBeginningLetters) == other.substr(other.size() - minBeginningLetters));
}

}  // namespace

bool isOfOneFamily(std::string_view word, std::string_view other, const IsWord& isWord)
{
    if (!mayBeOfOneFamily(word, other))
        return false;
    return isNear(word, other) || endsWithTheOther(word, other, isWord) || endsWithTheOther(other, word, isWord) ||
           beginsWithTheOthersFirstWord(word, other, isWord) || beginsWithTheOthersFirstWord(other, word, isWord) ||
           shareTheLastWord(word, other, isWord);
}

}  // namespace dictionary
