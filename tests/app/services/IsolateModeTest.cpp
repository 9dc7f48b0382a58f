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
#include "app/services/UpdateManager.h"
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

  void InZone(const std::string& zone) { harness.Clock().SetLocalOffset(std::chrono::seconds{0}, zone); }
  IsolateModeManager& Manager() { return container.Resolve<IsolateModeManager>(); }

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
    std::vector<std::string> zones;
    const char* deviceZone;
    bool active;
    bool general;
  };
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
    IsolateModeManager manager;
    container.Inject(manager);
    manager.Initialize();
    EXPECT_EQ(manager.IsIsolateModeActive, c.active);
    EXPECT_EQ(manager.IsGeneralIsolateModeActive, c.general);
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
    InZone("Europe/Berlin");
    lookup.reply = c.reply;
    IsolateModeManager manager;
    container.Inject(manager);
    manager.Initialize();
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
  EXPECT_FALSE(manager.IsIOSIsolateModeActive());
  EXPECT_TRUE(manager.IsIsolateModeActive) << "the first question ran the start-up decision";
  manager.Initialize();
  Frames(3);
  EXPECT_EQ(lookup.paths.size(), 1u) << "initialised once, so the IP was looked up once";
}

TEST_F(IsolateModeTest, WithoutALookupServiceTheHeadlessStandInFindsNothing) {
  di::DiContainer bare;
  bare.Bind<CoroutineHandler>().FromInstance(*handler);
  bare.Bind<LocationHelper>().AsSingle();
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
    ASSERT_EQ(info.has_value(), c.parsed);
    if (info) {
      EXPECT_EQ(info->countryCode, c.country);
    }
  }
}

class UpdateManagerTest : public ::testing::Test {
 protected:
  UpdateManagerTest() {
    container.Bind<BuildConfigs>().FromInstance(config);
    container.Bind<ProjectData>().AsSingle();
    container.Bind<UpdateManager>().AsSingle();
    config.versionCode = 240;
  }
  UpdateManager& Manager() { return container.Resolve<UpdateManager>(); }

  BuildConfigs config;
  di::DiContainer container;
};

TEST_F(UpdateManagerTest, SplashPromptIsForcedBelowTheLastSupportedAndOptionalOnlyOnTheMapSplash) {
  struct Case {
    int newest;
    int lastSupported;
    bool onSplash;
    bool available;
    bool forced;
    bool unforced;
  };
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
  Manager().ShowUpdatePrompt([&] { ++completed; }, nullptr);
  EXPECT_EQ(completed, 1) << "the splash must not wait for a prompt that cannot appear";
}

}  // namespace
}  // namespace tilvane::app
