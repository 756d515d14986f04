#include "game/word_rules.h"

namespace game {

std::string toUpperAscii(std::string_view text)
{
    std::string upper(text);
    for (char& c : upper)
        c = toUpperAscii(c);
    return upper;
}

std::string playableWordRule()
{
    return "1 to " + std::to_string(maxWordLength) + " letters, A to Z";
}

std::string refusalOf(std::string_view word)
{
    switch (faultOf(word)) {
    case WordFault::None:
        break;
    case WordFault::Empty:
        return "Type a word first.";
    case WordFault::NotALetter:
        return "Only the letters A to Z: no spaces, digits, accents or other signs.";
    case WordFault::TooLong:
        return "Too long: a word has at most " + std::to_string(maxWordLength) + " letters.";
    }
    return {};
}

}  // namespace game
