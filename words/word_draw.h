#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <span>
#include <string>

#include "words/word_list.h"

namespace words {

// Numbers uniformly distributed over [0, 1): never negative, never 1.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual float nextUnit() = 0;
};

// The game's random source: seeded once per run from the time of day, so
// two runs started at the same moment, to the clock's resolution, draw the
// same words.
class TimeSeededRandom final : public RandomSource {
public:
    explicit TimeSeededRandom(float secondsSinceMidnight);
    float nextUnit() override;

private:
    std::mt19937 engine_;
};

// Seconds since local midnight, with their fraction.
float secondsSinceLocalMidnight();

// Which entry a draw of r picks: floor(r x wordCount) + 1, formed in double
// precision.  1 <= result <= wordCount for every r in [0, 1); an r of 1 or
// more from a faulty source still gives the last entry rather than none.
// Precondition: wordCount >= 1.
std::size_t drawnPosition(float r, std::size_t wordCount) noexcept;

// Puts items in an order drawn by the random source (Fisher and Yates): each
// order equally likely, as the source's draws are uniform.
void shuffle(std::span<std::size_t> items, RandomSource& random);

// Draws one entry at random and returns it upper-cased.
// Precondition: !list.empty().
std::string drawWord(const WordList& list, RandomSource& random);

}  // namespace words
