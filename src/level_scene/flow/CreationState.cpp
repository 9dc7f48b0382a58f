/*
 * Prepares a level before play: it resets the analytics, settles the starting moves, tops up
 * tutorial boosters and generates targets, slots and borders, then hands over to ShowRegions.
 * Initialize does all of this in one pass, and the order matters because SetRemainingMoves writes
 * the base count that each later adjustment reads and changes. The level data fetched there is
 * shared by the helpers and by Dispose, so none of them may run before it.
 */
#include "level_scene/flow/CreationState.h"

#include <exception>

#include "analytics/CoreLevelAnalyticsData.h"
#include "app/config/DesignConfigs.h"
#include "app/config/NLConfigs.h"
#include "app/services/CoreMetaData.h"
#include "app/services/GameState.h"
#include "app/services/IGameStateManager.h"
#include "app/services/PreLevelData.h"
#include "board/model/core/GameplayEventsData.h"
#include "board/model/core/LevelData.h"
#include "board/model/core/SessionDataContainer.h"
#include "board/model/core/TargetManager.h"
#include "board/model/data/LevelModel.h"
#include "board/systems/BoardBorderFactory.h"
#include "board/systems/RegionChangerSystem.h"
#include "board/systems/SlotFactory.h"
#include "level_scene/CoreGameStateManager.h"
#include "level_scene/flow/BackendCohortConfig.h"
#include "level_scene/flow/DDAActionHandler.h"
#include "live_events/parrot/ParrotEventManager.h"
#include "platform/core/Clock.h"
#include "platform/di/Injector.h"
#include "server/DDADataManager.h"
#include "storage/AnalyticsData.h"
#include "storage/DDAContextData.h"
#include "storage/NetworkData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/ProgressionEventsData.h"
#include "storage/RecordJson.h"
#include "storage/ResourcesData.h"

