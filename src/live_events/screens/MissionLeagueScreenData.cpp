/*
 * Answers the league screens' questions by forwarding each one to a manager, the saved record or
 * the configuration of one generation. Inject has to run first; until then the pointers are null
 * and the getters return neutral values such as false, 0 or an empty text. The base class holds
 * the rules common to both generations and reaches the event through the virtual Manager and
 * Generation. Nothing is cached here, so each call reads the current state of its source.
 */
#include "live_events/screens/MissionLeagueScreenData.h"

#include "app/config/BuildConfigs.h"
#include "app/config/NewSquidGameConfig.h"
#include "app/config/SquidGameConfig.h"
#include "app/text/StringDatabase.h"
#include "live_events/MissionLeagueKey.h"
#include "live_events/NewSquidGameManager.h"
#include "live_events/NewSquidGameMissionsManager.h"
#include "live_events/NewSquidGameTournamentManager.h"
#include "live_events/SquidGameManager.h"
#include "live_events/SquidGameMissionsManager.h"
#include "live_events/SquidGameTournamentManager.h"
#include "platform/di/Injector.h"
#include "storage/CoreGameData.h"
#include "storage/DefinitePrizeServerData.h"
#include "storage/NewSquidGameData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/SquidGameData.h"
#include "storage/UserData.h"

