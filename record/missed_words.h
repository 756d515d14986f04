#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "record/game_line_reader.h"

// The words you missed: those the record of play shows lost or given up and
// not won since, at any level and any topic, a friend's word included.  A
// word leaves them the first time it is found, and comes back when it is
// missed again.  Words are the same in any case of letters.
namespace record {

// Reads a record as a stream of chunks cut anywhere, line by line as
// GameLineReader does, in memory bounded by longestLine besides the words.
class MissedWordsReader {
public:
    void add(std::string_view chunk);
    // The words in upper case, ascending.
    std::vector<std::string> finish();

private:
    void addGame(const FinishedGame& game);

    GameLineReader lines_;
    std::set<std::string> words_;
};

// The words you missed in a record held whole in memory.
std::vector<std::string> missedWordsOf(std::string_view recordBytes);

}  // namespace record
