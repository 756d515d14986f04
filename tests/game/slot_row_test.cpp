/*
 * Checks where centerSlots puts the twelve letter slots for each word length: a fixed 600-twip
 * step between slots, and one shared centre for the slots in use.
 */
#include "game/slot_row.h"

#include <gtest/gtest.h>

namespace {

TEST(SlotRow, PlacesTheRowForEachLength)
{
    struct Case {
        int wordLength;
        float firstLeft;
    };
    // The first left edge moves back 300 twips, half a step, per letter: 3900 minus 300 times the
    // length, so length 1 gives 3600, 12 gives 300 and 0 gives 3900.
    for (const auto c : {Case{1, 3600}, Case{5, 2400}, Case{12, 300}, Case{0, 3900}}) {
        SCOPED_TRACE(c.wordLength);
        const auto row = game::centerSlots(c.wordLength);
        for (int k = 0; k < 12; ++k)
            EXPECT_EQ(row.leftTwips[static_cast<std::size_t>(k)], c.firstLeft + 600.0F * static_cast<float>(k));
    }
}

TEST(SlotRow, ShownRowIsCentredOnOneLineForEveryLength)
{
    for (int length = 1; length <= 12; ++length) {
        const auto row = game::centerSlots(length);
        const double left = row.leftTwips[0];
        const double right = row.leftTwips[static_cast<std::size_t>(length - 1)] + game::slotSizeTwips;
        // Each extra letter moves the left edge back half a step and the right edge out half a
        // step, so the midpoint stays the same for every length.
        EXPECT_DOUBLE_EQ((left + right) / 2.0, 3847.5) << "length " << length;
    }
}

}  // namespace