namespace tilvane::live_events {

// Generation alone decides: First maps to SquidGame, and any other value to NewSquidGame.
MissionLeagueMapState MissionLeagueScreenData::EventState() const {
  return Generation() == MissionLeagueGeneration::First ? MissionLeagueMapState::SquidGame
                                                        : MissionLeagueMapState::NewSquidGame;
}

MissionLeagueMapPopup MissionLeagueScreenData::PreActivationPopup() const {
  return Generation() == MissionLeagueGeneration::First ? MissionLeagueMapPopup::SquidGamePreActivation
                                                        : MissionLeagueMapPopup::NewSquidGamePreActivation;
}

// Both generations' Inject call this; without it the saved record is unreachable, since DataOf
// starts from _playerPrefsManager.
void MissionLeagueScreenData::InjectCommon(di::Injector& in) {
  in.Optional(_playerPrefsManager).Optional(_strings).Optional(_buildConfigs);
}

// The first matching test wins, so Active takes precedence over PreActive, and PreActive over
// PostActive. A manager that reports none of them gives None, the same as no manager.
MissionLeagueScreenData::Phase MissionLeagueScreenData::CurrentPhase() const {
  const BaseLiveEventManager* manager = Manager();
  if (!manager) return Phase::None;
  if (manager->IsEventActive()) return Phase::Active;
  if (manager->IsEventPreActive()) return Phase::PreActive;
  if (manager->IsEventPostActive()) return Phase::PostActive;
  return Phase::None;
}

// Zero can therefore mean either that the time has run out or that there is no manager;
// CurrentPhase helps tell them apart.
std::chrono::seconds MissionLeagueScreenData::RemainingTime() const {
  const BaseLiveEventManager* manager = Manager();
  return manager ? manager->RemainingTime.Value() : std::chrono::seconds::zero();
}

// The UserData record is tested as well as its owner, and a player without one counts as not
// banned.
bool MissionLeagueScreenData::IsBannedFromLeaderBoard() const {
  return _playerPrefsManager && _playerPrefsManager->UserData && _playerPrefsManager->UserData->IsBannedFromLeaderBoard();
}

// Returns 0 when the core record is missing, so callers that compare levels see the player below
// any positive minimum.
int MissionLeagueScreenData::CurrentLevel() const {
  return _playerPrefsManager && _playerPrefsManager->CoreGameData ? _playerPrefsManager->CoreGameData->CurrentLevel() : 0;
}

// A missing build configuration reads as the domestic edition.
bool MissionLeagueScreenData::IsForeign() const { return _buildConfigs && _buildConfigs->isForeign; }

// Each step is tried only when the one before gave an empty text. With no text for the chosen
// language and entries holding an empty text and then "Lamp", the result is "Lamp"; if every entry
// is empty, it is prize.name, which may be empty too.
std::string MissionLeagueScreenData::PrizeName(const DefinitePrizeServerData& prize) const {
  const std::string_view locale = _strings ? _strings->SelectedLocaleCode() : std::string_view{};
  const std::string chosen = LocalizedTitle(prize.localizedName, "", locale);
  if (!chosen.empty()) return chosen;
  for (const auto& entry : prize.localizedName.entries)
    if (!entry.text.empty()) return entry.text;
  return prize.name;
}

// ---- first generation

void SquidGameScreenData::Inject(di::Injector& in) {
  InjectCommon(in);
  in.Optional(_manager).Optional(_tournament).Optional(_missionsManager).Optional(_config);
}

BaseLiveEventManager* SquidGameScreenData::Manager() const { return _manager; }
MissionLeagueTournamentManager* SquidGameScreenData::Tournament() const { return _tournament; }

namespace {
// The member pointer selects which record to read, and T follows from it, so one helper serves
// both generations with the right type. The result is null when the preferences are missing or
// when the record itself is.
template <class T>
T* DataOf(storage::PlayerPrefsManager* prefs, T* storage::PlayerPrefsManager::*field) {
  return prefs ? prefs->*field : nullptr;
}
}  // namespace

// These macros use _playerPrefsManager, so they work only inside the data classes' members; they
// are undefined again at the end of the file.
#define TILVANE_SQUID_DATA DataOf(_playerPrefsManager, &storage::PlayerPrefsManager::SquidGameData)
#define TILVANE_NEW_SQUID_DATA DataOf(_playerPrefsManager, &storage::PlayerPrefsManager::NewSquidGameData)

std::string SquidGameScreenData::Title() const {
  auto* data = TILVANE_SQUID_DATA;
  return data ? data->Title() : std::string{};
}
std::string SquidGameScreenData::VideoUrl() const {
  auto* data = TILVANE_SQUID_DATA;
  return data ? data->VideoUrl() : std::string{};
}
int SquidGameScreenData::DefinitePrize() const {
  auto* data = TILVANE_SQUID_DATA;
  return data ? data->DefinitePrize() : 0;
}
// Without a record this reads as not shown yet, and the setter below cannot change that.
bool SquidGameScreenData::IsActivationPopupShown() const {
  auto* data = TILVANE_SQUID_DATA;
  return data && data->IsActivationPopupShown();
}
// Without a record the value is dropped silently.
void SquidGameScreenData::SetIsActivationPopupShown(bool value) {
  if (auto* data = TILVANE_SQUID_DATA) data->SetIsActivationPopupShown(value);
}
bool SquidGameScreenData::IsTutorialDone() const {
  auto* data = TILVANE_SQUID_DATA;
  return data && data->IsTutorialDone();
}
int SquidGameScreenData::WeekNumber() const {
  auto* data = TILVANE_SQUID_DATA;
  return data ? data->WeekNumber() : 0;
}
int SquidGameScreenData::TotalWeeks() const {
  auto* data = TILVANE_SQUID_DATA;
  return data ? data->TotalWeeks() : 0;
}
int SquidGameScreenData::Score() const {
  auto* data = TILVANE_SQUID_DATA;
  return data ? data->Score() : 0;
}
int SquidGameScreenData::ActiveMinLevel() const { return _config ? _config->activeMinLevel : 0; }
bool SquidGameScreenData::HasNotifBadgeForButton() const { return _missionsManager && _missionsManager->HasNotifBadgeForButton; }
bool SquidGameScreenData::CanClaimRewards() const { return _manager && _manager->CanClaimRewards(); }
// The callback is passed on to the manager, or run at once when there is none. The popup relies on
// it to fade back in after a claim. An empty callback is skipped, since calling an empty
// std::function throws.
void SquidGameScreenData::ClaimRewards(std::function<void()> callback) {
  if (_manager) {
    _manager->ClaimRewards(std::move(callback));
  } else if (callback) {
    callback();
  }
}
// Null covers a missing manager, so callers must test the result before reading a reward.
const app::SquidGameLeaderboardReward* SquidGameScreenData::GetRankingRewards(int ranking) const {
  return _manager ? _manager->GetRankingRewards(ranking) : nullptr;
}
const app::SquidGameLeaderboardReward* SquidGameScreenData::GetPrizeWithId(const std::string& rewardId) const {
  return _manager ? _manager->GetPrizeWithId(rewardId) : nullptr;
}
// Places count from 1: place 1 gives FirstReward, place 3 gives ThirdReward, and 0 or 4 give null.
// The pointer leads into the saved record, so the caller does not own it and must not keep it
// beyond that record.
const DefinitePrizeServerData* SquidGameScreenData::PlacePrize(int place) const {
  auto* data = TILVANE_SQUID_DATA;
  if (!data) return nullptr;
  switch (place) {
    case 1: return &data->FirstReward();
    case 2: return &data->SecondReward();
    case 3: return &data->ThirdReward();
    default: return nullptr;
  }
}

// ---- second generation

void NewSquidGameScreenData::Inject(di::Injector& in) {
  // Fills this generation's own managers and configuration; the getters below mirror the first
  // generation's but read NewSquidGameData.
  InjectCommon(in);
  in.Optional(_manager).Optional(_tournament).Optional(_missionsManager).Optional(_config);
}

BaseLiveEventManager* NewSquidGameScreenData::Manager() const { return _manager; }
MissionLeagueTournamentManager* NewSquidGameScreenData::Tournament() const { return _tournament; }

std::string NewSquidGameScreenData::Title() const {
  auto* data = TILVANE_NEW_SQUID_DATA;
  return data ? data->Title() : std::string{};
}
std::string NewSquidGameScreenData::VideoUrl() const {
  auto* data = TILVANE_NEW_SQUID_DATA;
  return data ? data->VideoUrl() : std::string{};
}
int NewSquidGameScreenData::DefinitePrize() const {
  auto* data = TILVANE_NEW_SQUID_DATA;
  return data ? data->DefinitePrize() : 0;
}
bool NewSquidGameScreenData::IsActivationPopupShown() const {
  auto* data = TILVANE_NEW_SQUID_DATA;
  return data && data->IsActivationPopupShown();
}
void NewSquidGameScreenData::SetIsActivationPopupShown(bool value) {
  if (auto* data = TILVANE_NEW_SQUID_DATA) data->SetIsActivationPopupShown(value);
}
// A missing record reads as a tutorial not done, so callers need their own check that the league
// has data.
bool NewSquidGameScreenData::IsTutorialDone() const {
  auto* data = TILVANE_NEW_SQUID_DATA;
  return data && data->IsTutorialDone();
}
// The minimum comes from the configuration, not the saved record; without a configuration it is 0.
int NewSquidGameScreenData::ActiveMinLevel() const { return _config ? _config->activeMinLevel : 0; }
bool NewSquidGameScreenData::HasNotifBadgeForButton() const {
  return _missionsManager && _missionsManager->HasNotifBadgeForButton;
}
// False without a manager, which also keeps the popup's claim button hidden at Start.
bool NewSquidGameScreenData::CanClaimRewards() const { return _manager && _manager->CanClaimRewards(); }
// Same contract as in the first generation: without a manager the callback still runs, immediately
// and on the caller's stack.
void NewSquidGameScreenData::ClaimRewards(std::function<void()> callback) {
  if (_manager) {
    _manager->ClaimRewards(std::move(callback));
  } else if (callback) {
    callback();
  }
}
const app::SquidGameLeaderboardReward* NewSquidGameScreenData::GetRankingRewards(int ranking) const {
  return _manager ? _manager->GetRankingRewards(ranking) : nullptr;
}
const app::SquidGameLeaderboardReward* NewSquidGameScreenData::GetPrizeWithId(const std::string& rewardId) const {
  return _manager ? _manager->GetPrizeWithId(rewardId) : nullptr;
}
// Same places and null rule as the first generation, read from this generation's record.
const DefinitePrizeServerData* NewSquidGameScreenData::PlacePrize(int place) const {
  auto* data = TILVANE_NEW_SQUID_DATA;
  if (!data) return nullptr;
  switch (place) {
    case 1: return &data->FirstReward();
    case 2: return &data->SecondReward();
    case 3: return &data->ThirdReward();
    default: return nullptr;
  }
}
// Hands out the live record, not a copy, so changes made through the pointer are seen by the
// getters above.
storage::NewSquidGameData* NewSquidGameScreenData::Saved() const { return TILVANE_NEW_SQUID_DATA; }

// Unlike the first generation, which uses the first-place prize, this one has a separate reward
// for the map button. The pointer leads into the saved record and is null without one.
const DefinitePrizeServerData* NewSquidGameScreenData::HudPrize() const {
  auto* data = TILVANE_NEW_SQUID_DATA;
  return data ? &data->GoldenLotteryReward() : nullptr;
}

#undef TILVANE_SQUID_DATA
#undef TILVANE_NEW_SQUID_DATA

}  // namespace tilvane::live_events
