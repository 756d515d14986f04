/*
 * Reads tab-separated tables into (word, value) views sorted by word and looks a word up by binary
 * search. builtInWordTables parses the two embedded files once, on its first call; the views point
 * into those arrays of static storage, so they stay valid.
 */
#include "dictionary/word_tables.h"

#include "dictionary/wndb.h"

#include <algorithm>
#include <cstddef>

namespace hang_pindle_embedded {
extern const char wordSensesFile[];
extern const std::size_t wordSensesFileSize;
extern const char wordPicturesFile[];
extern const std::size_t wordPicturesFileSize;
}  // namespace hang_pindle_embedded

namespace dictionary {

WordTable parseWordTable(std::string_view text)
{
    WordTable table;
    while (!text.empty()) {
        const std::string_view line = wndb::takeLine(text);
        if (line.empty() || line.front() == '#')
            continue;
        const auto firstTab = line.find('\t');
        const auto secondTab = firstTab == std::string_view::npos ? firstTab : line.find('\t', firstTab + 1);
        // A line is skipped when it has no second tab, an empty word (a tab first), an empty value
        // (two tabs side by side) or an empty third field (the second tab last).
        if (secondTab == std::string_view::npos || firstTab == 0 || secondTab == firstTab + 1 ||
            secondTab + 1 == line.size())
            continue;
        table.emplace_back(line.substr(0, firstTab), line.substr(firstTab + 1, secondTab - firstTab - 1));
    }
    // A word listed twice keeps its first line.
    std::stable_sort(table.begin(), table.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    return table;
}

std::string_view valueOf(const WordTable& table, std::string_view word)
{
    // With a word listed twice, lower_bound lands on the first of the equal words, which the
    // stable sort kept as the first one listed.
    const auto found = std::lower_bound(table.begin(), table.end(), word,
                                        [](const auto& line, std::string_view key) { return line.first < key; });
    return found != table.end() && found->first == word ? found->second : std::string_view();
}

const WordTables& builtInWordTables()
{
    // A function-local static, so the files are parsed once, on the first call, even when threads
    // race to it.
    static const WordTables tables{
        parseWordTable({hang_pindle_embedded::wordSensesFile, hang_pindle_embedded::wordSensesFileSize}),
        parseWordTable({hang_pindle_embedded::wordPicturesFile, hang_pindle_embedded::wordPicturesFileSize}),
    };
    return tables;
}

}  // namespace dictionary
