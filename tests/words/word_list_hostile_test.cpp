// Word lists that a careless or hostile hand could leave beside the program:
// each is read without a crash, in bounded memory, with the outcome the
// rules give (entries kept, or an empty list and so the "NO WORDS!" box).
// The big ones are generated here, never stored.

#include "words/word_list.h"

#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <grp.h>
#include <optional>
#include <random>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using support::TempFolder;
using words::ReadOutcome;

constexpr std::size_t megabyte = 1024 * 1024;

// The one-line file of the table.  The benchmark in bench/ reads a 1 GB one
// for time and memory; here a quarter of that keeps the test run short while
// still being far beyond any buffer the reader could hold.
constexpr std::size_t oneLineBytes = 256 * megabyte;

// The file name the game reads, in a test's own folder.
constexpr std::string_view listName = "HangWordList.txt";

fs::path listPath(const TempFolder& folder)
{
    return folder.path() / listName;
}

// Writes the file by appending pieces, so a big file never sits in memory whole.
class FileWriter {
public:
    explicit FileWriter(const fs::path& file)
        : fd_(::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644))
    {
        if (fd_ < 0)
            throw fs::filesystem_error("open", file, std::error_code(errno, std::generic_category()));
    }
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;
    ~FileWriter() { ::close(fd_); }

    void write(std::string_view bytes)
    {
        while (!bytes.empty()) {
            const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0)
                throw fs::filesystem_error("write", std::error_code(errno, std::generic_category()));
            bytes.remove_prefix(static_cast<std::size_t>(written));
        }
    }
    void repeat(std::string_view piece, std::size_t times)
    {
        std::string block;
        while (block.size() < megabyte)
            block += piece;
        const std::size_t piecesPerBlock = block.size() / piece.size();
        while (times > 0) {
            const std::size_t now = std::min(times, piecesPerBlock);
            write(std::string_view(block).substr(0, now * piece.size()));
            times -= now;
        }
    }
    // A hole: reads as NUL bytes and takes no disk space.
    void extendTo(std::size_t size)
    {
        if (::ftruncate(fd_, static_cast<off_t>(size)) != 0)
            throw fs::filesystem_error("ftruncate", std::error_code(errno, std::generic_category()));
    }

private:
    int fd_;
};

fs::path writeFile(const TempFolder& folder, std::string_view content)
{
    return folder.write(listName, content);
}

std::string utf16(std::string_view ascii, bool littleEndian)
{
    std::string encoded = littleEndian ? "\xFF\xFE" : "\xFE\xFF";
    for (const char c : ascii) {
        if (littleEndian)
            encoded += {c, '\0'};
        else
            encoded += {'\0', c};
    }
    return encoded;
}

std::string randomBytes(std::size_t size, std::uint32_t seed)
{
    std::mt19937 engine(seed);  // mt19937's output is the same on every platform
    std::string bytes(size, '\0');
    for (char& b : bytes)
        b = static_cast<char>(engine() & 0xFF);
    return bytes;
}

// What a read of the file must give.
struct Expected {
    ReadOutcome outcome;
    // Entries kept; 0 means the "NO WORDS!" box.  Unknown when nullopt: the
    // row then checks only what holds for every file.
    std::optional<std::size_t> count;
    std::vector<std::string> firstEntries;
};

struct HostileFile {
    const char* name;
    std::function<fs::path(const TempFolder&)> make;
    Expected expected;
    bool readAsAnotherUser = false;  // the file is unreadable to everyone but its owner
};

void PrintTo(const HostileFile& row, std::ostream* out)
{
    *out << row.name;
}

struct ReadSummary {
    ReadOutcome outcome = ReadOutcome::Complete;
    std::size_t count = 0;
    std::vector<std::string> firstEntries;  // at most a few
    bool allPlayable = true;
};

ReadSummary summarise(const words::WordListRead& read, std::size_t firstWanted)
{
    ReadSummary summary;
    summary.outcome = read.outcome;
    summary.count = read.words.size();
    for (std::size_t i = 1; i <= read.words.size(); ++i) {
        const auto entry = read.words.entry(i);
        summary.allPlayable = summary.allPlayable && game::isPlayableWord(entry);
        if (i <= firstWanted)
            summary.firstEntries.emplace_back(entry);
    }
    return summary;
}

