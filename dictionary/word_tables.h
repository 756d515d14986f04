#pragma once

#include <string_view>
#include <utility>
#include <vector>

// The tables built into the library that say, for a word, which of its
// senses a player thinks of (dictionary/data/word_senses.tsv) and which
// picture shows that sense (dictionary/data/word_pictures.tsv).  Each is
// read when first asked, never at launch.
namespace dictionary {

// A table's lines as (word, value) pairs sorted by word, the value being a
// line's second field: lines are "word<TAB>value<TAB>why", those that begin
// with '#' and blank lines say nothing, and a line without both tabs or with
// an empty field is skipped.  The views point into text.
using WordTable = std::vector<std::pair<std::string_view, std::string_view>>;
WordTable parseWordTable(std::string_view text);

// The value of word in a table from parseWordTable; "" when it has none.
std::string_view valueOf(const WordTable& table, std::string_view word);

struct WordTables {
    // By word, the key of the sense a player thinks of: "runner%1:18:03::".
    WordTable senses;
    // By word, the emoji (UTF-8) that shows that sense.
    WordTable pictures;
};

// The tables built into the library, parsed on first use.
const WordTables& builtInWordTables();

}  // namespace dictionary
