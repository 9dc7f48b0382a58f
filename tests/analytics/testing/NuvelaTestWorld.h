// A small world for the in-house events and the attribution service: the player's data, the build, the level
// context, scripted answers of the features above analytics, and the attribution service writing to a
// recorder in a temporary folder.
#pragma once
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "analytics/AdjustEventConstants.h"
#include "analytics/AdjustEventEmitter.h"
#include "analytics/AdjustEventHelper.h"
#include "analytics/CoreLevelAnalyticsData.h"
#include "analytics/INuvelaGameQueries.h"
#include "analytics/NuvelaEventHelper.h"
#include "app/config/BuildConfigs.h"
#include "app/config/SecurityConfig.h"
#include "app/services/CoreMetaData.h"
#include "app/services/ProjectData.h"
#include "platform/services/AnalyticsRecorder.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/SettingsData.h"
#include "support/Harness.h"
#include "support/TestSecurity.h"

namespace tilvane::analytics::testing {

// Answers that tests vary come from the public fields below, which are read anew on each call, so
// a test may change them between two events. The other answers are fixed values, and a test
// expecting them must use the same literals, such as "nl_7" or "Silver".
class ScriptedGame final : public INuvelaGameQueries {
 public:
  std::string GetCohortName() const override { return cohort; }
  // Stays nullopt until a test sets the session, so by default the helpers see no session user.
  std::optional<std::pair<std::string, std::string>> GetSessionUser() const override { return session; }
  int GetMaximumLife() const override { return maxLives; }
  int GetCurrentLives() const override { return lives; }
  bool HasInfiniteLife() const override { return infiniteLife; }
  // An id that was not put into packageTypes throws instead of giving a default type, so a test
  // must register each package whose type will be asked for.
  app::PackageType GetPackageTypeWithId(const std::string& id) const override {
    const auto found = packageTypes.find(id);
    if (found == packageTypes.end()) throw std::runtime_error("shop package not found with the given id");
    return found->second;
  }
  // The SKU comes from the package passed in, while price and currency below ignore the package
  // and are the same for whichever one is asked about.
  std::string GetPackageSku(const app::ShopPackage& package) const override { return package.SKU; }
  float GetCurrentPrice(const app::ShopPackage&) const override { return storePrice; }
  std::string GetCurrentCurrency(const app::ShopPackage&) const override { return storeCurrency; }
  ShopOpenMethod GetShopOpenMethod() const override { return ShopOpenMethod::Button; }
  ShopOpenSource GetShopOpenSource() const override { return ShopOpenSource::MetaShopIcon; }
  bool IsShopPageExpanded() const override { return false; }
  std::string GetPackageToBuyId() const override { return ""; }
  std::pair<int, int> GetExtraMoveOffer(int) const override { return {5, 900}; }
  // The lookup goes by the tracker's address, and at() throws std::out_of_range for one that was
  // not entered. A copy of a tracker is a different key.
  int GetRemainingAmount(const board::TargetTracker& target) const override { return remaining.at(&target); }
  std::string GetAdScenarioName(storage::AdZone) const override { return "free_life"; }
  int GetAdScenarioNumber(storage::AdZone) const override { return 3; }
  bool IsInCoreGame() const override { return inCoreGame; }
  // Has three states: nullopt by default, or true or false once a test has set it.
  std::optional<bool> IsNLEventActive() const override { return nlActive; }
  NuvelaEventTiming GetNLEventTiming() const override { return {}; }
  int GetNLMinVersion() const override { return 0; }
  std::string GetNLTournamentId() const override { return "nl_7"; }
  int GetParrotCurrentStep() const override { return 2; }
  std::optional<int> GetSquidGameRanking(bool) const override { return squidRanking; }
  // Echoes the state's targetNumber, so a test picks the mission id through the state it hands in.
  // The flag has no influence.
  int GetSquidGameMissionId(bool, const storage::SquidGameMissionState& state) const override { return state.targetNumber; }
  std::string GetNewSquidGameLeagueName() const override { return "Silver"; }

