#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/level.h"
#include "record/game_line.h"
#include "record/missed_words.h"
#include "record/statistics.h"

// The record of play on disk: games.tsv in the player's data folder, one
// line per finished game, only ever appended to.  Two copies of the game may
// append at once; every line lands whole.
namespace record {

// $XDG_DATA_HOME/hang-pindle/games.tsv (~/.local/share/... when that is
// unset, empty or not absolute); empty when there is no home at all, which
// the functions below refuse with "No home folder to keep it in".
std::filesystem::path recordPath();

// Appends the game's line, complete on disk (fdatasync) when it returns.
// Makes the missing folders with mode 0700 and the file with 0600, and
// writes the header line first into a new or empty file.  The line goes out
// in one write() on a descriptor opened with O_APPEND (and for reading, to
// look at the last byte), under an flock() that
// every copy of the game takes, so that the header and the start of a line
// after a torn last one are decided and written with nothing in between; a
// last line cut short (by a power cut, a kill, a full disk) gets an LF
// first, in the same write, so the game starts on a line of its own.  Never
// truncates, rewrites or removes anything.
// Returns an empty string on success, else why not in a few plain words for
// a box: "No space left on device", "Permission denied", "Is a directory"...
std::string appendGame(const std::filesystem::path& file, const FinishedGame& game);

// Reads the record as a stream, in memory bounded whatever it holds; a
// missing file is an empty record.  nullopt when it cannot be read, with
// why not in *whyNot when given.  Counts the games of `topic` alone, every
// game for Topic::Any.  `today` as StatisticsReader takes it.
std::optional<Statistics> readStatistics(const std::filesystem::path& file, game::Level level,
                                         game::Topic topic = game::Topic::Any, std::string* whyNot = nullptr,
                                         std::optional<std::chrono::year_month_day> today = std::nullopt);

// The words you missed (missed_words.h), read as readStatistics() reads.
std::optional<std::vector<std::string>> readMissedWords(const std::filesystem::path& file,
                                                        std::string* whyNot = nullptr);

// "Reset Statistics...": renames the record to games-YYYYMMDD-HHMMSS.tsv
// (the UTC time `now`) in the same folder, or games-YYYYMMDD-HHMMSS-2.tsv
// and on when that exists: never overwrites, never deletes.  Succeeds when
// there is no record.  Returns an empty string on success, else why not.
std::string moveRecordAside(const std::filesystem::path& file, std::chrono::system_clock::time_point now);

}  // namespace record
