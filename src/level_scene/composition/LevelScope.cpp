/*
 * Assembles one level from loaded records into two dependency containers, an application context
 * and a scene context that is its child. A constructor reads the records and queues installers;
 * Build then starts the application before the scene, and the scene's bindings create the
 * scheduler and store it in the scope. Most bindings hand out objects held by the LevelScope
 * itself, so a caller that reads or changes a scope member works on the same object the board
 * resolves. CreateBoard fills the session data and generates the board through the scene
 * container, so it comes after Build, and Play runs the whole sequence.
 */
#include "level_scene/composition/LevelScope.h"

#include "analytics/CoreLevelAnalyticsData.h"
#include "analytics/EventEmitterFamilies.h"
#include "analytics/ICoreGameEventEmitter.h"
#include "analytics/RecordedCoreGameEventEmitter.h"
#include "app/audio/AudioItems.h"
#include "app/audio/AudioItemsInstaller.h"
#include "app/audio/AudioManager.h"
#include "app/audio/AudioManagerItem.h"
#include "app/audio/AudioManagerPool.h"
#include "app/audio/CoreSfxManager.h"
#include "app/config/ConfigInstallers.h"
#include "app/services/CoroutineHandler.h"
#include "board/composition/CoreGamePrefabsInstaller.h"
#include "board/composition/ItemConfigInstaller.h"
#include "board/model/core/GameplayEventsData.h"
#include "board/model/core/LevelData.h"
#include "board/model/core/SlotContainer.h"
#include "board/model/core/TargetManager.h"
#include "board/model/data/BoardConfigLoader.h"
#include "board/model/data/LevelLoader.h"
#include "board/model/entities/Items.h"
#include "board/systems/BoardBorderFactory.h"
#include "board/systems/GameplayManager.h"
#include "board/systems/SlotFactory.h"
#include "board_view/BoardInstaller.h"
#include "board_view/BoardViewTemplates.h"
#include "economy/offers/LuckyBetManager.h"
#include "economy/shop/ProgressiveDiscountManager.h"
#include "economy/shop/RewardManager.h"
#include "level_scene/BoosterUIHandler.h"
#include "level_scene/CoreGameProgressManager.h"
#include "level_scene/DDAInstaller.h"
#include "level_scene/TargetItemController.h"
#include "level_scene/composition/GameplayInstaller.h"
#include "live_events/CatEventManager.h"
#include "live_events/FashionGameManager.h"
#include "live_events/instant_showdown/InstantShowDownManager.h"
#include "live_events/races/KnightRaceManager.h"
#include "live_events/lava_quest/LavaQuestManager.h"
#include "live_events/medal_race/MedalRaceManager.h"
#include "live_events/MissionsManager.h"
#include "live_events/new_mission/NewMissionManager.h"
#include "live_events/ticket_leaderboard/NLManager.h"
#include "live_events/NewSquidGameMissionsManager.h"
#include "live_events/parrot/ParrotEventManager.h"
#include "live_events/rocket_cannon/RocketCannonManager.h"
#include "live_events/races/SpaceRaceManager.h"
#include "live_events/SquidGameMissionsManager.h"
#include "live_events/super_ball/SuperBallManager.h"
#include "platform/di/EngineBindings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/services/AnalyticsRecorder.h"
#include "server/DDADataManager.h"
#include "storage/IPlayerCohort.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/StoredPlayerCohort.h"
#include "teams/TeamChestManager.h"
#include "teams/TeamsTournamentManager.h"

namespace tilvane::level {

namespace {
// The three recorders differ only in the name given to their base. Each is a type of its own, so
// the container can bind each one as a separate single instance of the same interface.
struct RecordedAttributionCoreGame final : analytics::RecordedCoreGameEventEmitter {
  RecordedAttributionCoreGame() : RecordedCoreGameEventEmitter("Adjust") {}
};
struct RecordedAnalyticsServiceCoreGame final : analytics::RecordedCoreGameEventEmitter {
  RecordedAnalyticsServiceCoreGame() : RecordedCoreGameEventEmitter("Firebase") {}
};
struct RecordedGameAnalyticsCoreGame final : analytics::RecordedCoreGameEventEmitter {
  RecordedGameAnalyticsCoreGame() : RecordedCoreGameEventEmitter("GameAnalytics") {}
};
}  // namespace

// The installers name the board's classes by the hundred.
using namespace board;  // NOLINT

// The managers a won level reports to, for a scope with no application around it.
struct LevelScope::WinProgression {
  // A level played here is not the player's map level: winning it records the level and moves nothing.
  class ScopeProgress final : public level::CoreGameProgressManager {
   public:
    // Reports success without checking the number, so the caller goes on as after a normal
    // advance. Repeats are kept: passing level 3 twice leaves 3, 3 in the list.
    bool IncreaseUserLevel(int passedLevelNumber) override {
      passedLevels.push_back(passedLevelNumber);
      return true;
    }
    // Numbers in the order the wins were reported; nothing here empties the list during the
    // scope's life.
    std::vector<int> passedLevels;
  };

