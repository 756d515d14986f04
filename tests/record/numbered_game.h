#pragma once

#include "record/game_line.h"

// How append_games tells its games apart, shared with the tests that read
// them back: the n-th won game of a writer has the n-th of the pairs of wrong
// guesses and hints a won game can have, in turn.
namespace record::testing {

struct Parts {
    int wrongGuesses = 0;
    int hintsUsed = 0;
};

constexpr Parts partsOfGame(int n)
{
    constexpr int mostParts = game::bodyPartCount - 1;
    constexpr int pairs = (mostParts + 1) * (mostParts + 2) / 2;
    int left = n % pairs;
    for (int wrong = 0;; ++wrong) {
        const int hintChoices = mostParts - wrong + 1;
        if (left < hintChoices)
            return {wrong, left};
        left -= hintChoices;
    }
}

}  // namespace record::testing
