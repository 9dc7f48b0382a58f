/*
 * Checks the lookup and time methods of config records that are built in memory with small made-up
 * values, so no config file is read here. Each test fills just the fields a lookup needs, calls
 * it, and compares the result. The arguments chosen are mostly the awkward ones: past the end of a
 * list, exactly on a bound, or of a kind the method refuses. Together they fix which lookups fall
 * back to the nearest entry, which return null or an empty result, and which throw.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "app/config/ChainOfferConfigs.h"
#include "app/config/FashionGameConfig.h"
#include "app/config/LocalizationConfigs.h"
#include "app/config/MedalRaceConfig.h"
#include "app/config/MonetizationFormula.h"
#include "app/config/NotificationsConfig.h"
#include "app/config/PrizeInBoxConfig.h"
#include "app/config/PurchasablePackage.h"
#include "app/config/RemoteLettersConfig.h"
#include "app/config/RemoteOffersConfig.h"
#include "app/config/RocketCannonConfig.h"
#include "app/config/SeasonPassBaseConfigs.h"
#include "app/config/ShopPackages.h"

namespace tilvane::app {
namespace {

using namespace std::chrono;

TEST(EconomyLookups, ContinuesFormulaSegmentsAndWelcomeBack) {
  ShopPackages packages;
  packages.ExtraMoveOffers = {{900, 5, {}}, {1500, 5, {}}};
  // The argument counts from 1, and a number past the list stays on the last offer: with two
  // offers, 3 still gives the price 1500.
  EXPECT_EQ(packages.GetExtraMove(1).Price, 900);
  EXPECT_EQ(packages.GetExtraMove(2).Price, 1500);
  EXPECT_EQ(packages.GetExtraMove(3).Price, 1500);

  const MonetizationFormula formula{1, 0, 1, 0, 0.5f, 0.01f, 0};
  EXPECT_EQ(formula.GetFormulaResult(100, 500, 1000, 250), 136);

  const std::vector<PurchasablePackage> segments = {{0, 99, 0, 0, "low"}, {100, 199, 0, 0, "high"}};
  // A value outside the segments falls to the nearest end instead of finding nothing: 250 lies
  // above 199 and gets "high", -5 lies below 0 and gets "low".
  EXPECT_EQ(GetSegmentPackage(250, segments, false)->packageId, "high");
  EXPECT_EQ(GetSegmentPackage(-5, segments, false)->packageId, "low");
  EXPECT_EQ(GetSegmentPackage(150, segments, false)->packageId, "high");

  // The expected values are addresses inside packages, so the lookup must return a pointer to its
  // own member and not to a copy. Seven days away earns no reward, which is a null pointer.
  const std::vector<std::tuple<double, const WelcomeBackReward*>> absences = {
      {7, nullptr}, {10, &packages.WelcomeBackReward1}, {16, &packages.WelcomeBackReward2}, {25, &packages.WelcomeBackReward3}};
  for (const auto& [days, reward] : absences) EXPECT_EQ(packages.GetWelcomeBackReward(days), reward) << days << " days";
}

TEST(OfferLookups, ConditionGroupsRemoteRunTimeAndChainGroups) {
  // Conditions sharing a number are alternatives, and the numbered groups must all hold. Group 1
  // has one false and one true entry and so holds, group 2 holds, and the false entry under 0 is
  // ignored. Group 3 below has no true entry, so that evaluator fails; one with no conditions
  // holds.
  ConditionGroupEvaluator holds;
  holds.Add({1}, false);
  holds.Add({1}, true);
  holds.Add({2}, true);
  holds.Add({0}, false);  // switched off
  EXPECT_TRUE(holds.Holds());
  ConditionGroupEvaluator fails;
  fails.Add({3}, false);
  EXPECT_FALSE(fails.Holds());
  EXPECT_TRUE(ConditionGroupEvaluator().Holds());

  RemoteOfferPreconditions offer;
  // The result is the smaller of the duration and the whole hours left. Twelve hours left gives
  // the duration 5, 5400 seconds (1.5 hours) rounds down to 1, and 3240 seconds (0.9 hours) leaves
  // no whole hour, which yields no value instead of 0.
  offer.duration = 5;
  const std::int64_t now = 1'700'000'000;
  offer.deadline = now + 12 * 3600;
  EXPECT_EQ(offer.GetActiveHours(now), 5);
  offer.deadline = now + 5400;
  EXPECT_EQ(offer.GetActiveHours(now), 1);
  offer.deadline = now + 3240;
  EXPECT_EQ(offer.GetActiveHours(now), std::nullopt);

  ChainOfferConfigs chain;
  chain.chainOfferGroups.resize(2);
  chain.chainOfferGroups[1].firstScenarioNumber = 2;
  EXPECT_EQ(chain.GetChainOfferGroup(5).firstScenarioNumber, 2);
}

TEST(LiveEventLookups, PassScoresMedalsLeaguesAndBoosterDays) {
  SeasonPassBaseConfigs pass;
  pass.normalLevelReward = {12, 10, 8};
  pass.superHardLevelReward = {36, 30, 24};
  // With NumberOfTry the last argument is a zero-based index into the reward list of the
  // difficulty: 0 picks 12 from the normal list and 2 picks 24 from the super hard one.
  EXPECT_EQ(pass.GetScore(StepProgressionType::NumberOfTry, LevelDifficulty::Normal, 0, 0), 12);
  EXPECT_EQ(pass.GetScore(StepProgressionType::NumberOfTry, LevelDifficulty::SuperHard, 0, 2), 24);
  try {
    // The cast makes a value outside the accepted types. If nothing is thrown, the next line
    // records the failure; the handler then checks that the message names the enum.
    pass.GetScore(static_cast<StepProgressionType>(3), LevelDifficulty::Normal, 0, 0);
    ADD_FAILURE() << "type 3 must be refused";
  } catch (const std::out_of_range& e) {
    EXPECT_NE(std::string(e.what()).find("StepProgressionType"), std::string::npos);
  }

  MedalRaceConfig race;
  race.extraMoveMedalCoefficient = 0.5f;
  race.extraMoveMedalLimit = 100;
  // Halves go to the even neighbour: 9 * 0.5 = 4.5 gives 4, where rounding halves up would give 5.
  // 11 * 0.5 = 5.5 gives 6, which rules out plain truncation. Neither result comes near the limit
  // of 100.
  EXPECT_EQ(race.GetExtraMoveMedals(9), 4);   // 4.5 to even
  EXPECT_EQ(race.GetExtraMoveMedals(11), 6);  // 5.5 to even
  MedalRaceLeague league;
  league.minLevel = 10;
  league.maxLevel = 20;
  // The level bounds are exclusive, as 10 and 20 both fail below. A minimum of -1 therefore admits
  // a purchase of 0 even under a strict comparison.
  league.minPurchase = -1;
  league.maxPurchase = 1000;
  EXPECT_TRUE(league.Holds(15, 0));
  EXPECT_FALSE(league.Holds(20, 0));
  EXPECT_FALSE(league.Holds(10, 0));
  race.boosterCoefficients = {{3}, {5}};
  // Days count from 1, so day 1 reads the first entry and day 0 throws instead of being moved to
  // the nearest entry.
  EXPECT_EQ(race.GetCurrentDayBoosterCoefficient(1), 3);
  EXPECT_THROW(race.GetCurrentDayBoosterCoefficient(0), std::out_of_range);
}

TEST(LiveEventLookups, RocketCannonAndPrizeInBox) {
  RocketCannonConfig cannon;
  cannon.rocketWeight = 2;
  cannon.rocketRocketWeight = 1.5f;
  cannon.weightSum = 10;
  cannon.oneWinIncrease = 3;
  // The rocket weight times its pair coefficient, divided by the weight sum: 2 * 1.5 / 10 = 0.3.
  EXPECT_FLOAT_EQ(cannon.GetChargeIncrease(board::ExplosionType::DoublePaperPlaneCombination), 0.3f);
  EXPECT_EQ(cannon.GetRocketCount(2), 6);
  // Two wins at 3 each give 6; five would give 15, but the count stops at 9.
  EXPECT_EQ(cannon.GetRocketCount(5), 9);
  try {
    // An explosion that cannot charge the cannon is an error, not a zero increase, and the whole
    // message is compared.
    cannon.GetChargeIncrease(board::ExplosionType::None);
    ADD_FAILURE();
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "a forbidden item is sent into increaseChargeBar method");
  }

  PrizeInBoxConfig box;
  box.jesterPenalties = {10, 20};
  box.anotherRoundCost = {100, 200, 300};
  // 3 is past the two penalties, so the last one, 20, applies.
  EXPECT_EQ(box.GetJesterPenalty(3), 20);
  EXPECT_EQ(box.GetAnotherRoundCost(3), 300);
}

TEST(NotificationTime, SpansDatesAndDailyWindows) {
  // The last field is a fractional hour count: 2.5 is two hours and thirty minutes. Days add 24
  // hours apiece, so 2 days and 3.5 hours make 51.5.
  NotificationHybridTime offset{0, 0, 0, 2.5f};
  EXPECT_EQ(offset.GetTimeSpan(), hours(2) + minutes(30));
  NotificationHybridTime twoDays{0, 0, 2, 3.5f};
  EXPECT_DOUBLE_EQ(twoDays.GetHours(), 51.5);
  const NotificationHybridTime absolute{2025, 12, 31, 23.75f};
  const auto at = absolute.GetDateTime();
  EXPECT_EQ(at, sys_days(year(2025) / 12 / 31) + hours(23) + minutes(45));

  // A start hour above the end hour makes a window that runs over midnight. From 20 to 2, both
  // 21:00 and 01:30 are inside and 03:00 is outside.
  const NotificationHourRange night{NotificationTimeRangeMode::None, 20, 2};
  const auto day = sys_days(year(2025) / 6 / 1);
  const NotificationInstant session{day};
  EXPECT_TRUE(night.Admits(day + hours(21), session, session));
  EXPECT_TRUE(night.Admits(day + hours(1) + minutes(30), session, session));
  EXPECT_FALSE(night.Admits(day + hours(3), session, session));

  NotificationTimeRange always;
  // The stop is counted from the second argument. std::chrono::years is an average year of
  // 365.2425 days, so the result is not the same clock time on the next calendar date.
  EXPECT_EQ(always.GetStopDateTime(session, session + hours(1)), session + hours(1) + years(1));
}

TEST(NotificationTime, VisitingAGroupFollowsTheAuthoredOrder) {
  NotificationGroupConfig group;
  group.conditionlessNotifications.resize(1);
  group.offerNotifications.resize(1);
  group.liveEventNotifications.seasonPassNotifications.resize(1);
  group.liveEventNotifications.newSquidGameNotifications.resize(1);
  std::vector<std::pair<std::string, int>> visited;
  group.VisitNotifications([&](std::string_view label, int index, const NotificationConfig&) {
    visited.emplace_back(std::string(label), index);
  });
  // ASSERT stops the test here on a wrong size, which keeps the indexing below in range. Three
  // entries come from the lists filled above; the fourth, "Test Notification", is visited without
  // the test adding it.
  ASSERT_EQ(visited.size(), 4u) << "the newer mission league's list is not visited";
  EXPECT_EQ(visited[0].first, "Conditionless");
  EXPECT_EQ(visited[1].first, "Offer");
  EXPECT_EQ(visited[2].first, "Live Event: Season Pass");
  // The extra parentheses keep the comma between the template arguments from splitting the macro's
  // arguments.
  EXPECT_EQ(visited[3], (std::pair<std::string, int>("Test Notification", 0)));
}

TEST(ContentLookups, LettersCountdownsAndMissingNames) {
  RemoteLetterConfig letter;
  letter.minVersionCode = 230;
  letter.maxVersionCode = 239;
  EXPECT_TRUE(letter.IsForVersion(235));
  EXPECT_FALSE(letter.IsForVersion(240));

  FashionGameConfig fashion;
  fashion.countDownTime = {0, 0, 3, 4, 5, 6};
  // The 3 in the third field does not count towards the result; only the last three fields do.
  EXPECT_EQ(fashion.GetCountDownTime(), hours(4) + minutes(5) + seconds(6));
  EXPECT_EQ(fashion.GetDoubleOffer("none"), nullptr);

  const LocalizationConfigs names;
  // The record holds no names, and the lookup still returns an entry, with an empty table
  // reference, instead of throwing.
  EXPECT_TRUE(names.GetResourceName(ResourceType::Coin).tableEntryReference.IsEmpty());
  EXPECT_EQ(names.GetResourceName(ResourceType::Coin).defaultValue, "");
}

}  // namespace
}  // namespace tilvane::app
