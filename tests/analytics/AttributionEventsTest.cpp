// The in-house event families and the attribution providers: the events the attribution service records,
// with their tokens and partner parameters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analytics/AdjustCoreGameEventEmitter.h"
#include "analytics/AdjustMonetizationEventEmitter.h"
#include "analytics/AdjustSeasonPassEventEmitter.h"
#include "analytics/AdjustSponsoringEventEmitter.h"
#include "analytics/AdjustSquidGameEventEmitter.h"
#include "analytics/NuvelaCoreGameEvent.h"
#include "analytics/NuvelaLuckyBetEvent.h"
#include "analytics/NuvelaMedalRaceEvent.h"
#include "analytics/NuvelaMetaProgressEvent.h"
#include "analytics/NuvelaMonetizationEvent.h"
#include "analytics/NuvelaResourceEvent.h"
#include "analytics/NuvelaRocketCannonEvent.h"
#include "analytics/NuvelaSeasonPassEvent.h"
#include "analytics/NuvelaSponsoringEvent.h"
#include "analytics/NuvelaSquidGameEvent.h"
#include "analytics/testing/NuvelaTestWorld.h"
#include "app/config/MedalRaceConfig.h"
#include "board/model/data/LevelModel.h"
#include "storage/AnalyticsData.h"
#include "storage/CoreGameData.h"
#include "storage/MedalRaceData.h"
#include "storage/MonetizationEventsData.h"
#include "storage/ProgressionEventsData.h"
#include "storage/SquidGameData.h"

