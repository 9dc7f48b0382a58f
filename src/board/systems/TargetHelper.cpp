/*
 * Maps each of six bead colours to its goal through an explicit switch, so the two enums need not
 * share numeric values.
 */
#include "board/systems/TargetHelper.h"

#include <stdexcept>
#include <string>

namespace tilvane::board {

TargetItem TargetHelper::GetTargetItemFromBeadColor(BeadColor color) {
  switch (color) {
    case BeadColor::Blue: return TargetItem::BlueBead;
    case BeadColor::Red: return TargetItem::RedBead;
    case BeadColor::Green: return TargetItem::GreenBead;
    case BeadColor::Yellow: return TargetItem::YellowBead;
    case BeadColor::Cyan: return TargetItem::CyanBead;
    case BeadColor::Pink: return TargetItem::PinkBead;
    // The cast puts the colour's number into the message.
    default: throw std::out_of_range("No bead goal for colour " + std::to_string(static_cast<int>(color)));
  }
}

}  // namespace tilvane::board
