/*
 * Turns questions from analytics into calls on the game's features and converts the answers into
 * analytics types. Each query goes through a lazily resolved member and keeps no result, so an
 * answer reflects the feature at the moment of the call. Absent data is reported in several ways:
 * as nullopt, an empty string, a None value or a default-built timing, depending on the query.
 * Inject must have run before the first query.
 */
#include "app/composition/NuvelaGameQueriesAdapter.h"

#include "app/config/AdNetworkConfig.h"
#include "app/config/NewSquidGameConfig.h"
#include "app/config/ShopPackages.h"
#include "app/services/IGameStateManager.h"
#include "board/model/core/TargetTracker.h"
#include "economy/shop/AdNetworkManager.h"
#include "economy/shop/LifeManager.h"
#include "economy/shop/ShopData.h"
#include "economy/shop/ShopManager.h"
#include "live_events/LiveEventCenter.h"
#include "live_events/NewSquidGameManager.h"
#include "live_events/NewSquidGameMissionsManager.h"
#include "live_events/SquidGameMissionsManager.h"
#include "live_events/framework/TournamentsData.h"
#include "live_events/parrot/ParrotEventManager.h"
#include "live_events/ticket_leaderboard/NLManager.h"
#include "server/CohortManager.h"
#include "server/ServerData.h"
#include "storage/NLData.h"
#include "storage/PlayerPrefsManager.h"