// Root may read any file, so a read that must be refused runs in a child
// that has given up root for the user nobody.  Nullopt when the machine
// does not let the child change user.
std::optional<ReadSummary> readAsNobody(const fs::path& file, std::size_t firstWanted)
{
    constexpr uid_t nobody = 65534;
    std::array<int, 2> pipeEnds{};
    if (::pipe(pipeEnds.data()) != 0)
        return std::nullopt;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        // 0: changed user and read; 1: could not change user.
        std::array<std::uint64_t, 3> report{1, 0, 0};
        if (::setgroups(0, nullptr) == 0 && ::setgid(nobody) == 0 && ::setuid(nobody) == 0 && ::getuid() == nobody) {
            const auto summary = summarise(words::readWordList(file), firstWanted);
            report = {0, static_cast<std::uint64_t>(summary.outcome), summary.count};
        }
        [[maybe_unused]] const auto written = ::write(pipeEnds[1], report.data(), sizeof report);
        ::_exit(0);
    }
    ::close(pipeEnds[1]);
    std::array<std::uint64_t, 3> report{1, 0, 0};
    const bool complete = child > 0 && ::read(pipeEnds[0], report.data(), sizeof report) == sizeof report;
    ::close(pipeEnds[0]);
    if (child > 0)
        ::waitpid(child, nullptr, 0);
    if (!complete || report[0] != 0)
        return std::nullopt;
    ReadSummary summary;
    summary.outcome = static_cast<ReadOutcome>(report[1]);
    summary.count = report[2];
    return summary;
}

class HostileFiles : public testing::TestWithParam<HostileFile> {};

