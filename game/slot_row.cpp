#include "game/slot_row.h"

#include <cassert>

namespace game {

SlotRow centerSlots(int wordLength)
{
    assert(wordLength >= 0 && wordLength <= slotCount);
    SlotRow row;
    // Each further letter moves slot 1 left by half a pitch.
    const auto firstLeft = static_cast<float>((13 - wordLength) * 300);
    for (std::size_t k = 0; k < row.leftTwips.size(); ++k)
        row.leftTwips[k] = firstLeft + static_cast<float>(slotPitchTwips * static_cast<int>(k));
    return row;
}

}  // namespace game
