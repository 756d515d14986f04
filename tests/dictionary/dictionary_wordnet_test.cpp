// Lookups in the WordNet database as Debian's wordnet-base installs it, a
// meaning for every word of the bundled list, and hints that never give away
// a word of any list.  Each test skips itself when the database is not
// installed.

#include "dictionary/database.h"
#include "dictionary/dictionary.h"
#include "dictionary/hint_text.h"
#include "dictionary/morphology.h"
#include "dictionary/word_family.h"
#include "tests/dictionary/wndb_fixture.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace dictionary {
// Shown when a row fails.
void PrintTo(const Hints& hints, std::ostream* out)
{
    *out << "{\"" << hints.kindOfThing << "\", \"" << hints.maskedMeaning << "\", " << hints.lexicographerFile
         << ", \"" << hints.picture << "\"}";
}
}  // namespace dictionary

namespace {

using enum dictionary::PartOfSpeech;

const std::filesystem::path installed = "/usr/share/wordnet";

// Names each row of a table by its name field.
const auto caseName = [](const auto& row) { return std::string(row.param.name); };

bool isInstalled()
{
    std::error_code ignored;
    return std::filesystem::is_regular_file(installed / "index.noun", ignored);
}

// What a test pins of an entry: the database's glosses are long.
struct Expected {
    dictionary::PartOfSpeech partOfSpeech;
    std::string baseForm;
    std::size_t senses;
    std::string firstGlossStart;

