// The next level's pre-level choices, shared by the map's pre-level popup, the adverts and the level's
// power-up placement: power-ups switched on, power-ups free for a while, advert rewards already granted.
// Application-wide, never saved.
#pragma once
#include <map>

#include "app/config/PowerUpType.h"

namespace tilvane::app {

class PreLevelData {
 public:
  PreLevelData();

  std::map<app::PowerUpType, bool> IsPowerUpSelected;
  std::map<app::PowerUpType, bool> HasInfinitePowerUp;
  // The next attempt starts with a rainbow that a watched advert paid for.
  bool IsRainbowByAdActive = false;
  // The pre-level popup's extra-move advert was watched: the next level starts with one move more.
  bool HasReceivedAdRewardedPreLevelExtraMove = false;
  // A bet was just placed: the lucky-bet icon plays its bet animation once and clears it.
  bool IsLuckyBetStateChanged = false;
  // Switched on by the game as a free hint offer for the next level; its button cannot be switched off.
  app::PowerUpType LockFreeUseFreePowerUp = app::PowerUpType::None;

  // Picked in the popup or free without limit.
  [[nodiscard]] bool IsPowerUpActive(app::PowerUpType type) const;
  [[nodiscard]] bool IsAnyPowerUpActive() const;
};

}  // namespace tilvane::app
