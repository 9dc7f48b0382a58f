// A level's board scope built from a level asset the way the level scene builds it: the application's
// records and sound objects in a parent context, the level scene's own bindings and the board's composition in the level
// context, the scheduler on a scene object. Used by the composition tests and the board benchmark.
#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "app/config/ConfigAssets.h"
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
#include "board/testing/BoardAudio.h"
#include "board_view/BoardInstaller.h"
#include "board_view/BoardViewTemplates.h"
#include "level_scene/BoosterUIHandler.h"
#include "level_scene/CoreGameStateManager.h"
#include "app/config/DifficultyAdjustmentConfigs.h"
#include "level_scene/CohortEntities.h"
#include "economy/shop/AdNetworkManager.h"
#include "level_scene/CoreSceneStateManager.h"
#include "level_scene/DDAManager.h"
#include "level_scene/WarningSystemManager.h"
#include "level_scene/testing/Fakes.h"
#include "level_scene/TargetItemController.h"
#include "live_events/RewardPassManager.h"
#include "live_events/SeasonPassManager.h"
#include "platform/di/Context.h"
#include "analytics/CoreLevelAnalyticsData.h"
#include "analytics/testing/AnalyticsStandIns.h"
#include "board/testing/TestSecurity.h"
#include "board/testing/WinStandIns.h"
#include "board/model/data/DesignParameters.h"
#include "app/config/DesignConfigs.h"
#include "app/config/NLConfigs.h"
#include "app/config/ShopPackages.h"
#include "app/services/CoroutineHandler.h"
#include "app/services/TilvaneEventSystemManager.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/GameObject.h"
#include "storage/PlayerPrefsManager.h"

namespace tilvane::board::testing {

// What the level scene binds before the board's composition.
class LevelSceneBindings final : public di::Installer {
 public:
  LevelSceneBindings(di::DiContainer& container, LevelModel* level, level::CoreGameStateManager* stateManager,
                     GameplayManager** manager)
      : Installer(container), _level(level), _stateManager(stateManager), _manager(manager) {}
  void InstallBindings() override {
    // The scheduler is the scene's object; systems that drive it find it here.
    *_manager = &engine::GameObject::Create("GameplayManager").AddComponent<GameplayManager>();
    Container.Bind<GameplayManager>().FromInstance(**_manager);
    Container.Bind<LevelModel>().FromInstance(*_level);
    Container.Bind<level::CoreGameStateManager>().FromInstance(*_stateManager);
    Container.BindFactory<level::TargetItemController::Factory>();
    Container.BindInterfacesAndSelfTo<level::BoosterUIHandler>().AsSingle();
    Container.BindInterfacesAndSelfTo<BoardBorderFactory>().AsSingle();
  }

 private:
  LevelModel* _level;
  level::CoreGameStateManager* _stateManager;
  GameplayManager** _manager;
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
        presentation(app::ConfigAssets::Load<app::Match3PresentationParameters>()),
        coroutines(&engine::GameObject::Create("CoroutineHandler").AddComponent<app::CoroutineHandler>()),
        designParameters(BoardConfigLoader::Load<DesignParameters>(BoardConfigLoader::DesignParametersPath)) {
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
    // The shipped difficulty configuration's default-cohort generation row.
    ddaManager.itemGeneratorConfig = level::GetDefaultCohortEntity(
        app::ConfigAssets::Load<app::DifficultyAdjustmentConfigs>().itemGenerationConfig.generatorConfigs,
        "DifficultyAdjustmentConfigs itemGenerationConfig.generatorConfigs");
    app.Bind<level::DDAManager>().FromInstance(ddaManager);
    app.Bind<live_events::SeasonPassManager>().FromInstance(seasonPassManager);
    app.Bind<live_events::RewardPassManager>().FromInstance(rewardPassManager);
    app.Bind<app::CoroutineHandler>().FromInstance(*coroutines);
    app.Bind<Items>().FromInstance(*items);
    BoardAudio::Bind(app);
    app.Bind<analytics::CoreLevelAnalyticsData>().FromInstance(coreLevelAnalyticsData);
    app.Bind<app::TilvaneEventSystemManager>().FromInstance(eventSystem);
    app.Bind<app::ShopPackages>().FromInstance(shopPackages);
    app.Bind<DesignParameters>().FromInstance(designParameters);
    app.Bind<app::DesignConfigs>().FromInstance(designConfigs);
    app.Bind<app::NLConfigs>().FromInstance(nlConfigs);
    win.Bind(app, false);
    analyticsEvents.Bind(app);
    app.Bind<economy::AdNetworkManager>().FromInstance(adNetworkManager);
    app.Bind<level::WarningSystemManager>().FromInstance(warningSystemManager);
    app.Bind<level::CoreSceneStateManager>().FromInstance(sceneStateManager);
    scene.AddInstaller<LevelSceneBindings>(&level, &stateManager, &manager);
    scene.AddInstaller<GameplayInstaller>(nullptr);
  }

  // The board's views too (cells with their touch input, stacks, items, tiles), as the level scene shows them.
  // Call before Build.
  void AddViews() {
    board_view::BoardViewTemplates::Register(prefabs, *items);
    scene.AddInstaller<board_view::BoardInstaller>();
  }

  // Starts both contexts and puts the scheduler on its scene object; throws when the scope cannot be built.
  void Build() {
    if (!application.IsStarted()) application.Start();
    scene.Start();
    scene.Container().Inject(*manager);
  }
  // The level's creation state: the level's moves, goals, cells, the first region, then the board-creation event.
  // Without its moves the level would stop at once, out of moves, and lock the board's input.
  void CreateBoard() {
    di::DiContainer& c = scene.Container();
    Session<LevelData>().SetRemainingMoves(level.moves);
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

  std::unique_ptr<Items> items;
  std::unique_ptr<storage::PlayerPrefsManager> playerPrefsManager;
  analytics::testing::AnalyticsStandIns analyticsEvents;
  app::DesignConfigs designConfigs;
  app::NLConfigs nlConfigs;
  WinStandIns win;
  LevelModel level;
  LayoutsConfig layouts;
  CoreGamePrefabs prefabs;
  AnimationsConfig animations;
  GeneralConfig general;
  app::Match3PresentationParameters presentation;
  level::testing::FixedDDAManager ddaManager;
  live_events::SeasonPassManager seasonPassManager;
  live_events::RewardPassManager rewardPassManager;
  app::CoroutineHandler* coroutines;
  DesignParameters designParameters;
  app::CoreMetaData coreMetaData;
  analytics::CoreLevelAnalyticsData coreLevelAnalyticsData;
  app::TilvaneEventSystemManager eventSystem;
  app::ShopPackages shopPackages{{{900, 5, {}}}};
  level::CoreGameStateManager stateManager;
  // No advert to offer and no warnings to show.
  economy::AdNetworkManager adNetworkManager;
  level::WarningSystemManager warningSystemManager;
  // Without popup states: a level these tests play is neither won nor lost into a popup.
  level::CoreSceneStateManager sceneStateManager;
  di::Context application;
  di::Context scene{&application};
  GameplayManager* manager = nullptr;
};

}  // namespace tilvane::board::testing
