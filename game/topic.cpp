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

std::string descriptionOf(Level level, Topic topic)
{
    std::string description(namesOf(level).description);
    constexpr std::string_view words = "words";
    if (const std::size_t at = description.find(words); at != std::string::npos)
        description.replace(at, words.size(), namesOf(topicDrawn(level, topic)).description);
    return description;
}

}  // namespace game
