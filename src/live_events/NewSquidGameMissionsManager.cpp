/*
 * Routes gameplay events to saved mission states and turns rewarded missions into points. A
 * progression hook finds a candidate mission through GetRelatedMissionsBasedOnType, looks for the
 * matching entry in GetActiveMissionsStates, changes it in place and calls Save(). Missions come
 * from _config while their states live in NewSquidGameData, and the two are joined by key, plus
 * missionId where a caller passes one. On the reward side, IncreaseScore raises the total, then
 * the daily count, then hands the points to the tournament. Returned pointers lead into the config
 * or the saved data, so they hold only while those containers keep their elements in place.
 */
#include "live_events/NewSquidGameMissionsManager.h"

#include <algorithm>
#include <stdexcept>

#include "analytics/INewSquidGameEventEmitter.h"
#include "app/services/DateTime.h"
#include "economy/offers/ChainOfferManager.h"
#include "economy/offers/EndlessTreasureManager.h"
#include "economy/shop/ProgressiveDiscountManager.h"
#include "live_events/CatEventManager.h"
#include "live_events/FashionGameManager.h"
#include "live_events/IMissionLeagueScreens.h"
#include "live_events/MissionLeagueKey.h"
#include "live_events/NewSquidGameManager.h"
#include "live_events/NewSquidGameTournamentManager.h"
#include "live_events/parrot/ParrotEventManager.h"
#include "live_events/season_pass/RewardPassManager.h"
#include "live_events/season_pass/SeasonPassManager.h"
#include "live_events/super_ball/SuperBallManager.h"
#include "platform/di/Injector.h"
#include "storage/BinaryDate.h"
#include "storage/LiveOpsData.h"
#include "storage/NewSquidGameData.h"
#include "storage/PlayerPrefsManager.h"

