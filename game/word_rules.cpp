/*
 * Turns the word rules into the player's texts: the rule sentence and the reason a word is refused
 * are translated, with the length limit filled in.
 */
#include "game/word_rules.h"

#include "game/translation.h"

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
    return filled(translate("WordRules", "1 to %1 letters, A to Z"), {std::to_string(maxWordLength)});
}

std::string refusalOf(std::string_view word)
{
    switch (faultOf(word)) {
    case WordFault::None:
        break;
    case WordFault::Empty:
        return translate("WordRules", "Type a word first.");
    case WordFault::NotALetter:
        return translate("WordRules", "Only the letters A to Z: no spaces, digits, accents or other signs.");
    case WordFault::TooLong:
        return filled(translate("WordRules", "Too long: a word has at most %1 letters."), {std::to_string(maxWordLength)});
    }
    // Reached for WordFault::None, whose case breaks out of the switch, so a playable word gives
    // "".
    return {};
}

}  // namespace game
