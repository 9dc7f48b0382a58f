/*
 * Checks how an offer's conditions are judged against a player's history, and that faulty offer
 * configs are refused. CheckConditions is static and gets all it needs as arguments: a set of
 * conditions, and inputs with the time, the level, the resources and two histories, sinceReset and
 * neverReset. Conditions carry a group number. Group 0 switches a condition off, one condition
 * that holds is enough within a group, and all groups have to hold.
 */
#include <gtest/gtest.h>

#include "app/config/ConfigAssets.h"
#include "app/config/ConfigLoadError.h"
#include "app/config/OfferConditions.h"
#include "app/config/OffersConfig.h"
#include "economy/offers/GeneralOfferProvider.h"

namespace tilvane::economy {
namespace {

using app::CoreLevelContext;
using app::ResourceType;

// The time is passed in with the inputs, so hours passed are counted from here and not from a
// system clock.
constexpr std::int64_t kNow = 1'800'000'000;
constexpr std::int64_t kHour = 3600;

app::ConditionGrouping Group(int group) { return app::ConditionGrouping{group}; }

// Coins bought three hours ago; boosters one hour ago (the latest buy, without coins).
OfferConditionInputs CoinsThenBoosters() {
  OfferConditionInputs in;
  in.offerType = app::OfferType::Special;
  in.nowUnixSeconds = kNow;
  auto& data = in.sinceReset;
  // Two records that can disagree: a time per resource type, and separately the time and types of
  // the single latest buy. Coins appear in the first record but not in the second.
  data.lastResourceBuyTimes.FromDictionary(std::map<ResourceType, std::int64_t>{
      {ResourceType::Coin, kNow - 3 * kHour}, {ResourceType::HammerBooster, kNow - kHour}});
  data.lastResourceBuyResourceTypes = {ResourceType::HammerBooster};
  data.lastResourceBuyTime = kNow - kHour;
  return in;
}

TEST(OfferConditionsTest, ALastCoinBuyHoldsByItsOwnTimeOnlyWhenTheLastOfItsTypeIsAccepted) {
  app::LastResourceObtainCondition coins;
  // The group must not be 0, or the condition would be switched off and every check below would
  // pass without testing it.
  coins.conditionGroup = Group(1);
  coins.resourceType = ResourceType::Coin;
  coins.minHoursPassed = 2;
  app::OfferConditions set;
  set.lastResourceBuyConditions = {coins};

  // Coins are now judged by their own time: 3 hours have passed and at least 2 are asked for.
  set.lastResourceBuyConditions[0].acceptLastOfThisType = true;
  EXPECT_TRUE(GeneralOfferProvider::CheckConditions(set, CoinsThenBoosters())) << "coins 3 h ago, at least 2 h";
  // Now just the latest buy counts. It had a hammer booster and no coins, so the condition fails
  // although the coin time itself would do.
  set.lastResourceBuyConditions[0].acceptLastOfThisType = false;
  EXPECT_FALSE(GeneralOfferProvider::CheckConditions(set, CoinsThenBoosters())) << "the latest buy had no coins";
  set.lastResourceBuyConditions[0].resourceType = ResourceType::HammerBooster;
  set.lastResourceBuyConditions[0].minHoursPassed = 0;
  // The latest buy is 1 hour old and at most 2 are allowed; the lower bound of 0 asks for nothing.
  set.lastResourceBuyConditions[0].maxHoursPassed = 2;
  EXPECT_TRUE(GeneralOfferProvider::CheckConditions(set, CoinsThenBoosters())) << "the latest buy had boosters, 1 h ago";
}

TEST(OfferConditionsTest, EachConditionKindAgainstTheHistoryItReads) {
  // A row's arrange function fills both the conditions and the history, so a row can be read on
  // its own.
  struct Case {
    const char* what;
    std::function<void(app::OfferConditions&, OfferConditionInputs&)> arrange;
    bool holds;
  };
  const Case cases[] = {
      {"no purchase since the type's reset, an old purchase before it",
       [](app::OfferConditions& c, OfferConditionInputs& in) {
         // The old purchase sits in neverReset alone. The check reads sinceReset, finds nothing
         // there and holds.
         c.noPurchaseRecordConditionGroup = Group(1);
         c.hasNoPurchaseRecord = true;
         in.neverReset.lastResourcePurchaseTime = kNow - 100 * kHour;
         in.hasEverPurchased = true;
       },
       true},
      {"the same with NoReset: the old purchase counts",
       [](app::OfferConditions& c, OfferConditionInputs& in) {
         c.noPurchaseRecordConditionGroup = Group(1);
         c.hasNoPurchaseRecord = true;
         // The one difference from the row above: the check now reads the history that is not
         // reset and finds the purchase made 100 hours ago.
         c.noPurchaseRecordConditionNoReset = true;
         in.neverReset.lastResourcePurchaseTime = kNow - 100 * kHour;
         in.hasEverPurchased = true;
       },
       false},
      {"no purchase of this offer type on record",
       [](app::OfferConditions& c, OfferConditionInputs& in) {
         // The inputs ask for a Special offer, while the record has a Double one. Purchases of
         // other offer types do not count.
         c.noPurchaseRecordConditionGroup = Group(1);
         c.hasNoOfferPurchaseRecord = true;
         in.sinceReset.lastOfferPurchases.FromDictionary(
             std::map<storage::OfferType, std::int64_t>{{storage::OfferType::Double, kNow}});
       },
       true},
      {"three losses of an NL level, any context asked",
       [](app::OfferConditions& c, OfferConditionInputs& in) {
         app::LoseCountCondition lose;
         lose.conditionGroup = Group(1);
         // None stands for any context here, so the 3 losses recorded under NL reach the minimum
         // of 3.
         lose.levelContext = CoreLevelContext::None;
         lose.minLastLevelLoseCount = 3;
         c.lastLevelLoseCountConditions = {lose};
         in.sinceReset.lastLevelLoseCounts.FromDictionary(std::map<CoreLevelContext, int>{{CoreLevelContext::NL, 3}});
       },
       true},
      {"two losses are not three",
       [](app::OfferConditions& c, OfferConditionInputs& in) {
         app::LoseCountCondition lose;
         lose.conditionGroup = Group(1);
         // The bound is inclusive: 3 losses pass in the row above, 2 do not.
         lose.minLastLevelLoseCount = 3;
         c.lastLevelLoseCountConditions = {lose};
         in.sinceReset.lastLevelLoseCounts.FromDictionary(std::map<CoreLevelContext, int>{{CoreLevelContext::NL, 2}});
       },
       false},
      {"600 coins are outside 0..500",
       [](app::OfferConditions& c, OfferConditionInputs& in) {
         app::InventoryCondition inventory;
         inventory.conditionGroup = Group(1);
         inventory.resourceType = ResourceType::Coin;
         inventory.maxAmount = 500;
         c.inventoryConditions = {inventory};
         // The amount is asked for through a function and not stored in the history; this one
         // gives 600 for whatever resource is named.
         in.resourceAmount = [](ResourceType) { return 600; };
       },
       false},
      {"hour bounds of 0 are no bounds",
       [](app::OfferConditions& c, OfferConditionInputs& in) {
         // Two groups, so both conditions have to hold. Neither sets an hour bound, so 500 and
         // 9000 hours pass alike; if 0 were taken as a maximum, both would fail.
         c.hoursPassedSinceLastSessionConditionGroup = Group(1);
         in.hoursSinceLastSession = 500;
         app::LastOfferPurchaseCondition offer;
         offer.conditionGroup = Group(2);
         offer.offerType = app::OfferType::Starter;
         c.lastOfferPurchaseConditions = {offer};
         in.sinceReset.lastOfferPurchases.FromDictionary(
             std::map<storage::OfferType, std::int64_t>{{storage::OfferType::Starter, kNow - 9000 * kHour}});
       },
       true},
      {"a first purchase: NoReset, any resource, no bounds",
       [](app::OfferConditions& c, OfferConditionInputs& in) {
         app::LastResourceObtainCondition first;
         first.conditionGroup = Group(1);
         // Sends the check to neverReset, where the purchase is recorded; sinceReset stays empty
         // in this row.
         first.noReset = true;
         c.lastResourcePurchaseConditions = {first};
         in.neverReset.lastResourcePurchaseResourceTypes = {ResourceType::Coin};
         in.neverReset.lastResourcePurchaseTime = kNow - 5 * kHour;
       },
       true},
      {"a level outside 10..20",
       [](app::OfferConditions& c, OfferConditionInputs& in) {
         c.levelConditionGroup = Group(1);
         c.minLevel = 10;
         c.maxLevel = 20;
         // One past the upper bound, so 21 fails against 10 to 20.
         in.currentLevel = 21;
       },
       false},
  };
  for (const Case& c : cases) {
    // Conditions and inputs are made anew for every row, so nothing arranged by one row reaches
    // the next.
    app::OfferConditions set;
    OfferConditionInputs in;
    in.nowUnixSeconds = kNow;
    in.offerType = app::OfferType::Special;
    c.arrange(set, in);
    EXPECT_EQ(GeneralOfferProvider::CheckConditions(set, in), c.holds) << c.what;
  }
}

TEST(OfferConditionsTest, GroupsAreAlternativesWithinAndAllMustHoldAcross) {
  OfferConditionInputs in;
  // Level 15 and 100 coins stay the same throughout; the checks differ in bounds and group
  // numbers.
  in.currentLevel = 15;
  in.resourceAmount = [](ResourceType) { return 100; };
  auto level = [](int group, int min, int max) {
    app::OfferConditions c;
    c.levelConditionGroup = Group(group);
    c.minLevel = min;
    c.maxLevel = max;
    return c;
  };
  auto inventory = [](int group, int min, int max) {
    app::InventoryCondition i;
    i.conditionGroup = Group(group);
    i.resourceType = ResourceType::Coin;
    i.minAmount = min;
    i.maxAmount = max;
    return i;
  };
  // Neither condition could hold: 15 is outside 50 to 60 and 100 is outside 500 to 600. The set
  // still passes, because group 0 leaves nothing to check.
  app::OfferConditions offAll = level(0, 50, 60);
  offAll.inventoryConditions = {inventory(0, 500, 600)};
  EXPECT_TRUE(GeneralOfferProvider::CheckConditions(offAll, in)) << "every condition in group 0";

  // 15 lies within 10 to 20, and that is enough for group 1 although its coin condition fails.
  app::OfferConditions oneOfGroup = level(1, 10, 20);
  oneOfGroup.inventoryConditions = {inventory(1, 500, 600)};
  EXPECT_TRUE(GeneralOfferProvider::CheckConditions(oneOfGroup, in)) << "group 1: level holds, coins do not";

  // The same failing coin condition in a group of its own has no alternative beside it, so group 2
  // fails and the whole set with it.
  oneOfGroup.inventoryConditions.push_back(inventory(2, 500, 600));
  EXPECT_FALSE(GeneralOfferProvider::CheckConditions(oneOfGroup, in)) << "group 2 fails";
}

TEST(OfferConditionsTest, AnOffersFileWithAnEmptyGroupABadLayoutPathOrAnUnknownTypeDoesNotLoad) {
  struct Case {
    const char* text;
    // A part of the path that the error message has to contain, so that whoever edits the config
    // can find the place.
    const char* field;
  };
  // The faults are a group with no offers, a layout path that leads out of its folder, and the
  // number 9, which is no known type.
  const Case cases[] = {
      {R"({"specialOffer": {"offerGroups": [{"offers": []}]}})", "specialOffer.offerGroups[0].offers"},
      {R"({"doubleOffer": {"properties": [{"popupPrefabs": ["../outside"]}]}})", "doubleOffer.properties[0].popupPrefabs"},
      {R"({"starterOffer": {"properties": [{"conditionResetOnOfferDeactivation": [9]}]}})", "conditionResetOnOfferDeactivation"},
  };
  for (const Case& c : cases) {
    try {
      app::ConfigAssets::Parse<app::OffersConfig>(c.text, "OffersConfig.json");
      // Reached if Parse returns without throwing; the row then fails, and the loop goes on to the
      // next one.
      ADD_FAILURE() << c.text << " loaded";
    } catch (const app::ConfigLoadError& e) {
      const std::string message = e.what();
      // The message must name the file as well as the field, since the text alone does not tell
      // which config it came from.
      EXPECT_NE(message.find("OffersConfig.json"), std::string::npos) << message;
      EXPECT_NE(message.find(c.field), std::string::npos) << message;
    }
  }
}

}  // namespace
}  // namespace tilvane::economy
