/*
 * Builds, in memory, the text of small database files in the wndb(5) line format for tests, and
 * serves that text either from memory or by writing it to a folder. DatabaseBuilder keeps, per
 * part of speech, a growing data text plus unsorted index and exception lines, and a list of
 * tag-count lines. addSynset appends a line and returns its byte offset, which addLemma then
 * writes into an index line, so a lemma's synsets must be added before its lemma line. files()
 * sorts those lines and emits all three files for every part of speech. memoryOpener hands the
 * result out as MemoryFile objects.
 */
#include "tests/dictionary/wndb_fixture.h"

#include "dictionary/database_file.h"
#include "dictionary/wndb.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

namespace dictionary::fixture {

namespace {

// A RandomAccessFile over a string it owns; reads never go past the end of that string.
class MemoryFile final : public RandomAccessFile {
public:
    explicit MemoryFile(std::string text) : text_(std::move(text)) {}

    std::uint64_t size() const noexcept override { return text_.size(); }

    // Copies at most into.size() bytes and returns the count, which is short near the end: with
    // text of 10 bytes, offset 8 and a 5-byte span, 2 bytes are copied.
    std::size_t readAt(std::uint64_t offset, std::span<char> into) noexcept override
    {
        // Besides giving 0 at or past the end, this keeps the subtraction below from wrapping when
        // offset exceeds the size.
        if (offset >= text_.size())
            return 0;
        const std::size_t count = std::min<std::size_t>(into.size(), text_.size() - static_cast<std::size_t>(offset));
        std::memcpy(into.data(), text_.data() + offset, count);
        return count;
    }

private:
    std::string text_;
};

// The letter the files use for a part of speech; the satellite letter 's' is chosen by callers, so
// pointers to satellites are written with 'a'.
char posLetter(PartOfSpeech partOfSpeech)
{
    switch (partOfSpeech) {
    case PartOfSpeech::Noun: return 'n';
    case PartOfSpeech::Verb: return 'v';
    case PartOfSpeech::Adjective: return 'a';
    case PartOfSpeech::Adverb: return 'r';
    }
    // Reached only for a value outside the four enumerators.
    return 'n';
}

// A synset offset as the files write it: eight digits, zero-filled.
std::string eightDigits(std::uint64_t offset)
{
    char digits[24];
    // The 24-byte buffer holds any 64-bit value, so an offset of more than eight digits is written
    // in full rather than cut.
    std::snprintf(digits, sizeof digits, "%08llu", static_cast<unsigned long long>(offset));
    return digits;
}

// Lines are sorted by byte value and each gets a newline; licence lines are prepended after
// sorting, so they open the text whatever the lemmas are.
std::string sortedText(std::vector<std::string> lines, bool withLicence)
{
    std::sort(lines.begin(), lines.end());
    std::string text = withLicence ? licenceLines() : std::string();
    for (const auto& line : lines)
        text += line + "\n";
    return text;
}

}  // namespace

// For example, sense 2 of the noun box gives "sense 2 of the " followed by nameOf(Noun) and "
// box".
std::string glossOf(std::string_view lemma, PartOfSpeech partOfSpeech, int sense)
{
    return "sense " + std::to_string(sense) + " of the " + std::string(nameOf(partOfSpeech)) + " " + std::string(lemma);
}

// Each Word adds one synset per sense, in order, and then one index line listing them, so sense 1
// always has the lowest offset.
Files smallDatabase()
{
    struct Word {
        PartOfSpeech partOfSpeech;
        std::string_view lemma;
        int senses;
    };
    using enum PartOfSpeech;
    DatabaseBuilder builder;
    for (const Word& word : {Word{Noun, "box", 2}, Word{Noun, "goose", 4}, Word{Noun, "run", 1},
                             Word{Noun, "timescale", 1}, Word{Noun, "bucketful", 1}, Word{Noun, "ax", 1},
                             Word{Noun, "axis", 1}, Word{Verb, "box", 2}, Word{Verb, "run", 3},
                             Word{Adjective, "big", 1}, Word{Adjective, "tall", 1}, Word{Adjective, "nice", 1},
                             Word{Adverb, "fast", 1}}) {
        std::vector<std::string> glosses;
        for (int sense = 1; sense <= word.senses; ++sense)
            glosses.push_back(glossOf(word.lemma, word.partOfSpeech, sense));
        // The views point into glosses, which outlives the call; addSynset copies the text into
        // the data file.
        builder.addWord(word.partOfSpeech, word.lemma, {glosses.begin(), glosses.end()});
    }
    // One synset, worded "axe", that two index lines below both list, so ax and axe share an
    // offset.
    const auto chop = builder.addSynset(Verb, "axe", glossOf("axe", Verb, 1));
    builder.addLemma(Verb, "ax", {chop});
    builder.addLemma(Verb, "axe", {chop});
    // The base forms go in as written, space-separated after the inflected form.
    builder.addException(Noun, "axes", "ax axis");
    builder.addException(Noun, "geese", "goose");
    builder.addException(Verb, "ran", "run");
    builder.addException(Adjective, "bigger", "big");
    return builder.files();
}

// Consecutive rows with the same part of speech and lemma become one lemma, its synsets listed in
// row order.
Files hintDatabase()
{
    struct Sense {
        PartOfSpeech partOfSpeech;
        std::string_view lemma;
        int lexicographerFile;
        std::string_view gloss;
    };
    using enum PartOfSpeech;
    // Each lemma's senses, most frequent first.
    const std::vector<Sense> senses{
        {Noun, "goose", 5, "a Goose, gooseberry eater; geese and geesewards goosing a gosling; \"the geese honked\""},
        {Noun, "fiddle", 18, "Fiddles (fiddle)"},
        {Noun, "fiddle", 6, "a bowed stringed instrument"},
        {Noun, "hurry", 4, "hurrying; \"in a hurry\""},
        {Verb, "hurry", 38, "move very fast; \"don't hurry; it is early\"; \"hurry up\""},
        {Adjective, "tall", 0, "great in height; \"tall people\"; \"tall buildings\""},
        {Adverb, "fast", 2, "quickly; without delay"},
        {Noun, "drink", 13, "a serving of a beverage"},
        {Noun, "widget", 77, "a small device, a widgeon's toy"},
        {Noun, "echo", 11, "echoes"},
        {Noun, "echo", 19, "(Echo; echoing)"},
    };
    DatabaseBuilder builder;
    for (auto first = senses.begin(); first != senses.end();) {
        // Finds the first row that starts another lemma; rows of one lemma must be adjacent, or
        // the lemma gets two index lines.
        const auto end = std::find_if(first, senses.end(), [&](const Sense& sense) {
            return sense.partOfSpeech != first->partOfSpeech || sense.lemma != first->lemma;
        });
        std::vector<std::uint64_t> offsets;
        for (auto sense = first; sense != end; ++sense)
            offsets.push_back(builder.addSynset(sense->partOfSpeech, sense->lemma, sense->gloss, sense->lexicographerFile));
        builder.addLemma(first->partOfSpeech, first->lemma, offsets);
        first = end;
    }
    builder.addException(Noun, "geese", "goose");
    return builder.files();
}

// Both lines begin with two spaces.
std::string licenceLines()
{
    return "  1 This fixture stands in for a dictionary's licence lines.  \n"
           "  2 They begin with two spaces and sort before every lemma.  \n";
}

// Every synset made this way carries one "@" pointer to noun offset 1740, whether or not a synset
// was added there.
std::uint64_t DatabaseBuilder::addSynset(PartOfSpeech partOfSpeech, std::string_view word, std::string_view gloss,
                                         int lexicographerFile)
{
    return addSynset({partOfSpeech, {word}, gloss, lexicographerFile, {{"@", PartOfSpeech::Noun, 1740}}});
}

std::uint64_t DatabaseBuilder::addSynset(const Synset& synset)
{
    // operator[] creates the text on first use; filling it with the licence lines first makes
    // every offset fall after them.
    std::string& data = data_[synset.partOfSpeech];
    if (data.empty())
        data = licenceLines();
    constexpr std::size_t paddingLine = 1000;
    // Pads with blank lines of at most 1000 bytes so the synset starts exactly at at: with 120
    // bytes written and at 2500, lines of 1000, 1000 and 380 bytes are added. When at is 0 or
    // already passed, nothing is added and the offset is the current size.
    while (data.size() < synset.at) {
        const std::size_t length = std::min<std::size_t>(paddingLine, synset.at - data.size());
        // A remainder of 1 byte becomes a bare newline.
        data += std::string(length - 1, ' ') + "\n";
    }
    // The line's start in the file, which it also writes as its own first field.
    const std::uint64_t offset = data.size();
    char number[16];
    // Two decimal digits: 5 gives "05", 77 gives "77".
    std::snprintf(number, sizeof number, "%02d", synset.lexicographerFile);
    std::string line = eightDigits(offset) + " " + number + " " +
                       (synset.satellite ? 's' : posLetter(synset.partOfSpeech));
    // The word count is two hexadecimal digits: 12 words give " 0c".
    std::snprintf(number, sizeof number, " %02zx", synset.words.size());
    line += number;
    for (const auto word : synset.words)
        line += " " + std::string(word) + " 0";
    // The pointer count is three decimal digits: 1 pointer gives " 001".
    std::snprintf(number, sizeof number, " %03zu", synset.pointers.size());
    line += number;
    for (const PointerTo& pointer : synset.pointers) {
        // Word numbers are two hexadecimal digits each: source 1 and target 10 give "010a".
        std::snprintf(number, sizeof number, " %c %02x%02x", posLetter(pointer.partOfSpeech), pointer.sourceWord,
                      pointer.targetWord);
        line += " " + std::string(pointer.symbol) + " " + eightDigits(pointer.offset) + number;
    }
    // Ends with two spaces before the newline, as the index lines do.
    data += line + " | " + std::string(synset.gloss) + "  \n";
    return offset;
}

// Writes the synset count, a pointer count of 2 with the symbols "@ ~", the sense count, a
// tagged-sense count of 1, then the offsets in the order given; these counts are fixed whatever
// the synsets hold.
void DatabaseBuilder::addLemma(PartOfSpeech partOfSpeech, std::string_view lemma,
                               const std::vector<std::uint64_t>& offsets)
{
    const std::string count = std::to_string(offsets.size());
    std::string line = std::string(lemma) + " " + posLetter(partOfSpeech) + " " + count + " 2 @ ~ " + count + " 1";
    for (const std::uint64_t offset : offsets)
        line += " " + eightDigits(offset);
    // Kept unsorted until files(); sorting whole lines puts "ax " before "axe" because a space
    // sorts before 'e'.
    index_[partOfSpeech].push_back(line + "  ");
}

void DatabaseBuilder::addWord(PartOfSpeech partOfSpeech, std::string_view lemma,
                              const std::vector<std::string_view>& glosses)
{
    std::vector<std::uint64_t> offsets;
    for (const auto gloss : glosses)
        offsets.push_back(addSynset(partOfSpeech, lemma, gloss));
    addLemma(partOfSpeech, lemma, offsets);
}

void DatabaseBuilder::addException(PartOfSpeech partOfSpeech, std::string_view inflected, std::string_view baseForms)
{
    exceptions_[partOfSpeech].push_back(std::string(inflected) + " " + std::string(baseForms));
}

void DatabaseBuilder::addTagCount(std::string_view senseKey, int count)
{
    // The middle field is always 1.
    tagCounts_.push_back(std::string(senseKey) + " 1 " + std::to_string(count));
}

// Data files are not sorted, since sorting would move the synsets off the offsets already written;
// a part of speech with no synsets still gets a data file of licence lines alone.
Files DatabaseBuilder::files() const
{
    Files files;
    // cntlist.rev exists only once a tag count has been added, and carries no licence lines.
    if (!tagCounts_.empty())
        files["cntlist.rev"] = sortedText(tagCounts_, false);
    for (const PartOfSpeech partOfSpeech : wndb::partsOfSpeech) {
        const auto data = data_.find(partOfSpeech);
        files[wndb::dataFileName(partOfSpeech)] = data == data_.end() ? licenceLines() : data->second;
        const auto index = index_.find(partOfSpeech);
        files[wndb::indexFileName(partOfSpeech)] = sortedText(index == index_.end() ? std::vector<std::string>{} : index->second, true);
        const auto exceptions = exceptions_.find(partOfSpeech);
        files[wndb::exceptionFileName(partOfSpeech)] =
            sortedText(exceptions == exceptions_.end() ? std::vector<std::string>{} : exceptions->second, false);
    }
    return files;
}

FileOpener memoryOpener(Files files)
{
    // The lambda owns the map; each open copies one file's text into a new MemoryFile, so two
    // opens of one name read independently.
    return [files = std::move(files)](std::string_view name) -> std::unique_ptr<RandomAccessFile> {
        // The map's std::less<> comparator lets a string_view be looked up without building a
        // string.
        const auto file = files.find(name);
        if (file == files.end())
            return nullptr;
        return std::make_unique<MemoryFile>(file->second);
    };
}

void writeFiles(const support::TempFolder& folder, const Files& files)
{
    for (const auto& [name, text] : files)
        folder.write(name, text);
}

}  // namespace dictionary::fixture