namespace tilvane::analytics {
namespace {

using app::ResourceType;
using testing::NuvelaTestWorld;
using testing::SentText;

// These helpers pass the amount through unchanged, sign included, so a case can give a sink as 900
// or as -1.
TransactionData Source(ResourceType r, int amount) { return {TransactionType::Source, r, amount}; }
TransactionData Sink(ResourceType r, int amount) { return {TransactionType::Sink, r, amount}; }

TEST(AttributionHelperTest, TransactionsBecomeAmountKeysAndOneEventPerBoosterOrPowerUp) {
  struct Case {
    const char* name;
    std::vector<TransactionData> transactions;
    bool infiniteLife;
    // Per event: the partner parameters the case checks ("" for a key that must be missing).
    std::vector<std::vector<std::pair<std::string, std::string>>> events;
  };
  // The expected transaction_id depends on the directions involved: 0 for sources only, 1 for
  // sinks only, 10 for both and -1 for none. A sink is reported as negative whichever sign it was
  // given: 900 becomes -900 and -1 stays -1. With infinite lives the life amount is left out, yet
  // the id stays 1. The daily reward has two items and so gives two events, with the coins on the
  // first only, so that they are not counted twice.
  const std::vector<Case> cases = {
      {"won level", {Source(ResourceType::Star, 1), Source(ResourceType::Coin, 120)}, false,
       {{{"amount2", "1"}, {"amount1", "120"}, {"transaction_id", "0"}}}},
      {"lost level", {Sink(ResourceType::Life, -1)}, false, {{{"amount4", "-1"}, {"transaction_id", "1"}}}},
      {"lost level, infinite lives", {Sink(ResourceType::Life, -1)}, true, {{{"amount4", ""}, {"transaction_id", "1"}}}},
      {"two rainbows used", {Sink(ResourceType::RainbowPowerUp, -2)}, false,
       {{{"item_name", "rainbow"}, {"transaction_id", "1"}, {"amount", "-2"}}}},
      {"three hammers for 900 coins", {Sink(ResourceType::Coin, 900), Source(ResourceType::HammerBooster, 3)}, false,
       {{{"amount1", "-900"}, {"item_name", "hammer"}, {"transaction_id", "10"}, {"amount", "3"}}}},
      {"daily reward", {Source(ResourceType::Coin, 50), Source(ResourceType::RainbowPowerUp, 1), Source(ResourceType::HammerBooster, 1)}, false,
       {{{"amount1", "50"}, {"item_name", "rainbow"}}, {{"amount1", ""}, {"item_name", "hammer"}}}},
      {"two coin movements keep the first", {Source(ResourceType::Coin, 5), Sink(ResourceType::Coin, 7)}, false,
       {{{"amount1", "5"}, {"transaction_id", "10"}}}},
      {"nothing moved", {}, false, {{{"transaction_id", "-1"}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh world for each case, so Sent holds only the events of that case.
    NuvelaTestWorld w;
    w.game.infiniteLife = c.infiniteLife;
    EventParameters base;
    base.Add("feature_name", "Match");
    w.adjust.TrackEventWithTransactions("tok", base, c.transactions);
    const auto sent = w.Sent();
    // Fatal on purpose, since the loop indexes c.events by the position of the sent event.
    ASSERT_EQ(sent.size(), c.events.size());
    for (std::size_t i = 0; i < sent.size(); ++i) {
      EXPECT_EQ(sent[i].name, "tok");
      // "Match" went in and "match" comes out: the value is lower-cased on its way to the service.
      EXPECT_EQ(NuvelaTestWorld::Text(sent[i], "feature_name"), "match");
      for (const auto& [key, value] : c.events[i]) {
        // An empty expected value means the key must be absent, not present with empty text.
        if (value.empty()) EXPECT_FALSE(NuvelaTestWorld::Has(sent[i], key)) << key;
        else EXPECT_EQ(NuvelaTestWorld::Text(sent[i], key), value) << key;
      }
    }
  }
}

TEST(AttributionHelperTest, TheServiceStartsOnceTheTermsAreAcceptedWithoutARestart) {
  NuvelaTestWorld w;
  w.prefs.SettingsData->SetIsTermsShown(false);
  w.service.Initialize();
  // An event tracked before the start is still recorded, marked as not started, instead of being
  // dropped.
  w.adjust.TrackAdjustEvent("tok", {});
  ASSERT_EQ(w.recorder.Events().size(), 1u);
  EXPECT_EQ(w.recorder.Events()[0].started, false);
  EXPECT_FALSE(w.service.Service().IsStarted());

  w.prefs.SettingsData->SetIsTermsShown(true);
  // Changing the setting alone is not what the test relies on; the start is checked after this
  // announcement.
  w.project.InvokeOnTermsAccepted();
  EXPECT_TRUE(w.service.Service().IsStarted());
  const services::AnalyticsEvent& start = w.recorder.Events().back();
  EXPECT_EQ(start.call, "Start");
  EXPECT_EQ(std::get<bool>(start.Parameter("appTokenSet")), true);
  EXPECT_EQ(std::get<std::string>(start.Parameter("environment")), "production");
  w.project.InvokeOnTermsAccepted();  // a second announcement starts nothing more
  // The tracked event and one Start make two, so the second announcement added no event.
  EXPECT_EQ(w.recorder.Events().size(), 2u);
}

TEST(AttributionHelperTest, WithoutAnAppTokenTheServiceStaysUnstarted) {
  NuvelaTestWorld w;
  // Cleared before Initialize, so the service has no token at the moment it could start.
  w.build.adjustAppToken.clear();
  w.service.Initialize();
  EXPECT_FALSE(w.service.Service().IsStarted());
}

// A world with one level of 20 moves already set up. levelData points at the level member, so a
// copied or moved instance would still point into the old one.
struct LevelWorld : NuvelaTestWorld {
  LevelWorld() {
    level.levelNumber = 12;
    level.moves = 20;
    levelData.LevelModel = &level;
  }
  // Sets how much is left of each goal, in goal order, replacing what an earlier call set. It
  // takes at most four amounts, one for each entry of slots.
  void Goals(std::vector<int> amounts) {
    levelData.RemainedTargets.clear();
    game.remaining.clear();
    for (std::size_t i = 0; i < amounts.size(); ++i) {
      // The address of a slot stands in for a tracker and serves only as an identity and a map
      // key. There is no TargetTracker behind it, so code run with these goals must not read
      // through the pointer.
      const auto* target = reinterpret_cast<const board::TargetTracker*>(&slots[i]);
      levelData.RemainedTargets.push_back(target);
      // The same pointer goes into the list and the map, which is how the amount left is found for
      // a listed target.
      game.remaining[target] = amounts[i];
    }
  }
  board::LevelModel level;
  int slots[4] = {};
  NuvelaCoreGameEvent family{helper, levelData};
};

TEST(CoreGameEventsTest, LosePageNumberTellsWhichGoalsWereLeft) {
  LevelWorld w;
  struct Case {
    std::vector<int> goals;
    int expected;
  };
  // The result strings together the one-based positions of the goals that still have something
  // left: {0, 4} gives 2, and {3, 4} gives 1 and 2, read as 12. The amounts themselves do not
  // matter, and with nothing left the result is -1.
  for (const Case& c : {Case{{0, 4}, 2}, Case{{3, 4}, 12}, Case{{3, 0}, 1}, Case{{0}, -1}, Case{{5}, 1}, Case{{0, 0}, -1}}) {
    w.Goals(c.goals);
    EXPECT_EQ(w.family.GetLosePageNumber(), c.expected);
  }
}

TEST(CoreGameEventsTest, ResultChoiceStepCountsBoughtMovesTimesTenInTheCatEvent) {
  LevelWorld w;
  w.Goals({3, 4});
  w.levelData.PurchasedExtraMoves = 2;
  w.levelData.IsWin = false;
  EventParameters p = w.family.GetResultChoice(w.level, app::CoreLevelContext::Main);
  EXPECT_EQ(SentText(p, "activity_step"), "22");
  // The lost level reports 7, the sum of the 3 and 4 still left.
  EXPECT_EQ(SentText(p, "page_number"), "7");
  // The getter's result is held as a copy, so the changed flag takes effect only once it is set
  // back below.
  auto cat = w.prefs.ProgressionEventsData->CatLiveEventClientData();
  cat.isActive = true;
  w.prefs.ProgressionEventsData->SetCatLiveEventClientData(cat);
  w.meta.CoreLevelContext = app::CoreLevelContext::CatEvent;
  // The same level and the same two bought moves gave 22 on the main path; the cat event gives ten
  // times that.
  EXPECT_EQ(SentText(w.family.GetResultChoice(w.level, app::CoreLevelContext::CatEvent), "activity_step"), "220");
}

TEST(CoreGameEventsTest, AWonLevelSendsOneEventWithStarsAndCoinsAndThenItsResultChoice) {
  LevelWorld w;
  w.levelData.RemainedMoves = -3;
  w.levelData.IsWin = true;
  AdjustCoreGameEventEmitter provider{w.adjust, w.family, w.tokens, w.levelData};
  // Only the 120 coins are passed in. The single star expected as amount2 is added on the way, not
  // taken from the arguments.
  provider.Win(w.level, 0, 120, app::CoreLevelContext::Main);
  provider.ResultChoice(w.level, app::CoreLevelContext::Main);
  const auto sent = w.Sent();
  // Stars and coins travel as amount keys of one event, so the win and the result choice make
  // exactly two.
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].name, "win");
  EXPECT_EQ(NuvelaTestWorld::Text(sent[0], "amount2"), "1");
  EXPECT_EQ(NuvelaTestWorld::Text(sent[0], "amount1"), "120");
  EXPECT_EQ(NuvelaTestWorld::Text(sent[0], "transaction_id"), "0");
  EXPECT_EQ(NuvelaTestWorld::Text(sent[0], "page_number"), "0");
  EXPECT_EQ(NuvelaTestWorld::Text(sent[0], "page_name"), "result_win");
  EXPECT_EQ(NuvelaTestWorld::Text(sent[0], "player_level"), "12");
  EXPECT_EQ(sent[1].name, "resultchoice");
  // For a won level this is the moves used: 20 moves minus the -3 remaining gives 23.
  EXPECT_EQ(NuvelaTestWorld::Text(sent[1], "page_number"), "23");

  provider.ConsumedRainbowPowerUps(12, 2, true);
  const auto used = w.Sent().back();
  EXPECT_EQ(used.name, "powerup");
  EXPECT_EQ(NuvelaTestWorld::Text(used, "item_name"), "rainbow");
  EXPECT_EQ(NuvelaTestWorld::Text(used, "transaction_id"), "1");
  // Two used power-ups are passed as a positive 2 and leave as a sink, hence the minus sign and
  // the transaction_id of 1.
  EXPECT_EQ(NuvelaTestWorld::Text(used, "amount"), "-2");
}

TEST(MonetizationEventsTest, PackageItemsAddTheirKeysAndThePurchaseKeepsItsCase) {
  NuvelaTestWorld w;
  // The type is looked up by the package's UniqueId, so the key has to match the one set below; it
  // leads to "normal_bundle".
  w.game.packageTypes["pkg"] = app::PackageType::Bundle;
  w.game.lives = 2;
  NuvelaMonetizationEvent family{w.helper};
  app::ShopPackage package;
  package.UniqueId = "pkg";
  package.SKU = "GS_Bundle";
  package.Price = 990'000;
  package.Items = {{ResourceType::Coin, 500}, {ResourceType::HammerBooster, 2}, {ResourceType::InfiniteLife, 60},
                   {ResourceType::Coin, 9}};
  const EventParameters p = family.GetPurchase(package, "AbC9", 99.0f, "USD");
  std::vector<std::pair<std::string, std::string>> items;
  bool after = false;
  // The entries come in the order they are sent. The flag is set after the check, so collection
  // begins with the entry behind sku_exchange_rate and leaves that key out. Without that key the
  // list would stay empty and the comparison would fail.
  for (const auto& [key, value] : p.SentEntries(true)) {
    if (after) items.emplace_back(key, value);
    if (key == "sku_exchange_rate") after = true;
  }
  // Each resource gets one amount key and one name key. The second coin entry of 9 leaves no
  // trace, since the first one of 500 wins. The infinite life is reported as 3, not as the 60 in
  // the package.
  EXPECT_EQ(items, (std::vector<std::pair<std::string, std::string>>{{"sku_currency1_amount", "500"},
                                                                     {"sku_currency_item1", "coin"},
                                                                     {"sku_currency5_amount", "2"},
                                                                     {"sku_currency_item5", "hammer"},
                                                                     {"sku_currency8_amount", "3"},
                                                                     {"sku_currency_item8", "infinite_heart"}}));
  EXPECT_EQ(SentText(p, "is_first"), "true");
  EXPECT_EQ(SentText(p, "activity_type"), "normal_bundle");

  AdjustMonetizationEventEmitter provider{w.adjust, family, w.tokens};
  provider.Purchase(package, "AbC9", 99.0f, "USD");
  const auto sent = w.Sent();
  // The hammers in the package are keys of the purchase, not transactions, so they do not split
  // off an event of their own.
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].name, "purchase");
  // The purchase token and the SKU are spared the lower-casing that other values go through, since
  // a changed letter would make them a different identifier.
  EXPECT_EQ(NuvelaTestWorld::Text(sent[0], "detail"), "AbC9");
  EXPECT_EQ(NuvelaTestWorld::Text(sent[0], "sku_name"), "GS_Bundle");
  // The map's own "revenue" (the list price) goes first; the service's revenue follows with its currency.
  EXPECT_EQ(NuvelaTestWorld::Text(sent[0], "revenue"), "990000");
  const auto& last = sent[0].parameters;
  ASSERT_GE(last.size(), 2u);
  // Read by position because the key occurs twice and a lookup by name returns the list price.
  EXPECT_EQ(last[last.size() - 2].first, "revenue");
  // An exact comparison is fine here: 99 has an exact float value, and widening it to double does
  // not change it.
  EXPECT_EQ(std::get<double>(last[last.size() - 2].second), 99.0);
  EXPECT_EQ(std::get<std::string>(last.back().second), "USD");
}

TEST(MonetizationEventsTest, ASponsorNameIsSentLowerCasedWithTheEmptyToken) {
  NuvelaTestWorld w;
  NuvelaSponsoringEvent family{w.helper};
  AdjustSponsoringEventEmitter provider{w.adjust, family, w.tokens};
  provider.OnVideoAdReady(storage::AdZone::None, "Acme", true);
  // The list holds 10 coins, but the last argument says there is no reward, and that decides
  // whether an amount is sent.
  provider.OnHudButtonClicked({{ResourceType::Coin, 10}}, false, false);
  const auto sent = w.Sent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].name, "");
  EXPECT_EQ(NuvelaTestWorld::Text(sent[0], "page_name"), "acme");
  EXPECT_EQ(NuvelaTestWorld::Text(sent[0], "page_source"), "linkable");
  EXPECT_FALSE(NuvelaTestWorld::Has(sent[1], "amount1"));  // a placement without reward moves nothing
  EXPECT_EQ(NuvelaTestWorld::Text(sent[1], "activity_name"), "sponsor_hud_view");
}

