// The next level's pre-level choices, shared by the map's pre-level popup, the adverts and the level's
// power-up placement. Application-wide, never saved.
#pragma once
#include <map>

#include "storage/PowerUpType.h"

namespace tilvane::level {

class PreLevelData {
 public:
  PreLevelData();

  std::map<storage::PowerUpType, bool> IsPowerUpSelected;
  std::map<storage::PowerUpType, bool> HasInfinitePowerUp;
  // The next attempt starts with a rainbow that a watched advert paid for.
  bool IsRainbowByAdActive = false;
  // The pre-level popup's extra-move advert was watched: the next level starts with one move more.
  bool HasReceivedAdRewardedPreLevelExtraMove = false;
  bool IsLuckyBetStateChanged = false;
  storage::PowerUpType LockFreeUseFreePowerUp = storage::PowerUpType::None;

  // Selected or infinite.
  bool IsPowerUpActive(storage::PowerUpType type) const;
};

}  // namespace tilvane::level
