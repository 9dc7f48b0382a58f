// The player's choices from the pre-level popup carried into the level: power-ups switched on, power-ups free
// for a while, advert rewards already granted. One instance for the whole application.
#pragma once
#include <map>

#include "app/config/PowerUpType.h"

namespace tilvane::level {

class PreLevelData {
 public:
  std::map<app::PowerUpType, bool> IsPowerUpSelected{
      {app::PowerUpType::BombBlaster, false}, {app::PowerUpType::Rainbow, false}, {app::PowerUpType::DoubleRocket, false}};
  std::map<app::PowerUpType, bool> HasInfinitePowerUp{
      {app::PowerUpType::BombBlaster, false}, {app::PowerUpType::Rainbow, false}, {app::PowerUpType::DoubleRocket, false}};
  bool IsRainbowByAdActive = false;
  bool HasReceivedAdRewardedPreLevelExtraMove = false;
  // A bet was just placed: the lucky-bet icon plays its bet animation once and clears it.
  bool IsLuckyBetStateChanged = false;
  // Switched on by the game as a free hint offer for the next level; its button cannot be switched off.
  app::PowerUpType LockFreeUseFreePowerUp = app::PowerUpType::None;

  // Picked in the popup or free without limit.
  [[nodiscard]] bool IsPowerUpActive(app::PowerUpType type) const {
    return IsSet(IsPowerUpSelected, type) || IsSet(HasInfinitePowerUp, type);
  }

  [[nodiscard]] bool IsAnyPowerUpActive() const {
    return IsPowerUpActive(app::PowerUpType::Rainbow) || IsPowerUpActive(app::PowerUpType::BombBlaster) ||
           IsPowerUpActive(app::PowerUpType::DoubleRocket);
  }

 private:
  static bool IsSet(const std::map<app::PowerUpType, bool>& flags, app::PowerUpType type) {
    const auto found = flags.find(type);
    return found != flags.end() && found->second;
  }
};

}  // namespace tilvane::level