TEST(MetaProgressEventsTest, DialogueCodesReadAsNumbersUntilTheyGrowTooLong) {
  NuvelaTestWorld w;
  NuvelaMetaProgressEvent family{w.helper};
  EventParameters p = family.GetDialogueSkip(2, "Mira", 12, true, 3, false, false);
  // The code is built from pieces: a leading 1, the task 12 padded to 0012, 1 for the true flag,
  // then 3 and 2 as 03 and 02. Together they read 1001210302.
  EXPECT_EQ(SentText(p, "activity_step"), "1001210302");
  EXPECT_EQ(SentText(p, "page_number"), "1001210302");
  EXPECT_EQ(SentText(p, "page_name"), "mira");
  p = family.GetDialogueSkip(2, "Mira", 10000, false, 3, true, false);
  // Task 10000 needs five digits and the false flag gives 2, so the pieces 1, 10000, 2, 03 and 02
  // make 11000020302. That is above 2147483647, the largest 32-bit integer, so page_number is left
  // out while the text in activity_step stays whole.
  EXPECT_EQ(SentText(p, "activity_step"), "11000020302");
  EXPECT_FALSE(p.Contains("page_number"));
  EXPECT_EQ(SentText(p, "page_type"), "skip_all");
  // The last two pairs are again the final argument and the first one, 02 and 01; a negative task
  // keeps its minus sign in front.
  EXPECT_EQ(NuvelaMetaProgressEvent::GetDialogueCode(1, -5, true, 2), "-050201");
}

