/*
 * Turns a Mersenne Twister seeded from the time of day into uniform floats in [0, 1), and maps
 * such a float to a 1-based list position; drawing one word and shuffling positions both pick
 * through drawnPosition.
 */
#include "words/word_draw.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <chrono>
#include <cmath>
#include <ctime>
#include <utility>

namespace words {

TimeSeededRandom::TimeSeededRandom(float secondsSinceMidnight)
    : engine_(std::bit_cast<std::uint32_t>(secondsSinceMidnight))
{
}

float TimeSeededRandom::nextUnit()
{
    // The top 24 bits make a float exactly: 0 to 1 - 2^-24, never 1.
    // (std::generate_canonical<float> may round up to 1.0 in some libraries.)
    constexpr float unitStep = 1.0F / 16777216.0F;
    // mt19937 gives 32 bits; the top 24 times 2^-24 reach at most (2^24 - 1) / 2^24.
    return static_cast<float>(engine_() >> 8U) * unitStep;
}

float secondsSinceLocalMidnight()
{
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto fraction = duration<double>(now - system_clock::from_time_t(seconds)).count();
    const double sinceMidnight = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + fraction;
    return static_cast<float>(sinceMidnight);
}

std::size_t drawnPosition(float r, std::size_t wordCount) noexcept
{
    assert(wordCount >= 1);
    const double scaled = std::floor(static_cast<double>(r) * static_cast<double>(wordCount));
    // Also catches a NaN, for which every comparison is false.
    if (!(scaled >= 0.0))
        return 1;
    // r = 0.999 with 3 words gives floor(2.997) = 2, so position 3; r = 1 gives 3 + 1 = 4, cut
    // back to 3.
    return std::min(static_cast<std::size_t>(scaled) + 1, wordCount);
}

void shuffle(std::span<std::size_t> items, RandomSource& random)
{
    for (std::size_t last = items.size(); last > 1; --last) {
        // Picks among the first `last` items, the chosen one then fixed at index last - 1; one
        // item or none is left as it is.
        const std::size_t picked = drawnPosition(random.nextUnit(), last) - 1;
        std::swap(items[last - 1], items[picked]);
    }
}

std::string drawWord(const WordList& list, RandomSource& random)
{
    assert(!list.empty());
    return game::toUpperAscii(list.entry(drawnPosition(random.nextUnit(), list.size())));
}

}  // namespace words
