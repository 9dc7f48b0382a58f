// Explosions that last longer than a board step.
#pragma once
#include <unordered_map>

#include "board/model/core/IData.h"
#include "board/model/data/BeadColor.h"

namespace tilvane::board {

class Slot;

class SessionExplosionData final : public IData {
 public:
  SessionExplosionData() { ActiveRainbows.reserve(32); }

  // The rainbow pieces that are firing, and the colour each one targets.
  std::unordered_map<Slot*, BeadColor> ActiveRainbows;
  bool IsDoublePaperPlaneActive = false;

  // Empties the map; the flag stays.
  void Clear() override { ActiveRainbows.clear(); }
};

}  // namespace tilvane::board
