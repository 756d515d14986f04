#include "game/word_rules.h"

namespace game {

std::string toUpperAscii(std::string_view text)
{
    std::string upper(text);
    for (char& c : upper)
        c = toUpperAscii(c);
    return upper;
}

}  // namespace game