TEST(LiveEventFamiliesTest, RocketCannonTypeIsTwiceTheWinsInARowAtMostSix) {
  NuvelaTestWorld w;
  NuvelaRocketCannonEvent family{w.helper};
  struct Case {
    int wins;
    std::string type;
    int step;
  };
  // The step is the number of wins capped at 3 and the type is twice the step: 2 wins give 2 and
  // 4, while 7 wins give 3 and 6, just like 3 wins.
  for (const Case& c : {Case{0, "0", 0}, Case{1, "2", 1}, Case{2, "4", 2}, Case{3, "6", 3}, Case{7, "6", 3}}) {
    w.prefs.ProgressionEventsData->SetConsecutiveWinsCount(c.wins);
    EXPECT_EQ(SentText(family.GetEventParameters(), "activity_type"), c.type);
    EXPECT_EQ(family.GetStep(), c.step);
  }
}

TEST(LiveEventFamiliesTest, LuckyBetAndMedalRaceCountTheirLevels) {
  NuvelaTestWorld w;
  w.prefs.CoreGameData->SetCurrentLevel(44);
  w.prefs.MonetizationEventsData->SetBetStartLevel(40);
  NuvelaLuckyBetEvent bet{w.helper};
  // Both ends count: from start level 40 to level 44 makes 44 - 40 + 1 = 5.
  EXPECT_EQ(SentText(bet.GetOnBetRewarded(), "item_lvl"), "5");
  EXPECT_EQ(SentText(bet.GetOnBetRewarded(), "item_name"), "5");

  app::MedalRaceConfig config;
  config.medalRaceTotalLevels = 20;
  NuvelaMedalRaceEvent race{w.helper, config};
  // The race counts as done only when the current level has passed the total: 21 is past 20,
  // whereas 20 is still the last level to play.
  w.prefs.MedalRaceData->SetCurrentLevelNumber(21);
  EXPECT_EQ(SentText(race.GetOnFinish(), "activity_type"), "done");
  w.prefs.MedalRaceData->SetCurrentLevelNumber(20);
  EXPECT_EQ(SentText(race.GetOnFinish(), "activity_type"), "undone");
  w.prefs.MedalRaceData->SetResetFrequency(2);
  // The reported value is one more than the number of resets, so 2 resets give 3.
  EXPECT_EQ(SentText(race.GetOnComplete(), "item_lvl"), "3");
}

