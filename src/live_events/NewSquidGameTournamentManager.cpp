/*
 * Connects the shared tournament logic of the base class to this event's saved data and config.
 * The overrides are thin reads and writes on NewSquidGameData, so the control flow stays in the
 * base.
 */
#include "live_events/NewSquidGameTournamentManager.h"

#include "app/config/NewSquidGameConfig.h"
#include "platform/di/Injector.h"
#include "storage/BinaryDate.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/NewSquidGameData.h"

namespace tilvane::live_events {

namespace {
// Returned by reference when there is no data, so it has to outlive the call; a local string would
// leave the caller with a dangling reference.
const std::string Empty;
}

void NewSquidGameTournamentManager::Inject(di::Injector& in) {
  MissionLeagueTournamentManager::Inject(in);
  in.Optional(_config);
}

// Dereferences without a test. HasData() must be true before any override that uses it, except the
// two id getters, which check for themselves.
#define TILVANE_DATA (*_playerPrefsManager->NewSquidGameData)

bool NewSquidGameTournamentManager::HasData() const { return _playerPrefsManager && _playerPrefsManager->NewSquidGameData; }
bool NewSquidGameTournamentManager::IsRunActiveOrPostActive() const {
  auto& client = TILVANE_DATA.LiveEventClientData();
  return client.isActive || client.isPostActive;
}
bool NewSquidGameTournamentManager::IsActivationPopupShown() const { return TILVANE_DATA.IsActivationPopupShown(); }
int NewSquidGameTournamentManager::LastEventNumber() const { return TILVANE_DATA.LiveEventClientData().lastEventNumber; }
const std::string& NewSquidGameTournamentManager::TournamentId() const { return HasData() ? TILVANE_DATA.TournamentId() : Empty; }
const std::string& NewSquidGameTournamentManager::JoinedTournamentId() const {
  return HasData() ? TILVANE_DATA.JoinedTournamentId() : Empty;
}
void NewSquidGameTournamentManager::SetJoinedTournamentId(const std::string& id) { TILVANE_DATA.SetJoinedTournamentId(id); }
int NewSquidGameTournamentManager::CachedScore() const { return TILVANE_DATA.CachedScore(); }
void NewSquidGameTournamentManager::SetCachedScore(int value) { TILVANE_DATA.SetCachedScore(value); }
void NewSquidGameTournamentManager::SetScore(int value) { TILVANE_DATA.SetScore(value); }
void NewSquidGameTournamentManager::SetLastTournamentRanking(int value) { TILVANE_DATA.SetLastTournamentRanking(value); }
app::TournamentSpecs NewSquidGameTournamentManager::Specs() const {
  // Without a config only the tournament type is filled in and the other four values are zero.
  return _config ? _config->tournamentSpecs : app::TournamentSpecs{static_cast<int>(TournamentType::NewSquidGame), 0, 0, 0, 0};
}
std::string NewSquidGameTournamentManager::TournamentTitle() const { return _config ? _config->tournamentName.defaultValue : std::string(); }
// NewSquidGameMissionsManager reads this same stamp to decide whether the daily count belongs to
// today.
void NewSquidGameTournamentManager::BeforeScoreWrite() { TILVANE_DATA.SetLastScoreCachedTime(storage::BinaryDate::LocalNow()); }

#undef TILVANE_DATA

}  // namespace tilvane::live_events