namespace tilvane::level {

void CreationState::Inject(di::Injector& in) {
  in(_gameStateManager)(_coreGameStateManager)(_playerPrefsManager)(_levelModel)(_sessionDataContainer);
  in(_coreLevelAnalyticsData)(_preLevelData)(_boardBorderFactory)(_slotFactory)(_targetManager);
  in(_designConfigs)(_ddaActionHandler)(_coreMetaData)(_nlConfigs)(_regionChangerSystem)(_ddaDataManager);
  in(_parrotEventManager);
}

// The id is the current time in Unix milliseconds, so two matches differ only if they start in
// different milliseconds.
std::int64_t CreationState::GetNewMatchId() { return core::Clock::Current().UnixMilliseconds(); }

void CreationState::Initialize() {
  _levelData = &_sessionDataContainer->GetData<board::LevelData>();
  _gameplayEventsData = &_sessionDataContainer->GetData<board::GameplayEventsData>();
  SetInitialAnalyticsData();
  _levelData->LevelTimer.Restart();
  StampFirstSession();
  SetRemainingMoves();
  // The flag is cleared once the move is granted, so one advert pays for one attempt and a retry
  // does not get it again.
  if (_preLevelData->HasReceivedAdRewardedPreLevelExtraMove) {
    AddRemainingMoves(1);
    _preLevelData->HasReceivedAdRewardedPreLevelExtraMove = false;
  }
  // The bonus comes from the step before the current one. At step 3 the moves of step 2 are added;
  // at step 1 the result is 0 and nothing is looked up. An inactive event gives nothing at any
  // step.
  const int step = _parrotEventManager->CurrentStep();
  if (step - 1 > 0 && _playerPrefsManager->ProgressionEventsData->ParrotLiveEventClientData().isActive) {
    AddRemainingMoves(_parrotEventManager->GetStep(step - 1).move);
  }
  // No lower bound: the authored reduction is trusted to leave the level playable.
  if (_coreMetaData->CoreLevelContext == app::CoreLevelContext::NL) AddRemainingMoves(-_nlConfigs->movesMinusNumber);
  ResetBoostersCountInTutorialLevels();
  _targetManager->GenerateTargets();
  _slotFactory->Generate();
  _boardBorderFactory->Generate();
  // After every other adjustment, so the segment's extra moves add to the final count.
  _ddaActionHandler->Operate(_coreMetaData->CoreLevelContext);
  _regionChangerSystem->UpdateRegionData(0);
  _gameplayEventsData->OnBoardCreationComplete.Invoke();
  // Comes last, so the board is built and the move count is final before the next game state
  // starts.
  _coreGameStateManager->ChangeState(board::GameState::ShowRegions);
}

// Marks the end of the initial generation on leaving the state, not at the end of Initialize, so
// the flag still has its earlier value while the board is being built.
void CreationState::Dispose() { _levelData->IsInitialGenerationDone = true; }

void CreationState::SetInitialAnalyticsData() {
  analytics::CoreLevelAnalyticsData& data = *_coreLevelAnalyticsData;
  data.ResetData();
  data.IsInTheMiddleOfLevel = true;
  data.LevelModel = _levelModel;
  data.MatchId = GetNewMatchId();
  // A level entered directly from another level counts as a retry; one entered from the map does
  // not.
  data.IsRetryFromCore = _gameStateManager->PreviousState().Value() == app::GameState::CoreGame;
  data.LoseCountsInLevel = _ddaDataManager->GetContextData(_coreMetaData->CoreLevelContext).loseCountInCurrentLevel;
}

// A new context record holds 0 and a win writes -1, so the stamps come from the first attempt after a win.
void CreationState::StampFirstSession() {
  const app::CoreLevelContext context = _coreMetaData->CoreLevelContext;
  // Zero and above mean the stamps are already settled, so later attempts at the same level keep
  // the session and day of the first.
  if (_ddaDataManager->GetContextData(context).levelFirstSession >= 0) return;
  const storage::AnalyticsData& analytics = *_playerPrefsManager->AnalyticsData;
  _ddaDataManager->SetField(context, server::DDAFieldEnum::levelFirstSession, analytics.Session());
  _ddaDataManager->SetField(context, server::DDAFieldEnum::levelFirstDay, analytics.Age());
}

// The level's own moves apply unless the cohort configuration names this level. With 25 authored
// moves and an entry of 22 the level starts with 22; a missing configuration or no matching entry
// leaves 25.
void CreationState::SetRemainingMoves() {
  std::int32_t moves = _levelModel->moves;
  try {
    const auto* config = _playerPrefsManager->NetworkData->BackendCohortConfigData<BackendCohortConfigData>();
    if (config != nullptr) {
      for (const LevelConfig& entry : config->levelConfigs) {
        // The first entry for the level wins; the break ignores later duplicates.
        if (entry.levelNumber == _levelModel->levelNumber) {
          moves = entry.moves;
          break;
        }
      }
    }
  } catch (const std::exception&) {
    // An unreadable cohort configuration leaves the level's own moves.
    moves = _levelModel->moves;
  }
  _levelData->SetRemainingMoves(moves);
}

// Adds to the count already stored, and a negative number takes moves away: 20 with -3 becomes 17.
void CreationState::AddRemainingMoves(std::int32_t moves) {
  _levelData->SetRemainingMoves(_levelData->RemainingMoves() + moves);
}

// The tutorial level of each booster makes sure the player has enough to try it. Only the first matching
// unlock level counts, even when a later one names the same level.
void CreationState::ResetBoostersCountInTutorialLevels() {
  storage::ResourcesData& resources = *_playerPrefsManager->ResourcesData;
  const app::DesignConfigs& design = *_designConfigs;
  const std::int32_t levelNumber = _levelModel->levelNumber;
  const std::int32_t authoredNumber = _levelModel->LevelNumber;
  // Raises the count to 3 rather than adding 3: 0, 1 and 2 all become 3, while 3 or more stays as
  // it is.
  auto topUp = [](int count, auto set) {
    if (count <= 2) set(3);
  };
  // The three boosters compare levelNumber and the three power-ups compare LevelNumber. These are
  // separate fields of the level model, so swapping one for the other can move a top-up to a
  // different level.
  if (levelNumber == design.HammerBossterUnlockLevel) {
    topUp(resources.HammerBoosterCount(), [&](int v) { resources.SetHammerBoosterCount(v); });
  } else if (levelNumber == design.SledgeHammerBossterUnlockLevel) {
    topUp(resources.LineBlastBoosterCount(), [&](int v) { resources.SetLineBlastBoosterCount(v); });
  } else if (levelNumber == design.HandBossterUnlockLevel) {
    topUp(resources.HandBoosterCount(), [&](int v) { resources.SetHandBoosterCount(v); });
  } else if (authoredNumber == design.RainbowPowerUpUnlockLevel) {
    topUp(resources.RainbowPowerUpCount(), [&](int v) { resources.SetRainbowPowerUpCount(v); });
  } else if (authoredNumber == design.BombBlastPowerUpUnlockLevel) {
    topUp(resources.BombBlasterPowerUpCount(), [&](int v) { resources.SetBombBlasterPowerUpCount(v); });
  } else if (authoredNumber == design.DoubleRocketPowerUpUnlockLevel) {
    topUp(resources.DoubleRocketPowerUpCount(), [&](int v) { resources.SetDoubleRocketPowerUpCount(v); });
  }
}

}  // namespace tilvane::level
