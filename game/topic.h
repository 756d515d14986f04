#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

// What kind of thing the words of a game are: any, or one topic, chosen
// beside the level and combined with it.
namespace game {

enum class Topic { Any, Animals, Food, Plants, Body, People, Places, Things, Actions };

struct TopicNames {
    Topic topic;
    // As written in the settings, the record of play and on the command line.
    std::string_view key;
    // The menu item, with its access key after "&".
    std::string_view caption;
};

// In the menu's order, "&Any Topic" first.
inline constexpr std::array<TopicNames, 9> allTopics = {{
    {Topic::Any, "any", "&Any Topic"},
    {Topic::Animals, "animals", "&Animals"},
    {Topic::Food, "food", "&Food and Drink"},
    {Topic::Plants, "plants", "&Plants"},
    {Topic::Body, "body", "The &Body"},
    {Topic::People, "people", "&People"},
    {Topic::Places, "places", "&Places"},
    {Topic::Things, "things", "&Things People Make"},
    {Topic::Actions, "actions", "&Actions"},
}};

constexpr const TopicNames& namesOf(Topic topic) noexcept
{
    for (const TopicNames& names : allTopics) {
        if (names.topic == topic)
            return names;
    }
    return allTopics.front();
}

constexpr std::string_view keyOf(Topic topic) noexcept
{
    return namesOf(topic).key;
}

// The topic a key names, exactly as keyOf() writes it; nullopt for anything else.
constexpr std::optional<Topic> topicOfKey(std::string_view key) noexcept
{
    for (const TopicNames& names : allTopics) {
        if (names.key == key)
            return names.topic;
    }
    return std::nullopt;
}

// The topic as a text names it: the caption without its "&", "Food and Drink".
std::string titleOf(Topic topic);

}  // namespace game
