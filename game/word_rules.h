#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// What makes a word playable, said once for the game and the word list.
namespace game {

// The row has twelve letter slots, so no secret word is longer.
inline constexpr int slotCount = 12;
inline constexpr std::size_t maxWordLength = static_cast<std::size_t>(slotCount);

constexpr bool isAsciiLetter(char c) noexcept
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// a to z become A to Z; every other character stays as it is.
constexpr char toUpperAscii(char c) noexcept
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string toUpperAscii(std::string_view text);

// 1 to 12 letters a to z or A to Z: anything else could never be revealed
// by a one-letter guess, or would have no slot to show it in.
constexpr bool isPlayableWord(std::string_view word) noexcept
{
    if (word.empty() || word.size() > maxWordLength)
        return false;
    for (const char c : word) {
        if (!isAsciiLetter(c))
            return false;
    }
    return true;
}

}  // namespace game
