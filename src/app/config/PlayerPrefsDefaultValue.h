// First-run values of the player's saved data, used when a fresh resources object is made.
#pragma once
#include <string_view>

namespace tilvane::app {

struct PlayerPrefsDefaultValue {
  static constexpr std::string_view UserName = "";
  static constexpr int CurrentLevel = 1;
  static constexpr int BombBlasterPowerUpCount = 3;
  static constexpr int RainbowPowerUpCount = 3;
  static constexpr int DoubleRocketPowerUpCount = 3;
  static constexpr int HammerBoosterCount = 3;
  static constexpr int HandBoosterCount = 3;
  static constexpr int LineBlastBoosterCount = 3;
};

}  // namespace tilvane::app
