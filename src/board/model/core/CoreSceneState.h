// The level scene's popup states: which single popup or overlay is showing (the board's loss handlers choose
// the popup that follows a loss). The numbers are stored in analytics and bindings and must not change.
#pragma once
#include <cstdint>

namespace tilvane::board {

enum class CoreSceneState : std::int32_t {
  None = 0,
  LevelTarget = 1,
  Board = 2,
  Settings = 3,
  WinPopup = 4,
  LosePopup = 5,
  PreRetryPopup = 6,
  RetryLevelPopup = 7,
  ExitConfirmation = 8,
  Exit = 9,
  RainbowAdPopup = 10,
  ExtraMoveAdPopup = 11,
  ExtraGemAdPopup = 12,
  PiggyBank = 13,
  RocketCannonHelp = 14,
  LivesPopup = 15,
  HintUsePowerUpPopup = 16,
};

}  // namespace tilvane::board
