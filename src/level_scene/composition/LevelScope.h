// A level's board scope built from a level asset the way the level scene builds it: an application context
// with the shipped records and the real services the board reaches (saved data, sound, analytics, difficulty
// adjustment, live events), the level scene's own bindings and the board's composition in the level context,
// and the scheduler on a scene object. The board-only scene of the driver, the board's tests and the board
// benchmark build a level through it.
//
// Errors: a level or record that cannot be read throws its AssetLoadError from the constructor; a scope that
// cannot be built throws from Build. Needs a running engine. Main thread only.
#pragma once
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "app/config/CoreLevelContext.h"
#include "app/config/DesignConfigs.h"
#include "app/config/NLConfigs.h"
#include "app/services/CoreMetaData.h"
#include "app/services/TilvaneEventSystemManager.h"
#include "board/composition/GameConfigInstaller.h"
#include "board/model/core/SessionDataContainer.h"
#include "board/model/data/CoreGamePrefabs.h"
#include "board/model/data/LevelModel.h"
#include "economy/shop/AdNetworkManager.h"
#include "level_scene/CoreGameStateManager.h"
#include "level_scene/CoreSceneStateManager.h"
#include "level_scene/WarningSystemManager.h"
#include "live_events/season_pass/RewardPassManager.h"
#include "live_events/season_pass/SeasonPassManager.h"
#include "platform/di/Context.h"
#include "platform/di/DiContainer.h"

namespace tilvane::app {
class CoroutineHandler;
}

namespace tilvane::board {
class GameplayManager;
class Items;
class LevelCache;
}  // namespace tilvane::board

namespace tilvane::level {

class LevelScope {
 public:
  static constexpr const char* AudioPlayerTemplate = "Audio/AudioManagerItem";

  // The records every level reads alike: the item catalogue, the board's tuning and its prefab names. A
  // process that builds many levels (the headless player) reads them once and hands them to each scope;
  // the scopes share the catalogue, which nothing changes, and copy the tuning, which a caller may change.
  struct SharedRecords {
    // Throws the AssetLoadError of the first record that cannot be read.
    static std::shared_ptr<const SharedRecords> Load();
    std::shared_ptr<board::Items> items;
    board::GameConfigs gameConfigs;
    board::CoreGamePrefabs prefabs;
    // The levels read so far, each parsed once (again when its file changes); every scope gets its copy.
    // Declared after the catalogue it points into, so it ends first.
    std::shared_ptr<board::LevelCache> levels;
  };

  // levelPath: a level asset's resource path ("CoreGame\Levels\Default\Level3").
  explicit LevelScope(std::string_view levelPath, app::CoreLevelContext context = app::CoreLevelContext::Main);
  LevelScope(std::string_view levelPath, const SharedRecords& records,
             app::CoreLevelContext context = app::CoreLevelContext::Main);
  ~LevelScope();
  LevelScope(const LevelScope&) = delete;
  LevelScope& operator=(const LevelScope&) = delete;

  // The board's views too (cells with their touch input, stacks, items, tiles), as the level scene shows them.
  // Call before Build.
  void AddViews();
  // Starts both contexts and puts the scheduler on its scene object; throws when the scope cannot be built.
  void Build();
  // The level's creation state: the level's moves, goals, cells, the first region, then the board-creation
  // event. Without its moves the level would stop at once, out of moves, and lock the board's input.
  void CreateBoard();
  // Built, created and set up: the level's gameplay state.
  void Play();

  template <class T>
  T& Get() {
    return scene.Container().Resolve<T>();
  }
  template <class T>
  T& Session() {
    return Get<board::SessionDataContainer>().GetData<T>();
  }

  std::shared_ptr<board::Items> items;
  board::LevelModel level;
  // The board's tuning as shipped; a caller may change a record before Build.
  board::GameConfigs gameConfigs;
  board::LayoutsConfig& layouts = gameConfigs.layouts;
  board::AnimationsConfig& animations = gameConfigs.animations;
  board::GeneralConfig& general = gameConfigs.general;
  board::DesignParameters& designParameters = gameConfigs.designParameters;
  board::CoreGamePrefabs prefabs;
  app::DesignConfigs designConfigs;
  app::NLConfigs nlConfigs;
  app::CoroutineHandler* coroutines = nullptr;
  app::CoreMetaData coreMetaData;
  app::TilvaneEventSystemManager eventSystem;
  live_events::SeasonPassManager seasonPassManager;
  live_events::RewardPassManager rewardPassManager;
  // Keeps every state the board asks for, in order, and tells `onRequested` first: a level played here shows no
  // popup, so its result is read from here, in the step that asks for it.
  class ScopeStateManager final : public CoreGameStateManager {
   public:
    void ChangeState(board::GameState state, bool ignoreRepetitiousState = false) override {
      requested.push_back(state);
      if (onRequested) onRequested(state);
      CoreGameStateManager::ChangeState(state, ignoreRepetitiousState);
    }
    std::vector<board::GameState> requested;
    std::function<void(board::GameState)> onRequested;
  };
  ScopeStateManager stateManager;
  // No advert to offer and no warnings to show.
  economy::AdNetworkManager adNetworkManager;
  level::WarningSystemManager warningSystemManager;
  // Without popup states: a level played here is neither won nor lost into a popup.
  level::CoreSceneStateManager sceneStateManager;
  struct WinProgression;
  std::unique_ptr<WinProgression> winProgression;

 private:
  void Install(app::CoreLevelContext context);

 public:
  di::Context application;
  di::Context scene{&application};
  board::GameplayManager* manager = nullptr;
};

}  // namespace tilvane::level
