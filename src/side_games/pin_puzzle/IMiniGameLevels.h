// What the level loader asks of the rest of the game: which level is due, the player's cohort's levels,
// the retry count, and the way back to the map. The scene binds it to the mini-game manager, the cohort
// manager, the saved mini-game data and the game-state manager.
#pragma once
#include <optional>

namespace tilvane::app {
struct MiniGameConfigByCohort;
}

namespace tilvane::side_games::pin_puzzle {

struct IMiniGameLevels {
  virtual ~IMiniGameLevels() = default;
  virtual std::optional<int> GetCurrentLevelIndex() = 0;
  // Whether the configuration has any cohort entry at all.
  virtual bool HasConfigs() const = 0;
  // The player's cohort's entry (else the default cohort's); none without one.
  virtual const app::MiniGameConfigByCohort* GetCohortEntity() const = 0;
  virtual int RetryCountInLevel() const = 0;
  virtual void SetRetryCountInLevel(int count) = 0;
  // Back to the map, level context Main.
  virtual void ReturnToMap() = 0;
};

}  // namespace tilvane::side_games::pin_puzzle
