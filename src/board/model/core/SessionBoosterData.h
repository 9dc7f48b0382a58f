// The booster the player has picked and not used yet.
#pragma once
#include "board/model/core/Booster.h"
#include "board/model/core/IData.h"

namespace tilvane::board {

class SessionBoosterData final : public IData {
 public:
  Booster ActiveBooster = Booster::None;

  void Clear() override { ActiveBooster = Booster::None; }
};

}  // namespace tilvane::board
