#pragma once

#include <array>

namespace game {

// The row of twelve letter slots, in twips (1/1440 inch; 15 twips make a
// pixel at 96 dots per inch), measured from the window's inside top left.
inline constexpr int slotTopTwips = 6120;
inline constexpr int slotSizeTwips = 495;
inline constexpr int slotPitchTwips = 600;

// Where every slot stands for a word of wordLength letters (0 to 12), and
// how many of them, from slot 1 on, are shown.  The shown row is centred on
// 3847.5 twips whatever its length; the slots beyond it are placed too,
// continuing the row, and stay hidden.
struct SlotRow {
    std::array<float, 12> leftTwips{};
    int shownCount = 0;
};

SlotRow centerSlots(int wordLength);

}  // namespace game
