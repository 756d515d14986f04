#pragma once

#include <QLine>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <algorithm>
#include <array>

#include "game/game.h"
#include "game/slot_row.h"
#include "ui/twips.h"

// Where the main window's controls stand, converted from the layout's twips
// at compile time.  The window's code builds the controls; this file only
// places them.
namespace ui::design {

// The pixels a one-pixel line covers, both end points included.
constexpr QRect lineBox(QLine line)
{
    return {QPoint(std::min(line.x1(), line.x2()), std::min(line.y1(), line.y2())),
            QPoint(std::max(line.x1(), line.x2()), std::max(line.y1(), line.y2()))};
}

// The main window's client area; no box is wider (see box_layout.h).
inline constexpr int clientAreaWidthTwips = 7620;
constexpr QSize clientArea = twips::size(clientAreaWidthTwips, 7920);
constexpr QRect txtGuess = twips::rect(2640, 6840, 1215, 495);
constexpr QRect lblGuess = twips::rect(240, 6960, 2415, 255);
constexpr QRect cmdSubmit = twips::rect(4440, 6840, 1215, 495);
constexpr QRect cmdGive = twips::rect(6120, 6855, 1215, 465);
constexpr QRect lblWrong = twips::rect(5040, 720, 1935, 2895);
constexpr QRect lblWrongGuess = twips::rect(5400, 240, 1095, 255);
constexpr QRect lblEnter = twips::rect(2640, 7440, 2535, 255);
constexpr QRect lblParts = twips::rect(4560, 2880, 2895, 255);
// Stretched into a box 4 pixels wider and 2 shorter than the client area:
// its right edge is cut and a grey band shows along the bottom.
constexpr QRect imgFire = twips::rect(0, 0, 7680, 7890);

// The slots stand at 600-twip steps until Center() places them for a word.
constexpr std::array<QRect, game::slotCount> lbl1 = [] {
    std::array<QRect, game::slotCount> boxes{};
    int left = 240;
    for (QRect& box : boxes) {
        box = twips::rect(left, game::slotTopTwips, game::slotSizeTwips, game::slotSizeTwips);
        left += game::slotPitchTwips;
    }
    return boxes;
}();

// Each part's top left corner; a part keeps its picture's natural size.
// Together they make Pindle hanging from the rope.
constexpr std::array<QPoint, game::bodyPartCount> imgBodypart = {
    twips::point(1560, 720),   // head
    twips::point(1680, 1680),  // body
    twips::point(1200, 1680),  // arm reaching to the left
    twips::point(2610, 1260),  // arm raised to the upper right
    twips::point(1680, 2360),  // left leg
    twips::point(2505, 2145),  // right leg
};

constexpr QRect linEnd = lineBox(twips::line(2160, 240, 2160, 720));
constexpr QRect linHang = lineBox(twips::line(4440, 240, 2160, 240));
constexpr QRect linPole = lineBox(twips::line(4440, 5880, 4440, 240));
constexpr QRect linBase = lineBox(twips::line(2520, 5880, 6240, 5880));

}  // namespace ui::design
