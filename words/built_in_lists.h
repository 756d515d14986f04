#pragma once

#include <string_view>

#include "game/level.h"
#include "words/word_list.h"

// The graded word lists built into the program: Easy, Medium and Hard, each
// in the word-list format, one lower-case word a line (words/data/*.txt).
namespace words {

// The text of a level's built-in list, in the word-list format.  Precondition: game::isGraded(level).
std::string_view builtInListText(game::Level level) noexcept;

// That text read by the same reader as any list (parseWordList).
WordList builtInList(game::Level level);

}  // namespace words
