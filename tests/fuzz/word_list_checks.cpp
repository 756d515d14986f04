#include "tests/fuzz/word_list_checks.h"

#include "words/word_list.h"

#include <exception>

namespace words::checks {

namespace {

bool isUpperCaseWord(std::string_view word) noexcept
{
    if (word.empty() || word.size() > maxWordLength)
        return false;
    for (const char c : word) {
        if (c < 'A' || c > 'Z')
            return false;
    }
    return true;
}

std::optional<std::string> checkRead(std::string_view text, const WordListRead& read)
{
    const WordList& list = read.words;
    if (list.size() > wordListCapacity)
        return "the list holds " + std::to_string(list.size()) + " entries";
    if ((read.outcome == ReadOutcome::CapacityReached) != (list.size() == wordListCapacity))
        return "a list of " + std::to_string(list.size()) + " entries and the outcome disagree about being full";
    if (read.outcome != ReadOutcome::Complete && read.outcome != ReadOutcome::CapacityReached)
        return "text in memory gave a file outcome";

    // Every kept entry is a run of letters in the text, and entries follow
    // one another as the fields do.
    std::size_t searchFrom = 0;
    for (std::size_t position = 1; position <= list.size(); ++position) {
        const std::string_view entry = list.entry(position);
        if (!isUpperCaseWord(game::toUpperAscii(entry)))
            return "entry " + std::to_string(position) + " \"" + std::string(entry) + "\" is not 1 to 12 letters";
        const std::size_t at = text.find(entry, searchFrom);
        if (at == std::string_view::npos)
            return "entry " + std::to_string(position) + " \"" + std::string(entry) + "\" is not in the text after the one before it";
        searchFrom = at + entry.size();
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> findBrokenRule(std::string_view text)
{
    try {
        return checkRead(text, parseWordList(text));
    } catch (const std::exception& e) {
        return std::string("the read threw: ") + e.what();
    } catch (...) {
        return std::string("the read threw something that is not an exception");
    }
}

}  // namespace words::checks