TEST_P(HostileFiles, AreReadWithTheOutcomeTheRulesGive)
{
    const HostileFile& row = GetParam();
    TempFolder folder;
    const fs::path file = row.make(folder);
    const std::size_t firstWanted = row.expected.firstEntries.size();

    ReadSummary got;
    if (row.readAsAnotherUser && ::geteuid() == 0) {
        // The folder must be open to the other user, or the folder rather than the file would refuse it.
        fs::permissions(folder.path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
        const auto asNobody = readAsNobody(file, firstWanted);
        if (!asNobody)
            GTEST_SKIP() << "running as root and cannot become the user nobody to be refused the file";
        got = *asNobody;
    } else {
        got = summarise(words::readWordList(file), firstWanted);
    }

    EXPECT_EQ(got.outcome, row.expected.outcome);
    EXPECT_LE(got.count, words::wordListCapacity);
    EXPECT_TRUE(got.allPlayable);
    if (row.expected.count) {
        EXPECT_EQ(got.count, *row.expected.count);
    }
    EXPECT_EQ(got.firstEntries, row.expected.firstEntries);
}

// Words of 3 letters from a counter, so that a lost or repeated line would show.
std::string shortLine(std::size_t i)
{
    return {static_cast<char>('a' + i / 676 % 26), static_cast<char>('a' + i / 26 % 26),
            static_cast<char>('a' + i % 26), '\n'};
}

INSTANTIATE_TEST_SUITE_P(
    WordList, HostileFiles,
    testing::Values(
        HostileFile{"OneHugeLineWithoutSeparator",
                    [](const TempFolder& folder) {
                        FileWriter(listPath(folder)).repeat("abcdefghijklmnopqrstuvwxyz", oneLineBytes / 26);
                        return listPath(folder);
                    },
                    {ReadOutcome::Complete, 0, {}}},
        HostileFile{"OneHugeLineThenAWord",
                    [](const TempFolder& folder) {
                        FileWriter writer(listPath(folder));
                        writer.repeat("x", 64 * megabyte);
                        writer.write("\napple\n");
                        return listPath(folder);
                    },
                    {ReadOutcome::Complete, 1, {"apple"}}},
        HostileFile{"TenMillionShortLines",
                    [](const TempFolder& folder) {
                        FileWriter writer(listPath(folder));
                        std::string block;
                        for (std::size_t i = 0; i < 10'000'000; ++i) {
                            block += shortLine(i);
                            if (block.size() >= megabyte) {
                                writer.write(block);
                                block.clear();
                            }
                        }
                        writer.write(block);
                        return listPath(folder);
                    },
                    {ReadOutcome::CapacityReached, words::wordListCapacity, {"aaa", "aab", "aac"}}},
        HostileFile{"RandomBinaryBytes",
                    [](const TempFolder& folder) { return writeFile(folder, randomBytes(4 * megabyte, 6)); },
                    {ReadOutcome::Complete, std::nullopt, {}}},
        HostileFile{"SparseFileOfNulBytes",
                    [](const TempFolder& folder) {
                        FileWriter(listPath(folder)).extendTo(64 * megabyte);
                        return listPath(folder);
                    },
                    {ReadOutcome::Complete, 0, {}}},
        HostileFile{"NulBytesAmongWords",
                    [](const TempFolder& folder) {
                        return writeFile(folder, std::string_view("\0\nap\0ple\nbanana\n\0pear\ncherry\0", 30));
                    },
                    {ReadOutcome::Complete, 1, {"banana"}}},
        HostileFile{"InvalidUtf8",
                    [](const TempFolder& folder) {
                        return writeFile(folder, "caf\xC3\n\xFF\xFE\xFD\napple\n\xC0\x80\n"
                                                 "banana\xED\xA0\x80\n\xF8\x88\x80\x80\x80\npear");
                    },
                    {ReadOutcome::Complete, 2, {"apple", "pear"}}},
        HostileFile{"Utf16LittleEndianWithByteOrderMark",
                    [](const TempFolder& folder) { return writeFile(folder, utf16("apple\r\nbanana\r\n", true)); },
                    {ReadOutcome::Complete, 0, {}}},
        HostileFile{"Utf16BigEndianWithByteOrderMark",
                    [](const TempFolder& folder) { return writeFile(folder, utf16("apple\nbanana\n", false)); },
                    {ReadOutcome::Complete, 0, {}}},
        HostileFile{"QuotesNeverClosed",
                    [](const TempFolder& folder) {
                        return writeFile(folder, "\"apple\n\"banana,cherry\n\"\"\"\n  \"pear");
                    },
                    {ReadOutcome::Complete, 2, {"apple", "pear"}}},
        HostileFile{"QuoteOpenOverAHugeLine",
                    [](const TempFolder& folder) {
                        FileWriter writer(listPath(folder));
                        writer.write("\"");
                        writer.repeat("lemon,", 8 * megabyte);
                        writer.write("\r\nlime");
                        return listPath(folder);
                    },
                    {ReadOutcome::Complete, 1, {"lime"}}},
        HostileFile{"OnlyCommas",
                    [](const TempFolder& folder) {
                        FileWriter(listPath(folder)).repeat(",", 2 * words::wordListCapacity);
                        return listPath(folder);
                    },
                    {ReadOutcome::Complete, 0, {}}},
        HostileFile{"FolderInPlaceOfTheFile",
                    [](const TempFolder& folder) {
                        fs::create_directory(listPath(folder));
                        FileWriter(listPath(folder) / "HangWordList.txt").write("apple\nbanana\n");
                        return listPath(folder);
                    },
                    {ReadOutcome::NotOpened, 0, {}}},
        HostileFile{"FileWithoutReadPermission",
                    [](const TempFolder& folder) {
                        const auto file = writeFile(folder, "apple\nbanana\n");
                        fs::permissions(file, fs::perms::owner_write);
                        return file;
                    },
                    {ReadOutcome::NotOpened, 0, {}},
                    true},
        HostileFile{"SymbolicLinkToNowhere",
                    [](const TempFolder& folder) {
                        fs::create_symlink(folder.path() / "gone.txt", listPath(folder));
                        return listPath(folder);
                    },
                    {ReadOutcome::NotOpened, 0, {}}},
        HostileFile{"SymbolicLinkToItself",
                    [](const TempFolder& folder) {
                        fs::create_symlink(listPath(folder), listPath(folder));
                        return listPath(folder);
                    },
                    {ReadOutcome::NotOpened, 0, {}}},
        // Read, a pipe with no writer would hold the load up for ever.
        HostileFile{"PipeInPlaceOfTheFile",
                    [](const TempFolder& folder) {
                        EXPECT_EQ(::mkfifo(listPath(folder).c_str(), 0644), 0);
                        return listPath(folder);
                    },
                    {ReadOutcome::NotOpened, 0, {}}},
        // Read, /dev/zero would be one field that never ends.
        HostileFile{"DeviceInPlaceOfTheFile",
                    [](const TempFolder& folder) {
                        fs::create_symlink("/dev/zero", listPath(folder));
                        return listPath(folder);
                    },
                    {ReadOutcome::NotOpened, 0, {}}}),
    [](const testing::TestParamInfo<HostileFile>& param) { return std::string(param.param.name); });

// Random bytes give whatever entries their fields happen to spell; the file
// read, chunk by chunk, must find exactly those that a read of the same bytes
// in one piece finds.
TEST(HostileFileRead, RandomBytesGiveTheSameEntriesFromAFileAsInMemory)
{
    TempFolder folder;
    const std::string bytes = randomBytes(4 * megabyte, 6);
    const auto fromFile = words::readWordList(writeFile(folder, bytes));
    const auto inMemory = words::parseWordList(bytes);
    ASSERT_EQ(fromFile.words.size(), inMemory.words.size());
    EXPECT_GT(fromFile.words.size(), 0U) << "random bytes hold short letter runs between separators";
    for (std::size_t i = 1; i <= inMemory.words.size(); ++i)
        ASSERT_EQ(fromFile.words.entry(i), inMemory.words.entry(i)) << "entry " << i;
    EXPECT_EQ(fromFile.refusedFields, inMemory.refusedFields);
}

}  // namespace
