#include "words/built_in_lists.h"

#include <cstddef>

// Defined in the sources that the build makes from words/data (cmake/EmbedText.cmake).
namespace hang_pindle_embedded {
extern const char easyWordList[];
extern const std::size_t easyWordListSize;
extern const char mediumWordList[];
extern const std::size_t mediumWordListSize;
extern const char hardWordList[];
extern const std::size_t hardWordListSize;
}  // namespace hang_pindle_embedded

namespace words {

std::string_view builtInListText(game::Level level) noexcept
{
    using namespace hang_pindle_embedded;
    switch (level) {
    case game::Level::Easy:
        return {easyWordList, easyWordListSize};
    case game::Level::Medium:
        return {mediumWordList, mediumWordListSize};
    case game::Level::Hard:
        return {hardWordList, hardWordListSize};
    case game::Level::All:
    case game::Level::Missed:
        break;
    }
    // "All Words" has no built-in list: the game finds that list at start;
    // the words missed come from the record of play.
    return {};
}

WordList builtInList(game::Level level)
{
    return parseWordList(builtInListText(level)).words;
}

}  // namespace words
