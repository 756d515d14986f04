// Damaged and hostile files in the dictionary's place: each lookup ends
// quickly, without a crash, and gives what the sound files still give, or
// nothing.  The big files are generated here, never stored; the benchmark in
// bench/ reads a 1 GB one for time and memory.

#include "dictionary/dictionary.h"
#include "dictionary/wndb.h"
#include "tests/dictionary/wndb_fixture.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace {

// Names each row of a table by its name field.
const auto caseName = [](const auto& row) { return std::string(row.param.name); };

namespace fs = std::filesystem;
using dictionary::Entry;
using dictionary::fixture::Files;
using dictionary::fixture::glossOf;
using enum dictionary::PartOfSpeech;

// Far beyond the longest line the reader takes, yet quick to write.
constexpr std::size_t bigFileBytes = 16 * 1024 * 1024;

// Builds each expected gloss from the fixture's own gloss text for each sense number, so the
// expectations follow smallDatabase without copying its glosses.
Entry entry(dictionary::PartOfSpeech partOfSpeech, const std::string& baseForm, std::vector<int> senses)
{
    Entry made{partOfSpeech, baseForm, {}};
    for (const int sense : senses)
        made.glosses.push_back(glossOf(baseForm, partOfSpeech, sense));
    return made;
}

// In the sound files, "boxes" gives box as both a noun and a verb. When only the noun files are
// damaged, just the verb entry is expected.
const std::vector<Entry> boxesInBoth{entry(Noun, "box", {1, 2}), entry(Verb, "box", {1, 2})};
const std::vector<Entry> boxesAsAVerb{entry(Verb, "box", {1, 2})};

// The line of text whose first field is lemma, without its line feed.
std::string lineOf(const std::string& text, const std::string& lemma)
{
    // Requiring a line feed before the lemma and a space after it keeps the lemma from matching
    // the tail of another line or the start of a longer lemma.
    const auto start = text.find("\n" + lemma + " ") + 1;
    return text.substr(start, text.find('\n', start) - start);
}

void replaceLine(std::string& text, const std::string& lemma, const std::string& line)
{
    // Replaces only the line's content and keeps its line feed.
    const auto start = text.find("\n" + lemma + " ") + 1;
    text.replace(start, text.find('\n', start) - start, line);
}

// The synset offsets listed on lemma's index line, as written.
std::vector<std::string> offsetsOf(const std::string& indexText, const std::string& lemma)
{
    std::istringstream fields(lineOf(indexText, lemma));
    std::vector<std::string> all{std::istream_iterator<std::string>(fields), std::istream_iterator<std::string>()};
    // Drops the eight fields that come before the offsets. This holds for a line with exactly two
    // pointer symbols, as named in the trailing comment.
    return {all.begin() + 8, all.end()};  // lemma pos synset_cnt p_cnt @ ~ sense_cnt tagsense_cnt
}

std::string gooseLine(const std::vector<std::string>& offsets)
{
    // Writes a noun index line with no pointer symbols: synset_cnt and sense_cnt both equal the
    // number of offsets, and p_cnt and tagsense_cnt are 0. For {"1","2"} this gives "goose n 2 0 2
    // 0 1 2".
    std::string line = "goose n " + std::to_string(offsets.size()) + " 0 " + std::to_string(offsets.size()) + " 0";
    for (const auto& offset : offsets)
        line += " " + offset;
    return line;
}

