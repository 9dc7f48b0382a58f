/*
 * Filters the source's levels into a pool, draws one at random and keeps the draw in the saved
 * NLData, so both the current level and the list of picks live there rather than in this class.
 * The start of a run, a win and the paid change all go through PickLevel, which refills the pool
 * once when it runs dry. The win and the paid change then add their own counters and reports.
 * Without saved data none of them does anything.
 */
#include "live_events/ticket_leaderboard/NLLevelSelectionManager.h"

#include <algorithm>

#include "analytics/INLEventEmitter.h"
#include "app/config/BuildConfigs.h"
#include "live_events/NewSquidGameMissionsManager.h"
#include "live_events/SquidGameMissionsManager.h"
#include "live_events/ticket_leaderboard/INLLevelSource.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/di/Injector.h"
#include "storage/CoreGameData.h"
#include "storage/NLData.h"
#include "storage/PlayerPrefsManager.h"

namespace tilvane::live_events {

void NLLevelSelectionManager::Inject(di::Injector& in) {
  in.Optional(_playerPrefsManager)
      .Optional(_buildConfigs)
      .Optional(_levelSource)
      .Optional(_squidGameMissions)
      .Optional(_newSquidGameMissions)
      .Optional(_emitter);
}

storage::NLData* NLLevelSelectionManager::Data() const {
  return _playerPrefsManager ? _playerPrefsManager->NLData : nullptr;
}

std::vector<board::LevelModelData> NLLevelSelectionManager::GetLevelsList() const {
  std::vector<board::LevelModelData> pool;
  storage::NLData* data = Data();
  if (!_levelSource || !_buildConfigs || !data) return pool;
  // Missing core data counts as level 0, which drops candidates whose minimum level is above 0.
  const int currentLevel =
      _playerPrefsManager->CoreGameData ? _playerPrefsManager->CoreGameData->CurrentLevel() : 0;
  const std::vector<int> played = data->LevelsIndexPlayedByUser();
  for (const NLLevelCandidate& candidate : _levelSource->GetLevels(_buildConfigs->lastLevelLimit)) {
    if (candidate.levelNumber > _buildConfigs->lastLevelLimit) continue;
    if (candidate.model.hasTutorial) continue;
    // The minimum is inclusive: at level 40 a candidate with minimum 40 stays and one with minimum
    // 41 is dropped.
    if (currentLevel < candidate.model.minimumRequiredLevelForEvents) continue;
    if (std::find(played.begin(), played.end(), candidate.levelNumber) != played.end()) continue;
    pool.push_back(candidate.model);
  }
  return pool;
}

void NLLevelSelectionManager::SaveARandomLevelFrom(const std::vector<board::LevelModelData>& pool) {
  storage::NLData* data = Data();
  if (!data || pool.empty()) return;
  const board::LevelModelData& picked = pool[static_cast<std::size_t>(core::Random::Range(0, static_cast<int>(pool.size())))];
  // Recording the pick keeps it out of the next pool, and a non-empty list is also what tells
  // SetCurrentLevelNumber that the run already has a level.
  data->AddLevelsIndexPlayedByUser(picked.number);
  data->SetCurrentLevelNumber(picked.number);
}

void NLLevelSelectionManager::PickLevel() {
  storage::NLData* data = Data();
  if (!data) return;
  std::vector<board::LevelModelData> pool = GetLevelsList();
  // Clearing helps only if something was picked; with an empty list the second pass would filter
  // the same levels again.
  if (pool.empty() && !data->LevelsIndexPlayedByUser().empty()) {
    // Every level was played in this run: the run's picks start afresh.
    data->SetLevelsIndexPlayedByUser({});
    pool = GetLevelsList();
  }
  if (pool.empty()) {
    core::Log::Warning("NL: no level is left to pick; level " + std::to_string(data->CurrentLevelNumber()) +
                       " stays the current one");
    return;
  }
  SaveARandomLevelFrom(pool);
}

void NLLevelSelectionManager::SetCurrentLevelNumber() {
  storage::NLData* data = Data();
  if (data && data->LevelsIndexPlayedByUser().empty()) PickLevel();
}

void NLLevelSelectionManager::ChangeCurrentLevelAfterWining() {
  storage::NLData* data = Data();
  if (!data) return;
  PickLevel();
  data->SetLevelsPlayedByUserCount(data->LevelsPlayedByUserCount() + 1);
  if (_squidGameMissions) _squidGameMissions->HandleMissionProgression(app::SquidGameMissionType::NLLevel, 1);
  if (_newSquidGameMissions) _newSquidGameMissions->HandleMissionProgression(app::SquidGameMissionType::NLLevel, 1);
}

void NLLevelSelectionManager::ChangeCurrentLevel() {
  storage::NLData* data = Data();
  if (!data) return;
  PickLevel();
  data->SetNumberOfUsedShuffles(data->NumberOfUsedShuffles() + 1);
  // Read after the increment, so the first paid change of a run reports 1.
  if (_emitter) _emitter->OnNLChangeLevel(data->NumberOfUsedShuffles());
}

}  // namespace tilvane::live_events
