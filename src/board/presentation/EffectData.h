// What the views of the board's explosions are made from; the board's systems make these records and the
// level scene's effect views (src/board_view) show them.
#pragma once
#include <functional>

#include "board/model/data/ExplosionType.h"
#include "board/model/data/Side.h"

namespace tilvane::board {

class Slot;

// A paper plane's flight from its cell to its target, with the explosive it carries (None when it carries
// nothing); OnComplete runs as it lands.
struct PaperPlaneEffectData {
  Slot* OriginSlot = nullptr;
  Slot* TargetSlot = nullptr;
  ExplosionType CombinationExplosionType = ExplosionType::None;
  std::function<void()> OnComplete;
};
// One half of a rocket, flying from its cell the given way to the last cell its line reaches; it seems to
// stop there when a blocking piece ended the line.
struct RocketEffectData {
  Slot* OriginSlot = nullptr;
  Slot* LastSlot = nullptr;
  Side Direction = Side::Right;
  bool ShouldStopOnDestination = false;
};
struct BombEffectData {
  Slot* OriginSlot = nullptr;
  bool IsDoubleExplosion = false;
};

}  // namespace tilvane::board
