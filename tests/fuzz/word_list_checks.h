#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace words::checks {

// Reads text as a word list and checks what must hold for any text
// whatsoever: no exception, at most wordListCapacity entries, every entry 1
// to 12 letters A to Z once upper-cased, the entries found in the text in
// file order, and the list full exactly when the read says so.  Returns a
// description of the first broken rule, or nothing when all hold.
std::optional<std::string> findBrokenRule(std::string_view text);

}  // namespace words::checks
