#pragma once

#include <array>

#include "game/word_rules.h"

namespace game {

// The row of twelve letter slots, in twips (1/1440 inch; 15 twips make a
// pixel at 96 dots per inch), measured from the window's inside top left.
inline constexpr int slotTopTwips = 6120;
inline constexpr int slotSizeTwips = 495;
inline constexpr int slotPitchTwips = 600;

// Where every slot stands for a word of wordLength letters (0 to 12), the
// word's own from slot 1 on.  The word's row is centred on 3847.5 twips
// whatever its length; the slots beyond it are placed too, continuing the
// row, and stay hidden.
struct SlotRow {
    std::array<float, slotCount> leftTwips{};
};

SlotRow centerSlots(int wordLength);

}  // namespace game