namespace tilvane::live_events {

namespace {
// Passed to every MissionLeagueKey call in this file, because a key must be built and compared
// with the same setting to match.
constexpr bool WithExplosion = true;

// The result goes to the event emitter. None and any value outside the enumerators both end at the
// final return.
std::string SquidLeagueTypeName(app::SquidLeagueType type) {
  switch (type) {
    case app::SquidLeagueType::Bronze: return "Bronze";
    case app::SquidLeagueType::Silver: return "Silver";
    case app::SquidLeagueType::Golden: return "Golden";
    case app::SquidLeagueType::None: break;
  }
  return "None";
}
}  // namespace

// These pointers start null and may stay null, so the code below tests each one before use.
// Managers used here but not declared in this class, such as _seasonPassManager, are members of
// the base.
void NewSquidGameMissionsManager::Inject(di::Injector& in) {
  InjectShared(in);
  in.Optional(_newSquidGameManager)
      .Optional(_tournamentManager)
      .Optional(_emitter)
      .Optional(_catEventManager)
      .Optional(_fashionGameManager)
      .Optional(_superBallManager)
      .Optional(_progressiveDiscountManager)
      .Optional(_endlessTreasureManager);
}

storage::NewSquidGameData* NewSquidGameMissionsManager::DataOf(const storage::PlayerPrefsManager& prefs) {
  return prefs.NewSquidGameData;
}

bool NewSquidGameMissionsManager::IsEventRunning() const {
  return _newSquidGameManager && _newSquidGameManager->IsEventActive();
}

void NewSquidGameMissionsManager::OnMissionRewarded(const Mission& mission) {
  if (!_emitter) return;
  // Without a manager or a current league the reward is still reported, with the league name
  // "None".
  const app::NewSquidGameLeague* league = _newSquidGameManager ? _newSquidGameManager->GetCurrentLeague() : nullptr;
  _emitter->OnReward(GetMissionId(&mission), SquidLeagueTypeName(league ? league->leagueType : app::SquidLeagueType::None));
}

void NewSquidGameMissionsManager::HandleMissionProgression(MissionType type, int amount) {
  HandleMissionProgression(type, board::BeadColor::None, board::ExplosionType::None, app::PowerUpType::None, amount, 0);
}

// The target comes before the amount here, while the full overload takes the amount first. Both
// are ints, so swapped arguments would compile unnoticed.
void NewSquidGameMissionsManager::HandleMissionProgression(MissionType type, int targetNumber, int amount) {
  HandleMissionProgression(type, board::BeadColor::None, board::ExplosionType::None, app::PowerUpType::None, amount,
                           targetNumber);
}

void NewSquidGameMissionsManager::HandleMissionProgression(MissionType type, board::BeadColor beadColor,
                                                           board::ExplosionType explosionType,
                                                           app::PowerUpType powerUpType, int amount, int targetNumber) {
  // Zero passes this test on purpose, since it is the reset value for two types further down.
  if (amount < 0 || !IsActive()) return;
  const Mission* mission = GetMission(type, beadColor, explosionType, powerUpType, targetNumber);
  // Static missions are not advanced by hooks. When no candidate fits, the call ends without
  // saving.
  if (!mission || mission->isStatic) return;
  // The key is rebuilt from the mission that was found, so the state is compared with the
  // catalogue entry's values and not with the raw arguments.
  const auto key = MissionLeagueKey::Of(*mission, WithExplosion);
  MissionState* state = nullptr;
  // A mission can pass GetMission and still gain nothing, when its id is not in ActiveMissionsIds.
  // The missionId is not compared here, so of two active states with the same key the first takes
  // the whole amount.
  for (MissionState* candidate : GetActiveMissionsStates())
    if (key.Matches(*candidate, WithExplosion)) {
      state = candidate;
      break;
    }
  if (!state) return;
  // For these two types zero clears the progress: a WinsInARow state at 4 drops to 0, where adding
  // 0 would leave it at 4. A reset raises no badge and no OnMissionsProgress, but it is saved like
  // any other change.
  if ((type == MissionType::CatEvent || type == MissionType::WinsInARow) && amount == 0) {
    state->value = 0;
  } else {
    state->value += amount;
    HasNotifBadgeForButton = true;
    OnMissionsProgress.Invoke();
    if (_screens) _screens->LiftActionSessionLimit(MissionLeagueGeneration::Second);
  }
  Save();
}

void NewSquidGameMissionsManager::HandleUsePowerUpProgression(app::PowerUpType powerUpType) {
  HandleMissionProgression(MissionType::UsePowerUps, board::BeadColor::None, board::ExplosionType::None, powerUpType,
                           1, 0);
}

void NewSquidGameMissionsManager::HandleCollectedBeadsProgression(const CollectedPieces& collectedBeads) {
  // Each colour makes its own call, so one batch can advance several missions and save once for
  // each of them.
  for (const auto& [color, count] : collectedBeads)
    HandleMissionProgression(MissionType::CollectBeads, static_cast<board::BeadColor>(color), board::ExplosionType::None,
                             app::PowerUpType::None, count, 0);
}

void NewSquidGameMissionsManager::HandleCollectedExplosivesProgression(const CollectedPieces& collectedExplosives,
                                                                       app::CoreLevelContext context) {
  // Asked once before the loop, so the whole batch is counted under one answer.
  const bool superBall = _superBallManager && _superBallManager->IsActiveInCoreGame(context, false);
  for (const auto& [kind, count] : collectedExplosives) {
    auto type = static_cast<board::ExplosionType>(kind);
    // After this both kinds feed the same mission: with the super ball active, 2 Rainbow and 1
    // SuperRainbowBall arrive as two calls on the Rainbow key and add 3 in total.
    if (type == board::ExplosionType::SuperRainbowBall && superBall) type = board::ExplosionType::Rainbow;
    HandleMissionProgression(MissionType::CollectExplosives, board::BeadColor::None, type, app::PowerUpType::None, count,
                             0);
  }
}

// Without saved data nothing happens at all, and the tournament gets no points either.
void NewSquidGameMissionsManager::IncreaseScore(int score) {
  if (!_playerPrefsManager || !_playerPrefsManager->NewSquidGameData) return;
  auto& data = *_playerPrefsManager->NewSquidGameData;
  data.SetScore(data.Score() + score);
  // Must run before the tournament call. A tournament score write stamps LastScoreCachedTime, and
  // with today's date already there ResetDailyScoreIfNeeded would keep yesterday's count.
  UpdateDailyMissionScore(score);
  if (_tournamentManager) _tournamentManager->SubmitUserScoreToLeaderboard(score, nullptr);
}

// Counts calls, not points: a reward of 50 and a reward of 5 each raise the daily score by 1.
void NewSquidGameMissionsManager::UpdateDailyMissionScore(int score) {
  (void)score;
  if (!_playerPrefsManager || !_playerPrefsManager->NewSquidGameData) return;
  // The reset comes first, so the first reward of a new day takes the count from 0 to 1 instead of
  // adding to the previous day's.
  ResetDailyScoreIfNeeded();
  auto& data = *_playerPrefsManager->NewSquidGameData;
  data.SetDailyScore(data.DailyScore() + 1);
}

// Compares local calendar dates, not elapsed time: a stamp of 23:50 is out of date at 00:10, while
// one of 00:10 still holds at 23:50 the same day.
void NewSquidGameMissionsManager::ResetDailyScoreIfNeeded() {
  if (!_playerPrefsManager || !_playerPrefsManager->NewSquidGameData) return;
  auto& data = *_playerPrefsManager->NewSquidGameData;
  const app::DateTime last = storage::BinaryDate::ToDateTime(data.LastScoreCachedTime()).ToLocalTime();
  const app::DateTime now = app::DateTime::Now();
  if (last.Year() == now.Year() && last.Month() == now.Month() && last.Day() == now.Day()) return;
  data.SetDailyScore(0);
  data.SetHasReceivedDailyReward(false);
  // Without this stamp the date test would fail on every later call that day and wipe the count
  // again.
  data.SetLastScoreCachedTime(storage::BinaryDate::LocalNow());
  data.SetLastSeenDailySliderScore(0);
}

// The ids are positions in _config->missions, not missionId values. Positions out of range are
// skipped, and the order and any duplicates of the input are kept.
std::vector<const app::SquidGameMission*> NewSquidGameMissionsManager::GetAllMissions(
    const std::vector<int>& missionIds) const {
  std::vector<const Mission*> missions;
  if (!_config) return missions;
  for (int index : missionIds) {
    if (index >= 0 && index < static_cast<int>(_config->missions.size()))
      missions.push_back(&_config->missions[static_cast<std::size_t>(index)]);
  }
  return missions;
}

// Goes from contest day to set index to mission positions. On day 3 it reads indices[2]; if that
// holds 5, the missions are those listed in missionSets[5]. A missing dependency or an index out
// of range gives an empty list.
std::vector<const app::SquidGameMission*> NewSquidGameMissionsManager::GetCurrentDayMissions() const {
  if (!_config || !_playerPrefsManager || !_playerPrefsManager->NewSquidGameData || !_newSquidGameManager) return {};
  const auto& indices = _playerPrefsManager->NewSquidGameData->DailyMissionSetsIndices();
  const int day = _newSquidGameManager->GetCurrentDayInContest();
  if (day < 1 || day > static_cast<int>(indices.size())) return {};
  const int set = indices[static_cast<std::size_t>(day - 1)];
  if (set < 0 || set >= static_cast<int>(_config->missionSets.size())) return {};
  return GetAllMissions(_config->missionSets[static_cast<std::size_t>(set)].missionSet);
}

// Uses the same day numbering from 1 as GetCurrentDayMissions. The result points into the saved
// data, so a write through it changes the stored state; null means there are no states for today.
std::vector<storage::SquidGameMissionState>* NewSquidGameMissionsManager::GetCurrentDayMissionsStates() const {
  if (!_playerPrefsManager || !_playerPrefsManager->NewSquidGameData || !_newSquidGameManager) return nullptr;
  auto& days = _playerPrefsManager->NewSquidGameData->DailyMissionsStates();
  const int day = _newSquidGameManager->GetCurrentDayInContest();
  if (day < 1 || day > static_cast<int>(days.size())) return nullptr;
  return &days[static_cast<std::size_t>(day - 1)].dayMissionStates;
}

std::vector<storage::SquidGameMissionState>* NewSquidGameMissionsManager::GetAllStaticInfiniteMissionStates() const {
  if (!_playerPrefsManager || !_playerPrefsManager->NewSquidGameData) return nullptr;
  return &_playerPrefsManager->NewSquidGameData->StaticInfiniteMissionStates();
}

std::vector<const app::SquidGameMission*> NewSquidGameMissionsManager::GetAllStaticInfiniteMissions() const {
  std::vector<const Mission*> missions;
  if (!_playerPrefsManager || !_playerPrefsManager->NewSquidGameData) return missions;
  // A listed mission counts only if the catalogue also flags it as static infinite and a state
  // exists for it.
  for (const Mission* mission : GetAllMissions(_playerPrefsManager->NewSquidGameData->StaticInfiniteMissions()))
    if (mission->isStaticInfiniteMission && GetStaticInfiniteMissionState(*mission)) missions.push_back(mission);
  return missions;
}

std::vector<const app::SquidGameMission*> NewSquidGameMissionsManager::GetAllUnDisappearedMissions(
    bool limitCount, const std::vector<const Mission*>& missions) const {
  std::vector<const Mission*> kept;
  // The clamp matters because of the cast: -1 turned into size_t would be a huge limit instead of
  // none.
  const std::size_t count = _config ? static_cast<std::size_t>(std::max(0, _config->numberOfSimultaneousMissions)) : 0;
  for (const Mission* mission : missions) {
    const MissionState* state = GetMissionState(*mission);
    // A finished mission without disappearWhenDone is kept and still uses up a place in the limit.
    if (!state || (mission->disappearWhenDone && state->isDone)) continue;
    kept.push_back(mission);
    if (limitCount && kept.size() >= count) break;
  }
  return kept;
}

std::vector<const app::SquidGameMission*> NewSquidGameMissionsManager::GetUnDisappearedDynamicMissions(bool limitCount) const {
  return GetAllUnDisappearedMissions(limitCount, GetCurrentDayMissions());
}

// Cuts the day's list purely by position. States and availability are not looked at, so the result
// can differ from the candidates that the hooks use.
std::vector<const app::SquidGameMission*> NewSquidGameMissionsManager::GetMissions() const {
  std::vector<const Mission*> missions = GetCurrentDayMissions();
  const std::size_t count = _config ? static_cast<std::size_t>(std::max(0, _config->numberOfSimultaneousMissions)) : 0;
  if (missions.size() > count) missions.resize(count);
  return missions;
}

std::vector<const app::SquidGameMission*> NewSquidGameMissionsManager::GetRelatedMissionsBasedOnType(MissionType type) const {
  if (IsMissionStaticInfinite(type)) return GetAllStaticInfiniteMissions();
  std::vector<const Mission*> candidates;
  const std::size_t count = _config ? static_cast<std::size_t>(std::max(0, _config->numberOfSimultaneousMissions)) : 0;
  // Asks for the full list, because the limit may only be applied after the availability test.
  // With a limit of 3 and missions A, B, C, D where B's feature is off, the result is A, C, D;
  // limiting first would leave A and C.
  for (const Mission* mission : GetAllUnDisappearedMissions(false, GetCurrentDayMissions())) {
    if (!IsMissionAvailable(*mission)) continue;
    candidates.push_back(mission);
    if (candidates.size() >= count) break;
  }
  return candidates;
}

std::vector<storage::SquidGameMissionState>* NewSquidGameMissionsManager::GetRelatedMissionsStatesBasedOnType(
    MissionType type) const {
  return IsMissionStaticInfinite(type) ? GetAllStaticInfiniteMissionStates() : GetCurrentDayMissionsStates();
}

const app::SquidGameMission* NewSquidGameMissionsManager::GetMission(MissionType type) const {
  for (const Mission* mission : GetRelatedMissionsBasedOnType(type))
    if (mission->type == type) return mission;
  return nullptr;
}

// Compares the target as given, without the normalising that the key overload does.
const app::SquidGameMission* NewSquidGameMissionsManager::GetMission(MissionType type, int targetNumber) const {
  for (const Mission* mission : GetRelatedMissionsBasedOnType(type))
    if (mission->type == type && mission->targetNumber == targetNumber) return mission;
  return nullptr;
}

const app::SquidGameMission* NewSquidGameMissionsManager::GetMission(MissionType type, board::BeadColor beadColor,
                                                                     board::ExplosionType explosionType,
                                                                     app::PowerUpType powerUpType,
                                                                     int targetNumber) const {
  // Normalised in the same way as the keys of missions and states, so that the arguments of a hook
  // can match them.
  const auto key = MissionLeagueKey::Normalised(type, beadColor, explosionType, powerUpType, targetNumber, WithExplosion);
  for (const Mission* mission : GetRelatedMissionsBasedOnType(type))
    if (key.Matches(*mission, WithExplosion)) return mission;
  return nullptr;
}

// A negative missionId means the key alone decides. Otherwise the id must match too, which tells
// apart missions with equal keys.
storage::SquidGameMissionState* NewSquidGameMissionsManager::GetMissionState(std::vector<MissionState>& states,
                                                                             const Mission& mission, int missionId) {
  const auto key = MissionLeagueKey::Of(mission, WithExplosion);
  for (auto& state : states)
    if (key.Matches(state, WithExplosion) && (missionId < 0 || state.missionId == missionId)) return &state;
  return nullptr;
}

// The type picks the list to search, not the mission's own isStaticInfiniteMission flag.
storage::SquidGameMissionState* NewSquidGameMissionsManager::GetMissionState(const Mission& mission) const {
  std::vector<MissionState>* states = GetRelatedMissionsStatesBasedOnType(mission.type);
  return states ? GetMissionState(*states, mission, mission.missionId) : nullptr;
}

// Searches the static infinite list whatever the type lookup would say.
storage::SquidGameMissionState* NewSquidGameMissionsManager::GetStaticInfiniteMissionState(const Mission& mission) const {
  std::vector<MissionState>* states = GetAllStaticInfiniteMissionStates();
  return states ? GetMissionState(*states, mission, mission.missionId) : nullptr;
}

std::vector<storage::SquidGameMissionState*> NewSquidGameMissionsManager::GetActiveMissionsStates() const {
  std::vector<MissionState*> states;
  if (!_playerPrefsManager || !_playerPrefsManager->NewSquidGameData) return states;
  const auto& active = _playerPrefsManager->NewSquidGameData->ActiveMissionsIds();
  // Day states come first in the result, so they win when a hook takes the first match. They need
  // their id in ActiveMissionsIds, while the static infinite states below are added without that
  // test.
  if (std::vector<MissionState>* day = GetCurrentDayMissionsStates())
    for (auto& state : *day)
      if (std::find(active.begin(), active.end(), state.missionId) != active.end()) states.push_back(&state);
  for (auto& state : _playerPrefsManager->NewSquidGameData->StaticInfiniteMissionStates()) states.push_back(&state);
  return states;
}

// A finite mission pays its fixed points. An infinite one pays the progress not yet submitted: a
// value of 12 with 9 submitted gives 3, and a missing state gives 0.
int NewSquidGameMissionsManager::GetMissionScore(const Mission& mission) const {
  if (!mission.isInfinite) return mission.rewardPoints;
  const MissionState* state = GetMissionState(mission);
  return state ? state->value - state->submitted : 0;
}

bool NewSquidGameMissionsManager::IsMissionStaticInfinite(MissionType type) const {
  if (!_config) return false;
  // The first mission of the type answers for all of them, so a type that mixed both kinds in the
  // catalogue would be handled as one kind throughout.
  for (const auto& mission : _config->missions)
    if (mission.type == type) return mission.isStaticInfiniteMission;
  return false;
}

// Missions tied to another feature need that feature's manager present and its event running. The
// types at the end depend on no other event.
bool NewSquidGameMissionsManager::IsMissionAvailable(const Mission& mission) const {
  switch (mission.type) {
    case MissionType::CatEvent: return _catEventManager && _catEventManager->IsEventActive();
    case MissionType::ProgressiveDiscountStep:
    case MissionType::ProgressiveDiscountPurchase:
      return _progressiveDiscountManager && _progressiveDiscountManager->CheckEventActivation();
    case MissionType::SeasonPassGoldenTicket:
    case MissionType::SeasonPassStep: return _seasonPassManager && _seasonPassManager->IsEventActive();
    case MissionType::ParrotEventStep: return _parrotEventManager && _parrotEventManager->CheckEventActivation();
    // The function is tested before the call because calling an empty std::function throws.
    case MissionType::NLLevel: return IsNLEventActive && IsNLEventActive();
    case MissionType::EndlessTreasureStep: return _endlessTreasureManager && _endlessTreasureManager->IsEventActive();
    case MissionType::FashionGameTask: return _fashionGameManager && _fashionGameManager->IsEventActive();
    case MissionType::ChainOfferPurchase: return _chainOfferManager && _chainOfferManager->IsEventActive();
    case MissionType::RewardPassGoldenTicket: return _rewardPassManager && _rewardPassManager->IsEventActive();
    case MissionType::InvitationMessage:
    case MissionType::Instagram:
    case MissionType::WinsInARow:
    case MissionType::Wins:
    case MissionType::CollectBeads:
    case MissionType::UsePowerUps:
    case MissionType::InvitationCode:
    case MissionType::CollectCoins:
    case MissionType::Purchase:
    case MissionType::LevelPlay:
    case MissionType::CollectExplosives: return true;
  }
  // Reached only by a value that is none of the listed enumerators, and such a mission is treated
  // as unavailable.
  return false;
}

}  // namespace tilvane::live_events