std::string randomBytes(std::size_t count, unsigned seed)
{
    // Seeded, so each run writes the same bytes and a failure repeats the same way.
    std::mt19937 random(seed);
    std::string bytes(count, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(random() & 0xFF);
    return bytes;
}

void replaceWithFolder(const fs::path& file)
{
    // The file is removed first because create_directory() does not replace an existing file.
    fs::remove(file);
    fs::create_directory(file);
}

void writeSparseFile(const fs::path& file, std::size_t size)
{
    // ftruncate() grows the empty file to the given size, and the bytes never written read back as
    // zeros. A 16 MiB file of NUL bytes therefore costs almost no disk.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(::ftruncate(fd, static_cast<off_t>(size)), 0);
    ::close(fd);
}

struct HostileCase {
    // CTest lists the row by its name.
    friend void PrintTo(const HostileCase& row, std::ostream* out) { *out << row.name; }
    const char* name;
    std::function<void(Files&)> editFiles;                 // before the files are written
    std::function<void(const fs::path&)> editFolder;       // after
    const char* word;
    std::optional<std::vector<Entry>> expected;  // nullopt: anything well formed
};

class HostileFiles : public ::testing::TestWithParam<HostileCase> {};

// Every row must return well-formed entries and a details text that is empty exactly when the
// entries are. The entries themselves are compared only when the row sets them.
TEST_P(HostileFiles, GiveWhatTheSoundFilesGiveOrNothing)
{
    const support::TempFolder folder("dictionary-hostile");
    Files files = dictionary::fixture::smallDatabase();
    // A std::function built from noEdit's nullptr tests false, so a row may edit neither stage,
    // one of them, or both.
    if (GetParam().editFiles)
        GetParam().editFiles(files);
    dictionary::fixture::writeFiles(folder, files);
    if (GetParam().editFolder)
        GetParam().editFolder(folder.path());

    // Built after the damage is done, so the dictionary opens the files as they now stand.
    dictionary::Dictionary database(folder.path());
    const auto entries = database.lookUp(GetParam().word);
    if (GetParam().expected) {
        EXPECT_EQ(entries, *GetParam().expected);
    }
    // These bounds hold whatever the files contained: a non-empty base form, from one to
    // maxSensesPerEntry glosses, and no gloss longer than maxGlossBytes.
    for (const Entry& found : entries) {
        EXPECT_FALSE(found.baseForm.empty());
        EXPECT_GE(found.glosses.size(), 1U);
        EXPECT_LE(found.glosses.size(), dictionary::maxSensesPerEntry);
        for (const auto& gloss : found.glosses)
            EXPECT_LE(gloss.size(), dictionary::wndb::maxGlossBytes);
    }
    EXPECT_EQ(dictionary::detailsText(entries).empty(), entries.empty());
}

// nullptr converts to an empty std::function in either edit field.
const auto noEdit = nullptr;

// Each row damages part of smallDatabase. Where the verb files are untouched, the verb entry is
// expected to survive, as boxesAsAVerb shows.
INSTANTIATE_TEST_SUITE_P(
    Dictionary, HostileFiles,
    ::testing::Values(
        HostileCase{"SoundFiles", noEdit, noEdit, "boxes", boxesInBoth},
        HostileCase{"NoFolder", noEdit, [](const fs::path& folder) { fs::remove_all(folder); }, "boxes",
                    std::vector<Entry>{}},
        HostileCase{"EmptyFolder",
                    noEdit,
                    [](const fs::path& folder) {
                        // Removes each file but keeps the folder, so the folder exists but nothing
                        // in it can be read.
                        for (const auto& file : fs::directory_iterator(folder))
                            fs::remove(file.path());
                    },
                    "boxes", std::vector<Entry>{}},
        HostileCase{"FolderInPlaceOfAnIndex", noEdit,
                    [](const fs::path& folder) { replaceWithFolder(folder / "index.noun"); }, "boxes", boxesAsAVerb},
        HostileCase{"FolderInPlaceOfADataFile", noEdit,
                    [](const fs::path& folder) { replaceWithFolder(folder / "data.noun"); }, "boxes", boxesAsAVerb},
        HostileCase{"FolderInPlaceOfAnExceptionList", noEdit,
                    [](const fs::path& folder) { replaceWithFolder(folder / "verb.exc"); }, "ran", std::vector<Entry>{}},
        HostileCase{"MissingDataFile", noEdit, [](const fs::path& folder) { fs::remove(folder / "data.noun"); },
                    "boxes", boxesAsAVerb},
        HostileCase{"PipeInPlaceOfAnIndex", noEdit,
                    [](const fs::path& folder) {
                        fs::remove(folder / "index.noun");
                        // A FIFO in the index's place. A blocking open for reading would wait for
                        // a writer that never comes.
                        ASSERT_EQ(::mkfifo((folder / "index.noun").c_str(), 0644), 0);
                    },
                    "boxes", boxesAsAVerb},
        HostileCase{"DeviceInPlaceOfAnIndex", noEdit,
                    [](const fs::path& folder) {
                        fs::remove(folder / "index.noun");
                        // A symlink to /dev/zero gives endless NUL bytes, so end of file never
                        // limits the read.
                        fs::create_symlink("/dev/zero", folder / "index.noun");
                    },
                    "boxes", boxesAsAVerb},
        HostileCase{"IndexCutInsideALine",
                    [](Files& files) {
                        std::string& index = files["index.noun"];
                        // Cuts the file 20 bytes after the line feed before goose, which leaves
                        // goose's line partial; "geese" is then expected to find nothing.
                        index.resize(index.find("\ngoose ") + 20);
                    },
                    noEdit, "geese", std::vector<Entry>{}},
        HostileCase{"IndexCutAfterTheLine",
                    [](Files& files) {
                        std::string& index = files["index.noun"];
                        // Cuts just before goose's line feed, so goose is gone while box stays
                        // whole.
                        index.resize(index.find("\ngoose "));
                    },
                    noEdit, "boxes", boxesInBoth},
        HostileCase{"DataFileCutInsideTheSecondSense",
                    [](Files& files) {
                        const auto offsets = offsetsOf(files["index.noun"], "goose");
                        // Keeps only 30 bytes past the start of the second goose synset, so that
                        // synset is cut and only sense 1 is given.
                        files["data.noun"].resize(std::stoul(offsets[1]) + 30);
                    },
                    noEdit, "geese", std::vector<Entry>{entry(Noun, "goose", {1})}},
        HostileCase{"OffsetPastTheEnd",
                    [](Files& files) {
                        const auto offsets = offsetsOf(files["index.noun"], "goose");
                        // The first and third offsets lie past the end of the data file, so only
                        // the real second offset gives a gloss. The third also has nine digits.
                        replaceLine(files["index.noun"], "goose", gooseLine({"99999999", offsets[1], "999999999"}));
                    },
                    noEdit, "goose", std::vector<Entry>{entry(Noun, "goose", {2})}},
        HostileCase{"OffsetIntoTheMiddleOfALine",
                    [](Files& files) {
                        const auto offsets = offsetsOf(files["index.noun"], "goose");
                        // Pointing 9 bytes into the first synset lands in the middle of its line,
                        // so only the third sense is expected.
                        const auto inside = std::to_string(std::stoul(offsets[0]) + 9);
                        replaceLine(files["index.noun"], "goose", gooseLine({inside, offsets[2]}));
                    },
                    noEdit, "goose", std::vector<Entry>{entry(Noun, "goose", {3})}},
        HostileCase{"SynsetOfAnotherType",
                    [](Files& files) {
                        std::string& data = files["data.noun"];
                        // Marks the first goose synset as a verb although the noun index lists it.
                        // That synset is expected to be dropped, leaving senses 2 and 3.
                        data.replace(data.find(" n 01 goose"), 3, " v ");
                    },
                    noEdit, "goose", std::vector<Entry>{entry(Noun, "goose", {2, 3})}},
        HostileCase{"HugeCounts",
                    [](Files& files) { replaceLine(files["index.noun"], "box", "box n 999999999 999999999 1 0 00000000"); },
                    noEdit, "boxes", boxesAsAVerb},
        HostileCase{"GlossWithAControlCharacter",
                    [](Files& files) {
                        std::string& data = files["data.noun"];
                        // Puts an ESC byte inside the gloss of sense 1, which is then expected to
                        // be left out, leaving senses 2 and 3.
                        data.replace(data.find("sense 1 of the noun goose"), 5, "se\x1Bse");
                    },
                    noEdit, "goose", std::vector<Entry>{entry(Noun, "goose", {2, 3})}},
        HostileCase{"ExceptionWithThousandsOfBaseForms",
                    [](Files& files) {
                        std::string line = "geese";
                        // Repeats goose 4000 times on a single exception line, yet one goose entry
                        // with its three senses is expected.
                        for (int form = 0; form < 4000; ++form)
                            line += " goose";
                        files["noun.exc"] = line + "\n";
                    },
                    noEdit, "geese", std::vector<Entry>{entry(Noun, "goose", {1, 2, 3})}},
        HostileCase{"ExceptionWithMoreIndexedBaseFormsThanAreGiven",
                    [](Files& files) { files["noun.exc"] = "geese goose box run timescale bucketful ax axis\n"; },
                    noEdit, "geese",
                    std::vector<Entry>{entry(Noun, "goose", {1, 2, 3}), entry(Noun, "box", {1, 2}),
                                       entry(Noun, "run", {1}), entry(Noun, "timescale", {1})}},
        HostileCase{"ExceptionLineTooLong",
                    [](Files& files) { files["noun.exc"] = "geese goose" + std::string(64 * 1024, ' ') + "\n"; },
                    noEdit, "geese", std::vector<Entry>{}},
        HostileCase{"UnsortedIndex",
                    [](Files& files) {
                        // Reversing every byte breaks both the sorting and each line, so only
                        // well-formed output is required.
                        std::string& index = files["index.noun"];
                        std::reverse(index.begin(), index.end());
                    },
                    noEdit, "boxes", std::nullopt},
        HostileCase{"ShuffledIndexLines",
                    [](Files& files) {
                        std::istringstream lines(files["index.noun"]);
                        std::vector<std::string> all;
                        for (std::string line; std::getline(lines, line);)
                            all.push_back(line);
                        // A fixed seed of 7 writes the same shuffled order on every run.
                        std::shuffle(all.begin(), all.end(), std::mt19937(7));
                        std::string shuffled;
                        for (const auto& line : all)
                            shuffled += line + "\n";
                        files["index.noun"] = shuffled;
                    },
                    noEdit, "boxes", std::nullopt},
        HostileCase{"LongLineAmongSortedLines",
                    [](Files& files) {
                        std::string& index = files["index.noun"];
                        // Inserts a line of bigFileBytes + 1 'c' characters just before goose's
                        // line, still in sorted place.
                        index.insert(index.find("\ngoose ") + 1, "c" + std::string(bigFileBytes, 'c') + "\n");
                    },
                    noEdit, "geese", std::nullopt},
        HostileCase{"EveryFileRandomBytes",
                    [](Files& files) {
                        // Each file gets a different 64 KiB of random bytes, seeded 1, 2, 3 and so
                        // on in the map's iteration order.
                        unsigned seed = 1;
                        for (auto& [name, text] : files)
                            text = randomBytes(64 * 1024, seed++);
                    },
                    noEdit, "boxes", std::vector<Entry>{}},
        HostileCase{"IndexOneLineOfLetters",
                    [](Files& files) { files["index.noun"] = std::string(bigFileBytes, 'b'); }, noEdit, "boxes",
                    boxesAsAVerb},
        HostileCase{"IndexOneLineOfNulBytes", noEdit,
                    [](const fs::path& folder) { writeSparseFile(folder / "index.noun", bigFileBytes); }, "boxes",
                    boxesAsAVerb},
        HostileCase{"DataFileOneLineOfNulBytes", noEdit,
                    [](const fs::path& folder) { writeSparseFile(folder / "data.noun", bigFileBytes); }, "boxes",
                    boxesAsAVerb},
        HostileCase{"EmptyFiles",
                    [](Files& files) {
                        // Every file exists but is empty, so no part of speech gives an entry.
                        for (auto& [name, text] : files)
                            text.clear();
                    },
                    noEdit, "boxes", std::vector<Entry>{}}),
    caseName);

}  // namespace
