#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "record/game_line.h"

namespace record {

// Splits a record, given as a stream of chunks cut anywhere, into its games,
// in memory bounded by longestLine whatever the chunks hold.
// - A line ends at LF or CR LF, so that a record an editor saved reads the
//   same.  Header lines, of either form and wherever they stand, are
//   neither games nor unreadable.
// - Lines of six fields are read from a header of six fields, or the start
//   of a record with none, until the first line of seven: the game appends
//   seven fields to a record begun before topics, never six.  Elsewhere a
//   line of six fields is one of seven cut short after its hints.
// - A last line without its LF holds a game when it is whole as above: every
//   field there and in range.  A line cut short by a kill or a full disk
//   while it was written never is: it lacks a field or ends within one, and
//   no field's last value is the start of another of its values.
// - Every other line is counted as unreadable, a line too long to be a game
//   without being kept.
class GameLineReader {
public:
    using GameSink = std::function<void(const FinishedGame&)>;

    // Gives addGame the games the chunk completes, in the record's order.
    void add(std::string_view chunk, const GameSink& addGame);
    // Ends the record: gives addGame the last line's game, if it holds one.
    void finish(const GameSink& addGame);

    std::size_t unreadableLines() const noexcept { return unreadableLines_; }

private:
    void addLine(std::string_view line, const GameSink& addGame);

    std::string partLine_;      // the line begun in earlier chunks, while it may still be one
    bool lineTooLong_ = false;  // the line in progress has outgrown every game
    bool sixFieldsRead_ = true;
    std::size_t unreadableLines_ = 0;
};

}  // namespace record
