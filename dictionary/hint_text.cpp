/*
 * Turns what the database says of a sense into hint text that never names the secret word. A
 * lexicographer file number picks one translated sentence from kindsOfThing, or, through
 * kindOfThingWithout, the first of that sentence and three plainer ones for the file's part of
 * speech that the caller's predicate leaves untouched. A gloss is cut at its unquoted semicolons
 * and loses its quoted examples, then masked replaces each run of letters the predicate picks with
 * maskedWord. contentWordCount and showsSomething then judge whether the masked text still tells a
 * player anything.
 */
#include "dictionary/hint_text.h"

#include "game/translation.h"
#include "game/word_rules.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace dictionary {

namespace {

// One sentence for each file that lexnames(5) lists, in the order of their
// numbers; each says what the file's senses have in common as a player
// would put it.
constexpr std::array<std::string_view, 45> kindsOfThing{
    GAME_TRANSLATE_NOOP("Hints", "It is a word that describes something."),                     // adj.all
    GAME_TRANSLATE_NOOP("Hints", "It is a word that says what something has to do with."),      // adj.pert
    GAME_TRANSLATE_NOOP("Hints", "It is a word that tells how, when or where."),                // adv.all
    GAME_TRANSLATE_NOOP("Hints", "It is a name for one of the broadest kinds of thing."),       // noun.Tops
    GAME_TRANSLATE_NOOP("Hints", "It is an act or an action."),                                 // noun.act
    GAME_TRANSLATE_NOOP("Hints", "It is an animal."),                                           // noun.animal
    GAME_TRANSLATE_NOOP("Hints", "It is something made by people."),                            // noun.artifact
    GAME_TRANSLATE_NOOP("Hints", "It is a quality of a person or a thing."),                    // noun.attribute
    GAME_TRANSLATE_NOOP("Hints", "It is a part of the body."),                                  // noun.body
    GAME_TRANSLATE_NOOP("Hints", "It is something of the mind: a thought, an idea or knowledge."),  // noun.cognition
    GAME_TRANSLATE_NOOP("Hints", "It is a way of telling: words, signs or messages."),          // noun.communication
    GAME_TRANSLATE_NOOP("Hints", "It is something that happens."),                              // noun.event
    GAME_TRANSLATE_NOOP("Hints", "It is a feeling."),                                           // noun.feeling
    GAME_TRANSLATE_NOOP("Hints", "It is a food or a drink."),                                   // noun.food
    GAME_TRANSLATE_NOOP("Hints", "It is a group of people or things."),                         // noun.group
    GAME_TRANSLATE_NOOP("Hints", "It is a place."),                                             // noun.location
    GAME_TRANSLATE_NOOP("Hints", "It is a reason or a goal for doing something."),              // noun.motive
    GAME_TRANSLATE_NOOP("Hints", "It is a natural thing, not made by people."),                 // noun.object
    GAME_TRANSLATE_NOOP("Hints", "It is a person."),                                            // noun.person
    GAME_TRANSLATE_NOOP("Hints", "It is a force or a happening of nature."),                    // noun.phenomenon
    GAME_TRANSLATE_NOOP("Hints", "It is a plant."),                                             // noun.plant
    GAME_TRANSLATE_NOOP("Hints", "It is something owned, or something given, bought or sold."), // noun.possession
    GAME_TRANSLATE_NOOP("Hints", "It is a process of nature or of the body."),                  // noun.process
    GAME_TRANSLATE_NOOP("Hints", "It is an amount or a unit of measure."),                      // noun.quantity
    GAME_TRANSLATE_NOOP("Hints", "It is a relation between people, things or ideas."),          // noun.relation
    GAME_TRANSLATE_NOOP("Hints", "It is a shape."),                                             // noun.shape
    GAME_TRANSLATE_NOOP("Hints", "It is a state or a condition."),                              // noun.state
    GAME_TRANSLATE_NOOP("Hints", "It is a substance or a material."),                           // noun.substance
    GAME_TRANSLATE_NOOP("Hints", "It is a time or a span of time."),                            // noun.time
    GAME_TRANSLATE_NOOP("Hints", "It is a word for caring for the body: washing, dressing and the like."),  // verb.body
    GAME_TRANSLATE_NOOP("Hints", "It is a word for a change."),                                 // verb.change
    GAME_TRANSLATE_NOOP("Hints", "It is a word for an act of thinking."),                       // verb.cognition
    GAME_TRANSLATE_NOOP("Hints", "It is a word for an act of telling or asking."),              // verb.communication
    GAME_TRANSLATE_NOOP("Hints", "It is a word for fighting or playing a sport."),              // verb.competition
    GAME_TRANSLATE_NOOP("Hints", "It is a word for eating, drinking or using up."),             // verb.consumption
    GAME_TRANSLATE_NOOP("Hints", "It is a word for an act of touching or hitting."),            // verb.contact
    GAME_TRANSLATE_NOOP("Hints", "It is a word for an act of making something."),               // verb.creation
    GAME_TRANSLATE_NOOP("Hints", "It is a word for having a feeling."),                         // verb.emotion
    GAME_TRANSLATE_NOOP("Hints", "It is a word for an act of moving."),                         // verb.motion
    GAME_TRANSLATE_NOOP("Hints", "It is a word for seeing, hearing or sensing."),               // verb.perception
    GAME_TRANSLATE_NOOP("Hints", "It is a word for having, giving or taking."),                 // verb.possession
    GAME_TRANSLATE_NOOP("Hints", "It is a word for something people do together."),            // verb.social
    GAME_TRANSLATE_NOOP("Hints", "It is a word for being or having."),                          // verb.stative
    GAME_TRANSLATE_NOOP("Hints", "It is a word for the weather."),                              // verb.weather
    GAME_TRANSLATE_NOOP("Hints", "It is a word that describes something by what was done to it."),  // adj.ppl
};

// For each part of speech, in the order of wndb's PartOfSpeech, what kind
// of thing each of its senses is, plainer and plainer: a sense's own
// sentence may hold a form of the secret word, and so may these ("is" for
// "being", "word" for "wording").
constexpr std::array<std::array<std::string_view, 3>, 4> kindsOfWord{{
    {GAME_TRANSLATE_NOOP("Hints", "It is a name for something."), GAME_TRANSLATE_NOOP("Hints", "A name for something."), GAME_TRANSLATE_NOOP("Hints", "A noun.")},
    {GAME_TRANSLATE_NOOP("Hints", "It is a word for an action."), GAME_TRANSLATE_NOOP("Hints", "A word for an action."), GAME_TRANSLATE_NOOP("Hints", "A verb.")},
    {GAME_TRANSLATE_NOOP("Hints", "It is a word that describes something."), GAME_TRANSLATE_NOOP("Hints", "A word that describes something."), GAME_TRANSLATE_NOOP("Hints", "An adjective.")},
    {GAME_TRANSLATE_NOOP("Hints", "It is a word that tells more about an action."), GAME_TRANSLATE_NOOP("Hints", "A word that tells more about an action."), GAME_TRANSLATE_NOOP("Hints", "An adverb.")},
}};

// The part of speech of the senses of a lexicographer file, by lexnames(5)'s
// numbers: 0, 1 and 44 adjectives, 2 adverbs, 3 to 28 nouns, 29 to 43 verbs.
const std::array<std::string_view, 3>& kindsOfWordOf(std::uint64_t lexicographerFile) noexcept
{
    // Numbers as lexnames(5) orders its files; file 2 sits below the first noun file, and 0, 1 and
    // 44 fall outside both ranges.
    constexpr std::uint64_t firstNounFile = 3;
    constexpr std::uint64_t firstVerbFile = 29;
    constexpr std::uint64_t lastVerbFile = 43;
    constexpr std::uint64_t adverbFile = 2;
    // The adverb file is tested first because 2 is not in either range below and would otherwise
    // be taken for an adjective.
    if (lexicographerFile == adverbFile)
        return kindsOfWord[3];
    // 5 (noun.animal) lands here and gives the noun sentences "It is a name for something." and so
    // on.
    if (lexicographerFile >= firstNounFile && lexicographerFile < firstVerbFile)
        return kindsOfWord[0];
    // 38 (verb.motion) lands here; 43 is still a verb file, hence <=.
    if (lexicographerFile >= firstVerbFile && lexicographerFile <= lastVerbFile)
        return kindsOfWord[1];
    // kindOfThingWithout rejects numbers of 45 and up before calling, so the numbers that reach
    // this line are 0, 1 and 44, the adjective files.
    return kindsOfWord[2];
}

// A sentence of the tables above in the player's language; the tables hold
// string literals, so each view ends in a null.
std::string translated(std::string_view marked)
{
    // The context "Hints" is the one the tables mark their sentences with, so the marked text is
    // looked up where it was registered.
    return game::translate("Hints", marked.data());
}

// Words that only join the words that tell something, sorted.
constexpr std::array<std::string_view, 63> joiningWords{
    "a", "about", "an", "and", "any", "are", "as", "at", "be", "been", "being", "but", "by", "especially",
    "for", "from", "has", "have", "he", "her", "him", "his", "if", "in", "into", "is", "it", "its", "manner",
    "my", "not", "of", "on", "one", "or", "other", "our", "she", "so", "some", "someone", "something", "such",
    "than", "that", "the", "their", "them", "they", "this", "to", "very", "was", "way", "we", "were",
    "when", "where", "which", "who", "with", "you", "your",
};

// Strips spaces only, not tabs or other blanks: "  a bird  " gives "a bird", and a text of spaces
// alone, or an empty one, gives "".
std::string_view trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    // No character other than a space: nothing is left to keep.
    if (first == std::string_view::npos)
        return {};
    // A non-space exists, so find_last_not_of finds one at or after first, and the length last -
    // first + 1 is never negative.
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The parts of text between the ';' that stand outside double quotes.
std::vector<std::string_view> partsBetweenSemicolons(std::string_view text)
{
    // Example: `to fly; "geese fly; south"` gives "to fly" and ` "geese fly; south"`, the quoted
    // ';' splitting nothing.
    std::vector<std::string_view> parts;
    // Each '"' flips the state, so an unclosed quote keeps every later ';' inside it and the rest
    // of the text in one part.
    bool quoted = false;
    std::size_t start = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '"')
            quoted = !quoted;
        else if (text[at] == ';' && !quoted) {
            parts.push_back(text.substr(start, at - start));
            start = at + 1;
        }
    }
    // The part after the last ';' is always added, so "" gives one empty part and a trailing ';'
    // gives a trailing empty part; withoutExamples drops both.
    parts.push_back(text.substr(start));
    return parts;
}

}  // namespace

