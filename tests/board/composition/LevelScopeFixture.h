// A level's board scope built from a level asset the way the level scene builds it: the application's
// records in a parent context, the level scene's own bindings and the board's composition in the level
// context, the scheduler on a scene object. Used by the composition tests and the board benchmark.
#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "app/config/Match3PresentationParameters.h"
#include "app/config/SecurityConfig.h"
#include "app/services/CoreMetaData.h"
#include "app/services/CoroutineHandler.h"
#include "board/composition/GameplayInstaller.h"
#include "board/model/core/GameplayEventsData.h"
#include "board/model/core/LevelData.h"
#include "board/model/core/SessionDataContainer.h"
#include "board/model/core/SlotContainer.h"
#include "board/model/core/TargetManager.h"
#include "board/model/data/AnimationsConfig.h"
#include "board/model/data/BoardConfigLoader.h"
#include "board/model/data/CoreGamePrefabs.h"
#include "board/model/data/GeneralConfig.h"
#include "board/model/data/LayoutsConfig.h"
#include "board/model/data/LevelLoader.h"
#include "board/model/entities/Items.h"
#include "board/systems/BoardBorderFactory.h"
#include "board/systems/GameplayManager.h"
#include "board/systems/SlotFactory.h"
#include "level_scene/BoosterUIHandler.h"
#include "level_scene/CoreGameStateManager.h"
#include "level_scene/DDAManager.h"
#include "level_scene/TargetItemController.h"
#include "live_events/RewardPassManager.h"
#include "live_events/SeasonPassManager.h"
#include "platform/di/Context.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/GameObject.h"
#include "storage/PlayerPrefsManager.h"

namespace tilvane::board::testing {

// What the level scene binds before the board's composition.
class LevelSceneBindings final : public di::Installer {
 public:
  LevelSceneBindings(di::DiContainer& container, LevelModel* level, level::CoreGameStateManager* stateManager)
      : Installer(container), _level(level), _stateManager(stateManager) {}
  void InstallBindings() override {
    Container.Bind<LevelModel>().FromInstance(*_level);
    Container.Bind<level::CoreGameStateManager>().FromInstance(*_stateManager);
    Container.BindFactory<level::TargetItemController::Factory>();
    Container.BindInterfacesAndSelfTo<level::BoosterUIHandler>().AsSingle();
    Container.BindInterfacesAndSelfTo<BoardBorderFactory>().AsSingle();
  }

 private:
  LevelModel* _level;
  level::CoreGameStateManager* _stateManager;
};

class LevelScope {
 public:
  // levelPath: a level asset's resource path ("CoreGame\Levels\Default\Level3").
  explicit LevelScope(std::string_view levelPath, app::CoreLevelContext context = app::CoreLevelContext::Main)
      : items(Items::Load()),
        level(LevelLoader::LoadLevelModel(levelPath, *items)),
        layouts(BoardConfigLoader::Load<LayoutsConfig>(BoardConfigLoader::LayoutsConfigPath)),
        prefabs(BoardConfigLoader::Load<CoreGamePrefabs>(BoardConfigLoader::CoreGamePrefabsPath)),
        animations(BoardConfigLoader::Load<AnimationsConfig>(BoardConfigLoader::AnimationsConfigPath)),
        general(BoardConfigLoader::Load<GeneralConfig>(BoardConfigLoader::GeneralConfigPath)),
        presentation(BoardConfigLoader::Load<app::Match3PresentationParameters>(
            BoardConfigLoader::Match3PresentationParametersPath)),
        coroutines(&engine::GameObject::Create("CoroutineHandler").AddComponent<app::CoroutineHandler>()) {
    coreMetaData.CoreLevelContext = context;
    playerPrefsManager = std::make_unique<storage::PlayerPrefsManager>(TestSecurity(), nullptr);
    di::DiContainer& app = application.Container();
    app.Bind<app::CoreMetaData>().FromInstance(coreMetaData);
    app.Bind<storage::PlayerPrefsManager>().FromInstance(*playerPrefsManager);
    app.Bind<CoreGamePrefabs>().FromInstance(prefabs);
    app.Bind<LayoutsConfig>().FromInstance(layouts);
    app.Bind<AnimationsConfig>().FromInstance(animations);
    app.Bind<GeneralConfig>().FromInstance(general);
    app.Bind<app::Match3PresentationParameters>().FromInstance(presentation);
    ddaManager.SetBuiltInItemGeneratorConfig(
        BoardConfigLoader::Load<level::ItemGeneratorConfig>(BoardConfigLoader::ItemGeneratorConfigPath));
    app.Bind<level::DDAManager>().FromInstance(ddaManager);
    app.Bind<live_events::SeasonPassManager>().FromInstance(seasonPassManager);
    app.Bind<live_events::RewardPassManager>().FromInstance(rewardPassManager);
    app.Bind<app::CoroutineHandler>().FromInstance(*coroutines);
    app.Bind<Items>().FromInstance(*items);
    scene.AddInstaller<LevelSceneBindings>(&level, &stateManager);
    scene.AddInstaller<GameplayInstaller>(nullptr);
  }