  std::string cohort = "A";
  std::optional<std::pair<std::string, std::string>> session;
  int maxLives = 5;
  int lives = 5;
  bool infiniteLife = false;
  std::map<std::string, app::PackageType> packageTypes;
  float storePrice = 0.0f;
  std::string storeCurrency;
  // Holds plain addresses, so the trackers entered here must stay where they are while events are
  // built from them.
  std::map<const board::TargetTracker*, int> remaining;
  bool inCoreGame = false;
  std::optional<bool> nlActive;
  std::optional<int> squidRanking;
};

// Each token is its role's name in lower case, so that a test reads which role an event went out under.
inline AdjustEventConstants NamedTokens() {
  // The tokens all differ, which keeps a mix-up of two roles visible. Some share a beginning, as
  // "powerup" and "powerupbuy" do, so compare whole tokens and not prefixes.
  AdjustEventConstants t;
  t.WinEventToken = "win";
  t.DefeatEventToken = "defeat";
  t.ResultChoiceEventToken = "resultchoice";
  t.LoadMatchEventToken = "loadmatch";
  t.PurchaseEventToken = "purchase";
  t.FirstPurchaseEventToken = "firstpurchase";
  t.PowerUpEventToken = "powerup";
  t.PowerUpPurchaseEventToken = "powerupbuy";
  t.BonusEventToken = "bonus";
  t.TutorialEventToken = "tutorial";
  t.LiveOpsSquidGameToken = "squid";
  t.LiveOpsParrotToken = "parrot";
  t.LiveOpsCatToken = "cat";
  t.LiveOpsSeasonPassToken = "seasonpass";
  return t;
}

// Everything is wired through the member initialisers below. The constructor body runs after them,
// so the helper and the services are built while build still has its default values, and the
// package name, market and app token are filled in afterwards.
struct NuvelaTestWorld {
  NuvelaTestWorld() {
    build.packageName = "com.tilvane.match";
    build.market = app::Market::CafeBazaar;
    build.adjustAppToken = "apptoken";
    // Done here so that each test starts with the terms already shown. A test of the opposite case
    // has to set the flag back itself.
    prefs.SettingsData->SetIsTermsShown(true);
  }

  // The attribution events, in order.
  std::vector<services::AnalyticsEvent> Sent() const {
    // Keeps just the recorder's "TrackEvent" calls and drops its other entries. The result is a
    // vector of copies, so a list taken earlier does not grow when more events are sent.
    std::vector<services::AnalyticsEvent> sent;
    for (const services::AnalyticsEvent& e : recorder.Events())
      if (e.call == "TrackEvent") sent.push_back(e);
    return sent;
  }
  // Works for a parameter held as a string. If it holds another type, std::get throws and the test
  // fails there.
  static std::string Text(const services::AnalyticsEvent& e, const std::string& key) {
    return std::get<std::string>(e.Parameter(key));
  }
  // Searches the event's parameters by exact key, which lets a test check for absence without
  // asking for the value.
  static bool Has(const services::AnalyticsEvent& e, const std::string& key) {
    for (const auto& p : e.parameters)
      if (p.first == key) return true;
    return false;
  }

  // The order of these members matters. They are built from top to bottom and destroyed in
  // reverse: prefs needs security, the recorder takes its path from the harness's data folder, and
  // helper, service and adjust take the objects above them. Moving one above something it uses
  // would hand over an object not yet built.
  tilvane::testing::Harness harness;
  app::SecurityConfig security = tilvane::testing::TestSecurity();
  storage::PlayerPrefsManager prefs{security, nullptr};
  app::BuildConfigs build;
  app::CoreMetaData meta;
  app::ProjectData project;
  ScriptedGame game;
  CoreLevelAnalyticsData levelData;
  services::AnalyticsRecorder recorder{harness.DataDir() / "analytics.jsonl"};
  NuvelaEventHelper helper{prefs, build, meta, game};
  AdjustEventEmitter service{prefs, project, build, recorder};
  AdjustEventHelper adjust{helper, game, service};
  // Each world has its own set, so a test may blank or change one token without touching other
  // tests.
  AdjustEventConstants tokens = NamedTokens();
};

// The text of a map's entry as it is sent; nullopt when the entry is missing or not sent.
inline std::optional<std::string> SentText(const EventParameters& p, const std::string& key, bool keepCase = false) {
  // Looks among the entries SentEntries gives for this keepCase and returns a copy of the first
  // with that key. The key must be spelled as it appears in those entries.
  for (const auto& [k, v] : p.SentEntries(keepCase))
    if (k == key) return v;
  return std::nullopt;
}

}  // namespace tilvane::analytics::testing
