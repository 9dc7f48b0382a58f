// Answers the in-house analytics schema's questions from the features above analytics: lives, the shop and
// its open state, the advert zones, the game state, the live-event center and the live events' managers.
// Every feature is resolved on first use. Bound by ProjectInstaller.
#pragma once
#include "analytics/INuvelaGameQueries.h"
#include "platform/di/Injector.h"

namespace tilvane::app {
// The features are only declared here, which keeps their headers away from code that includes this
// one; the .cpp includes them to make the calls.
class IGameStateManager;
class ShopPackages;
}  // namespace tilvane::app
namespace tilvane::economy {
class AdNetworkManager;
class LifeManager;
class ShopData;
class ShopManager;
}  // namespace tilvane::economy
namespace tilvane::live_events {
class LiveEventCenter;
class NewSquidGameManager;
class NewSquidGameMissionsManager;
class NLManager;
class ParrotEventManager;
class SquidGameMissionsManager;
class TournamentsData;
}  // namespace tilvane::live_events
namespace tilvane::server {
class CohortManager;
class ServerData;
}  // namespace tilvane::server
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::app {

// Has no state beyond the lazy members, so two calls in a row can answer differently if the
// feature changed in between.
class NuvelaGameQueriesAdapter final : public analytics::INuvelaGameQueries {
 public:
  // Must run before any query, since each of them except GetRemainingAmount reads an injected
  // member.
  void Inject(di::Injector& in);

  std::string GetCohortName() const override;
  // User id first, then username; nullopt while there is no session.
  std::optional<std::pair<std::string, std::string>> GetSessionUser() const override;
  int GetMaximumLife() const override;
  int GetCurrentLives() const override;
  bool HasInfiniteLife() const override;
  app::PackageType GetPackageTypeWithId(const std::string& id) const override;
  std::string GetPackageSku(const app::ShopPackage& package) const override;
  float GetCurrentPrice(const app::ShopPackage& package) const override;
  std::string GetCurrentCurrency(const app::ShopPackage& package) const override;
  analytics::ShopOpenMethod GetShopOpenMethod() const override;
  // Sources without an analytics counterpart come back as None.
  analytics::ShopOpenSource GetShopOpenSource() const override;
  bool IsShopPageExpanded() const override;
  std::string GetPackageToBuyId() const override;
  // Moves first, then price, for the given turn.
  std::pair<int, int> GetExtraMoveOffer(int turn) const override;
  int GetRemainingAmount(const board::TargetTracker& target) const override;
  // This and the scenario number come from the same zone configuration, so together they describe
  // one scenario.
  std::string GetAdScenarioName(storage::AdZone zone) const override;
  int GetAdScenarioNumber(storage::AdZone zone) const override;
  bool IsInCoreGame() const override;
  // Three answers: nullopt when the center has no NL event, otherwise whether it is active.
  std::optional<bool> IsNLEventActive() const override;
  // Default-built when the NL manager has no timing. The times are marked as UTC.
  analytics::NuvelaEventTiming GetNLEventTiming() const override;
  // Read from the saved data of the last active NL event and not from the NL manager, unlike the
  // timing and the tournament id.
  int GetNLMinVersion() const override;
  std::string GetNLTournamentId() const override;
  int GetParrotCurrentStep() const override;
  // True asks for the new squid game, false for the first one; nullopt when the player has no
  // record in that tournament.
  std::optional<int> GetSquidGameRanking(bool newSquidGame) const override;
  // The state must belong to the game the flag names, because the flag alone decides which manager
  // looks it up.
  int GetSquidGameMissionId(bool newSquidGame, const storage::SquidGameMissionState& state) const override;
  // Empty without a current league, "None" for a league type other than bronze, silver or golden.
  std::string GetNewSquidGameLeagueName() const override;

 private:
  // Resolved on first use; the lookups do not change what they resolve.
  mutable di::Lazy<server::CohortManager> _cohortManager;
  mutable di::Lazy<server::ServerData> _serverData;
  mutable di::Lazy<economy::LifeManager> _lifeManager;
  mutable di::Lazy<economy::ShopManager> _shopManager;
  mutable di::Lazy<economy::ShopData> _shopData;
  mutable di::Lazy<app::ShopPackages> _shopPackages;
  mutable di::Lazy<economy::AdNetworkManager> _adNetworkManager;
  mutable di::Lazy<app::IGameStateManager> _gameStateManager;
  mutable di::Lazy<live_events::LiveEventCenter> _liveEventCenter;
  mutable di::Lazy<live_events::NLManager> _nlManager;
  mutable di::Lazy<live_events::ParrotEventManager> _parrotEventManager;
  mutable di::Lazy<live_events::TournamentsData> _tournamentsData;
  // The two missions managers are kept apart because GetSquidGameMissionId uses one or the other
  // according to its flag.
  mutable di::Lazy<live_events::SquidGameMissionsManager> _squidGameMissions;
  mutable di::Lazy<live_events::NewSquidGameMissionsManager> _newSquidGameMissions;
  // Serves only the league name.
  mutable di::Lazy<live_events::NewSquidGameManager> _newSquidGameManager;
  // Serves only GetNLMinVersion, through the saved NL data.
  mutable di::Lazy<storage::PlayerPrefsManager> _playerPrefsManager;
};

}  // namespace tilvane::app