// Numbers from 45 up name no file in the table and give "", not a sentence.
std::string kindOfThing(std::uint64_t lexicographerFile)
{
    return lexicographerFile < kindsOfThing.size() ? translated(kindsOfThing[lexicographerFile]) : std::string();
}

// For 38 the tries are "It is a word for an act of moving.", "It is a word for an action.", "A
// word for an action." and "A verb.", in that order.
std::string kindOfThingWithout(std::uint64_t lexicographerFile, const IsFormOfTheWord& isFormOfTheWord)
{
    if (lexicographerFile >= kindsOfThing.size())
        return {};
    const auto& general = kindsOfWordOf(lexicographerFile);
    // The last three tries come from the part-of-speech row, so a file's own sentence is always
    // tried before the plainer ones.
    for (const std::string_view marked : {kindsOfThing[lexicographerFile], general[0], general[1], general[2]}) {
        const std::string sentence = translated(marked);
        // A sentence passes only when masking changes nothing, that is when the predicate picks
        // none of its words; the check runs on the translated text the player will read. masked
        // still calls the predicate on every word, so secretHints resets its maskedAny after this
        // call.
        if (masked(sentence, isFormOfTheWord) == sentence)
            return sentence;
    }
    // Every try holds a picked word.
    return {};
}

// Example: `a large bird; "the goose honked"` gives "a large bird".
std::string withoutExamples(std::string_view gloss)
{
    std::string definition;
    for (const std::string_view part : partsBetweenSemicolons(gloss)) {
        const std::string_view kept = trimmed(part);
        // Empty parts (from ";;" or a trailing ';') and parts that begin, once trimmed, with a
        // quote are the ones dropped.
        if (kept.empty() || kept.front() == '"')
            continue;
        // Kept parts are rejoined with "; ", so a definition of two parts keeps its separator with
        // one space after it.
        if (!definition.empty())
            definition += "; ";
        definition += kept;
    }
    return definition;
}

