// What the board's effect views are made from. Records of effects still to come have no fields yet.
#pragma once
#include <functional>

#include "board/model/data/ExplosionType.h"
#include "board/model/data/Side.h"

namespace tilvane::board {
class Slot;
}

namespace tilvane::board_view {

// A paper plane's flight from its cell to its target, with the explosive it carries (None when it carries
// nothing); OnComplete runs as it lands.
struct PaperPlaneEffectData {
  board::Slot* OriginSlot = nullptr;
  board::Slot* TargetSlot = nullptr;
  board::ExplosionType CombinationExplosionType = board::ExplosionType::None;
  std::function<void()> OnComplete;
};
// One half of a rocket, flying from its cell the given way to the last cell its line reaches; it seems to
// stop there when a blocking piece ended the line.
struct RocketEffectData {
  board::Slot* OriginSlot = nullptr;
  board::Slot* LastSlot = nullptr;
  board::Side Direction = board::Side::Right;
  bool ShouldStopOnDestination = false;
};
struct BombEffectData {
  board::Slot* OriginSlot = nullptr;
  bool IsDoubleExplosion = false;
};
struct RainbowTargetData {};
struct BonusTimeScoreCoinData {};
struct ObjectMovementToSlotData {};
struct BorderCreationData {};
struct LampData {};
struct VacuumCleanerEffectData {};

}  // namespace tilvane::board_view
