#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "game/level.h"

// What a word is about, by the kind of thing its most frequent sense names:
// the sense the hints describe, and the WordNet lexicographer file
// (lexnames(5)) that holds it.  A topic narrows whatever level is played;
// a word in none of the topics is drawn only under Topic::Any.
namespace game {

enum class Topic { Any, Animals, Food, Plants, Body, People, Places, Things, Actions };

struct TopicNames {
    Topic topic;
    // As written in the settings, the record of play, the topics data and on
    // the command line.
    std::string_view key;
    // The item of the Words menu's Topic submenu, with its access key, which
    // no other item of the submenu has.  This and the description are English
    // literals marked for the catalogue: shown through captionOf(),
    // titleOf() and descriptionOf().
    std::string_view caption;
    // The words that name the topic after a level ("Playing easy animals").
    std::string_view description;
    // The lexicographer files whose senses belong to the topic, numbered as
    // lexnames(5) numbers them: [firstFile, lastFile]; none for Topic::Any.
    int firstFile;
    int lastFile;
};

// The fewest words a level and a topic must hold together to be chosen:
// fewer would repeat too soon to be a game.
inline constexpr std::size_t minimumWordsOfATopic = 20;

// Every topic in the menu's order, Topic::Any first.
inline constexpr std::array<TopicNames, 9> allTopics{{
    {Topic::Any, "any", GAME_TRANSLATE_NOOP("Topics", "A&ny Topic"), GAME_TRANSLATE_NOOP("Topics", "words"), -1, -1},
    {Topic::Animals, "animals", GAME_TRANSLATE_NOOP("Topics", "&Animals"), GAME_TRANSLATE_NOOP("Topics", "animals"), 5, 5},  // noun.animal
    {Topic::Food, "food", GAME_TRANSLATE_NOOP("Topics", "&Food and Drink"), GAME_TRANSLATE_NOOP("Topics", "food and drink"), 13, 13},  // noun.food
    {Topic::Plants, "plants", GAME_TRANSLATE_NOOP("Topics", "P&lants"), GAME_TRANSLATE_NOOP("Topics", "plants"), 20, 20},  // noun.plant
    {Topic::Body, "body", GAME_TRANSLATE_NOOP("Topics", "The &Body"), GAME_TRANSLATE_NOOP("Topics", "parts of the body"), 8, 8},  // noun.body
    {Topic::People, "people", GAME_TRANSLATE_NOOP("Topics", "&People"), GAME_TRANSLATE_NOOP("Topics", "people"), 18, 18},  // noun.person
    {Topic::Places, "places", GAME_TRANSLATE_NOOP("Topics", "Pla&ces"), GAME_TRANSLATE_NOOP("Topics", "places"), 15, 15},  // noun.location
    {Topic::Things, "things", GAME_TRANSLATE_NOOP("Topics", "&Things People Make"), GAME_TRANSLATE_NOOP("Topics", "things people make"), 6, 6},  // noun.artifact
    {Topic::Actions, "actions", GAME_TRANSLATE_NOOP("Topics", "Act&ions"), GAME_TRANSLATE_NOOP("Topics", "actions"), 29, 43},  // verb.body to verb.weather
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
    for (const TopicNames& description : allTopics) {
        if (description.key == key)
            return description.topic;
    }
    return std::nullopt;
}

// The topic whose files hold a sense of lexicographer file `file`;
// Topic::Any for a file of no topic, or for -1 (no sense).
constexpr Topic topicOfLexicographerFile(int file) noexcept
{
    for (const TopicNames& description : allTopics) {
        if (description.topic != Topic::Any && description.firstFile <= file && file <= description.lastFile)
            return description.topic;
    }
    return Topic::Any;
}

// The topic a level's words are drawn from while `chosen` is chosen: Words
// You Missed plays every word missed, whatever the topic.
constexpr Topic topicDrawn(Level level, Topic chosen) noexcept
{
    return level == Level::Missed ? Topic::Any : chosen;
}

// What screen readers hear of the main window while a level and a topic are
// chosen: the level's description with "words" named by the topic drawn
// ("Playing easy animals"; "Playing words you missed" whatever the topic).
std::string descriptionOf(Level level, Topic topic);

// The topic's item of the Topic submenu, with its access key; its title, the
// caption without the "&" ("Food and Drink"): in the player's language.
std::string captionOf(Topic topic);
std::string titleOf(Topic topic);

}  // namespace game
