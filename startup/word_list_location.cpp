#include "startup/word_list_location.h"

#include "game/player_folder.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace startup {

namespace {

constexpr const char* ownListName = "/HangWordList.txt";

}  // namespace

std::string ownWordListPath(const char* xdgDataHome, const char* home)
{
    std::string folder = game::playerDataFolder(xdgDataHome, home);
    if (folder.empty())
        return folder;
    return folder + ownListName;
}

std::string ownWordListPath()
{
    return ownWordListPath(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

std::filesystem::path chooseWordList(const std::filesystem::path& fromCommandLine, const std::string& ownList)
{
    if (!fromCommandLine.empty())
        return fromCommandLine;
    struct stat status {};
    if (!ownList.empty() && ::stat(ownList.c_str(), &status) == 0)
        return ownList;
    return {};
}

int openErrorOf(const std::filesystem::path& file)
{
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return errno;
    struct stat status {};
    int error = 0;
    if (::fstat(fd, &status) != 0)
        error = errno;
    else if (S_ISDIR(status.st_mode))
        error = EISDIR;
    ::close(fd);
    return error;
}

}  // namespace startup