  // Held by value, so their addresses stay fixed for as long as the scope keeps this struct. The
  // installer binds these very objects.
  economy::ProgressiveDiscountManager progressiveDiscountManager;
  economy::RewardManager rewardManager;
  economy::LuckyBetManager luckyBetManager;
  live_events::FashionGameManager fashionGameManager;
  live_events::ParrotEventManager parrotEventManager;
  live_events::InstantShowDownManager instantShowDownManager;
  live_events::SuperBallManager superBallManager;
  live_events::SpaceRaceManager spaceRaceManager;
  live_events::LavaQuestManager lavaQuestManager;
  live_events::SquidGameMissionsManager squidGameMissionsManager;
  live_events::NewSquidGameMissionsManager newSquidGameMissionsManager;
  live_events::NewMissionManager newMissionManager;
  live_events::MissionsManager missionsManager;
  teams::TeamChestManager teamChestManager;
  teams::TeamsTournamentManager teamsTournamentManager;
  live_events::KnightRaceManager knightRaceManager;
  // Declared as the derived type but bound under its base and the board's interface, so a call to
  // IncreaseUserLevel through either still lands in the override above.
  ScopeProgress coreGameProgressManager;
  live_events::CatEventManager catEventManager;
  live_events::NLManager nLManager;
  live_events::MedalRaceManager medalRaceManager;
};

namespace {

// The application's services that a board reaches, bound as the application binds them.
class BoardApplicationInstaller final : public di::Installer {
 public:
  BoardApplicationInstaller(di::DiContainer& container, LevelScope& scope) : Installer(container), _scope(scope) {}

  // Two kinds of lifetime meet here. FromInstance exposes an object the scope owns and a caller
  // can reach as a member; AsSingle leaves creation to the container, which keeps one object for
  // this context.
  void InstallBindings() override {
    Container.Install<app::BuildConfigInstaller>();
    Container.Install<app::ConfigsContainerInstaller>();
    Container.Install<app::ProjectConfigsInstaller>();
    Container.Install<app::Match3ConfigsInstaller>();
    Container.Install<app::PackagesInstaller>();
    Container.Install<app::FashionGameConfigInstaller>();
    Container.BindInterfacesAndSelfTo<storage::PlayerPrefsManager>().AsSingle();
    Container.Bind<app::CoreMetaData>().FromInstance(_scope.coreMetaData);
    Container.BindInterfacesAndSelfTo<analytics::CoreLevelAnalyticsData>().AsSingle();
    // Passes the address of the scope's tuning, the same object that `layouts`, `animations`,
    // `general` and `designParameters` refer to. An edit through one of those before Build is
    // therefore what the installer finds.
    Container.Install<GameConfigInstaller>(&_scope.gameConfigs);
    // A raw pointer is enough because the scope's shared_ptr keeps the catalogue alive, and the
    // contexts are destroyed before it.
    Container.Install<ItemConfigInstaller>(_scope.items.get());
    Container.Install<CoreGamePrefabsInstaller>(&_scope.prefabs);
    Container.Bind<app::DesignConfigs>().FromInstance(_scope.designConfigs);
    Container.Bind<app::NLConfigs>().FromInstance(_scope.nlConfigs);
    // The pointer is set in both constructors' initializer lists, before any installer is queued,
    // so it can be dereferenced here.
    Container.Bind<app::CoroutineHandler>().FromInstance(*_scope.coroutines);
    Container.Bind<app::TilvaneEventSystemManager>().FromInstance(_scope.eventSystem);
    Container.Bind<live_events::SeasonPassManager>().FromInstance(_scope.seasonPassManager);
    Container.Bind<live_events::RewardPassManager>().FromInstance(_scope.rewardPassManager);
    Container.Bind<economy::AdNetworkManager>().FromInstance(_scope.adNetworkManager);
    // Two contract types lead to one object: game code asking for the concrete class and board
    // code asking for the interface share its state.
    Container.Bind<level::WarningSystemManager, board::IWarningSystemManager>().FromInstance(_scope.warningSystemManager);
    Container.Bind<level::CoreSceneStateManager, board::ICoreSceneStateManager>().FromInstance(_scope.sceneStateManager);
    // The cannon is the application's own, as in the game: it reads the player's win streak from saved data.
    Container.BindInterfacesAndSelfTo<live_events::RocketCannonManager>().AsSingle();
    InstallWinProgression();
    InstallDifficultyAdjustment();
    InstallAudio();
    InstallAnalytics();
  }

