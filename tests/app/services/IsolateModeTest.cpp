/*
 * Checks how isolate mode is decided and how update prompts, rewards and store pages follow from
 * version codes and market. The isolate tests set a build configuration and a device time zone,
 * run the manager's start-up decision, then let frames pass so that a scripted IP lookup can
 * change the answer. The update tests fix the running build at version 240 and feed server
 * versions through an in-memory store, while a recording prompt hands its callbacks back to the
 * test. Services read the configuration bound by instance, so a test sets its fields before the
 * call that depends on them.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/config/BuildConfigs.h"
#include "app/services/CoroutineHandler.h"
#include "app/services/IPInfo.h"
#include "app/services/IsolateModeManager.h"
#include "app/services/LocationHelper.h"
#include "app/services/ProjectData.h"
#include "app/services/IUpdateDataStore.h"
#include "app/services/UpdateManager.h"
#include "platform/device/Application.h"
#include "storage/UpdateData.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/GameObject.h"
#include "ServicesFixture.h"

namespace tilvane::app {
namespace {

// Answers the lookup's two requests with set bodies and records what was asked.
class ScriptedIPLocation final : public IIPLocationService {
 public:
  async::Task<std::string> GetPublicAddress() override { co_return address; }
  async::Task<std::string> GetGeolocation(std::string path) override {
    paths.push_back(path);
    co_return reply;
  }
  std::string address = "203.0.113.7";
  std::string reply;
  std::vector<std::string> paths;
};

// The container holds references to config and lookup, so a test can change either after binding
// and the services see the new values. The handler is a component owned by its game object; the
// fixture keeps a plain pointer to it.
class IsolateModeTest : public ServicesFixture {
 protected:
  IsolateModeTest() {
    auto& object = engine::GameObject::Create("ProjectContext");
    handler = &object.AddComponent<CoroutineHandler>();
    container.Bind<CoroutineHandler>().FromInstance(*handler);
    container.Bind<BuildConfigs>().FromInstance(config);
    container.Bind<IIPLocationService>().FromInstance(lookup);
    container.Bind<LocationHelper>().AsSingle();
    container.Bind<IsolateModeManager>().AsSingle();
  }

  // The offset stays at zero whatever the zone, so a decision that changes between tests comes
  // from the zone's name and not from its hours.
  void InZone(const std::string& zone) { harness.Clock().SetLocalOffset(std::chrono::seconds{0}, zone); }
  IsolateModeManager& Manager() { return container.Resolve<IsolateModeManager>(); }

  // Declared ahead of the container, and so destroyed after it: the bindings made from these
  // instances do not outlive them.
  BuildConfigs config;
  ScriptedIPLocation lookup;
  CoroutineHandler* handler = nullptr;
  di::DiContainer container;
};

TEST_F(IsolateModeTest, TimeZoneDecidesAtStartUpByEditionAndMarket) {
  struct Case {
    const char* name;
    bool isForeign;
    Market market;
    // Entries are looked for inside the device's zone name, so "Tehran" matches "Asia/Tehran".
    // Letter case counts.
    std::vector<std::string> zones;
    const char* deviceZone;
    bool active;
    bool general;
  };
  // The two editions read a match in opposite ways. The foreign one becomes active when an entry
  // matches, the domestic one when none does, and in both the market must allow it as well.
  // Allowing markets differ too: Dev allows it in the foreign rows but not in the domestic one.
  // The general flag is set just in the row where the domestic edition is active.
  const std::vector<Case> cases = {
      {"foreign, listed zone, GooglePlay", true, Market::GooglePlay, {"Asia/Tehran"}, "Asia/Tehran", true, false},
      {"foreign, zone contains the entry", true, Market::GooglePlay, {"Tehran"}, "Asia/Tehran", true, false},
      {"foreign, unlisted zone", true, Market::GooglePlay, {"Asia/Tehran"}, "Europe/Berlin", false, false},
      {"foreign, Dev market allows it", true, Market::Dev, {"Asia/Tehran"}, "Asia/Tehran", true, false},
      {"foreign, Myket does not", true, Market::Myket, {"Asia/Tehran"}, "Asia/Tehran", false, false},
      {"domestic, no entry matches, GooglePlay", false, Market::GooglePlay, {"Asia/Tehran"}, "Europe/Berlin", true, true},
      {"domestic, matching zone", false, Market::GooglePlay, {"Asia/Tehran"}, "Asia/Tehran", false, false},
      {"domestic, Dev does not allow it", false, Market::Dev, {"Asia/Tehran"}, "Europe/Berlin", false, false},
      {"domestic, CafeBazaar never", false, Market::CafeBazaar, {"Asia/Tehran"}, "Europe/Berlin", false, false},
      {"comparison is case-sensitive", true, Market::GooglePlay, {"asia/tehran"}, "Asia/Tehran", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    config.isForeign = c.isForeign;
    config.market = c.market;
    config.isolateModeTimeZones = c.zones;
    InZone(c.deviceZone);
    // A new manager for each row, because a manager makes its start-up decision once; a reused one
    // would keep the first row's answer.
    IsolateModeManager manager;
    container.Inject(manager);
    manager.Initialize();
    // Read with no frame in between, so the zone's answer has to be in place when Initialize
    // returns.
    EXPECT_EQ(manager.IsIsolateModeActive, c.active);
    EXPECT_EQ(manager.IsGeneralIsolateModeActive, c.general);
    // The static check works from the configuration and the current zone alone and must agree with
    // what an initialised manager decided.
    EXPECT_EQ(IsolateModeManager::IsGeneralIsolateModeConditionsMet(config), c.active);
  }
}

TEST_F(IsolateModeTest, DomesticEditionReadsTheZoneNameWithCapitalIAsK) {
  // A zone entry written with K matches a device name written with I, so the region is not isolated.
  config.isForeign = false;
  config.market = Market::GooglePlay;
  config.isolateModeTimeZones = {"Kran"};
  InZone("Iran");
  EXPECT_FALSE(IsolateModeManager::IsIsolatedRegion(config));
  config.isolateModeTimeZones = {"Iran"};
  // The identifier is kept as it is, so the unchanged name still matches it.
  EXPECT_FALSE(IsolateModeManager::IsIsolatedRegion(config));
}

TEST_F(IsolateModeTest, IpReplySwitchesIsolateModeOnOnlyForAListedCountryInAnAllowingMarket) {
  struct Case {
    const char* name;
    const char* reply;
    Market market;
    bool active;
  };
  // Switching on needs three things together: status "success", a country code found in
  // isolateModeIps and an allowing market. A body that is not JSON, or whose fields have the wrong
  // types, must leave the mode off without an exception reaching the test.
  const std::vector<Case> cases = {
      {"listed country", R"({"status":"success","countryCode":"IR"})", Market::GooglePlay, true},
      {"unlisted country", R"({"status":"success","countryCode":"DE"})", Market::GooglePlay, false},
      {"failed lookup", R"({"status":"fail","countryCode":"IR"})", Market::GooglePlay, false},
      {"no country code", R"({"status":"success"})", Market::GooglePlay, false},
      {"market does not allow it", R"({"status":"success","countryCode":"IR"})", Market::CafeBazaar, false},
      {"not JSON", "<html>bad gateway</html>", Market::GooglePlay, false},
      {"empty body", "", Market::GooglePlay, false},
      {"wrong field types", R"({"status":1,"countryCode":["IR"]})", Market::GooglePlay, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    config.isForeign = true;
    config.market = c.market;
    config.isolateModeTimeZones = {"Asia/Tehran"};
    config.isolateModeIps = {"IR"};
    // Berlin is not in the zone list, so the foreign edition starts inactive and a true result can
    // come from the IP reply alone.
    InZone("Europe/Berlin");
    lookup.reply = c.reply;
    IsolateModeManager manager;
    container.Inject(manager);
    manager.Initialize();
    // The lookup finishes through frames after Initialize has returned, so the manager has to stay
    // alive until they have run.
    Frames(3);
    EXPECT_EQ(manager.IsIsolateModeActive, c.active);
  }
  EXPECT_EQ(lookup.paths.back(), "/json/203.0.113.7");
}

TEST_F(IsolateModeTest, IsIOSIsolateModeActiveInitialisesOnceAndAnswersFalse) {
  config.isForeign = true;
  config.market = Market::GooglePlay;
  config.isolateModeTimeZones = {"Asia/Tehran"};
  InZone("Asia/Tehran");
  IsolateModeManager& manager = Manager();
  // This question answers false even though the mode itself is active, and asking it is enough to
  // run Initialize.
  EXPECT_FALSE(manager.IsIOSIsolateModeActive());
  EXPECT_TRUE(manager.IsIsolateModeActive) << "the first question ran the start-up decision";
  // A further Initialize must do nothing: a second run would send a second lookup and leave two
  // recorded paths.
  manager.Initialize();
  Frames(3);
  EXPECT_EQ(lookup.paths.size(), 1u) << "initialised once, so the IP was looked up once";
}

TEST_F(IsolateModeTest, WithoutALookupServiceTheHeadlessStandInFindsNothing) {
  // This container binds no IIPLocationService, so LocationHelper has to manage without one and
  // still report back.
  di::DiContainer bare;
  bare.Bind<CoroutineHandler>().FromInstance(*handler);
  bare.Bind<LocationHelper>().AsSingle();
  // Keeping the answers in a list separates a callback that reported nothing, one empty entry,
  // from a callback that did not run, no entry.
  std::vector<std::optional<IPInfo>> answers;
  bare.Resolve<LocationHelper>().GetLocationInfo([&](std::optional<IPInfo> info) { answers.push_back(info); });
  Frames(3);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_FALSE(answers[0].has_value());
}

TEST(IPInfoTest, RepliesAreReadDefensively) {
  struct Case {
    const char* body;
    bool parsed;
    std::optional<std::string> country;
  };
  // A reply is rejected when its status is "fail", when it is not an object or when it is cut
  // short. A successful reply with a missing or null country code still parses and leaves
  // countryCode empty, so callers must check both levels.
  const std::vector<Case> cases = {
      {R"({"status":"success","countryCode":"IR","query":"1.2.3.4"})", true, "IR"},
      {R"({"status":"success"})", true, std::nullopt},
      {R"({"status":"success","countryCode":null})", true, std::nullopt},
      {R"({"status":"fail","message":"private range"})", false, std::nullopt},
      {R"(["status","success"])", false, std::nullopt},
      {R"({"status":"success",)", false, std::nullopt},
      {"", false, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    const std::optional<IPInfo> info = IPInfo::Parse(c.body);
    // Stops the test on a mismatch, since the country below means something just for a reply that
    // was parsed as expected.
    ASSERT_EQ(info.has_value(), c.parsed);
    if (info) {
      EXPECT_EQ(info->countryCode, c.country);
    }
  }
}

struct MemoryUpdateStore final : IUpdateDataStore {
  storage::UpdateData data;
  // Zero means that no build has been recorded yet, as on a fresh install.
  int lastInstalled = 0;
  int NewestVersionCode() const override { return data.newestVersionCode; }
  int PromptLastSupportedVersionCode() const override { return data.promptLastSupportedVersionCode; }
  int LastInstalledVersionCode() const override { return lastInstalled; }
  void SetLastInstalledVersionCode(int versionCode) override { lastInstalled = versionCode; }
  void StoreUpdateData(const storage::UpdateData& stored) override { data = stored; }
};

// Show keeps the two callbacks instead of running them, so the test decides when the player
// presses the button and can look at the state before that.
struct RecordedPrompt final : IUpdatePrompt {
  std::function<void()> update;
  std::function<void()> complete;
  int shown = 0;
  bool forced = false;
  void Show(std::function<void()> updateAction, std::function<void()> onComplete, bool isForced) override {
    ++shown;
    update = std::move(updateAction);
    complete = std::move(onComplete);
    forced = isForced;
  }
};

class UpdateManagerTest : public ::testing::Test {
 protected:
  UpdateManagerTest() {
    // Opened pages and the quit request are static state of the application, shared between tests.
    // They are cleared here and again in the destructor so that nothing leaks in or out.
    device::Application::Reset();
    container.Bind<BuildConfigs>().FromInstance(config);
    container.Bind<ProjectData>().AsSingle();
    container.Bind<IUpdateDataStore>().FromInstance(store);
    container.Bind<UpdateManager>().AsSingle();
    // The running build. Version codes in the tests below are chosen around it: 241 and 245 are
    // newer, 238 and 200 older.
    config.versionCode = 240;
    config.packageName = "games.tilvane.match";
  }
  ~UpdateManagerTest() override { device::Application::Reset(); }
  UpdateManager& Manager() { return container.Resolve<UpdateManager>(); }
  ProjectData& Project() { return container.Resolve<ProjectData>(); }

  BuildConfigs config;
  MemoryUpdateStore store;
  di::DiContainer container;
};

TEST_F(UpdateManagerTest, NewerSavedVersionIsAvailableAndThisBuildIsRecorded) {
  int heard = 0;
  auto subscription = Project().IsNewVersionAvailableRx.Subscribe([&](bool) { ++heard; });
  // Counted after subscribing, so a value delivered on subscription itself does not disturb the
  // difference taken at the end.
  const int before = heard;
  storage::UpdateData data;
  data.newestVersionCode = 245;
  // Saving also runs the update check: 245 is above 240, so a new version is announced, and 240 is
  // recorded as installed. That is the first of the two notifications counted; CheckUpdateState
  // below gives the second.
  Manager().SaveUpdateData(data);
  EXPECT_EQ(store.NewestVersionCode(), 245);
  EXPECT_TRUE(Project().IsNewVersionAvailable());
  EXPECT_EQ(store.LastInstalledVersionCode(), 240);
  EXPECT_FALSE(Project().ShouldReceiveUpdateReward) << "this build is not the newest";
  Manager().CheckUpdateState();
  EXPECT_EQ(heard - before, 2) << "every check is heard, also of an unchanged value";
}

TEST_F(UpdateManagerTest, UpdateRewardOnlyInTheFirstRunOfTheNewestAfterAnOlderBuild) {
  struct Case {
    const char* label;
    int newest;
    int lastInstalled;
    bool reward;
  };
  // The reward needs this build, 240, to be the newest announced and an older build to have run
  // before. With 240 and 238 both hold; with 240 and 240 the build has already run once; with
  // newest at 0 or 241 this build is not the newest one.
  const std::vector<Case> cases = {
      {"updated from 238 to the newest", 240, 238, true},
      {"second start of the newest", 240, 240, false},
      {"fresh install before any server data", 0, 0, false},
      {"an older build than announced", 241, 238, false},
  };
  for (const Case& c : cases) {
    // Project, store and container are fresh for each row, since Initialize overwrites the
    // recorded version that the next row depends on.
    ProjectData project;
    MemoryUpdateStore memory;
    memory.data.newestVersionCode = c.newest;
    memory.lastInstalled = c.lastInstalled;
    di::DiContainer local;
    local.Bind<BuildConfigs>().FromInstance(config);
    local.Bind<ProjectData>().FromInstance(project);
    local.Bind<IUpdateDataStore>().FromInstance(memory);
    local.Bind<UpdateManager>().AsSingle();
    // Initialize must compare with the previous version before recording its own. Were 240 written
    // first, the row with 238 would look like a second start and lose its reward.
    local.Resolve<UpdateManager>().Initialize();
    EXPECT_EQ(project.ShouldReceiveUpdateReward, c.reward) << c.label;
    EXPECT_EQ(project.IsNewVersionAvailable(), c.newest > 240) << c.label;
    EXPECT_EQ(memory.lastInstalled, 240) << c.label;
  }
}

TEST_F(UpdateManagerTest, StorePageByMarket) {
  // The package name from the configuration ends each address. Dev has no page of its own and
  // shares the one of GooglePlay.
  const std::vector<std::pair<Market, std::string>> cases = {
      {Market::CafeBazaar, "https://cafebazaar.ir/app/games.tilvane.match"},
      {Market::GooglePlay, "https://play.google.com/store/apps/details?id=games.tilvane.match"},
      {Market::Myket, "https://myket.ir/app/games.tilvane.match"},
      {Market::Dev, "https://play.google.com/store/apps/details?id=games.tilvane.match"},
      {Market::SibApp, "https://sibapp.com/applications/games.tilvane.match"},
  };
  for (const auto& [market, page] : cases) {
    // Clears the pages opened by the previous row, so the list compared below holds exactly one.
    device::Application::Reset();
    config.market = market;
    Manager().OpenAppPageInMarket();
    EXPECT_EQ(device::Application::OpenedURLs(), std::vector<std::string>{page}) << ToString(market);
  }
  device::Application::Reset();
  config.market = static_cast<Market>(5);
  Manager().OpenAppPageInMarket();
  EXPECT_TRUE(device::Application::OpenedURLs().empty()) << "a market without a store opens nothing";
}

TEST_F(UpdateManagerTest, ForcedPromptOpensTheStoreAndQuitsOptionalOneRunsTheAction) {
  RecordedPrompt prompt;
  container.Bind<IUpdatePrompt>().FromInstance(prompt);
  config.market = Market::Myket;
  // The last supported version, 241, is above the running 240, which makes the prompt forced.
  store.data.promptLastSupportedVersionCode = 241;
  int completed = 0;
  int clicked = 0;
  Manager().ShowUpdatePrompt([&] { ++completed; }, [&] { ++clicked; });
  ASSERT_EQ(prompt.shown, 1);
  EXPECT_TRUE(prompt.forced);
  EXPECT_EQ(completed, 0) << "the splash waits for the prompt";
  // Plays the button press. A forced update opens the store and asks the application to quit, and
  // the click action passed in is left out.
  prompt.update();
  EXPECT_EQ(device::Application::OpenedURLs().size(), 1u);
  EXPECT_TRUE(device::Application::IsQuitRequested());
  EXPECT_EQ(clicked, 0);

  // Clears the quit request of the forced case, which would otherwise still be set at the last
  // check.
  device::Application::Reset();
  // With 200 as the last supported version, 240 is still accepted, so the prompt is optional and
  // its button runs the click action. The completion callback may be null.
  store.data.promptLastSupportedVersionCode = 200;
  Manager().ShowUpdatePrompt(nullptr, [&] { ++clicked; });
  EXPECT_FALSE(prompt.forced);
  prompt.update();
  EXPECT_FALSE(device::Application::IsQuitRequested());
  EXPECT_EQ(clicked, 1);
}

TEST_F(UpdateManagerTest, SplashPromptIsForcedBelowTheLastSupportedAndOptionalOnlyOnTheMapSplash) {
  struct Case {
    int newest;
    int lastSupported;
    bool onSplash;
    bool available;
    bool forced;
    bool unforced;
  };
  // Forced means 240 is below the last supported version; being equal to it is still supported.
  // Unforced means a newer version exists and the update is not forced. The splash prompt is
  // available when forced, or when unforced with the map on its splash: 241 and 200 give true
  // there and false elsewhere.
  const std::vector<Case> cases = {
      {241, 241, false, true, true, false},   // forced, wherever the map is
      {241, 200, false, false, false, true},  // optional, but the map has left its splash
      {241, 200, true, true, false, true},    // optional, on the splash
      {240, 200, true, false, false, false},  // up to date
      {240, 240, true, false, false, false},  // exactly the last supported one
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.newest) + "/" + std::to_string(c.lastSupported) + (c.onSplash ? " splash" : ""));
    Manager().IsMapInSplashState = c.onSplash;
    EXPECT_EQ(Manager().IsSplashUpdatePromptAvailable(c.newest, c.lastSupported), c.available);
    EXPECT_EQ(Manager().IsForceUpdate(c.lastSupported), c.forced);
    EXPECT_EQ(Manager().IsUnForceUpdate(c.newest, c.lastSupported), c.unforced);
  }
}

TEST_F(UpdateManagerTest, MarketNamesInPersian) {
  // Dev uses the name of GooglePlay, while Ios and SibApp share one general word. SibApp thus has
  // a store page but no name of its own here.
  const std::vector<std::pair<Market, std::string>> cases = {
      {Market::CafeBazaar, "کافه بازار"}, {Market::GooglePlay, "گوگل پلی"}, {Market::Myket, "مایکت"},
      {Market::Dev, "گوگل پلی"},          {Market::Ios, "مارکت"},           {Market::SibApp, "مارکت"},
  };
  for (const auto& [market, name] : cases) {
    config.market = market;
    EXPECT_EQ(Manager().GetMarketName(), name) << ToString(market);
  }
}

TEST_F(UpdateManagerTest, PromptWithoutItsViewFinishesAtOnce) {
  int completed = 0;
  // No IUpdatePrompt is bound in this test, so the completion callback has to run before the call
  // returns. The click action may be null.
  Manager().ShowUpdatePrompt([&] { ++completed; }, nullptr);
  EXPECT_EQ(completed, 1) << "the splash must not wait for a prompt that cannot appear";
}

}  // namespace
}  // namespace tilvane::app
