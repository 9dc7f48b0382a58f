/*
 * Receives the managers, publishes the instance and carries out the level, mini-game, task and
 * map-variation commands. A level jump asks the level model manager to load first and changes the
 * game state only when that succeeds. Commands for a running scene look up that scene's dependency
 * resolver at each call, so no scene pointer is kept between calls. Task jumps rewrite the stored
 * progress and then switch to the map state, in that order. Pointers are tested before use, which
 * is what turns a command without its manager or scene into a no-op.
 */
#include "debug_panel/DebuggerManager.h"

#include <algorithm>
#include <array>
#include <vector>

#include "analytics/NotificationManager.h"
#include "app/config/BuildConfigs.h"
#include "app/config/IAPConfig.h"
#include "app/config/NLConfigs.h"
#include "app/config/Settings.h"
#include "app/config/ShopPackages.h"
#include "app/services/CoreMetaData.h"
#include "app/services/GameState.h"
#include "app/services/IsolateModeManager.h"
#include "app/services/ProjectData.h"
#include "app/services/SessionData.h"
#include "app/services/TilvaneEventSystemManager.h"
#include "app/states/GameStateManager.h"
#include "board/model/core/LevelData.h"
#include "board/model/core/LevelResult.h"
#include "board/model/core/SessionDataContainer.h"
#include "board/systems/CoreGameDependencyResolver.h"
#include "board/systems/LevelStoppingSystem.h"
#include "economy/offers/ChainOfferManager.h"
#include "economy/offers/DecorativeItemsOfferManager.h"
#include "economy/offers/DoubleCoinManager.h"
#include "economy/offers/EndlessTreasureManager.h"
#include "economy/offers/LuckyBetManager.h"
#include "economy/offers/OfferManager.h"
#include "economy/shop/AdNetworkManager.h"
#include "economy/shop/IAPManager.h"
#include "economy/shop/LifeManager.h"
#include "economy/shop/PiggyBankManager.h"
#include "economy/shop/PowerUpsManager.h"
#include "economy/shop/ProgressiveDiscountManager.h"
#include "economy/shop/ShopManager.h"
#include "level_scene/DDAManager.h"
#include "level_scene/MiniGameManager.h"
#include "level_scene/selection/LevelModelManager.h"
#include "live_events/CatEventManager.h"
#include "live_events/FashionGameManager.h"
#include "live_events/MissionsManager.h"
#include "live_events/NewSquidGameManager.h"
#include "live_events/NewSquidGameMissionsManager.h"
#include "live_events/PrizeInBoxManager.h"
#include "live_events/rocket_cannon/RocketCannonManager.h"
#include "live_events/SquidGameManager.h"
#include "live_events/SquidGameMissionsManager.h"
#include "live_events/WardrobeManager.h"
#include "live_events/instant_showdown/InstantShowDownManager.h"
#include "live_events/lava_quest/LavaQuestManager.h"
#include "live_events/medal_race/MedalRaceManager.h"
#include "live_events/new_mission/NewMissionManager.h"
#include "live_events/parrot/ParrotEventManager.h"
#include "live_events/races/KnightRaceManager.h"
#include "live_events/races/SpaceRaceManager.h"
#include "live_events/season_pass/RewardPassManager.h"
#include "live_events/season_pass/SeasonPassManager.h"
#include "live_events/super_ball/SuperBallManager.h"
#include "live_events/ticket_leaderboard/NLManager.h"
#include "live_events/ticket_leaderboard/NLTicketManager.h"
#include "meta/flow/MetaGameDependencyResolver.h"
#include "meta/map/objects/MapObjectsManager.h"
#include "meta/map/tasks/TaskModel.h"
#include "meta/map/tasks/TaskModelManager.h"
#include "platform/di/Injector.h"
#include "ui/kit/CinematicLoadingController.h"
#include "server/CohortManager.h"
#include "server/DDADataManager.h"
#include "server/ServerData.h"
#include "side_games/fashion/FashionOfferManager.h"
#include "side_games/pin_puzzle/LevelData.h"
#include "side_games/pin_puzzle/scene/MiniGameDependencyResolver.h"
#include "social/ChatMessageManager.h"
#include "social/FriendHeartExchangeManager.h"
#include "social/FriendManager.h"
#include "social/HelpTeammateEventManager.h"
#include "social/NakamaNotificationManager.h"
#include "social/ReferralManager.h"
#include "storage/FashionData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/TasksData.h"
#include "teams/TeamChestManager.h"
#include "teams/TeamsTournamentManager.h"
#include "ui/WelcomeBackManager.h"