 private:
  // The application's managers that a won level reports to, held by the scope and not injected: a level
  // played here reaches them as in the game, but moves no player's map on.
  void InstallWinProgression() {
    // winProgression must not be reset or replaced while the contexts live, since the bindings
    // below refer to objects inside it. A manager added to WinProgression also needs its own line
    // here, or nothing can resolve it from the scope.
    Container.Bind<economy::ProgressiveDiscountManager>().FromInstance(_scope.winProgression->progressiveDiscountManager);
    Container.Bind<economy::RewardManager>().FromInstance(_scope.winProgression->rewardManager);
    Container.Bind<economy::LuckyBetManager>().FromInstance(_scope.winProgression->luckyBetManager);
    Container.Bind<live_events::FashionGameManager>().FromInstance(_scope.winProgression->fashionGameManager);
    Container.Bind<live_events::ParrotEventManager>().FromInstance(_scope.winProgression->parrotEventManager);
    Container.Bind<live_events::InstantShowDownManager>().FromInstance(_scope.winProgression->instantShowDownManager);
    Container.Bind<live_events::SuperBallManager>().FromInstance(_scope.winProgression->superBallManager);
    Container.Bind<live_events::SpaceRaceManager>().FromInstance(_scope.winProgression->spaceRaceManager);
    Container.Bind<live_events::LavaQuestManager>().FromInstance(_scope.winProgression->lavaQuestManager);
    Container.Bind<live_events::SquidGameMissionsManager>().FromInstance(_scope.winProgression->squidGameMissionsManager);
    Container.Bind<live_events::NewSquidGameMissionsManager>().FromInstance(_scope.winProgression->newSquidGameMissionsManager);
    Container.Bind<live_events::NewMissionManager>().FromInstance(_scope.winProgression->newMissionManager);
    Container.Bind<live_events::MissionsManager>().FromInstance(_scope.winProgression->missionsManager);
    Container.Bind<teams::TeamChestManager>().FromInstance(_scope.winProgression->teamChestManager);
    Container.Bind<teams::TeamsTournamentManager>().FromInstance(_scope.winProgression->teamsTournamentManager);
    Container.Bind<live_events::KnightRaceManager>().FromInstance(_scope.winProgression->knightRaceManager);
    Container.Bind<level::CoreGameProgressManager, board::ICoreGameProgressManager>().FromInstance(_scope.winProgression->coreGameProgressManager);
    Container.Bind<live_events::CatEventManager>().FromInstance(_scope.winProgression->catEventManager);
    Container.Bind<live_events::NLManager>().FromInstance(_scope.winProgression->nLManager);
    Container.Bind<live_events::MedalRaceManager>().FromInstance(_scope.winProgression->medalRaceManager);
  }

  // The cohort is bound under its interface alone, so users depend on IPlayerCohort and not on
  // where the value is stored. DDADataManager can be resolved by its own type as well.
  void InstallDifficultyAdjustment() {
    Container.Bind<storage::IPlayerCohort>().To<storage::StoredPlayerCohort>().AsSingle();
    Container.BindInterfacesAndSelfTo<server::DDADataManager>().AsSingle();
    Container.Install<level::DDAInstaller>();
  }

