#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace words::checks {

// Reads text as a word list and checks what must hold for any text
// whatsoever: no exception, at most wordListCapacity entries, every entry 1
// to 12 letters A to Z once upper-cased, the entries found in the text in
// file order, and the list full exactly when the read says so.  Then holds
// the read to the reference reader (tests/fuzz/reference_reader.h): the same
// entries, the same refused fields with the same lines, reasons and starts,
// the same refused count and the same outcome, both for the text in one
// piece and for the text cut into pieces at places that the text itself
// chooses, as a file's chunks may cut a field anywhere.  Returns a
// description of the first broken rule, or nothing when all hold.
std::optional<std::string> findBrokenRule(std::string_view text);

}  // namespace words::checks
