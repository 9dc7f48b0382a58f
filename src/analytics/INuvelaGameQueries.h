// What the in-house event builders read from the features above analytics: lives, the shop and its open
// state, the advert zones' scenarios, the game state, the live-event center and the live events' own managers.
// The composition binds the implementation; analytics never reaches those features directly.
#pragma once
#include <optional>
#include <string>
#include <utility>

#include "analytics/EventParameters.h"
#include "app/config/ShopPackage.h"
#include "storage/AdZone.h"
#include "storage/SquidGameMissionState.h"

namespace tilvane::board {
class TargetTracker;
}

namespace tilvane::analytics {

// How and where the shop was opened (the shop's shared state).
enum class ShopOpenMethod { None = 0, Button = 1, OnDemand = 2 };
enum class ShopOpenSource { None = 0, PreMatch, InMatch, PostMatch, HeartPopup, MetaShopIcon, MetaSpecialIcon };

// The NL event's timing as the in-house schema reports it.
struct NuvelaEventTiming {
  app::DateTime preStart, start, end, deadline;
  TimeSpanValue duration, postActiveDuration;
};

class INuvelaGameQueries {
 public:
  virtual ~INuvelaGameQueries() = default;

  virtual std::string GetCohortName() const = 0;
  // The user id and name of the current backend session; nullopt when there is none.
  virtual std::optional<std::pair<std::string, std::string>> GetSessionUser() const = 0;

  virtual int GetMaximumLife() const = 0;
  virtual int GetCurrentLives() const = 0;
  virtual bool HasInfiniteLife() const = 0;

  // Throws when no catalogue package has the id.
  virtual app::PackageType GetPackageTypeWithId(const std::string& id) const = 0;
  virtual std::string GetPackageSku(const app::ShopPackage& package) const = 0;
  virtual float GetCurrentPrice(const app::ShopPackage& package) const = 0;
  virtual std::string GetCurrentCurrency(const app::ShopPackage& package) const = 0;
  virtual ShopOpenMethod GetShopOpenMethod() const = 0;
  virtual ShopOpenSource GetShopOpenSource() const = 0;
  virtual bool IsShopPageExpanded() const = 0;
  // The id of the package the player chose in the shop; empty when none is chosen.
  virtual std::string GetPackageToBuyId() const = 0;
  // The moves and coin price of the extra-move offer of a turn (from 1; past the end, the last offer).
  virtual std::pair<int, int> GetExtraMoveOffer(int turn) const = 0;

  // What is left of a goal of the level being played.
  virtual int GetRemainingAmount(const board::TargetTracker& target) const = 0;

  virtual std::string GetAdScenarioName(storage::AdZone zone) const = 0;
  virtual int GetAdScenarioNumber(storage::AdZone zone) const = 0;

  // A level is being played (the game state is CoreGame).
  virtual bool IsInCoreGame() const = 0;
  // Whether the live-event center's NL event is active; nullopt when the center has no NL event.
  virtual std::optional<bool> IsNLEventActive() const = 0;
  virtual NuvelaEventTiming GetNLEventTiming() const = 0;
  virtual int GetNLMinVersion() const = 0;
  virtual std::string GetNLTournamentId() const = 0;
  virtual int GetParrotCurrentStep() const = 0;
  // The Ranking of the player's own leaderboard record of the squid game (or the new squid game); nullopt
  // when there is no such record.
  virtual std::optional<int> GetSquidGameRanking(bool newSquidGame) const = 0;
  // The mission id the event's missions manager gives the state.
  virtual int GetSquidGameMissionId(bool newSquidGame, const storage::SquidGameMissionState& state) const = 0;
  // The name of the new squid game's current league (its leagueType member name); empty when there is none.
  virtual std::string GetNewSquidGameLeagueName() const = 0;
};

}  // namespace tilvane::analytics
