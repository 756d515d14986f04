#include "game/topic.h"

namespace game {

std::string titleOf(Topic topic)
{
    std::string title;
    for (const char c : namesOf(topic).caption) {
        if (c != '&')
            title += c;
    }
    return title;
}

}  // namespace game