namespace tilvane::debug_panel {

namespace {

// Stands for "no fashion task yet" while the smallest number is looked for.
constexpr int kNoFashionTaskNumber = 999999999;

// Asked for anew at each call, because the resolver is there only while a level scene is live.
// Callers must handle null.
board::LevelStoppingSystem* LevelStopping() {
  board::CoreGameDependencyResolver* resolver = board::CoreGameDependencyResolver::GetInstance();
  return resolver ? resolver->LevelStoppingSystem() : nullptr;
}

// Points at the container's own object, not at a copy, so SetRemainingMoves changes the level in
// play. Null covers both the lack of a resolver and a resolver without a session container.
board::LevelData* CurrentLevelData() {
  board::CoreGameDependencyResolver* resolver = board::CoreGameDependencyResolver::GetInstance();
  if (!resolver || !resolver->SessionDataContainer()) return nullptr;
  return &resolver->SessionDataContainer()->GetData<board::LevelData>();
}

}  // namespace

// Defined here, like the destructor, because the unique_ptr member needs the complete message type
// to delete it, and the header only forward-declares that type.
DebuggerManager::DebuggerManager() = default;

// Clears the pointer only while it still names this object, so destroying an older instance does
// not unpublish a newer one.
DebuggerManager::~DebuggerManager() {
  if (_instance == this) _instance = nullptr;
}

void DebuggerManager::Inject(di::Injector& in) {
  // The factory is requested by its nested type and then kept through a pointer to its
  // PlaceholderFactory base. The header cannot name the nested type, since it only
  // forward-declares the controller, so the member cannot be passed to Optional like the others.
  ui::CinematicLoadingController::Factory* trailerLoaderFactory = nullptr;
  in.Optional(trailerLoaderFactory);
  _trailerLoaderFactory = trailerLoaderFactory;
  in.Optional(_packages).Optional(_shopManager).Optional(_buildConfigs).Optional(_adNetworkManager)
      .Optional(_isolateModeManager);
  in.Optional(_gameStateManager).Optional(_iapConfig).Optional(_levelModelManager).Optional(_playerPrefsManager)
      .Optional(_ddaDataManager).Optional(_cohortManager).Optional(_projectData).Optional(_coreMetaData)
      .Optional(_offerManager).Optional(_fashionOfferManager).Optional(_lifeManager).Optional(_powerUpsManager)
      .Optional(_parrotEventManager).Optional(_catEventManager).Optional(_seasonPassManager)
      .Optional(_rewardPassManager).Optional(_luckyBetManager).Optional(_newMissionManager)
      .Optional(_doubleCoinManager).Optional(_endlessTreasureManager).Optional(_knightRaceManager)
      .Optional(_spaceRaceManager).Optional(_medalRaceManager).Optional(_teamsTournamentManager)
      .Optional(_teamChestManager).Optional(_fashionGameManager).Optional(_rocketCannonManager)
      .Optional(_helpTeammateEventManager).Optional(_piggyBankManager).Optional(_chainOfferManager)
      .Optional(_welcomeBackManager).Optional(_nlManager).Optional(_squidGameManager)
      .Optional(_squidGameMissionsManager).Optional(_newSquidGameManager).Optional(_newSquidGameMissionsManager)
      .Optional(_sessionData).Optional(_nlTicketManager).Optional(_nlConfigs).Optional(_missionsManager)
      .Optional(_iapManager).Optional(_progressiveDiscountManager).Optional(_decorativeItemsOfferManager)
      .Optional(_serverData).Optional(_ddaManager).Optional(_eventSystem).Optional(_referralManager)
      .Optional(_friendManager).Optional(_friendHeartExchangeManager).Optional(_nakamaNotificationManager)
      .Optional(_prizeInBoxManager).Optional(_wardrobeManager).Optional(_notificationManager)
      .Optional(_instantShowDownManager).Optional(_miniGameManager).Optional(_superBallManager)
      .Optional(_lavaQuestManager);
}

// The last object initialized wins: an earlier instance is replaced without a check.
void DebuggerManager::Initialize() { _instance = this; }

// A setting that is absent counts as false, so a build must opt in explicitly.
bool DebuggerManager::IsDeveloperBuild() {
  return app::Settings::GetBool("developer", "developerBuild", "TILVANE_DEVELOPER_BUILD").value_or(false);
}

// ---- Levels

void DebuggerManager::LoadLevel(int levelNumber, app::CoreLevelContext context) {
  if (context == app::CoreLevelContext::MedalRace) {
    LoadMedalRaceLevel(levelNumber);
  } else {
    // The other contexts choose their own levels; a jump by number is always a main level.
    LoadMainLevel(levelNumber);
  }
}

// The load is the last operand of the test, so it runs only once both managers are known to exist;
// otherwise a level could be loaded with nothing to enter it. When it returns false the current
// state is left alone.
void DebuggerManager::LoadMainLevel(int levelNumber) {
  if (!_levelModelManager || !_gameStateManager || !_levelModelManager->LoadMainLevel(levelNumber)) return;
  _gameStateManager->ChangeState(app::GameState::CoreGame, app::CoreLevelContext::Main);
}

// Mirrors LoadMainLevel. The loader called and the context given to ChangeState must name the same
// mode, so change them together.
void DebuggerManager::LoadMedalRaceLevel(int levelNumber) {
  if (!_levelModelManager || !_gameStateManager || !_levelModelManager->LoadMedalRaceLevel(levelNumber)) return;
  _gameStateManager->ChangeState(app::GameState::CoreGame, app::CoreLevelContext::MedalRace);
}

void DebuggerManager::WinLevel() {
  if (board::LevelStoppingSystem* stopping = LevelStopping()) stopping->FinishGameByDebugger(board::LevelResult::Win);
}

void DebuggerManager::LoseLevel() {
  if (board::LevelStoppingSystem* stopping = LevelStopping()) stopping->FinishGameByDebugger(board::LevelResult::Lose);
}

void DebuggerManager::LoadMiniGameLevel(int levelIndex) {
  if (_miniGameManager) _miniGameManager->ForceLoadLevel(levelIndex);
}

void DebuggerManager::WinCurrentMiniGameLevel() {
  if (_gameStateManager && _gameStateManager->CurrentState().Value() == app::GameState::MiniGame) {
    auto* resolver = side_games::pin_puzzle::MiniGameDependencyResolver::GetInstance();
    if (resolver && resolver->levelData) resolver->levelData->Win();
    // Returns even when the resolver or its level data is null, so the manager below never wins a
    // level while the game is in the mini-game state.
    return;
  }
  if (_miniGameManager) _miniGameManager->WinCurrentLevel();
}

void DebuggerManager::SetRemainingMoves(int moves) {
  if (board::LevelData* level = CurrentLevelData()) level->SetRemainingMoves(moves);
}

// SetRemainingMoves accepts negative numbers, so -1 can also be a real count; it does not prove
// that there is no level.
int DebuggerManager::GetRemainingMoves() const {
  const board::LevelData* level = CurrentLevelData();
  return level ? level->RemainingMoves() : -1;
}

// ---- Tasks

void DebuggerManager::LoadTask(int taskNumber) {
  if (!_playerPrefsManager || !_playerPrefsManager->TasksData) return;
  storage::TasksData& tasks = *_playerPrefsManager->TasksData;
  // A jump to task 12 stores 11 as the last one done, which leaves 12 as the next.
  tasks.SetLastDoneTaskNumber(taskNumber - 1);
  // Tasks finished ahead of order and half-finished double tasks belong to the old position; left
  // in place, they would mix with the new one.
  tasks.SetOutOfOrderDoneTasks({});
  tasks.SetIncompleteDoublePartTasks({});
  // This save also stores the two emptied lists, whose setters do not save.
  tasks.SetLastOpenedRewardBoxTaskNumber(taskNumber - 1);
  // The progress is already written here. Without a state manager it stays written, and only the
  // switch to the map is skipped.
  if (_gameStateManager) _gameStateManager->ChangeState(app::GameState::Map, app::CoreLevelContext::Main);
}

// One pass over the fashion-context tasks widens both ends. The starting values lie outside the
// real numbers, so the first task replaces both: tasks 205, 201 and 209 give {201, 209}. Without a
// live resolver, a task manager or a fashion task the starting pair comes back, which
// LoadFashionTask recognises by its first value.
std::pair<int, int> DebuggerManager::FindFirstAndLastFashionGameTaskNumber() const {
  int smallest = kNoFashionTaskNumber;
  int largest = -1;
  meta::MetaGameDependencyResolver* resolver = meta::MetaGameDependencyResolver::GetInstance();
  if (!resolver || !resolver->GetTaskModelManager()) return {smallest, largest};
  const std::array contexts{meta::TaskContext::FashionGame};
  for (const meta::TaskModel* task : resolver->GetTaskModelManager()->GetAllTasksOfContext(contexts)) {
    smallest = std::min(smallest, task->number);
    largest = std::max(largest, task->number);
  }
  return {smallest, largest};
}

// A zero-based offset from the smallest fashion number: when that is 201, task 205 gives 4. It is
// a difference of numbers, so gaps in the numbering count too. Each call scans the tasks again,
// and without fashion tasks the sentinel is subtracted, so callers must rule that out first.
int DebuggerManager::FindFashionProgressBarTaskNumber(int taskNumber) const {
  return taskNumber - FindFirstAndLastFashionGameTaskNumber().first;
}

// Needs the map's resolver to be live, since the fashion numbers come from its task manager;
// without it the command returns before any write.
void DebuggerManager::LoadFashionTask(int taskNumber) {
  if (!_playerPrefsManager || !_playerPrefsManager->FashionData) return;
  // Without fashion tasks the smallest number is the sentinel, and the counters would become junk.
  if (FindFirstAndLastFashionGameTaskNumber().first == kNoFashionTaskNumber) return;
  storage::FashionData& fashion = *_playerPrefsManager->FashionData;
  // Two numberings are stored side by side: this counter keeps the global task number, while the
  // reward-box and progress-bar counters are relative to the first fashion task. With fashion
  // tasks from 201, a jump to 205 stores 204 here, then 3, 3 and 2 below.
  fashion.SetLastDoneTaskNumber(taskNumber - 1);
  fashion.SetOutOfOrderDoneTasks({});
  fashion.SetIncompleteDoublePartTasks({});
  // Set whichever task is chosen, so even a jump to the first one counts as past the activation
  // scenario.
  fashion.SetIsFashionGameActivationScenarioShown(true);
  const int inProgressBar = FindFashionProgressBarTaskNumber(taskNumber);
  // For the first fashion task the offset is 0, so this line and the next two store -1, -1 and -2.
  fashion.SetLastOpenedRewardBoxTaskNumber(inProgressBar - 1);
  fashion.SetLastDoneTaskNumberInProgressBar(inProgressBar - 1);
  // Kept one behind the done counter, so one finished task still counts as unseen in the bar.
  fashion.SetLastSeenTaskNumberInProgressBar(inProgressBar - 2);
  // Comes after the setters, so the map state is entered with the new counters in place.
  if (_gameStateManager) _gameStateManager->ChangeState(app::GameState::Map, app::CoreLevelContext::Main);
}

// Both strings are passed on as given, so a misspelt object name or id draws no message from this
// command itself.
void DebuggerManager::UnlockExtraVariation(const std::string& objectName, const std::string& id) {
  meta::MetaGameDependencyResolver* resolver = meta::MetaGameDependencyResolver::GetInstance();
  if (resolver && resolver->GetMapObjectsManager()) resolver->GetMapObjectsManager()->AddUnlockedExtraVariation(objectName, id);
}

}  // namespace tilvane::debug_panel
