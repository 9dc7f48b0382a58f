/*
 * Binds the base class's tournament logic to one event's saved record and config. Most overrides
 * read or write that record through a macro that dereferences the prefs manager and its data
 * unchecked, so HasData must hold before they are called. The two id getters test it themselves,
 * while the specs and the title depend on the config instead.
 */
#include "live_events/SquidGameTournamentManager.h"

#include "app/config/SquidGameConfig.h"
#include "platform/di/Injector.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/SquidGameData.h"

namespace tilvane::live_events {

namespace {
// The id getters return references, so their fallback needs static storage; a local string would
// dangle.
const std::string Empty;
}

void SquidGameTournamentManager::Inject(di::Injector& in) {
  MissionLeagueTournamentManager::Inject(in);
  in.Optional(_config);
}

#define TILVANE_DATA (*_playerPrefsManager->SquidGameData)

bool SquidGameTournamentManager::HasData() const { return _playerPrefsManager && _playerPrefsManager->SquidGameData; }
bool SquidGameTournamentManager::IsRunActiveOrPostActive() const {
  auto& client = TILVANE_DATA.LiveEventClientData();
  // A pre-active event answers false here.
  return client.isActive || client.isPostActive;
}
bool SquidGameTournamentManager::IsActivationPopupShown() const { return TILVANE_DATA.IsActivationPopupShown(); }
int SquidGameTournamentManager::LastEventNumber() const { return TILVANE_DATA.LiveEventClientData().lastEventNumber; }
const std::string& SquidGameTournamentManager::TournamentId() const { return HasData() ? TILVANE_DATA.TournamentId() : Empty; }
const std::string& SquidGameTournamentManager::JoinedTournamentId() const {
  return HasData() ? TILVANE_DATA.JoinedTournamentId() : Empty;
}
void SquidGameTournamentManager::SetJoinedTournamentId(const std::string& id) { TILVANE_DATA.SetJoinedTournamentId(id); }
int SquidGameTournamentManager::CachedScore() const { return TILVANE_DATA.CachedScore(); }
void SquidGameTournamentManager::SetCachedScore(int value) { TILVANE_DATA.SetCachedScore(value); }
void SquidGameTournamentManager::SetScore(int value) { TILVANE_DATA.SetScore(value); }
void SquidGameTournamentManager::SetLastTournamentRanking(int value) { TILVANE_DATA.SetLastTournamentRanking(value); }
app::TournamentSpecs SquidGameTournamentManager::Specs() const {
  // Without a config the specs still carry this tournament's type, followed by four zeros.
  return _config ? _config->tournamentSpecs : app::TournamentSpecs{static_cast<int>(TournamentType::SquidGame), 0, 0, 0, 0};
}
std::string SquidGameTournamentManager::TournamentTitle() const { return _config ? _config->tournamentName.defaultValue : std::string(); }
// Copies the record's current week into its joined week, so the join stays tied to the week in
// which it happened.
void SquidGameTournamentManager::OnJoined() { TILVANE_DATA.SetJoinedWeek(TILVANE_DATA.WeekNumber()); }

#undef TILVANE_DATA

}  // namespace tilvane::live_events
