// What the end of a puzzle level does beyond the level: the result popups and the player's progress. The
// scene binds it to its popup factories and the mini-game manager; tests record the calls.
#pragma once

namespace tilvane::side_games::pin_puzzle {

struct ILevelResults {
  virtual ~ILevelResults() = default;
  virtual void ShowWinPopup() = 0;
  virtual void ShowLosePopup() = 0;
  virtual void WinCurrentLevel() = 0;
  virtual void LoseCurrentLevel() = 0;
};

}  // namespace tilvane::side_games::pin_puzzle
