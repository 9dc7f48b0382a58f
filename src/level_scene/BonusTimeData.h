// The level's bonus-time flags, one set for the level scope. Distinct from the board's per-step record of the
// same name, which the bonus-time system raises when the bonus time is over.
#pragma once

namespace tilvane::level {

class BonusTimeData {
 public:
  bool IsInBonusTime = false;
  bool IsInFirstRound = false;
  bool IsRemainedExplosiveItemsHit = false;
  bool IsSpawningExplosiveItemOver = false;
};

}  // namespace tilvane::level