  // Starts both contexts and puts the scheduler on its scene object; throws when the scope cannot be built.
  void Build() {
    if (!application.IsStarted()) application.Start();
    scene.Start();
    manager = &engine::GameObject::Create("GameplayManager").AddComponent<GameplayManager>();
    scene.Container().Inject(*manager);
  }
  // The level's creation state: goals, cells, the first region, then the board-creation event.
  void CreateBoard() {
    di::DiContainer& c = scene.Container();
    c.Resolve<TargetManager>().GenerateTargets();
    c.Resolve<SlotFactory>().Generate();
    auto& levelData = Session<LevelData>();
    if (!level.regions.empty()) {
      levelData.CurrentRegionIndex = level.regions.front().index;
      levelData.CurrentRegion = &level.regions.front();
    }
    c.Resolve<SlotContainer>().UpdateRegionSlots();
    Session<GameplayEventsData>().OnBoardCreationComplete.Invoke();
  }
  // Built, created and set up: the level's gameplay state.
  void Play() {
    Build();
    CreateBoard();
    manager->Setup();
  }

  template <class T>
  T& Get() {
    return scene.Container().Resolve<T>();
  }
  template <class T>
  T& Session() {
    return Get<SessionDataContainer>().GetData<T>();
  }

  // Key parts of the right shapes for the saved data of a test run; not the game's.
  static app::SecurityConfig TestSecurity() {
    app::SecurityConfig config;
    config.PlayerPrefsEncryptRandomKeyName = "BoardTestInstallKey";
    config.PlayerPrefsEncryptPrivateKeyPrefix = "Bq";
    config.PlayerPrefsEncryptPrivateKeyRandom = "r4n";
    config.PlayerPrefsEncryptPrivateKeySuffix = "s7Z";
    config.PlayerPrefsHashKeys = {"hk-one", "hk-two", "hk-three"};
    return config;
  }

  std::unique_ptr<Items> items;
  std::unique_ptr<storage::PlayerPrefsManager> playerPrefsManager;
  LevelModel level;
  LayoutsConfig layouts;
  CoreGamePrefabs prefabs;
  AnimationsConfig animations;
  GeneralConfig general;
  app::Match3PresentationParameters presentation;
  level::DDAManager ddaManager;
  live_events::SeasonPassManager seasonPassManager;
  live_events::RewardPassManager rewardPassManager;
  app::CoroutineHandler* coroutines;
  app::CoreMetaData coreMetaData;
  level::CoreGameStateManager stateManager;
  di::Context application;
  di::Context scene{&application};
  GameplayManager* manager = nullptr;
};

}  // namespace tilvane::board::testing