  void InstallAudio() {
    // Templates are registered process-wide and outlast a scope. With a second scope in the same
    // process the name is already present, and the check skips a repeated registration.
    if (!engine::Resources::HasTemplate(LevelScope::AudioPlayerTemplate))
      engine::Resources::RegisterTemplate(LevelScope::AudioPlayerTemplate,
                                          [](engine::GameObject& root) { root.AddComponent<app::AudioManagerItem>(); });
    // The pool instantiates its players from the template by name, which is why the registration
    // above comes first.
    Container.BindMemoryPool<app::AudioManagerPool>()
        .WithInitialSize(app::AudioManagerPool::InitialSize)
        .FromComponentInNewTemplate(LevelScope::AudioPlayerTemplate);
    // Players asked for through the factory come out of the pool bound above, so callers use the
    // factory and need not know about reuse.
    Container.BindFactory<app::AudioManagerItem::Factory>().FromPool<app::AudioManagerPool>();
    Container.Bind<app::AudioManager>().FromNewComponentOnNewGameObject(app::AudioManager::ObjectName);
    Container.Bind<app::AudioItems>().FromProvider<app::AudioItems>(app::AudioItemsInstaller::FromAsset());
    Container.BindInterfacesAndSelfTo<app::CoreSfxManager>().AsSingle();
  }

  void InstallAnalytics() {
    Container.Bind<services::AnalyticsRecorder>().AsSingle();
    analytics::BindEventEmitterFamilies(Container);
    // A level's start and end reach every analytics service; their places are held by recording services,
    // the board-only scope having none of the features and clients their events need.
    Container.Bind<analytics::ICoreGameEventEmitter>().To<RecordedAttributionCoreGame>().AsSingle();
    Container.Bind<analytics::ICoreGameEventEmitter>().To<RecordedGameAnalyticsCoreGame>().AsSingle();
    Container.Bind<analytics::ICoreGameEventEmitter>().To<RecordedAnalyticsServiceCoreGame>().AsSingle();
  }

  // A reference, not a copy: the scope owns the context that runs this installer and so outlives
  // its use.
  LevelScope& _scope;
};

// What the level scene binds before the board's composition.
class LevelSceneBindings final : public di::Installer {
 public:
  LevelSceneBindings(di::DiContainer& container, LevelScope& scope) : Installer(container), _scope(scope) {}
  // Runs during scene.Start(), which is the point where `manager` stops being null. The component
  // is made by the engine and not by the container, so it has no injected dependencies yet; Build
  // supplies them once the scene has started.
  void InstallBindings() override {
    // The scheduler is the scene's object; systems that drive it find it here.
    _scope.manager = &engine::GameObject::Create("GameplayManager").AddComponent<GameplayManager>();
    Container.Bind<GameplayManager>().FromInstance(*_scope.manager);
    // The board resolves the scope's own level, the same one CreateBoard reads its moves and
    // regions from.
    Container.Bind<LevelModel>().FromInstance(_scope.level);
    // The instance is a ScopeStateManager, so ChangeState called through either bound type first
    // records the state and calls `onRequested`, then does the base class's work.
    Container.Bind<level::CoreGameStateManager, board::ICoreGameStateManager>().FromInstance(_scope.stateManager);
    // A factory and not a single: each target item gets a controller of its own when one is
    // created.
    Container.BindFactory<level::TargetItemController::Factory>().To<level::TargetItemController>();
    Container.BindInterfacesAndSelfTo<level::BoosterUIHandler>().AsSingle();
    Container.BindInterfacesAndSelfTo<BoardBorderFactory>().AsSingle();
  }

