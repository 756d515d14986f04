#pragma once

#include <optional>
#include <string>
#include <string_view>

// What the statistics of any record must satisfy whatever its bytes, shared
// by the record's fuzzer and the replay of its corpus.
namespace record::checks {

// The first rule the record breaks, said in words; nullopt when it keeps them all:
// - every line that parseLine() accepts is written back byte for byte by
//   formatLine(), a line of six fields with "\tany" after it, and every
//   game formatLine() writes is accepted;
// - the words missed are the same read whole and in pieces, and the same as
//   a plain reference that looks back for each word's last game;
// - the statistics of each level are the same for the record read whole and
//   cut into pieces of any size, and the same as a plain reference that
//   splits the record into lines and counts them one by one;
// - the figures agree with each other (played is won, lost and given up;
//   the chart's won games add up; no streak is longer than the wins; a
//   level's figures are within all levels'), at most ten missed words, each
//   a playable word.
std::optional<std::string> findBrokenRule(std::string_view record);

}  // namespace record::checks
