// Shows and hides the selected-booster overlay of the level's heads-up display (blur, description, mask).
// The overlay's views arrive with the level scene's HUD; until then the handler keeps which booster's
// overlay is shown, which is all the board asks of it.
#pragma once
#include <cstdint>

namespace tilvane::level {

class BoosterUIHandler {
 public:
  virtual ~BoosterUIHandler() = default;

  // booster: a board Booster value.
  virtual void EnableBoosterUI(std::int32_t booster) { ShownBooster = booster; }
  virtual void DisableBoosterUI(std::int32_t booster) {
    if (ShownBooster == booster) ShownBooster = NoBooster;
  }

  static constexpr std::int32_t NoBooster = -1;
  std::int32_t ShownBooster = NoBooster;
};

}  // namespace tilvane::level