namespace tilvane::app {

// A newly added lazy member has to join this chain as well as the header, or it has nothing to
// resolve from.
void NuvelaGameQueriesAdapter::Inject(di::Injector& in) {
  in(_cohortManager)(_serverData)(_lifeManager)(_shopManager)(_shopData)(_shopPackages)(_adNetworkManager)(
      _gameStateManager)(_liveEventCenter)(_nlManager)(_parrotEventManager)(_tournamentsData)(_squidGameMissions)(
      _newSquidGameMissions)(_newSquidGameManager)(_playerPrefsManager);
}

std::string NuvelaGameQueriesAdapter::GetCohortName() const { return _cohortManager.Get().GetCohort(); }

std::optional<std::pair<std::string, std::string>> NuvelaGameQueriesAdapter::GetSessionUser() const {
  const auto& session = _serverData.Get().Session;
  // No session means no user to report, which is kept distinct from a user with an empty name.
  if (!session) return std::nullopt;
  return std::make_pair(session->UserId, session->Username);
}

int NuvelaGameQueriesAdapter::GetMaximumLife() const { return _lifeManager.Get().GetMaximumLife(); }
int NuvelaGameQueriesAdapter::GetCurrentLives() const { return _lifeManager.Get().GetCurrentLives(); }
bool NuvelaGameQueriesAdapter::HasInfiniteLife() const { return _lifeManager.Get().HasInfiniteLife.Value(); }

app::PackageType NuvelaGameQueriesAdapter::GetPackageTypeWithId(const std::string& id) const {
  return _shopManager.Get().GetPackageTypeWithId(id);
}
std::string NuvelaGameQueriesAdapter::GetPackageSku(const app::ShopPackage& package) const {
  return _shopManager.Get().GetPackageSku(package);
}
float NuvelaGameQueriesAdapter::GetCurrentPrice(const app::ShopPackage& package) const {
  return _shopManager.Get().GetCurrentPrice(package);
}
std::string NuvelaGameQueriesAdapter::GetCurrentCurrency(const app::ShopPackage& package) const {
  return _shopManager.Get().GetCurrentCurrency(package);
}

analytics::ShopOpenMethod NuvelaGameQueriesAdapter::GetShopOpenMethod() const {
  switch (_shopData.Get().OpenMethod) {
    case economy::EventTriggerMethod::Button: return analytics::ShopOpenMethod::Button;
    case economy::EventTriggerMethod::OnDemand: return analytics::ShopOpenMethod::OnDemand;
    // Any other open method is reported as None, so a value newly added to the economy enum stays
    // None here until it gets its own case.
    default: return analytics::ShopOpenMethod::None;
  }
}

analytics::ShopOpenSource NuvelaGameQueriesAdapter::GetShopOpenSource() const {
  using S = economy::ShopOpenSource;
  using A = analytics::ShopOpenSource;
  // The economy and analytics enums are separate types, so they are matched by name and not by
  // cast; their numeric values may differ freely.
  switch (_shopData.Get().OpenSource) {
    case S::PreMatch: return A::PreMatch;
    case S::InMatch: return A::InMatch;
    case S::PostMatch: return A::PostMatch;
    case S::HeartPopup: return A::HeartPopup;
    case S::MetaShopIcon: return A::MetaShopIcon;
    case S::MetaSpecialIcon: return A::MetaSpecialIcon;
    default: return A::None;
  }
}

bool NuvelaGameQueriesAdapter::IsShopPageExpanded() const { return _shopData.Get().IsShopPageExpanded; }

std::string NuvelaGameQueriesAdapter::GetPackageToBuyId() const {
  const auto& package = _shopData.Get().PackageToBuy;
  // An empty id stands for no package waiting to be bought.
  return package ? package->UniqueId : std::string();
}

std::pair<int, int> NuvelaGameQueriesAdapter::GetExtraMoveOffer(int turn) const {
  // The turn goes to ShopPackages as it is; any limit on its range is applied there, not here. The
  // pair holds the moves first and the price second.
  const app::ExtraMoveOffer& offer = _shopPackages.Get().GetExtraMove(turn);
  return {offer.Moves, offer.Price};
}

// Needs no injected feature: the answer comes entirely from the tracker passed in.
int NuvelaGameQueriesAdapter::GetRemainingAmount(const board::TargetTracker& target) const {
  return target.TotalRemainingAmount();
}

std::string NuvelaGameQueriesAdapter::GetAdScenarioName(storage::AdZone zone) const {
  return _adNetworkManager.Get().GetAdZoneConfig(zone).adZoneScenario.adScenarioName;
}
int NuvelaGameQueriesAdapter::GetAdScenarioNumber(storage::AdZone zone) const {
  return _adNetworkManager.Get().GetAdZoneConfig(zone).adZoneScenario.adScenarioNumber;
}

bool NuvelaGameQueriesAdapter::IsInCoreGame() const {
  return _gameStateManager.Get().CurrentState().Value() == GameState::CoreGame;
}

std::optional<bool> NuvelaGameQueriesAdapter::IsNLEventActive() const {
  live_events::LiveEvent* nl = _liveEventCenter.Get().GetLiveEvent(live_events::LiveEventType::NL);
  // No NL event in the center gives nullopt, while an event that exists but is not running gives
  // false.
  if (nl == nullptr) return std::nullopt;
  return nl->IsActive();
}

namespace {
// Counts in ticks of 100 nanoseconds, ten million to the second: a point 1.5 seconds after its
// epoch adds 15,000,000 ticks to UnixEpochTicks. The sum is right only if the time point's clock
// counts from the Unix epoch. Anything finer than a tick is cut off by duration_cast.
app::DateTime ToDateTime(core::TimePoint point) {
  const auto ticks = std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(
                         point.time_since_epoch())
                         .count();
  return app::DateTime{app::DateTime::UnixEpochTicks + ticks, app::DateTimeKind::Utc};
}
// Uses the same tick unit as ToDateTime, so 90 seconds become 900,000,000.
analytics::TimeSpanValue ToSpan(std::chrono::seconds span) { return {span.count() * 10'000'000}; }
}  // namespace

analytics::NuvelaEventTiming NuvelaGameQueriesAdapter::GetNLEventTiming() const {
  const std::optional<live_events::EventTiming> timing = _nlManager.Get().GetEventTiming();
  // Without a timing the caller gets a default-built value, not nullopt, as the return type has no
  // empty state.
  if (!timing) return {};
  // The values are matched by position: four points in time, then two spans. Swapping two of the
  // same type would still compile and report wrong times.
  return {ToDateTime(timing->preStart), ToDateTime(timing->start), ToDateTime(timing->end),
          ToDateTime(timing->deadline), ToSpan(timing->duration), ToSpan(timing->postActiveDuration)};
}

int NuvelaGameQueriesAdapter::GetNLMinVersion() const {
  return _playerPrefsManager.Get().NLData->LiveEventData().lastActiveRemoteData.minVersion;
}

std::string NuvelaGameQueriesAdapter::GetNLTournamentId() const { return _nlManager.Get().GetTournamentId(); }

int NuvelaGameQueriesAdapter::GetParrotCurrentStep() const { return _parrotEventManager.Get().CurrentStep(); }

std::optional<int> NuvelaGameQueriesAdapter::GetSquidGameRanking(bool newSquidGame) const {
  const live_events::TournamentsData& data = _tournamentsData.Get();
  // Both games' records live in the same TournamentsData, so the flag picks a field here and not a
  // different feature. A missing user record means no ranking yet.
  const auto& record = newSquidGame ? data.NewSquidGame.UserRecord : data.SquidGame.UserRecord;
  if (!record) return std::nullopt;
  return record->Ranking;
}

int NuvelaGameQueriesAdapter::GetSquidGameMissionId(bool newSquidGame, const storage::SquidGameMissionState& state) const {
  // Only the chosen branch is evaluated, so asking about one game does not resolve the other's
  // missions manager.
  return newSquidGame ? _newSquidGameMissions.Get().GetMissionId(state) : _squidGameMissions.Get().GetMissionId(state);
}

std::string NuvelaGameQueriesAdapter::GetNewSquidGameLeagueName() const {
  const app::NewSquidGameLeague* league = _newSquidGameManager.Get().GetCurrentLeague();
  // No current league gives an empty string, whereas a league of a type not listed below gives
  // "None"; the two cases stay distinguishable in the reported data.
  if (league == nullptr) return "";
  switch (league->leagueType) {
    case app::SquidLeagueType::Bronze: return "Bronze";
    case app::SquidLeagueType::Silver: return "Silver";
    case app::SquidLeagueType::Golden: return "Golden";
    default: return "None";
  }
}

}  // namespace tilvane::app