TEST(LiveEventFamiliesTest, SeasonPassRewardsHaveTheirItemTypesAndTransactions) {
  NuvelaTestWorld w;
  NuvelaSeasonPassEvent family{w.helper};
  app::RewardContent life;
  life.rewardType = app::RewardType::LifeLimitIncrease;
  // The first argument picks the track: false is "normal", and true, used further down, is "gold".
  // The reward sets nothing but its type, so the 8 comes from the family.
  const EventParameters p = family.GetOnClaimReward(false, life, 0);
  EXPECT_EQ(SentText(p, "item_type"), "8heart");
  EXPECT_EQ(SentText(p, "item_name"), "8heart");
  EXPECT_EQ(SentText(p, "amount"), "8");
  EXPECT_EQ(SentText(p, "transaction_id"), "0");
  EXPECT_EQ(SentText(p, "activity_type"), "normal");

  app::RewardContent coins{app::RewardType::Resource, 0, "", ResourceType::Coin, 50, {}};
  app::RewardContent hammers{app::RewardType::Resource, 0, "", ResourceType::HammerBooster, 2, {}};
  EXPECT_EQ(NuvelaSeasonPassEvent::GetItemType(coins), "currency");
  EXPECT_EQ(NuvelaSeasonPassEvent::GetItemType(hammers), "powerups");
  app::RewardContent cash{app::RewardType::Resource, 0, "", ResourceType::Cash, 1, {}};
  // A resource without an item type throws instead of getting a default, so a new kind of reward
  // needs its type added before it can be claimed.
  EXPECT_THROW(NuvelaSeasonPassEvent::GetItemType(cash), std::out_of_range);

  AdjustSeasonPassEventEmitter provider{w.adjust, family, w.tokens};
  provider.OnClaimReward(true, hammers, 0);
  provider.OnClaimReward(false, life, 0);
  const auto sent = w.Sent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(NuvelaTestWorld::Text(sent[0], "item_name"), "hammer");
  EXPECT_EQ(NuvelaTestWorld::Text(sent[0], "activity_type"), "gold");
  // The life reward keeps its own amount of 8 when it goes through the provider as well.
  EXPECT_EQ(NuvelaTestWorld::Text(sent[1], "amount"), "8");
}

