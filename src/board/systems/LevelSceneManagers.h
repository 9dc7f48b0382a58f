// The level scene's managers as the board's systems ask them: the level's own state machine, the popup state
// machine, the difficulty adjustment, the loss warnings, the booster buttons and the player's level progress.
// The level scene implements them (src/level_scene) and the level's installers bind each one under its
// interface; a test binds recording ones.
#pragma once
#include <cstdint>

#include "app/config/CoreLevelContext.h"
#include "board/model/core/CoreSceneState.h"
#include "board/model/core/GameState.h"

namespace tilvane::app {
struct ItemGeneratorConfig;
}

namespace tilvane::board {

class LevelEndingData;

// The level's own state machine (ICoreGameStateManager).
class ICoreGameStateManager {
 public:
  virtual ~ICoreGameStateManager() = default;
  // Leaves the current state and enters `state`; a repeated state is left and entered again unless
  // `ignoreRepetitiousState`.
  virtual void ChangeState(GameState state, bool ignoreRepetitiousState = false) = 0;
  virtual GameState CurrentState() const = 0;
};

// The level scene's popup state machine (ICoreSceneStateManager).
class ICoreSceneStateManager {
 public:
  virtual ~ICoreSceneStateManager() = default;
  virtual void ChangeState(CoreSceneState state) = 0;
  virtual CoreSceneState CurrentState() const = 0;
};

// The difficulty adjustment (IDDAManager).
class IDDAManager {
 public:
  virtual ~IDDAManager() = default;
  // The item generator's settings for the player's cohort and this level.
  virtual const app::ItemGeneratorConfig& GetItemGeneratorConfig() = 0;
  virtual void OnLoseLevel(float elapsedMinutes, app::CoreLevelContext context) = 0;
};

// The live-event warnings shown before a loss is taken (IWarningSystemManager).
class IWarningSystemManager {
 public:
  virtual ~IWarningSystemManager() = default;
  // True when a warning is now showing; the loss then waits for the player.
  virtual bool FindAndDisplayWarnings(app::CoreLevelContext context, const LevelEndingData& ending) = 0;
};

// The booster bar's buttons (IBoosterUIHandler): an armed booster's button shows it armed.
class IBoosterUIHandler {
 public:
  virtual ~IBoosterUIHandler() = default;
  virtual void EnableBoosterUI(std::int32_t booster) = 0;
  virtual void DisableBoosterUI(std::int32_t booster) = 0;
};

// The player's level progress (ICoreGameProgressManager).
class ICoreGameProgressManager {
 public:
  virtual ~ICoreGameProgressManager() = default;
  // Moves the player past a won level; false when the level was not the player's next one.
  virtual bool IncreaseUserLevel(int passedLevelNumber) = 0;
};

}  // namespace tilvane::board
