/*
 * Counts the player's progress on the week's missions and answers which missions are on offer. The
 * hook overloads all end in the five-argument one, which finds an offered mission by key, then its
 * stored state by the mission's key, and changes and saves that state. The queries build on each
 * other: GetAllMissions resolves the stored indexes against the config, GetUnDisappearedMissions
 * filters them by state, and GetMission searches the result. Missions belong to the config and
 * states to SquidGameData, so both are handed out as pointers into those lists.
 */
#include "live_events/SquidGameMissionsManager.h"

#include <algorithm>
#include <stdexcept>

#include "analytics/ISquidGameEventEmitter.h"
#include "live_events/IMissionLeagueScreens.h"
#include "live_events/MissionLeagueKey.h"
#include "live_events/SquidGameManager.h"
#include "live_events/SquidGameTournamentManager.h"
#include "platform/di/Injector.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/SquidGameData.h"

namespace tilvane::live_events {

namespace {
// Every key here is built and matched with this one flag; mixing values could leave a mission
// without its state.
constexpr bool WithExplosion = false;
}

void SquidGameMissionsManager::Inject(di::Injector& in) {
  InjectShared(in);
  in.Optional(_squidGameManager).Optional(_tournamentManager).Optional(_emitter);
}

storage::SquidGameData* SquidGameMissionsManager::DataOf(const storage::PlayerPrefsManager& prefs) {
  return prefs.SquidGameData;
}

// An object without a bound event manager counts as not running.
bool SquidGameMissionsManager::IsEventRunning() const { return _squidGameManager && _squidGameManager->IsEventActive(); }

void SquidGameMissionsManager::OnMissionRewarded(const Mission& mission) {
  if (_emitter) _emitter->OnReward(GetMissionId(&mission));
}

void SquidGameMissionsManager::HandleMissionProgression(MissionType type, int amount) {
  HandleMissionProgression(type, board::BeadColor::None, app::PowerUpType::None, amount, 0);
}

// The target comes before the amount here, the reverse of the five-argument overload; both are
// int, so a swap would compile unnoticed.
void SquidGameMissionsManager::HandleMissionProgression(MissionType type, int targetNumber, int amount) {
  HandleMissionProgression(type, board::BeadColor::None, app::PowerUpType::None, amount, targetNumber);
}

void SquidGameMissionsManager::HandleMissionProgression(MissionType type, board::BeadColor beadColor,
                                                        app::PowerUpType powerUpType, int amount, int targetNumber) {
  // Zero is let through because it has a meaning of its own for the run missions below.
  if (amount < 0 || !IsActive()) return;
  const Mission* mission = GetMission(type, beadColor, powerUpType, targetNumber);
  // Static missions do not advance through the hooks.
  if (!mission || mission->isStatic) return;
  MissionState* state = GetMissionState(*mission);
  if (!state) return;
  // For these two types 0 means the run ended, and counting starts over without a badge or event.
  // For other types 0 leaves the value unchanged but still takes the branch below.
  if ((type == MissionType::CatEvent || type == MissionType::WinsInARow) && amount == 0) {
    state->value = 0;  // a run was broken
  } else {
    state->value += amount;
    HasNotifBadgeForButton = true;
    OnMissionsProgress.Invoke();
    if (_screens) _screens->LiftActionSessionLimit(MissionLeagueGeneration::First);
  }
  Save();
}

void SquidGameMissionsManager::HandleUsePowerUpProgression(app::PowerUpType powerUpType) {
  HandleMissionProgression(MissionType::UsePowerUps, board::BeadColor::None, powerUpType, 1, 0);
}

void SquidGameMissionsManager::HandleCollectedBeadsProgression(const CollectedPieces& collectedBeads) {
  // One call per colour, since each colour may belong to a different mission.
  for (const auto& [color, count] : collectedBeads)
    HandleMissionProgression(MissionType::CollectBeads, static_cast<board::BeadColor>(color), app::PowerUpType::None,
                             count, 0);
}

// Does nothing, and does not call the callback, while missions are left, when the bonus is already
// recorded, or when this object has shown the message before.
void SquidGameMissionsManager::CheckIfAllMissionsAreDone(std::function<void()> onAllMissionsComplete) {
  if (!AreAllMissionsDone() || !_playerPrefsManager || !_playerPrefsManager->SquidGameData ||
      _playerPrefsManager->SquidGameData->AreAllMissionsDone() || _isAllMissionsDoneMessageShown)
    return;
  // Set before the screen opens, so another call while it is up does not open it again.
  _isAllMissionsDoneMessageShown = true;
  auto claim = [this, onAllMissionsComplete = std::move(onAllMissionsComplete)] {
    ClaimAllMissionsComplete(onAllMissionsComplete);
  };
  if (_screens)
    _screens->ShowAllMissionsComplete(_config ? _config->completeAllMissionsScore : 0, std::move(claim));
  else
    claim();
}

void SquidGameMissionsManager::IncreaseScore(int score) {
  if (!_playerPrefsManager || !_playerPrefsManager->SquidGameData) return;
  auto& data = *_playerPrefsManager->SquidGameData;
  data.SetScore(data.Score() + score);
  // The leaderboard is sent the increase, not the total: at 100 points, a score of 20 stores 120
  // and submits 20.
  if (_tournamentManager) _tournamentManager->SubmitUserScoreToLeaderboard(score, nullptr);
}

std::vector<const app::SquidGameMission*> SquidGameMissionsManager::GetAllMissions() const {
  std::vector<const Mission*> missions;
  if (!_config || !_playerPrefsManager || !_playerPrefsManager->SquidGameData) return missions;
  // Keeps the order of the stored list and skips indexes outside the config: with ten missions
  // configured, 0, 4 and 12 give missions 0 and 4.
  for (int index : _playerPrefsManager->SquidGameData->Missions())
    if (index >= 0 && index < static_cast<int>(_config->missions.size()))
      missions.push_back(&_config->missions[static_cast<std::size_t>(index)]);
  return missions;
}

std::vector<const app::SquidGameMission*> SquidGameMissionsManager::GetMissions() const {
  std::vector<const Mission*> missions = GetAllMissions();
  // A negative setting becomes 0 first; cast directly to size_t it would turn into a huge limit.
  const std::size_t count = _config ? static_cast<std::size_t>(std::max(0, _config->numberOfSimultaneousMissions)) : 0;
  // Cuts the week's list by position alone, so done missions keep their place here, unlike in
  // GetUnDisappearedMissions.
  if (missions.size() > count) missions.resize(count);
  return missions;
}

// With the limit on, a mission that disappears when done makes room for the next. With a limit of
// 3 and missions A to E, finishing such an A offers B, C and D.
std::vector<const app::SquidGameMission*> SquidGameMissionsManager::GetUnDisappearedMissions(bool applyCountLimit) const {
  std::vector<const Mission*> missions;
  const std::size_t count = _config ? static_cast<std::size_t>(std::max(0, _config->numberOfSimultaneousMissions)) : 0;
  for (const Mission* mission : GetAllMissions()) {
    const MissionState* state = GetMissionState(*mission);
    // A done mission that does not disappear still takes up one of the places.
    if (!state || (mission->disappearWhenDone && state->isDone)) continue;
    missions.push_back(mission);
    if (applyCountLimit && missions.size() >= count) break;
  }
  return missions;
}

// If several offered missions share the type, the first in the week's order is returned.
const app::SquidGameMission* SquidGameMissionsManager::GetMission(MissionType type) const {
  for (const Mission* mission : GetUnDisappearedMissions(true))
    if (mission->type == type) return mission;
  return nullptr;
}

const app::SquidGameMission* SquidGameMissionsManager::GetMission(MissionType type, int targetNumber) const {
  for (const Mission* mission : GetUnDisappearedMissions(true))
    if (mission->type == type && mission->targetNumber == targetNumber) return mission;
  return nullptr;
}

const app::SquidGameMission* SquidGameMissionsManager::GetMission(MissionType type, board::BeadColor beadColor,
                                                                  app::PowerUpType powerUpType, int targetNumber) const {
  const auto key =
      MissionLeagueKey::Normalised(type, beadColor, board::ExplosionType::None, powerUpType, targetNumber, WithExplosion);
  for (const Mission* mission : GetUnDisappearedMissions(true))
    if (key.Matches(*mission, WithExplosion)) return mission;
  return nullptr;
}

// The pointer leads into the stored list, so changes through it alter the player's record. Do not
// keep it across RebuildMissionStates, which replaces that list.
storage::SquidGameMissionState* SquidGameMissionsManager::GetMissionState(const Mission& mission) const {
  if (!_playerPrefsManager || !_playerPrefsManager->SquidGameData) return nullptr;
  const auto key = MissionLeagueKey::Of(mission, WithExplosion);
  for (auto& state : _playerPrefsManager->SquidGameData->MissionsState())
    if (key.Matches(state, WithExplosion)) return &state;
  return nullptr;
}

// Points are multiplied only if the player joined in the current week; otherwise the coefficient
// is 1. Joined in week 2 of coefficients 1, 2, 3, index 1 gives 2, so a 10-point mission scores
// 20.
int SquidGameMissionsManager::GetMissionScore(const Mission& mission) const {
  int coefficient = 1;
  if (_playerPrefsManager && _playerPrefsManager->SquidGameData && _config) {
    const auto& data = *_playerPrefsManager->SquidGameData;
    const int index = data.JoinedWeek() - 1;
    if (data.JoinedWeek() == data.WeekNumber() && index >= 0 && index < static_cast<int>(_config->coefficients.size()))
      coefficient = _config->coefficients[static_cast<std::size_t>(index)];
  }
  if (!mission.isInfinite) return coefficient * mission.rewardPoints;
  const MissionState* state = GetMissionState(mission);
  // An endless mission scores only what is not yet submitted: value 12 with 5 submitted and a
  // coefficient of 2 gives 14.
  return state ? coefficient * (state->value - state->submitted) : 0;
}

bool SquidGameMissionsManager::AreAllMissionsDone() const {
  if (!_playerPrefsManager || !_playerPrefsManager->SquidGameData || !_config) return false;
  int done = 0;
  for (const auto& state : _playerPrefsManager->SquidGameData->MissionsState())
    if (state.isDone) ++done;
  // With six states and a setting of 3, three done states are enough.
  return done >= _config->numberOfSimultaneousMissions;
}

}  // namespace tilvane::live_events