 private:
  LevelScope& _scope;
};

}  // namespace

// Members initialize in the order the header declares them, and `items` must stay before `level`,
// whose loading dereferences it. The four reads also come before the CoroutineHandler object is
// created, so a record that fails to load leaves no such object behind in the engine.
LevelScope::LevelScope(std::string_view levelPath, app::CoreLevelContext context)
    : items(board::Items::Load()),
      level(LevelLoader::LoadLevelModel(levelPath, *items)),
      gameConfigs(GameConfigs::Load()),
      prefabs(BoardConfigLoader::Load<CoreGamePrefabs>(BoardConfigLoader::CoreGamePrefabsPath)),
      coroutines(&engine::GameObject::Create("CoroutineHandler").AddComponent<app::CoroutineHandler>()),
      winProgression(std::make_unique<WinProgression>()) {
  // Called from the body because the two contexts are declared last and exist only once the
  // initializer list is done.
  Install(context);
}

// Shares the catalogue by shared_ptr but copies tuning and prefab names, so changing `layouts` in
// one scope leaves another scope built from the same records as it was. Without a level cache the
// level is parsed directly. `records.items` must not be null, since that path dereferences it.
LevelScope::LevelScope(std::string_view levelPath, const SharedRecords& records, app::CoreLevelContext context)
    : items(records.items),
      level(records.levels ? records.levels->Load(levelPath) : LevelLoader::LoadLevelModel(levelPath, *items)),
      gameConfigs(records.gameConfigs),
      prefabs(records.prefabs),
      coroutines(&engine::GameObject::Create("CoroutineHandler").AddComponent<app::CoroutineHandler>()),
      winProgression(std::make_unique<WinProgression>()) {
  Install(context);
}

std::shared_ptr<const LevelScope::SharedRecords> LevelScope::SharedRecords::Load() {
  auto records = std::make_shared<SharedRecords>();
  records->items = board::Items::Load();
  records->gameConfigs = GameConfigs::Load();
  records->prefabs = BoardConfigLoader::Load<CoreGamePrefabs>(BoardConfigLoader::CoreGamePrefabsPath);
  // Needs the catalogue loaded above. The returned records are const, yet this pointer still leads
  // to a mutable cache, so scopes can add levels to it through a const SharedRecords.
  records->levels = std::make_shared<LevelCache>(*records->items);
  return records;
}

void LevelScope::Install(app::CoreLevelContext context) {
  coreMetaData.CoreLevelContext = context;
  // std::ref is required: LevelScope cannot be copied, and the installer has to bind the members
  // of this scope.
  application.AddInstaller<BoardApplicationInstaller>(std::ref(*this));
  // Queued ahead of GameplayInstaller so that the scheduler, the level and the state manager are
  // bound by the time the board's composition is installed.
  scene.AddInstaller<LevelSceneBindings>(std::ref(*this));
  scene.AddInstaller<GameplayInstaller>(nullptr);
}

// Defaulted here, where WinProgression is a complete type, because unique_ptr must see its
// definition to delete it. Members end in reverse order of declaration: the scene, then the
// application, then the managers and records they were bound to.
LevelScope::~LevelScope() = default;

void LevelScope::AddViews() {
  // Takes effect at once, not at Build, so changes to `prefabs` belong before this call. The
  // installer below only joins the end of the scene's queue.
  board_view::BoardViewTemplates::Register(prefabs, *items);
  scene.AddInstaller<board_view::BoardInstaller>();
}

void LevelScope::Build() {
  // A caller may have started the application context earlier, for example to resolve a service
  // before the scene exists; it is then left as it is.
  if (!application.IsStarted()) application.Start();
  scene.Start();
  // Has to follow scene.Start(), which both creates the scheduler and completes the bindings its
  // dependencies are resolved from.
  scene.Container().Inject(*manager);
}

void LevelScope::CreateBoard() {
  di::DiContainer& c = scene.Container();
  // Session() resolves through the scene container, so this fails to find its data unless Build
  // has run. A level with 25 moves starts here with 25 remaining.
  Session<LevelData>().SetRemainingMoves(level.moves);
  c.Resolve<TargetManager>().GenerateTargets();
  c.Resolve<SlotFactory>().Generate();
  auto& levelData = Session<LevelData>();
  // A level may have no regions; front() on an empty vector is undefined, so the current region
  // then keeps its initial value.
  if (!level.regions.empty()) {
    // Takes the region's own index, not its position: if the first region has index 4,
    // CurrentRegionIndex becomes 4 and not 0. CurrentRegion points into `level.regions`, so that
    // vector must not be resized or reassigned while the board is in use.
    levelData.CurrentRegionIndex = level.regions.front().index;
    levelData.CurrentRegion = &level.regions.front();
  }
  c.Resolve<SlotContainer>().UpdateRegionSlots();
  // Raised last, so listeners find moves, targets, slots and the current region already in place.
  Session<GameplayEventsData>().OnBoardCreationComplete.Invoke();
}

// Includes Build and CreateBoard. A caller that has run those two itself, say to alter the board
// between them, finishes with manager->Setup() instead of calling this.
void LevelScope::Play() {
  Build();
  CreateBoard();
  manager->Setup();
}

}  // namespace tilvane::level
