/*
 * Picks the player's data folder from XDG_DATA_HOME, or else from HOME, as a plain string;
 * playerDataFolder() only feeds it the environment.
 */
#include "files/player_folder.h"

#include <cstdlib>

namespace files {

namespace {

constexpr const char* gameFolder = "hang-pindle";

// Null, empty and relative values all fail here, so each falls through to the next choice.
bool isAbsoluteFolder(const char* value)
{
    return value != nullptr && value[0] == '/';
}

}  // namespace

std::string playerDataFolder(const char* xdgDataHome, const char* home)
{
    if (isAbsoluteFolder(xdgDataHome))
        return std::string(xdgDataHome) + "/" + gameFolder;
    if (isAbsoluteFolder(home))
        return std::string(home) + "/.local/share/" + gameFolder;
    return {};
}

std::string playerDataFolder()
{
    return playerDataFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

}  // namespace files
