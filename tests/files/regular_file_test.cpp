// Every file the game reads is opened this one way: a regular file opens, and
// anything else in its place is refused at once, with a reason, without
// waiting on a pipe or reading a device.

#include "files/regular_file.h"

#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using files::RegularFile;
using support::TempFolder;

struct RefusedPlace {
    std::string_view name;
    // Puts something that is not a readable regular file at the path it is given.
    std::function<void(const fs::path&)> make;
    int error;
};

void makeSocket(const fs::path& path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(path.native().size(), sizeof address.sun_path);
    path.native().copy(address.sun_path, path.native().size());
    ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
}

void PrintTo(const RefusedPlace& row, std::ostream* out)
{
    *out << row.name;
}

class RefusedPlaces : public testing::TestWithParam<RefusedPlace> {};

TEST_P(RefusedPlaces, AreRefusedWithTheirReason)
{
    const TempFolder folder;
    const fs::path path = folder.path() / "HangWordList.txt";
    GetParam().make(path);

    const RegularFile file = RegularFile::open(path);
    EXPECT_FALSE(file.isOpen());
    EXPECT_EQ(file.error(), GetParam().error);
    EXPECT_EQ(file.size(), 0U);
}

INSTANTIATE_TEST_SUITE_P(
    OpenRegularFile, RefusedPlaces,
    testing::Values(RefusedPlace{"Missing", [](const fs::path&) {}, ENOENT},
                    RefusedPlace{"Folder", [](const fs::path& path) { fs::create_directory(path); }, EISDIR},
                    RefusedPlace{"LinkToAFolder",
                                 [](const fs::path& path) { fs::create_directory_symlink("/", path); }, EISDIR},
                    // Opened for reading, a pipe with no writer would wait for one for ever.
                    RefusedPlace{"PipeWithoutAWriter",
                                 [](const fs::path& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); }, EINVAL},
                    // Read, /dev/zero would never end.
                    RefusedPlace{"Device", [](const fs::path& path) { fs::create_symlink("/dev/zero", path); },
                                 EINVAL},
                    RefusedPlace{"Socket", makeSocket, ENXIO},
                    RefusedPlace{"LinkToNowhere",
                                 [](const fs::path& path) { fs::create_symlink(path.parent_path() / "gone", path); },
                                 ENOENT}),
    [](const testing::TestParamInfo<RefusedPlace>& row) { return std::string(row.param.name); });

TEST(OpenRegularFile, AnEmptyNameIsMissing)
{
    EXPECT_EQ(RegularFile::open("").error(), ENOENT);
}

TEST(OpenRegularFile, AFileWithoutReadPermissionIsRefused)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root may read any file";
    const TempFolder folder;
    const fs::path path = folder.write("HangWordList.txt", "apple\n");
    fs::permissions(path, fs::perms::owner_write);
    EXPECT_EQ(RegularFile::open(path).error(), EACCES);
}

// Reads in pieces smaller than the file, in order, then at offsets, which
// leave the next piece where it was.
TEST(OpenRegularFile, ARegularFileOpensWithItsSizeAndReadsInOrderAndAtOffsets)
{
    const TempFolder folder;
    const std::string text = "apple\nbanana\ncherry\n";
    const fs::path path = folder.write("HangWordList.txt", text);
    fs::create_symlink(path, folder.path() / "link.txt");

    RegularFile file = RegularFile::open(folder.path() / "link.txt");
    ASSERT_TRUE(file.isOpen());
    EXPECT_EQ(file.error(), 0);
    EXPECT_EQ(file.size(), text.size());

    std::array<char, 8> piece{};
    ASSERT_EQ(file.readNext(piece), 8U);
    EXPECT_EQ(std::string_view(piece.data(), 8), "apple\nba");
    ASSERT_EQ(file.readAt(13, piece), 7U) << "fewer at the end of the file";
    EXPECT_EQ(std::string_view(piece.data(), 7), "cherry\n");
    EXPECT_EQ(file.readAt(text.size(), piece), 0U);

    std::string rest;
    while (const auto got = file.readNext(piece)) {
        if (*got == 0)
            break;
        rest.append(piece.data(), *got);
    }
    EXPECT_EQ(rest, "nana\ncherry\n");
}

TEST(OpenRegularFile, AMovedFileStaysOpenInItsNewOwnerOnly)
{
    const TempFolder folder;
    const fs::path path = folder.write("HangWordList.txt", "apple\n");
    RegularFile first = RegularFile::open(path);
    RegularFile second = std::move(first);
    EXPECT_FALSE(first.isOpen()) << "a moved-from file must not close the descriptor it gave away";
    ASSERT_TRUE(second.isOpen());
    std::array<char, 6> piece{};
    EXPECT_EQ(second.readAt(0, piece), 6U);

    second = RegularFile::open(folder.path() / "missing.txt");
    EXPECT_FALSE(second.isOpen());
    EXPECT_EQ(second.error(), ENOENT);
}

}  // namespace
