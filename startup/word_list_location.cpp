/*
 * Builds the path of the player's own word list, picks which list the game reads, and reports why
 * a chosen file would not open. The own-list path from ownWordListPath() is the string
 * chooseWordList() checks when the command line names no file.
 */
#include "startup/word_list_location.h"

#include "files/regular_file.h"
#include "files/player_folder.h"
#include "words/word_list.h"

#include <cstdlib>
#include <sys/stat.h>

namespace startup {

std::string ownWordListPath(const char* xdgDataHome, const char* home)
{
    std::string folder = files::playerDataFolder(xdgDataHome, home);
    if (folder.empty())
        return folder;
    return folder + "/" + std::string(words::wordListFileName);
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
    // Only whether stat() succeeds is checked, so a folder at that path still counts as the own
    // list; any stat() failure counts as having no own list.
    if (!ownList.empty() && ::stat(ownList.c_str(), &status) == 0)
        return ownList;
    return {};
}

int openErrorOf(const std::filesystem::path& file)
{
    return files::RegularFile::open(file).error();
}

}  // namespace startup
