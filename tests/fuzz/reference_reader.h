#pragma once

#include "words/word_list.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// A second reading of the word-list rules, written to be checked by eye
// rather than to be fast: the text is cut into lines, each line into fields,
// each field judged on its own, byte by byte, exactly as the comment on
// words::readWordList states the rules.  The fuzzer and the corpus replay
// hold the real reader to it, so no shortcut in the real one can drift from
// the rules unseen.
namespace words::reference {

struct Refusal {
    std::size_t line;
    RefusalReason reason;
    std::string start;  // at most refusedFieldStartBytes

    bool operator==(const Refusal&) const = default;
};

struct Read {
    std::vector<std::string> kept;  // in file order, spelled as read
    std::vector<Refusal> refused;   // in file order
    ReadOutcome outcome = ReadOutcome::Complete;  // or CapacityReached
};

Read readWordList(std::string_view text);

}  // namespace words::reference
