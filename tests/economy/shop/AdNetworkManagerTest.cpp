/*
 * Tests which advert zones are open to a player, which network serves an advert, and how one ends.
 * The fixture binds the manager to a sandbox that plays adverts on command, a fake second network
 * and the player's saved data. A test sets the player or the configuration, asks HasAdCondition()
 * or GetCurrentAdNetwork(), or starts an advert with ShowRewardedAd() and then plays the network's
 * part by finishing it. Rewards and daily counts are read back from the saved data. The last two
 * tests exercise the sandbox by itself.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "analytics/AnalyticsServiceHelper.h"
#include "app/config/BuildConfigs.h"
#include "app/services/CoroutineHandler.h"
#include "app/services/IsolateModeManager.h"
#include "app/services/LocationHelper.h"
#include "app/config/AdNetworkConfig.h"
#include "app/config/RemoteAdNetworksConfig.h"
#include "economy/shop/AdNetworkManager.h"
#include "economy/shop/ApplovinMaxManager.h"
#include "economy/shop/VideoAdSponsoringNetworkManager.h"
#include "economy/shop/ILevelPresence.h"
#include "economy/shop/LifeManager.h"
#include "app/config/DesignConfigs.h"
#include "app/services/PreLevelData.h"
#include "level_scene/testing/AnalyticsBindings.h"
#include "level_scene/testing/Fakes.h"
#include "level_scene/testing/PlayerDataTest.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/di/Context.h"
#include "platform/engine/GameObject.h"
#include "platform/services/AdvertSandbox.h"
#include "storage/AdNetworkData.h"
#include "storage/AnalyticsData.h"
#include "storage/BinaryDate.h"
#include "storage/CoreGameData.h"
#include "storage/DDAContextData.h"
#include "storage/DDAData.h"
#include "storage/ResourcesData.h"
#include "storage/RewardData.h"

namespace tilvane::economy {
namespace {

using app::CoreLevelContext;
using storage::AdZone;

// Outside a level unless a test says otherwise.
struct InLevel final : ILevelPresence {
  bool IsInLevel() const override { return inLevel; }
  bool inLevel = false;
};

// An iOS build in isolate mode when `on`.
struct IOSIsolation final : app::IsolateModeManager {
  bool IsIOSIsolateModeActive() override { return on; }
  bool on = false;
};

// A second rewarded network: it answers only when told.
struct FakeNetwork final : AdNetworkSdkManager {
  storage::AdNetwork Network() const override { return storage::AdNetwork::AdMob; }
  bool ServesRewardedAdverts() const override { return true; }
  // Reports the advert as shown at once but holds the closing callback in `close`, so a test
  // decides when, how often and with what result the network answers. A new request replaces the
  // held callback.
  void ShowRewardedAd(const std::string& placement, std::function<void()> onShown,
                      std::function<void(RewardedAdResult)> onClosed) override {
    placements.push_back(placement);
    if (onShown) onShown();
    close = std::move(onClosed);
  }
  std::vector<std::string> placements;
  std::function<void(RewardedAdResult)> close;
};

// A segment for players who have bought nothing, at levels up to 1000, with at most 500 coins.
// `custom` is a number that each zone reads in its own way.
app::AdZoneSegmentConfig Segment(int unlockLevel, float custom, app::ShopItem reward = {app::ResourceType::Coin, 30}) {
  app::AdZoneSegmentConfig s;
  s.minPurchase = 0;
  s.maxPurchase = 0;
  s.minLevel = 0;
  s.maxLevel = 1000;
  s.unlockLevel = unlockLevel;
  s.reward = reward;
  s.maxCoin = 500;
  // The test of the daily limit uses a count of 3, which is these two together.
  s.maxShowCountInDayPrimary = 2;
  s.maxShowCountInDayAlternative = 1;
  // A use set 10 minutes back still closes the zone, while one 11 minutes back does not.
  s.interRequestTime.Minute = 10;
  s.customParameter = custom;
  return s;
}

app::AdZoneConfig Zone(AdZone zone, std::vector<app::AdZoneSegmentConfig> segments) {
  app::AdZoneConfig config;
  // The storage and app enums are separate types, so this cast holds only while their values
  // match.
  config.adZone = static_cast<app::AdZone>(zone);
  app::AdZoneCohortConfig row;
  row.cohort = "Default";
  row.useInDefaultCohort = true;
  row.adZoneSegmentConfigs = std::move(segments);
  config.adZoneCohortsConfig = {row};
  return config;
}

// Starts from a player for whom the free-life zone is open: level 10, 100 coins, no purchases and
// no adverts used.
class AdNetworkManagerTest : public level::testing::PlayerDataTest {
 protected:
  AdNetworkManagerTest() {
    // A second free-life segment for purchases from 1 to 100. Its reward of 60 instead of 30 tells
    // the tests which segment was picked.
    app::AdZoneSegmentConfig payer = Segment(5, 1, {app::ResourceType::Coin, 60});
    payer.minPurchase = 1;
    payer.maxPurchase = 100;
    // Tests reach into this list by position: 0 is FreeLife and 4 is ExtraGem. LuckyWheel has no
    // entry, and several tests use it as the zone without configuration.
    config.adZoneConfigs = {Zone(AdZone::FreeLife, {Segment(5, 0), payer}), Zone(AdZone::FreeRainbow, {Segment(5, 2)}),
                            Zone(AdZone::ExtraMove, {Segment(5, 1, {app::ResourceType::ExtraMoveBooster, 5})}),
                            Zone(AdZone::PreLevelExtraMove, {Segment(5, 0)}), Zone(AdZone::ExtraGem, {Segment(5, 1)})};
    // In this edition the segments go by the purchase value, the number the tests set.
    buildConfigs.isForeign = true;
    // Both components must exist before BindAll(), which dereferences their pointers.
    auto& host = engine::GameObject::Create("Host");
    coroutines = &host.AddComponent<app::CoroutineHandler>();
    sandbox = &host.AddComponent<services::AdvertSandbox>();
    // Without an automatic outcome an advert stays open until the test calls Finish().
    sandbox->SetAutomatic(std::nullopt);

    di::DiContainer& c = context.Container();
    BindAll(c);
    context.Start();
    // BindAll() creates the life manager as a plain component, so it gets its dependencies here,
    // once the bindings are in place.
    c.Inject(*lives);
    manager = &c.Resolve<AdNetworkManager>();

    // Above the unlock level of 5, and the coins below stay under the ceiling of 500.
    prefs->CoreGameData->SetCurrentLevel(10);
    prefs->ResourcesData->SetCoins(100);
  }
  storage::AdZoneData& Use(AdZone zone) { return prefs->AdNetworkData->GetAdZoneData(zone); }
  // LocalNow() takes how far back to go, so a positive count lies in the past. Hours convert to
  // minutes on their own, which lets callers pass either.
  void LastUsedAgo(AdZone zone, std::chrono::minutes ago) {
    prefs->AdNetworkData->SetLastUsedTime(Use(zone),
                                          storage::BinaryDate::LocalNow(ago.count() * storage::BinaryDate::Minute));
  }
  storage::DDAContextData& MainRecord() { return prefs->DDAData->GetDDaContextData(CoreLevelContext::Main); }

  // Everything the manager receives, as the game binds it.
  void BindAll(di::DiContainer& c) {
    level::testing::BindAnalytics(c, recorder);
    c.Bind<storage::PlayerPrefsManager>().FromInstance(*prefs);
    c.Bind<app::BuildConfigs>().FromInstance(buildConfigs);
    c.Bind<app::CoroutineHandler>().FromInstance(*coroutines);
    c.Bind<app::LocationHelper>().AsSingle();
    c.Bind<app::IsolateModeManager>().FromInstance(isolation);
    c.Bind<analytics::AnalyticsServiceHelper>().AsSingle();
    c.Bind<app::AdNetworkConfig>().FromInstance(config);
    c.Bind<storage::IPlayerCohort>().FromInstance(cohort);
    c.Bind<app::PreLevelData>().FromInstance(preLevelData);
    c.Bind<ILevelPresence>().FromInstance(levelPresence);
    c.Bind<services::AdvertSandbox>().FromInstance(*sandbox);
    // Three providers share one interface: one without rewarded adverts, one that plays through
    // the sandbox and the fake. Tapsell has none, which the tests use for a network that cannot
    // serve.
    c.Bind<AdNetworkSdkManager>().To<VideoAdSponsoringNetworkManager>().AsSingle();
    c.Bind<AdNetworkSdkManager>().To<ApplovinMaxManager>().AsSingle();
    c.Bind<AdNetworkSdkManager>().FromInstance(admob);
    c.Bind<app::RemoteAdNetworksConfig>().FromInstance(remote);
    c.Bind<AdNetworkManager>().AsSingle();
    design.MaxLife = 5;
    c.Bind<app::DesignConfigs>().FromInstance(design);
    // Runs once for each container. A second call, as in the restart test, makes another life
    // manager and points `lives` at it.
    lives = &engine::GameObject::Create("Lives").AddComponent<LifeManager>();
    c.Bind<LifeManager>().FromInstance(*lives);
  }
  // Two networks by stage: ApplovinMax first in stage 0, AdMob first in stage 1.
  void UseStages(std::vector<int> stages) {
    app::RemoteAdNetworksConfigByCohort row;
    row.cohort = "Default";
    row.useInDefaultCohort = true;
    // Each number is how many adverts a stage serves: {2, 3} means two in stage 0 and three in
    // stage 1.
    row.stages = std::move(stages);
    app::RemoteAdNetworkConfig applovin;
    applovin.adNetwork = app::AdNetwork::ApplovinMax;
    applovin.isEnabled = true;
    // High enough that capacity plays no part unless a test lowers it.
    applovin.capacity = 100;
    // One pair for each stage: priority, then weight. The lower priority goes first, and weights
    // matter only between equal priorities.
    applovin.stages = {{1, 1.0f}, {2, 1.0f}};
    app::RemoteAdNetworkConfig other = applovin;
    other.adNetwork = app::AdNetwork::AdMob;
    other.stages = {{2, 1.0f}, {1, 1.0f}};
    row.adNetworks = {applovin, other};
    // Replaces the whole configuration, which also undoes edits made through Network(). Loops over
    // cases count on this and call UseStages() at the start of each round.
    remote.configs = {row};
  }
  // Frames with the manager ticked after each, as the container ticks it in the game.
  void RunFor(double seconds) {
    // Adds up unscaled frame time, so the run can pass `seconds` by part of a frame. The timing
    // tests keep half a second clear of their limits for this reason.
    for (double t = 0; t < seconds; t += core::Time::UnscaledDeltaTime()) {
      harness.RunFrames(1);
      manager->Tick();
    }
  }
  // Index 0 is ApplovinMax and 1 is AdMob. UseStages() must have run first, as there is no
  // configuration row before it.
  app::RemoteAdNetworkConfig& Network(int index) { return remote.configs[0].adNetworks[static_cast<std::size_t>(index)]; }

  app::AdNetworkConfig config;
  app::RemoteAdNetworksConfig remote;
  FakeNetwork admob;
  IOSIsolation isolation;
  app::BuildConfigs buildConfigs;
  level::testing::FakePlayerCohort cohort;
  app::PreLevelData preLevelData;
  InLevel levelPresence;
  services::AnalyticsRecorder recorder{harness.DataDir() / "analytics.jsonl"};
  app::CoroutineHandler* coroutines = nullptr;
  services::AdvertSandbox* sandbox = nullptr;
  app::DesignConfigs design;
  LifeManager* lives = nullptr;
  // Declared after the objects bound into it, so it is destroyed before them.
  di::Context context;
  AdNetworkManager* manager = nullptr;
};

TEST_F(AdNetworkManagerTest, EachLimitOfTheSegmentClosesTheZone) {
  struct Case {
    const char* what;
    std::function<void()> arrange;
  };
  // Each case steps just past one limit: level 4 under the unlock level of 5, 501 coins over 500,
  // purchases of 101 over the payers' 100, level 1001 over 1000.
  const std::vector<Case> cases = {
      {"below the unlock level", [this] { prefs->CoreGameData->SetCurrentLevel(4); }},
      {"more coins than the ceiling", [this] { prefs->ResourcesData->SetCoins(501); }},
      {"the day's adverts used",
       [this] {
         // An hour ago is past the ten-minute wait yet within the day. Nearer, the wait would
         // close the zone instead, and beyond a day the count would start again.
         LastUsedAgo(AdZone::FreeLife, std::chrono::minutes(60));
         prefs->AdNetworkData->SetUsedInADayCount(Use(AdZone::FreeLife), 3);
       }},
      {"too soon after the last advert", [this] { LastUsedAgo(AdZone::FreeLife, std::chrono::minutes(10)); }},
      {"purchases above every segment", [this] { prefs->AnalyticsData->SetPurchaseValue(101); }},
      {"a level outside every segment", [this] { prefs->CoreGameData->SetCurrentLevel(1001); }},
  };
  EXPECT_TRUE(manager->HasAdCondition(AdZone::FreeLife)) << "the base case is open";
  for (const Case& c : cases) {
    prefs->CoreGameData->SetCurrentLevel(10);
    prefs->ResourcesData->SetCoins(100);
    prefs->AnalyticsData->SetPurchaseValue(0);
    // Back to an open zone before each case, so one limit is broken at a time. Two days is beyond
    // both the wait and the daily count.
    LastUsedAgo(AdZone::FreeLife, std::chrono::hours(48));
    prefs->AdNetworkData->SetUsedInADayCount(Use(AdZone::FreeLife), 0);
    c.arrange();
    EXPECT_FALSE(manager->HasAdCondition(AdZone::FreeLife)) << c.what;
    // The same broken limit is asked again with isolate mode on, which has to override it. The
    // flag goes off again for the next case.
    isolation.on = true;
    EXPECT_TRUE(manager->HasAdCondition(AdZone::FreeLife)) << c.what << ", in isolate mode";
    isolation.on = false;
  }
  isolation.on = true;
  EXPECT_TRUE(manager->HasAdCondition(AdZone::LuckyWheel)) << "isolate mode opens even a zone without configuration";
}

TEST_F(AdNetworkManagerTest, TheDaysCountStartsAgainAfterAWholeDayAndWaitsUseTheServerTime) {
  LastUsedAgo(AdZone::FreeLife, std::chrono::hours(25));
  prefs->AdNetworkData->SetUsedInADayCount(Use(AdZone::FreeLife), 3);
  EXPECT_TRUE(manager->HasAdCondition(AdZone::FreeLife));
  // The question itself resets the stored count from 3 to 0. It doesn't wait for the next advert.
  EXPECT_EQ(Use(AdZone::FreeLife).usedInADayCount, 0);

  LastUsedAgo(AdZone::FreeLife, std::chrono::minutes(5));
  EXPECT_FALSE(manager->HasAdCondition(AdZone::FreeLife));
  // Six minutes ahead of the device clock. Added to the five since the last advert this makes
  // eleven, past the wait of ten.
  const app::DateTime later{app::DateTime::UtcNow().Ticks + 6 * 60 * app::DateTime::TicksPerSecond,
                            app::DateTimeKind::Utc};
  EXPECT_TRUE(manager->HasAdCondition(AdZone::FreeLife, later)) << "eleven minutes by the server's clock";
}

TEST_F(AdNetworkManagerTest, PayersGetTheirOwnSegment) {
  EXPECT_EQ(manager->GetAdReward(AdZone::FreeLife).Count, 30);
  // 40 lies within the payers' 1 to 100 and outside the first segment, which takes 0 alone.
  prefs->AnalyticsData->SetPurchaseValue(40);
  EXPECT_EQ(manager->GetAdReward(AdZone::FreeLife).Count, 60);
  buildConfigs.isForeign = false;  // the domestic edition counts the purchase amount, which is 0
  EXPECT_EQ(manager->GetAdReward(AdZone::FreeLife).Count, 30);
  EXPECT_EQ(manager->GetAdReward(AdZone::LuckyWheel), app::ShopItem{}) << "a zone without configuration";
}

TEST_F(AdNetworkManagerTest, EachZoneHasItsOwnConditionAndNoneOfThemInAMedalRace) {
  struct Case {
    AdZone zone;
    std::function<void()> arrange;
    bool open;
  };
  // The custom number works differently by zone. FreeRainbow needs two losses, ExtraMove one
  // showing of the lose popup, PreLevelExtraMove is open at no losses and closed at one, and
  // ExtraGem is open at 1 and closed at -1.
  const std::vector<Case> cases = {
      {AdZone::FreeRainbow, [this] { MainRecord().loseCountInCurrentLevel = 1; }, false},
      {AdZone::FreeRainbow, [this] { MainRecord().loseCountInCurrentLevel = 2; }, true},
      {AdZone::FreeRainbow,
       [this] {
         MainRecord().loseCountInCurrentLevel = 2;
         // A negative offset lies ahead, so infinite rainbow runs for another day. That closes the
         // zone although the two losses would open it.
         prefs->ResourcesData->SetInfiniteRainbowEndTime(storage::BinaryDate::LocalNow(-storage::BinaryDate::Day));
       },
       false},
      {AdZone::ExtraMove, [] {}, false},
      {AdZone::ExtraMove, [this] { prefs->CoreGameData->SetLosePopupShownInCurrentLevelCount(1); }, true},
      {AdZone::PreLevelExtraMove, [] {}, true},
      {AdZone::PreLevelExtraMove, [this] { MainRecord().loseCountInCurrentLevel = 1; }, false},
      {AdZone::ExtraGem, [] {}, true},
      {AdZone::ExtraGem,
       [this] { config.adZoneConfigs[4].adZoneCohortsConfig[0].adZoneSegmentConfigs[0].customParameter = -1; }, false},
  };
  for (const Case& c : cases) {
    // Restores what the cases change. The rainbow time is a day in the past, so it has ended, and
    // the last line takes back the -1 of the final case.
    MainRecord().loseCountInCurrentLevel = 0;
    prefs->CoreGameData->SetLosePopupShownInCurrentLevelCount(0);
    prefs->ResourcesData->SetInfiniteRainbowEndTime(storage::BinaryDate::LocalNow(storage::BinaryDate::Day));
    config.adZoneConfigs[4].adZoneCohortsConfig[0].adZoneSegmentConfigs[0].customParameter = 1;
    c.arrange();
    const std::string zone(storage::AdZoneName(c.zone));
    EXPECT_EQ(manager->HasAdCondition(c.zone, std::nullopt, CoreLevelContext::Main), c.open) << zone;
    EXPECT_FALSE(manager->HasAdCondition(c.zone, std::nullopt, CoreLevelContext::MedalRace))
        << zone << " in a medal race";
  }
  // The bar on medal races is a matter of the zones above. Free life stays open there.
  EXPECT_TRUE(manager->HasAdCondition(AdZone::FreeLife, std::nullopt, CoreLevelContext::MedalRace));
}

TEST_F(AdNetworkManagerTest, EveryQuestionClearsTheLuckyWheelsAdvert) {
  // The answer is ignored, as asking alone must clear the flag. LuckyWheel has no configuration
  // here, so the clearing can't depend on finding one.
  prefs->RewardData->SetHasAdLuckyWheel(true);
  manager->HasAdCondition(AdZone::LuckyWheel);
  EXPECT_FALSE(prefs->RewardData->HasAdLuckyWheel());
}

TEST_F(AdNetworkManagerTest, AWatchedAdvertRecordsTheUseAndCompletesASkippedOneDoesNot) {
  int completed = 0;
  manager->ShowRewardedAd(AdZone::ExtraMove, [&] { ++completed; });
  ASSERT_TRUE(sandbox->IsShowing());
  EXPECT_EQ(sandbox->ShowingPlacement(), "ExtraMove");
  // The request is reported when the advert starts, before anyone knows how it will end.
  const auto requests = recorder.EventsOf("Adjust");
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].name, "ad_request");
  EXPECT_EQ(std::get<std::string>(requests[0].Parameter("zone")), "ExtraMove");
  EXPECT_EQ(std::get<std::int64_t>(requests[0].Parameter("network")),
            static_cast<std::int64_t>(storage::AdNetwork::ApplovinMax));

  // A skipped advert neither calls the completion nor uses up one of the day's adverts, so the
  // same zone can be asked again straight away.
  sandbox->Finish(services::AdvertSandbox::Outcome::Skipped);
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(Use(AdZone::ExtraMove).usedInADayCount, 0);

  manager->ShowRewardedAd(AdZone::ExtraMove, [&] { ++completed; });
  sandbox->Finish(services::AdvertSandbox::Outcome::Rewarded);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(Use(AdZone::ExtraMove).usedInADayCount, 1);
  EXPECT_FALSE(manager->HasAdCondition(AdZone::ExtraMove)) << "just used";
}

// The free-life advert gives the zone's lives through the life manager, so they stop at the maximum, and
// counts toward the zone's daily limit; a skipped one gives nothing.
TEST_F(AdNetworkManagerTest, AWatchedFreeLifeAdvertGivesTheZonesLivesUpToTheMaximum) {
  struct Case {
    const char* name;
    int reward;
    int livesBefore;
    int livesAfter;
  };
  const Case cases[] = {
      {"one life of two", 1, 2, 3},
      {"two lives stop at the maximum", 2, 4, 5},
      {"full lives stay full", 1, 5, 5},
  };
  // Turns the non-payers' reward into lives. The count is filled in for each case.
  config.adZoneConfigs[0].adZoneCohortsConfig[0].adZoneSegmentConfigs[0].reward = {app::ResourceType::Life, 0};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    config.adZoneConfigs[0].adZoneCohortsConfig[0].adZoneSegmentConfigs[0].reward.Count = k.reward;
    prefs->ResourcesData->SetLives(k.livesBefore);
    // Without this the count would carry over from the case before, and the check for 1 at the end
    // of the round would fail.
    prefs->AdNetworkData->SetUsedInADayCount(Use(AdZone::FreeLife), 0);
    // The skipped run goes first and without a completion callback, so any life gained in the
    // round comes from the rewarded run.
    manager->ShowRewardedAd(AdZone::FreeLife, nullptr);
    sandbox->Finish(services::AdvertSandbox::Outcome::Skipped);
    EXPECT_EQ(prefs->ResourcesData->Lives(), k.livesBefore) << "skipped";
    int completed = 0;
    manager->ShowRewardedAd(AdZone::FreeLife, [&] { ++completed; });
    sandbox->Finish(services::AdvertSandbox::Outcome::Rewarded);
    EXPECT_EQ(completed, 1);
    // The second case is the one that meets the maximum: 4 + 2 would be 6, and MaxLife stops it at
    // 5.
    EXPECT_EQ(prefs->ResourcesData->Lives(), k.livesAfter);
    EXPECT_EQ(Use(AdZone::FreeLife).usedInADayCount, 1);
  }
}

TEST_F(AdNetworkManagerTest, ThePreLevelExtraMoveRewardsTheNextLevel) {
  bool completed = false;
  manager->ShowRewardedAd(AdZone::PreLevelExtraMove, [&] { completed = true; });
  sandbox->Finish(services::AdvertSandbox::Outcome::Rewarded);
  EXPECT_TRUE(completed);
  // This reward is a mark in the pre-level data, not a resource added to the player.
  EXPECT_TRUE(preLevelData.HasReceivedAdRewardedPreLevelExtraMove);
}

TEST_F(AdNetworkManagerTest, WithoutAnAdvertNetworkNothingPlays) {
  sandbox->SetFill(false);
  bool completed = false;
  // Nothing finishes this advert by hand: without fill the failure comes from the request itself.
  manager->ShowRewardedAd(AdZone::ExtraGem, [&] { completed = true; });
  EXPECT_FALSE(completed) << "a failed advert gives nothing";
  EXPECT_EQ(Use(AdZone::ExtraGem).usedInADayCount, 0);
}

TEST_F(AdNetworkManagerTest, AZoneMissingFromTheConfigurationIsAnError) {
  // Caught by hand because the message is compared too. GetAdReward() answers for the same missing
  // zone with an empty item instead of throwing.
  try {
    manager->GetAdZoneConfig(AdZone::LuckyWheel);
    FAIL() << "no error";
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "Given Ad zone: {LuckyWheel} not found in config file!");
  }
  EXPECT_THROW(manager->GetAdZoneCohortConfig(AdZone::LuckyWheel), std::out_of_range);
  EXPECT_EQ(manager->GetAdZoneConfig(AdZone::ExtraMove).adZone, app::AdZone::ExtraMove);
}

TEST_F(AdNetworkManagerTest, TheSegmentIndexIsTheFirstHoldingLevelAndPurchasesElseZero) {
  app::AdZoneCohortConfig row;
  app::AdZoneSegmentConfig newcomers = Segment(0, 0), payers = Segment(0, 0);
  // The two segments overlap in neither level nor purchases, so a player must fit one of them on
  // both counts.
  newcomers.minLevel = 1, newcomers.maxLevel = 20, newcomers.minPurchase = 0, newcomers.maxPurchase = 0;
  payers.minLevel = 21, payers.maxLevel = 99, payers.minPurchase = 1, payers.maxPurchase = 5;
  row.adZoneSegmentConfigs = {newcomers, payers};
  struct Case {
    int level, purchases, index;
  };
  // At level 30 with no purchases, the level fits only the second segment and the purchases only
  // the first, so neither holds and the answer is 0. Level 21 with 1 purchase shows that the lower
  // bounds belong to the segment. A result of 0 can therefore mean the first segment or no match.
  for (const Case& c : {Case{30, 2, 1}, Case{10, 0, 0}, Case{30, 0, 0}, Case{30, 6, 0}, Case{100, 2, 0}, Case{21, 1, 1}}) {
    prefs->CoreGameData->SetCurrentLevel(c.level);
    prefs->AnalyticsData->SetPurchaseValue(c.purchases);
    EXPECT_EQ(manager->GetAdZoneSegmentConfigIndex(row), c.index) << "level " << c.level << ", " << c.purchases;
  }
}

TEST_F(AdNetworkManagerTest, EachStageServesItsAdvertsAndTheLastRepeats) {
  UseStages({2, 3});
  using storage::AdNetwork;
  std::vector<AdNetwork> chosen;
  // Passing true counts the advert toward the stage, while false only looks. These two use up
  // stage 0.
  for (int i = 0; i < 2; ++i) chosen.push_back(manager->GetCurrentAdNetwork(true));
  EXPECT_EQ(manager->GetCurrentAdNetwork(false), AdNetwork::AdMob) << "the third advert is the second stage's";
  EXPECT_EQ(manager->GetCurrentAdNetwork(false), AdNetwork::AdMob) << "asking without the stage keeps it";
  // Three of these finish stage 1. The sequence has no third stage, so the other three come from
  // stage 1 again.
  for (int i = 0; i < 6; ++i) chosen.push_back(manager->GetCurrentAdNetwork(true));
  EXPECT_EQ(chosen, (std::vector<AdNetwork>{AdNetwork::ApplovinMax, AdNetwork::ApplovinMax, AdNetwork::AdMob,
                                            AdNetwork::AdMob, AdNetwork::AdMob, AdNetwork::AdMob, AdNetwork::AdMob,
                                            AdNetwork::AdMob}));
  // Six adverts were counted for AdMob. The two looks with false added nothing.
  EXPECT_EQ(prefs->AdNetworkData->CurrentUsedAdCapacities()[AdNetwork::AdMob], 6);

  // The sequence starts afresh the next day.
  harness.Clock().Advance(std::chrono::hours(24));
  EXPECT_EQ(manager->GetCurrentAdNetwork(true), AdNetwork::ApplovinMax);
}

TEST_F(AdNetworkManagerTest, NetworksThatMayNotServeAreSkippedAndCapacityIsPreferred) {
  using storage::AdNetwork;
  struct Case {
    const char* what;
    std::function<void()> arrange;
    AdNetwork expected;
  };
  // Network(0) is first in line, so AdMob as the answer means that the case kept ApplovinMax out.
  // A weight of 50 doesn't lift AdMob, since it competes only with networks of its own priority.
  const std::vector<Case> cases = {
      {"the first by priority", [] {}, AdNetwork::ApplovinMax},
      {"a heavier network of a later rank", [this] { Network(1).stages[0].probability = 50; }, AdNetwork::ApplovinMax},
      {"disabled", [this] { Network(0).isEnabled = false; }, AdNetwork::AdMob},
      {"no weight in the stage", [this] { Network(0).stages[0].probability = 0; }, AdNetwork::AdMob},
      {"another market only", [this] { Network(0).allowedMarkets = {app::Market::Myket}; }, AdNetwork::AdMob},
      {"this market blocked", [this] { Network(0).blockedMarkets = {app::Market::GooglePlay}; }, AdNetwork::AdMob},
      {"no provider",
       [this] { Network(0).adNetwork = app::AdNetwork::Tapsell; }, AdNetwork::AdMob},
      {"a provider without rewarded adverts",
       [this] { Network(0).adNetwork = app::AdNetwork::Sponsoring; }, AdNetwork::AdMob},
      {"out of capacity while the other has some", [this] { Network(0).capacity = 0; }, AdNetwork::AdMob},
      {"both out of capacity: past it by priority",
       [this] { Network(0).capacity = Network(1).capacity = 0; }, AdNetwork::ApplovinMax},
      {"both out, the first forced to its capacity",
       [this] {
         Network(0).capacity = Network(1).capacity = 0;
         // With both capacities at 0 the choice would go past them by priority. The forced one
         // holds ApplovinMax to its 0, so AdMob serves although it has none left either.
         Network(0).forceCapacity = true;
       },
       AdNetwork::AdMob},
      {"none may serve",
       [this] {
         Network(0).isEnabled = false;
         Network(1).isEnabled = false;
       },
       AdNetwork::None},
  };
  for (const Case& c : cases) {
    // Builds both networks anew, so an edit made by one case doesn't reach the next.
    UseStages({5});
    c.arrange();
    EXPECT_EQ(manager->GetCurrentAdNetwork(false), c.expected) << c.what;
  }
  remote.configs[0].minVersion = 5;
  EXPECT_EQ(manager->GetCurrentAdNetwork(false), AdNetwork::None) << "no row for this build";
}

// Networks of the same rank in a stage share its adverts by their weights.
TEST_F(AdNetworkManagerTest, NetworksOfTheSameRankShareTheAdvertsByTheirWeights) {
  using storage::AdNetwork;
  UseStages({5});
  // Equal priority 1 with weights 1 and 3 gives AdMob 3 / (1 + 3) of the draws.
  Network(0).stages[0] = {1, 1.0f};
  Network(1).stages[0] = {1, 3.0f};
  // A fixed seed gives the same draws on each run, so the result doesn't vary by chance.
  core::Random::InitState(17);
  int admob = 0;
  constexpr int kDraws = 800;
  for (int i = 0; i < kDraws; ++i) admob += manager->GetCurrentAdNetwork(false) == AdNetwork::AdMob ? 1 : 0;
  // 600 of the 800 draws are expected, give or take 50.
  EXPECT_NEAR(admob, kDraws * 3 / 4, kDraws / 16) << "three in four to the network of weight 3";
}

// Networks kept to some countries serve only there, and never while the player's country is unknown; a
// network blocked in the player's country does not serve.
TEST_F(AdNetworkManagerTest, NetworksKeptToCountriesServeOnlyWhereThePlayerIs) {
  using storage::AdNetwork;
  struct Case {
    const char* what;
    std::optional<std::string> country;
    std::vector<std::string> allowed, blocked;
    AdNetwork expected;
  };
  // An unknown country is read differently by the two lists: it fails the allowed list, which
  // needs a match, but passes the blocked list, which finds none.
  const std::vector<Case> cases = {
      {"country unknown, kept to some", std::nullopt, {"IR"}, {}, AdNetwork::AdMob},
      {"country unknown, blocked in some", std::nullopt, {}, {"IR"}, AdNetwork::ApplovinMax},
      {"in an allowed country", "IR", {"TR", "IR"}, {}, AdNetwork::ApplovinMax},
      {"outside the allowed countries", "DE", {"TR", "IR"}, {}, AdNetwork::AdMob},
      {"in a blocked country", "IR", {}, {"IR"}, AdNetwork::AdMob},
      {"outside the blocked countries", "DE", {}, {"IR"}, AdNetwork::ApplovinMax},
  };
  for (const Case& c : cases) {
    UseStages({5});
    manager->PlayerCountry = c.country;
    // Only ApplovinMax is restricted. It is first in line, so it serves whenever its lists let it
    // through, and AdMob takes over otherwise.
    Network(0).allowedLocations = c.allowed;
    Network(0).blockedLocations = c.blocked;
    EXPECT_EQ(manager->GetCurrentAdNetwork(false), c.expected) << c.what;
  }
}

TEST_F(AdNetworkManagerTest, TheServersNetworkConfigurationIsKeptAndABadOneKeepsTheOneBefore) {
  UseStages({5});
  EXPECT_EQ(manager->GetCurrentAdNetwork(false), storage::AdNetwork::ApplovinMax) << "the local default";
  // This copy lists a single network, so the switch from ApplovinMax to AdMob shows that it took
  // effect.
  const std::string serverCopy = R"({"configs": [{"cohort": "Default", "useInDefaultCohort": true, "stages": [4],
      "adNetworks": [{"adNetwork": 2, "isEnabled": true, "capacity": 3, "stages": [{"priority": 1, "probability": 1}]}]}]})";
  EXPECT_TRUE(manager->ApplyRemoteNetworkConfig(serverCopy, "config/ad_networks"));
  EXPECT_EQ(manager->GetCurrentAdNetwork(false), storage::AdNetwork::AdMob);

  // Only the first is broken JSON. The others parse but are refused for a list at the top level,
  // an unknown network number or a negative capacity. AdMob still answers after each one, so a
  // refused document leaves nothing half applied.
  for (const char* bad : {"{", "[1, 2]", R"({"configs": [{"stages": [1], "adNetworks": [{"adNetwork": 99}]}]})",
                          R"({"configs": [{"adNetworks": [{"capacity": -1}]}]})"}) {
    EXPECT_FALSE(manager->ApplyRemoteNetworkConfig(bad, "config/ad_networks")) << bad;
    EXPECT_EQ(manager->GetCurrentAdNetwork(false), storage::AdNetwork::AdMob) << bad;
  }

  // The next run starts from the kept copy, before the server answers.
  di::Context restarted;
  // Binds the same saved player data into a second container, as a new run would find it.
  BindAll(restarted.Container());
  restarted.Start();
  AdNetworkManager& next = restarted.Container().Resolve<AdNetworkManager>();
  // This container is never given the server's document, so Initialize() has to restore the kept
  // copy.
  next.Initialize();
  EXPECT_EQ(next.GetCurrentAdNetwork(false), storage::AdNetwork::AdMob);
}

TEST_F(AdNetworkManagerTest, AnAdvertWithoutFillGivesNothingAndSaysWhy) {
  std::vector<AdErrorType> failures;
  // Listens to the failure event, which carries the reason. The completion callback is simply not
  // called when an advert fails.
  manager->OnRewardedAdFailed.Add(
      [&](AdZone, storage::AdNetwork, AdErrorType error) { failures.push_back(error); });
  for (const auto error : {services::AdvertSandbox::Error::NoFill, services::AdvertSandbox::Error::Offline}) {
    sandbox->SetFill(false, error);
    bool completed = false;
    // The network is named in the call, so it doesn't depend on stages, which this test doesn't
    // set up.
    manager->ShowRewardedAd(AdZone::ExtraGem, [&] { completed = true; }, storage::AdNetwork::ApplovinMax);
    EXPECT_FALSE(completed);
  }
  // The order follows the loop, one failure for each advert, with the sandbox's reason passed on
  // and not turned into a general error.
  EXPECT_EQ(failures, (std::vector<AdErrorType>{AdErrorType::NoFill, AdErrorType::Offline}));
  EXPECT_EQ(Use(AdZone::ExtraGem).usedInADayCount, 0) << "no use recorded";
}

TEST_F(AdNetworkManagerTest, ALongAdvertRewardsWhenItEndsAndASilentOneFailsAtTheTimeout) {
  // In seconds, and far shorter than the 30 s advert that follows. The limit covers the wait for
  // an advert to appear, not its playing time.
  config.adShowTimeout = 5;
  int completed = 0;
  sandbox->SetAutomatic(services::AdvertSandbox::Outcome::Rewarded, 30.0f);
  manager->ShowRewardedAd(AdZone::ExtraMove, [&] { ++completed; });
  RunFor(29.5);
  EXPECT_EQ(completed, 0) << "still playing, and past the time-out only because it was shown";
  RunFor(1.0);
  EXPECT_EQ(completed, 1);

  std::vector<AdErrorType> failures;
  manager->OnRewardedAdFailed.Add([&](AdZone, storage::AdNetwork, AdErrorType e) { failures.push_back(e); });
  // The sandbox now takes the request and reports nothing back, so only the manager's own ticks
  // can end it.
  sandbox->SetSilent(true);
  manager->ShowRewardedAd(AdZone::ExtraGem, [&] { ++completed; });
  // 4.5 s is within the limit of 5, and the second run brings it to 5.5 s. The failure is General,
  // since the network gave no reason.
  RunFor(4.5);
  EXPECT_TRUE(failures.empty());
  RunFor(1.0);
  EXPECT_EQ(failures, std::vector<AdErrorType>{AdErrorType::General});
  EXPECT_EQ(completed, 1);
}

TEST_F(AdNetworkManagerTest, AnAdvertCompletesAtMostOnceWhateverTheNetworkSays) {
  int completed = 0;
  manager->ShowRewardedAd(AdZone::ExtraMove, [&] { ++completed; }, storage::AdNetwork::AdMob);
  ASSERT_TRUE(admob.close);
  // A copy, so the same callback can be called repeatedly even if the member is replaced.
  const auto close = admob.close;
  // The first answer settles the advert. The repeated reward and the late failure must change
  // neither the completions nor the daily count.
  close({true, AdErrorType::None});
  close({true, AdErrorType::None});
  close({false, AdErrorType::NoFill});
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(Use(AdZone::ExtraMove).usedInADayCount, 1);
  EXPECT_EQ(admob.placements, std::vector<std::string>{"ExtraMove"});

  manager->ShowRewardedAd(AdZone::ExtraMove, [&] { ++completed; }, storage::AdNetwork::Tapsell);
  EXPECT_EQ(admob.placements.size(), 1u) << "a network without a provider plays nothing";
}

TEST_F(AdNetworkManagerTest, TheDebuggerOpensOnlyForTheMediationNetwork) {
  // Three providers are bound, and the sandbox must still be opened once and not once for each.
  manager->OpenAdNetworkDebugger();
  EXPECT_EQ(sandbox->DebuggerOpenedCount(), 1);
}

TEST(AdvertSandboxTest, InterstitialsCloseAfterTheirPlayingTime) {
  ::tilvane::testing::Harness harness;
  auto& sandbox = engine::GameObject::Create("Ads").AddComponent<services::AdvertSandbox>();
  sandbox.SetInterstitialPlaySeconds(2.0f);
  std::vector<bool> closed;
  sandbox.ShowInterstitial("between levels", [&](bool played) { closed.push_back(played); });
  // Refused while the interstitial plays, and its callback runs at once. That puts false into
  // `closed` before the first advert has ended.
  sandbox.ShowRewarded("A", [&](auto) { closed.push_back(false); });
  EXPECT_EQ(sandbox.LastError(), services::AdvertSandbox::Error::InternalError) << "one advert at a time";
  harness.RunFor(1.5);
  EXPECT_TRUE(sandbox.IsShowingInterstitial());
  // Brings the time to 2.5 s, past the 2 s of playing. The interstitial then closes as played and
  // adds true after the false.
  harness.RunFor(1.0);
  EXPECT_EQ(closed, (std::vector<bool>{false, true}));
}

TEST(AdvertSandboxTest, AutomaticAdvertsEndAfterTheirPlayingTimeInRealTime) {
  ::tilvane::testing::Harness harness;
  auto& sandbox = engine::GameObject::Create("Ads").AddComponent<services::AdvertSandbox>();
  std::vector<services::AdvertSandbox::Outcome> outcomes;
  sandbox.SetAutomatic(services::AdvertSandbox::Outcome::Rewarded, 0.5f);
  sandbox.ShowRewarded("A", [&](auto outcome) { outcomes.push_back(outcome); });
  // The refusal of B arrives inside this call, while A keeps playing undisturbed.
  sandbox.ShowRewarded("B", [&](auto outcome) { outcomes.push_back(outcome); });
  EXPECT_EQ(outcomes, std::vector{services::AdvertSandbox::Outcome::Failed}) << "one advert at a time";
  harness.RunFor(0.3);
  EXPECT_TRUE(sandbox.IsShowing());
  // 0.6 s in all, past the playing time of 0.5 s, so A ends with the automatic outcome.
  harness.RunFor(0.3);
  EXPECT_FALSE(sandbox.IsShowing());
  EXPECT_EQ(outcomes.back(), services::AdvertSandbox::Outcome::Rewarded);
  // B was refused before it was shown, so it leaves no trace among the placements.
  EXPECT_EQ(sandbox.ShownPlacements(), std::vector<std::string>{"A"});
}

}  // namespace
}  // namespace tilvane::economy