    friend bool operator==(const Expected&, const Expected&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Expected& entry)
    {
        return out << dictionary::nameOf(entry.partOfSpeech) << " " << entry.baseForm << " (" << entry.senses
                   << " senses): " << entry.firstGlossStart;
    }
};

struct InstalledCase {
    // CTest lists the row by its name.
    friend void PrintTo(const InstalledCase& row, std::ostream* out) { *out << row.name; }
    const char* name;
    const char* word;
    std::vector<Expected> expected;
};

class InstalledDatabase : public ::testing::TestWithParam<InstalledCase> {};

TEST_P(InstalledDatabase, GivesTheBaseFormsAndTheirMostFrequentSenses)
{
    if (!isInstalled())
        GTEST_SKIP() << "WordNet is not installed in " << installed;
    std::vector<Expected> found;
    for (const auto& entry : dictionary::Dictionary(installed).lookUp(GetParam().word)) {
        const auto& start = GetParam().expected.size() > found.size()
                                ? GetParam().expected[found.size()].firstGlossStart
                                : std::string();
        found.push_back({entry.partOfSpeech, entry.baseForm, entry.glosses.size(),
                         entry.glosses.front().substr(0, start.size())});
    }
    EXPECT_EQ(found, GetParam().expected);
}

const Expected goose{Noun, "goose", 3, "web-footed long-necked typically gregarious"};
const Expected run{Verb, "run", 3, "move fast by using one's feet"};

INSTANTIATE_TEST_SUITE_P(
    WordNet, InstalledDatabase,
    ::testing::Values(
        InstalledCase{"PlainNoun", "kettle", {{Noun, "kettle", 3, "a metal pot for stewing or boiling"}}},
        InstalledCase{"NounFromTheExceptionList", "geese", {goose}},
        InstalledCase{"VerbFromTheExceptionList", "ran", {run}},
        InstalledCase{"NounAndVerb", "boxes",
                      {{Noun, "box", 3, "a (usually rectangular) container"}, {Verb, "box", 3, "put into a box"}}},
        InstalledCase{"ComparativeBySuffixRule", "taller", {{Adjective, "tall", 3, "great in vertical dimension"}}},
        InstalledCase{"ComparativeInTheIndexAndFromTheExceptionList", "bigger",
                      {{Adjective, "bigger", 1, "large or big relative to something else"},
                       {Adjective, "big", 3, "above average in size"}}},
        InstalledCase{"SuperlativeFromTheExceptionList", "happiest",
                      {{Adjective, "happy", 3, "enjoying or showing or marked by joy"}}},
        InstalledCase{"TwoBaseFormsAndOneVerbWithTwoSpellings", "axes",
                      {{Noun, "ax", 1, "an edge tool with a heavy bladed head"},
                       {Noun, "axis", 3, "a straight line through a body"},
                       {Verb, "axe", 2, "chop or split with an ax"}}},
        InstalledCase{"NounInFul", "bucketsful", {{Noun, "bucketful", 1, "the quantity contained in a bucket"}}},
        // The database spells it "time scale"; the morphology joins no words.
        InstalledCase{"CompoundSpelledApart", "timescales", {}},
        InstalledCase{"NoEntry", "qzxv", {}},
        InstalledCase{"UpperCase", "GEESE", {goose}},
        InstalledCase{"MixedCase", "rAn", {run}}),
    caseName);

TEST(InstalledDatabase, DetailsOfARevealedWord)
{
    if (!isInstalled())
        GTEST_SKIP() << "WordNet is not installed in " << installed;
    EXPECT_EQ(dictionary::detailsText(dictionary::Dictionary(installed).lookUp("geese")),
              "goose (noun)\n"
              "1. web-footed long-necked typically gregarious migratory aquatic birds usually larger and less "
              "aquatic than ducks\n"
              "2. a man who is a stupid incompetent fool\n"
              "3. flesh of a goose (domestic or wild)");
}

// The bundled list keeps only words the dictionary explains.
TEST(BundledWordList, EveryWordHasAMeaning)
{
    if (!isInstalled())
        GTEST_SKIP() << "WordNet is not installed in " << installed;
    std::ifstream list(BUNDLED_WORD_LIST);
    ASSERT_TRUE(list) << BUNDLED_WORD_LIST;
    dictionary::Dictionary database(installed);
    std::size_t words = 0;
    std::vector<std::string> unexplained;
    for (std::string word; std::getline(list, word); ++words) {
        if (database.lookUp(word).empty())
            unexplained.push_back(word);
    }
    EXPECT_GT(words, 50'000U);
    std::string named;
    for (std::size_t shown = 0; shown < std::min<std::size_t>(unexplained.size(), 10); ++shown)
        named += " " + unexplained[shown];
    EXPECT_TRUE(unexplained.empty()) << unexplained.size() << " words without a meaning, the first:" << named;
}

struct InstalledHintsCase {
    // CTest lists the row by its name.
    friend void PrintTo(const InstalledHintsCase& row, std::ostream* out) { *out << row.name; }
    const char* name;
    const char* word;
    dictionary::Hints expected;
};

class InstalledHints : public ::testing::TestWithParam<InstalledHintsCase> {};

TEST_P(InstalledHints, AreTheKindAndMaskedMeaningOfTheMostFrequentSense)
{
    if (!isInstalled())
        GTEST_SKIP() << "WordNet is not installed in " << installed;
    EXPECT_EQ(dictionary::Dictionary(installed).hintsFor(GetParam().word), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    WordNet, InstalledHints,
    ::testing::Values(
        InstalledHintsCase{"Animal", "geese",
                           {"It is an animal.",
                            "web-footed long-necked typically gregarious migratory aquatic birds usually larger and "
                            "less aquatic than ducks", 5, "\U0001FABF"}},
        // The senses a player thinks of, by the table of senses, where the
        // most tagged is a smuggler, "breathe noisily" and a disparaging term.
        InstalledHintsCase{"TableSenseOverTheMostTagged", "runner",
                           {"It is a person.", "someone who travels on foot by ____", 18}},
        InstalledHintsCase{"TableSenseOfTheBaseForm", "pants",
                           {"It is something made by people.",
                            "(usually in the plural) a garment extending from the waist to the knee or ankle, "
                            "covering each leg separately", 6}},
        InstalledHintsCase{"TableSenseWithItsPicture", "shrimp",
                           {"It is an animal.",
                            "small slender-bodied chiefly marine decapod crustaceans with a long tail and single "
                            "pair of pincers; many species are edible", 5, "\U0001F990"}},
        InstalledHintsCase{"IllnessNotTheSign", "cancer",
                           {"It is a state or a condition.",
                            "any malignant growth or tumor caused by abnormal and uncontrolled cell division; it may "
                            "spread to other parts of the body through the lymphatic system or the blood stream", 26}},
        InstalledHintsCase{"VerbOfMotion", "ran",
                           {"It is a word for an act of moving.",
                            "move fast by using one's feet, with one foot off the ground at any given time", 38}},
        InstalledHintsCase{"AdjectiveWithoutItsExample", "happiest",
                           {"It is a word that describes something.",
                            "enjoying or showing or marked by joy or pleasure", 0}},
        // The file's sentence names drinking: its part of speech's is chosen.
        InstalledHintsCase{"KindThatWouldNameTheWord", "drinks",
                           {"It is a word for an action.", "take in liquids", 34}},
        // "is" is a form of "be": the sentence without it is chosen, for
        // the table's sense, the state of existing.
        InstalledHintsCase{"KindThatWouldNameAFormOfBe", "being",
                           {"A name for something.", "the state or fact of existing", 26}},
        // Tagged far more often as an adjective than as the nouns that come
        // first, one of them a phonetician named Sweet.
        InstalledHintsCase{"AdjectiveBeforeNounsByTagCounts", "sweet",
                           {"It is a word that describes something.",
                            "having or denoting the characteristic taste of sugar", 0}},
        InstalledHintsCase{"VerbBeforeAStatesmansName", "begin",
                           {"It is a word for a change.", "take the first step or steps in carrying out an action", 30}},
        InstalledHintsCase{"VerbBeforeAPiratesName", "teach",
                           {"It is a word for an act of telling or asking.", "impart skills or knowledge to", 32}},
        InstalledHintsCase{"AdverbTaggedMostOften", "straight",
                           {"It is a word that tells how, when or where.", "without deviation", 2}},
        InstalledHintsCase{"AdjectiveBeforeTheSlangNoun", "broad",
                           {"It is a word that describes something.",
                            "having great (or a certain) extent from one side to the other", 0}},
        InstalledHintsCase{"ContainedBaseForm", "booklet",
                           {"It is a way of telling: words, signs or messages.",
                            "a small ____ usually having a paper cover", 10}},
        InstalledHintsCase{"DerivedWordsInflection", "winner",
                           {"It is a person.", "the contestant who ____ the contest", 18}},
        InstalledHintsCase{"TooLittleLeftInEverySense", "freely", {"It is a word that tells how, when or where.", "", 2}},
        InstalledHintsCase{"NoEntry", "qzxv", {}}),
    caseName);

// Senses that WordNet marks as offensive uses, by their gloss ("disparaging
// terms for small people") or by a usage pointer, and senses whose gloss
// itself holds an obscenity or a slur ("blackface"), shown nowhere.  The
// obscenity that "snafu" stands for is in its noun's gloss, which no hint
// shows, and in its adjective's example, which the details show: the word
// leaves every list for it.
TEST(InstalledDictionary, NeverShowsAnOffensiveUse)
{
    if (!isInstalled())
        GTEST_SKIP() << "WordNet is not installed in " << installed;
    dictionary::Dictionary database(installed);
    for (const char* word : {"shrimp", "runts", "peewee", "tacos", "throwaway", "mongrel", "blackface"}) {
        const std::string details = dictionary::detailsText(database.lookUp(word));
        const dictionary::Hints hints = database.hintsFor(word);
        for (const std::string* text : {&details, &hints.maskedMeaning}) {
            for (const char* marked : {"disparaging", "derogatory", "ethnic slur", "offensive", "fucked", "Negro"})
                EXPECT_EQ(text->find(marked), std::string::npos) << word << ": " << *text;
        }
    }
    const dictionary::Hints snafu = database.hintsFor("snafu");
    EXPECT_EQ(snafu.maskedMeaning.find("fucked"), std::string::npos) << snafu.maskedMeaning;
}

// The runs of letters a-z in either case in text.
std::vector<std::string> wordsIn(std::string_view text)
{
    std::vector<std::string> words;
    std::string word;
    for (const char c : text) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
            word += c;
        } else if (!word.empty()) {
            words.push_back(std::move(word));
            word.clear();
        }
    }
    if (!word.empty())
        words.push_back(std::move(word));
    return words;
}

// Every word of letters in a word list: the list is read more loosely than
// the game reads it, so every word the game can draw is among them.
std::vector<std::string> wordsOfList(const std::filesystem::path& list)
{
    std::ifstream in(list, std::ios::binary);
    return wordsIn(std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
}

std::string lowerCase(std::string_view word)
{
    std::string lower(word);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return lower;
}

struct FamilyHintsCase {
    // CTest lists the row by its name.
    friend void PrintTo(const FamilyHintsCase& row, std::ostream* out) { *out << row.name; }
    const char* name;
    const char* word;
    // Words of the word's family, which neither hint may show.
    std::vector<std::string> hidden;
    // Words that are of no family of the word, which the meaning shows.
    std::vector<std::string> shown;
};

class FamilyInHints : public ::testing::TestWithParam<FamilyHintsCase> {};

TEST_P(FamilyInHints, IsHiddenAndOtherWordsAreShown)
{
    if (!isInstalled())
        GTEST_SKIP() << "WordNet is not installed in " << installed;
    const dictionary::Hints hints = dictionary::Dictionary(installed).hintsFor(GetParam().word);
    std::set<std::string> hintWords;
    for (const auto& word : wordsIn(hints.kindOfThing + " " + hints.maskedMeaning))
        hintWords.insert(lowerCase(word));
    for (const auto& hidden : GetParam().hidden)
        EXPECT_FALSE(hintWords.contains(hidden)) << hidden << " in " << ::testing::PrintToString(hints);
    for (const auto& shown : GetParam().shown)
        EXPECT_TRUE(hintWords.contains(shown)) << shown << " not in " << ::testing::PrintToString(hints);
}

INSTANTIATE_TEST_SUITE_P(
    WordNet, FamilyInHints,
    ::testing::Values(
        // "a man salesperson": too little is left, and no other sense.
        FamilyHintsCase{"JoinedWordsWithTheSameFirstWord", "salesman", {"salesperson", "man"}, {}},
        FamilyHintsCase{"StemAndEnding", "surgeon", {"surgery"}, {"physician", "specializes"}},
        FamilyHintsCase{"RespelledStem", "science", {"scientific"}, {"particular", "knowledge"}},
        FamilyHintsCase{"StemAndLetter", "astronomer", {"astronomy"}, {"physicist", "studies"}},
        FamilyHintsCase{"StemAndEndingOfAWord", "friendship", {"friendly"}, {}},
        FamilyHintsCase{"BeginsWithTheWord", "booklet", {"book"}, {"small", "paper", "cover"}},
        FamilyHintsCase{"JoinedWord", "earring", {"ear", "earlobe"}, {"jewelry", "lobe"}},
        FamilyHintsCase{"AfterTwoPrefixes", "unresolved", {"solved", "resolved"}, {"conclusion"}},
        FamilyHintsCase{"ContainedInside", "reign", {}, {"sovereign", "power"}}),
    caseName);

// A word's forms as the dictionary's lookups give them, independently of
// how the hints mask: the word in lower case and the base forms of its
// entries.  Kept by word, as glosses share most of their words.
class FormsOfWords {
public:
    explicit FormsOfWords(dictionary::FileOpener openFile) : database_(std::move(openFile)) {}

    const std::set<std::string>& of(const std::string& lowerCaseWord)
    {
        auto [known, added] = forms_.try_emplace(lowerCaseWord);
        if (added) {
            known->second.insert(lowerCaseWord);
            for (const auto& entry : database_.lookUp(lowerCaseWord)) {
                known->second.insert(entry.baseForm);
                if (entry.baseForm == lowerCaseWord)
                    listed_.insert(lowerCaseWord);
            }
        }
        return known->second;
    }

    // Whether the database has an entry for the word itself.
    bool isListed(const std::string& lowerCaseWord)
    {
        of(lowerCaseWord);
        return listed_.contains(lowerCaseWord);
    }

private:
    dictionary::Dictionary database_;
    std::unordered_map<std::string, std::set<std::string>> forms_;
    std::set<std::string> listed_;
};

// What a hint must not show of a secret word, by the rule the game states:
// its forms, the words its derivation pointers give, and (as stems) its
// forms, whose family (dictionary/word_family.h) gives them away.
struct Related {
    std::set<std::string> words;
    std::set<std::string> stems;
};

// The words that the derivation pointers of the secret's base forms lead
// to, read from the database's links.
Related relatedTo(const std::string& secret, FormsOfWords& forms, dictionary::Database& links)
{
    Related related;
    related.stems = forms.of(lowerCase(secret));
    related.words = related.stems;
    dictionary::Morphology morphology(links);
    std::vector<std::string> derived;
    for (const auto partOfSpeech : dictionary::wndb::partsOfSpeech) {
        for (const auto& form : morphology.candidates(lowerCase(secret), partOfSpeech))
            links.addDerivedWords(form, partOfSpeech, derived);
    }
    related.words.insert(derived.begin(), derived.end());
    return related;
}

// The first word of hint that gives the secret away: it or one of its base
// forms is a related word or of the family of a stem.
std::optional<std::string> leakIn(const std::string& hint, const Related& related, FormsOfWords& forms)
{
    const dictionary::IsWord isWord = [&forms](std::string_view word) { return forms.isListed(std::string(word)); };
    for (const auto& word : wordsIn(hint)) {
        for (const auto& form : forms.of(lowerCase(word))) {
            if (related.words.contains(form) ||
                std::any_of(related.stems.begin(), related.stems.end(), [&](const std::string& stem) {
                    return dictionary::isOfOneFamily(form, stem, isWord);
                }))
                return word;
        }
    }
    return std::nullopt;
}

// Every list that words/data holds, the bundled one and the levels' alike:
// neither hint shows a related word, and the kind sentence is never masked.
TEST(HintsOfEveryListedWord, NeverShowARelatedWord)
{
    if (!isInstalled())
        GTEST_SKIP() << "WordNet is not installed in " << installed;
    std::set<std::string> secrets;
    std::size_t lists = 0;
    for (const auto& file : std::filesystem::directory_iterator(WORD_LISTS_FOLDER)) {
        if (file.path().extension() != ".txt")
            continue;
        ++lists;
        for (auto& word : wordsOfList(file.path()))
            secrets.insert(std::move(word));
    }
    ASSERT_GT(lists, 0U) << "no word list in " << WORD_LISTS_FOLDER;
    // Every word of every list asks for many lines: the files are read into
    // memory once, so that the test takes seconds, and under a minute under
    // the sanitizers.
    dictionary::fixture::Files files;
    for (const auto& file : std::filesystem::directory_iterator(installed))
        files[file.path().filename().string()] = support::contentOf(file.path());
    dictionary::Dictionary database(dictionary::fixture::memoryOpener(files));
    FormsOfWords forms(dictionary::fixture::memoryOpener(files));
    dictionary::Database links(dictionary::fixture::memoryOpener(files));
    std::size_t withMeaning = 0;
    for (const auto& secret : secrets) {
        const dictionary::Hints hints = database.hintsFor(secret);
        withMeaning += hints.maskedMeaning.empty() ? 0 : 1;
        // The kind sentence is the game's own, chosen to name nothing of the
        // word: it is never masked, and a meaning always has one.
        if (hints.kindOfThing.find(dictionary::maskedWord) != std::string::npos ||
            (hints.kindOfThing.empty() && !hints.maskedMeaning.empty()))
            FAIL() << "the kind sentence of \"" << secret << "\" is masked or missing: \"" << hints.kindOfThing
                   << "\" for \"" << hints.maskedMeaning << "\"";
        const Related related = relatedTo(secret, forms, links);
        for (const std::string* hint : {&hints.kindOfThing, &hints.maskedMeaning}) {
            if (const auto leak = leakIn(*hint, related, forms))
                FAIL() << "the hint of \"" << secret << "\" shows \"" << *leak << "\": " << *hint;
        }
    }
    // Most words have a meaning to hint: a masking that blanks too much shows
    // here.  About one in twenty has none, every sense left with too little
    // once masked ("in a free manner" for "freely").
    EXPECT_GT(withMeaning, secrets.size() * 9 / 10) << withMeaning << " of " << secrets.size();
}

}  // namespace