// Each maximal run of ASCII letters is one word for the predicate, and every other character is
// copied as it is; "un-winnable" asks about "un" and "winnable" apart, and "win2" asks about "win"
// alone.
std::string masked(std::string_view text, const IsFormOfTheWord& isFormOfTheWord)
{
    std::string result;
    result.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        // Non-letters, digits and underscores included, are copied one by one and never reach the
        // predicate.
        if (!game::isAsciiLetter(text[at])) {
            result += text[at++];
            continue;
        }
        // end is the first non-letter after at, or text.size() when the run reaches the end.
        const auto end = std::find_if(text.begin() + static_cast<std::ptrdiff_t>(at), text.end(),
                                      [](char c) { return !game::isAsciiLetter(c); }) - text.begin();
        const std::string_view word = text.substr(at, static_cast<std::size_t>(end) - at);
        // The whole run is replaced, so the result can be longer or shorter than text: "ox"
        // becomes the four characters of maskedWord.
        result += isFormOfTheWord(word) ? maskedWord : word;
        at = static_cast<std::size_t>(end);
    }
    return result;
}

// maskedWord is made of underscores, not letters, so a blank never forms a word and is never
// counted; "in an ____ manner" gives 0, as in, an and manner are all joining words.
std::size_t contentWordCount(std::string_view maskedText)
{
    std::size_t count = 0;
    std::string word;
    const auto countWord = [&] {
        // binary_search needs joiningWords sorted in plain byte order; a word added out of order
        // may fail to be found and then be counted.
        if (!word.empty() && !std::binary_search(joiningWords.begin(), joiningWords.end(), word))
            ++count;
        word.clear();
    };
    for (const char c : maskedText) {
        if (game::isAsciiLetter(c))
            word += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        else
            countWord();
    }
    // A text ending in a letter leaves its last word unfinished in the loop, so it is counted
    // here.
    countWord();
    return count;
}

// Underscores, spaces and punctuation show nothing: "____." gives false, "____ 3" gives true.
bool showsSomething(std::string_view maskedText) noexcept
{
    return std::any_of(maskedText.begin(), maskedText.end(), [](char c) {
        return game::isAsciiLetter(c) || (c >= '0' && c <= '9');
    });
}

}  // namespace dictionary
