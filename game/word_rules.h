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

// What keeps a word from being played, the first found of: empty, a
// character that is not a letter a to z or A to Z (any byte of one that is
// not ASCII), more letters than the slots.
enum class WordFault { None, Empty, NotALetter, TooLong };

constexpr WordFault faultOf(std::string_view word) noexcept
{
    if (word.empty())
        return WordFault::Empty;
    for (const char c : word) {
        if (!isAsciiLetter(c))
            return WordFault::NotALetter;
    }
    if (word.size() > maxWordLength)
        return WordFault::TooLong;
    return WordFault::None;
}

// 1 to 12 letters a to z or A to Z: anything else could never be revealed
// by a one-letter guess, or would have no slot to show it in.
constexpr bool isPlayableWord(std::string_view word) noexcept
{
    return faultOf(word) == WordFault::None;
}

// The rule as a box says it under a field where a word is typed:
// "1 to 12 letters, A to Z".
std::string playableWordRule();

// Why a typed word is refused, in a sentence for the box, or "" when it is
// playable.  It shows nothing of the word, which may be a secret.
std::string refusalOf(std::string_view word);

}  // namespace game
