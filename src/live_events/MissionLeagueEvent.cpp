/*
 * Defines the member bodies both mission leagues share, with the concrete manager as a template
 * argument that supplies its saved data, receiver and leaderboard through static calls. State
 * flows from the saved data into the base through Setup at Initialize, and back out through
 * SaveData. The services may be null, so the methods test for them before use. Both leagues are
 * instantiated at the end.
 */
#include "live_events/MissionLeagueEvent.h"

#include "analytics/INewSquidGameEventEmitter.h"
#include "analytics/ISquidGameEventEmitter.h"
#include "app/text/StringDatabase.h"
#include "economy/shop/RewardManager.h"
#include "live_events/IMissionLeagueScreens.h"
#include "live_events/MissionLeaguePrizes.h"
#include "live_events/NewSquidGameManager.h"
#include "live_events/NewSquidGameMissionsManager.h"
#include "live_events/NewSquidGameTournamentManager.h"
#include "live_events/SquidGameManager.h"
#include "live_events/SquidGameMissionsManager.h"
#include "live_events/SquidGameTournamentManager.h"
#include "live_events/framework/TournamentsData.h"
#include "platform/di/Injector.h"
#include "server/LiveEventConfigReceivers.h"
#include "storage/CoreGameData.h"
#include "storage/NewSquidGameData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/SquidGameData.h"

namespace tilvane::live_events {

// These two macros spell out the template header and class name for the definitions below and are
// undefined after the last one.
#define TILVANE_LEAGUE_EVENT \
  template <class Derived, class Block, class Config, class Data, class Missions, class Tournament, class Emitter>
#define TILVANE_LEAGUE_EVENT_CLASS MissionLeagueEvent<Derived, Block, Config, Data, Missions, Tournament, Emitter>

TILVANE_LEAGUE_EVENT
TILVANE_LEAGUE_EVENT_CLASS::~MissionLeagueEvent() {
  // The handler captures `this`, so it must be removed before the manager goes; otherwise a later
  // re-initialisation would call into a destroyed object.
  if (_receivers && _reinitializeSubscription) Derived::ReceiverOf(*_receivers).OnReinitialize.Remove(_reinitializeSubscription);
}

TILVANE_LEAGUE_EVENT
void TILVANE_LEAGUE_EVENT_CLASS::InjectShared(di::Injector& in) {
  in.Optional(_playerPrefsManager)
      .Optional(_config)
      .Optional(_receivers)
      .Optional(_missionsManager)
      .Optional(_tournamentManager)
      .Optional(_tournamentsData)
      .Optional(_emitter)
      .Optional(_screens)
      .Optional(_rewardManager)
      .Optional(_strings);
}

TILVANE_LEAGUE_EVENT
void TILVANE_LEAGUE_EVENT_CLASS::Initialize() {
  // A subscription of 0 means none, so a repeated Initialize does not add a second handler.
  // Subscribing comes before the saved-data check, so new blocks are followed even when there is
  // no saved data.
  if (_receivers && !_reinitializeSubscription)
    _reinitializeSubscription = Derived::ReceiverOf(*_receivers).OnReinitialize.Add(
        [this](const Block& block) { this->SaveLiveEventData(block); });
  Data* data = LeagueData();
  if (!data) return;
  // Setup receives both saved records before the tournament initialises its own data; without
  // saved data neither happens.
  this->Setup(data->LiveEventServerData(), data->LiveEventClientData());
  if (_tournamentManager) _tournamentManager->InitializeData();
}

TILVANE_LEAGUE_EVENT
void TILVANE_LEAGUE_EVENT_CLASS::SaveData() {
  // The reverse of Initialize: the base's current server and client records go back into the saved
  // data, and nothing is written when there is none.
  Data* data = LeagueData();
  if (!data) return;
  data->SetLiveEventServerData(this->liveEventServerData);
  data->SetLiveEventClientData(this->liveEventClientData);
}

TILVANE_LEAGUE_EVENT
int TILVANE_LEAGUE_EVENT_CLASS::CurrentLevel() const {
  // Falls back to 0 without preferences or core data, which fails any gate whose minimum level is
  // above 0.
  return _playerPrefsManager && _playerPrefsManager->CoreGameData ? _playerPrefsManager->CoreGameData->CurrentLevel() : 0;
}

// The minimum is inclusive: with activeMinLevel 20, level 19 is refused and 20 passes. Without a
// configuration the event cannot become active.
TILVANE_LEAGUE_EVENT
bool TILVANE_LEAGUE_EVENT_CLASS::CanActiveEvent() { return _config && CurrentLevel() >= _config->activeMinLevel; }

// Same test against its own threshold, independent of the active one.
TILVANE_LEAGUE_EVENT
bool TILVANE_LEAGUE_EVENT_CLASS::CanPreActiveEvent() { return _config && CurrentLevel() >= _config->preActiveMinLevel; }

TILVANE_LEAGUE_EVENT
void TILVANE_LEAGUE_EVENT_CLASS::OnEventStart() {
  if (_emitter) _emitter->OnStart();
}

TILVANE_LEAGUE_EVENT
const app::SquidGameLeaderboardReward* TILVANE_LEAGUE_EVENT_CLASS::GetRankingRewards(int ranking) const {
  return RankingReward(_config, LeagueData(), ranking);
}

TILVANE_LEAGUE_EVENT
bool TILVANE_LEAGUE_EVENT_CLASS::HasAnyReward() const {
  // The leaderboard is passed as null when there is no tournaments data, so HasRankReward has to
  // accept that.
  return HasRankReward(*this, _tournamentsData ? &Derived::BoardOf(*_tournamentsData) : nullptr);
}

TILVANE_LEAGUE_EVENT
const app::SquidGameLeaderboardReward* TILVANE_LEAGUE_EVENT_CLASS::GetPrizeWithId(const std::string& rewardId) const {
  return PrizeWithId(_config, rewardId);
}

#undef TILVANE_LEAGUE_EVENT_CLASS
#undef TILVANE_LEAGUE_EVENT

// The bodies above are visible only in this source file, so these explicit instantiations provide
// them to the rest of the program. Another league needs its own line here, with its manager, data
// and service headers included above, or its users fail to link.
template class MissionLeagueEvent<SquidGameManager, server::SquidGameLiveEventServerData, app::SquidGameConfig,
                                  storage::SquidGameData, SquidGameMissionsManager, SquidGameTournamentManager,
                                  analytics::ISquidGameEventEmitter>;
template class MissionLeagueEvent<NewSquidGameManager, server::NewSquidGameLiveEventServerData, app::NewSquidGameConfig,
                                  storage::NewSquidGameData, NewSquidGameMissionsManager, NewSquidGameTournamentManager,
                                  analytics::INewSquidGameEventEmitter>;

}  // namespace tilvane::live_events