TEST(LiveEventFamiliesTest, SquidGameFinishSendsOneFinishPerMissionAndRankingOnlyWhenThereIsOne) {
  NuvelaTestWorld w;
  NuvelaSquidGameEvent family{w.helper};
  storage::SquidGameMissionState done;
  done.isDone = true;
  done.targetNumber = 4;
  // One finished mission and two default ones, which count as not completed.
  w.prefs.SquidGameData->SetMissionsState({done, {}, {}});
  const EventParameters mission = family.GetOnSquidGameFinishMissions(done);
  // No ranking is set yet, so the key is missing altogether, not sent as zero. Once the ranking is
  // 3, every event below carries it.
  EXPECT_FALSE(mission.Contains("activity_step"));
  EXPECT_EQ(SentText(mission, "page_name"), "completed");
  EXPECT_EQ(SentText(mission, "page_number"), "4");

  w.game.squidRanking = 3;
  AdjustSquidGameEventEmitter provider{w.adjust, family, w.tokens};
  provider.OnFinish();
  provider.OnSquidGameFinishMissions();
  const auto sent = w.Sent();
  // One event from OnFinish and one for each of the three missions. Index 1 is therefore the
  // finished mission and index 2 the first unfinished one.
  ASSERT_EQ(sent.size(), 4u);
  for (const auto& e : sent) {
    EXPECT_EQ(e.name, "squid");
    EXPECT_EQ(NuvelaTestWorld::Text(e, "item_type"), "finish");
    EXPECT_EQ(NuvelaTestWorld::Text(e, "activity_step"), "3");
  }
  EXPECT_EQ(NuvelaTestWorld::Text(sent[2], "page_name"), "not_completed");
}

}  // namespace
}  // namespace tilvane::analytics
