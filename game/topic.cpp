/*
 * Turns the level and topic tables into the player's language. Captions are translated, titles are
 * the captions without "&", and a level's description is completed by the words of the topic
 * drawn.
 */
#include "game/topic.h"

#include "game/translation.h"

namespace game {

namespace {

// The names' tables hold string literals, so each view ends in a null.
std::string translated(const char* context, std::string_view marked)
{
    return translate(context, marked.data());
}

std::string withoutAccessKey(std::string caption)
{
    // Every "&" goes: "P&lants" gives "Plants".
    std::erase(caption, '&');
    return caption;
}

}  // namespace

std::string captionOf(Level level)
{
    return translated("Levels", namesOf(level).caption);
}

std::string titleOf(Level level)
{
    return withoutAccessKey(captionOf(level));
}

std::string streakLabelOf(Level level)
{
    return translated("Levels", namesOf(level).streakLabel);
}

std::string captionOf(Topic topic)
{
    return translated("Topics", namesOf(topic).caption);
}

std::string titleOf(Topic topic)
{
    return withoutAccessKey(captionOf(topic));
}

std::string descriptionOf(Level level, Topic topic)
{
    // Words You Missed draws Topic::Any, whose description is "words"; Easy with Animals reads
    // "Playing easy animals".
    return filled(translated("Levels", namesOf(level).description),
                  {translated("Topics", namesOf(topicDrawn(level, topic)).description)});
}

}  // namespace game
