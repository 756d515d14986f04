#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "words/word_draw.h"

namespace support {

// Hands out the numbers it was given, in order, and over again from the
// first once they are used up.  A draw of r picks entry floor(r x n) + 1.
class ScriptedRandom final : public words::RandomSource {
public:
    explicit ScriptedRandom(std::vector<float> draws) : draws_(std::move(draws)) {}
    float nextUnit() override { return draws_.at(next_++ % draws_.size()); }

private:
    std::vector<float> draws_;
    std::size_t next_ = 0;
};

}  // namespace support
