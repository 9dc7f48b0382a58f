// The providers of local notifications over the game's composed services: what each feature's state proposes,
// for the groups of the player's cohort.
#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

#include "GameRootFixture.h"
#include "analytics/notifications/NotificationProviders.h"
#include "app/config/NotificationsConfig.h"
#include "economy/shop/LifeManager.h"
#include "storage/BinaryDate.h"
#include "storage/CoreGameData.h"
#include "storage/LiveOpsData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/ResourcesData.h"
#include "storage/RewardData.h"

namespace tilvane::app {
namespace {

using namespace std::chrono;
using analytics::NotificationInfo;

// Runs single notification providers from the composed container against a notifications config
// that holds just one entry with one group. A test fills that group through Group(), sets the
// stored player data or a manager's state, then calls GetNotifications() and checks what is
// proposed and when. The config belongs to the container, so providers see a test's edits at once,
// and the destructor puts the saved copy back. Expected times are hours from an instant, compared
// to within 1e-3 hours, about 3.6 seconds, which absorbs the time that passes between the
// provider's call and the check.
class NotificationProvidersTest : public GameRootFixture {
 protected:
  NotificationProvidersTest() {
    // One entry, for every cohort, with one group the test fills.
    NotificationsConfigByCohort entry;
    // The name is meant to match no player, so the entry applies only through the default flag set
    // next.
    entry.cohort.cohort = "someone else's";
    entry.cohort.useInDefaultCohort = true;
    entry.notificationGroups.emplace_back();
    config.notifications = {entry};
  }
  // Assigns through the reference, so the container's own object gets its former content back.
  ~NotificationProvidersTest() override { config = shipped; }

  template <class T>
  T& Get() {
    return root.Container().Resolve<T>();
  }
  // Providers are bound under their contract only.
  template <class P>
  P& Provider() {
    // Returns the first provider of the wanted concrete type. As the result is a reference, a
    // missing one has to throw instead of giving null.
    for (analytics::NotificationProvider* provider : root.Container().ResolveAll<analytics::NotificationProvider>())
      if (auto* found = dynamic_cast<P*>(provider)) return *found;
    throw std::logic_error("no such provider");
  }
  NotificationGroupConfig& Group() { return config.notifications[0].notificationGroups[0]; }
  storage::PlayerPrefsManager& Prefs() { return Get<storage::PlayerPrefsManager>(); }
  NotificationInstant Now() const { return floor<seconds>(core::Clock::Current().LocalNow()); }
  // A missing constraint gives -1, which fails the checks here because they all expect positive
  // hours.
  static double HoursFrom(NotificationInstant from, std::optional<NotificationInstant> to) {
    return to ? duration<double, std::ratio<3600>>(*to - from).count() : -1.0;
  }

  NotificationsConfig& config = Get<NotificationsConfig>();
  // Members are initialised in declaration order and before the constructor body, so this copy is
  // taken after config is bound and before the body replaces the entries.
  const NotificationsConfig shipped = config;
};

TEST_F(NotificationProvidersTest, ACohortWithoutAMatchOrADefaultEntryGetsNothing) {
  Group().conditionlessNotifications.resize(2);
  auto& provider = Provider<analytics::ConditionlessNotificationProvider>();
  EXPECT_EQ(provider.GetNotifications().size(), 2u) << "the default cohort's entry";
  // The same provider object is asked again, which shows that the config is read on each call.
  config.notifications[0].cohort.useInDefaultCohort = false;
  EXPECT_TRUE(provider.GetNotifications().empty());
}

TEST_F(NotificationProvidersTest, LivesAreFullAfterTheChargeThenACooldownPerMissingLifeThenTheInfiniteTime) {
  auto& lives = Get<economy::LifeManager>();
  LifeNotificationConfig life;
  life.lifeCount = 5;
  Group().lifeNotifications = {life};
  auto& provider = Provider<analytics::LifeNotificationProvider>();
  const double cooldownHours = duration<double, std::ratio<3600>>(lives.GetCooldownTime()).count();
  // With a zero cooldown the cases for four and three lives would expect the same time and prove
  // nothing.
  ASSERT_GT(cooldownHours, 0.0);

  struct Case {
    int lives;
    bool infinite;
    double expectedHours;  // after now
  };
  // The target is five lives. Four lack one, due when the running charge ends in 0.5 hours; three
  // need one full cooldown more. With infinite lives the two hours are added to the charge: 2 +
  // 0.5 = 2.5.
  const Case cases[] = {{4, false, 0.5}, {3, false, 0.5 + cooldownHours}, {4, true, 2.5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lives);
    Prefs().ResourcesData->SetLives(c.lives);
    lives.ChargeRemainingTime.SetValue(minutes(30));
    lives.HasInfiniteLife.SetValue(c.infinite);
    // Set in every case, so the first two also show that this time is ignored while the infinite
    // flag is off.
    lives.InfiniteLifeRemainingTime.SetValue(hours(2));
    const std::vector<NotificationInfo> list = provider.GetNotifications();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_NEAR(HoursFrom(Now(), list[0].startConstraint), c.expectedHours, 1e-3);
  }
  Prefs().ResourcesData->SetLives(5);
  EXPECT_TRUE(provider.GetNotifications().empty()) << "full lives";
}

TEST_F(NotificationProvidersTest, TheDailyRewardsWindowLiesOneToTwoDaysAfterTheLastReward) {
  DailyRewardNotificationConfig daily;
  daily.dayNumber = 3;
  daily.minTimeInAvailablePeriod = -0.5f;  // counts as 0
  daily.maxTimeInAvailablePeriod = 1.5f;   // counts as 1
  Group().dailyRewardNotifications = {daily};
  auto& provider = Provider<analytics::DailyRewardNotificationProvider>();
  Prefs().CoreGameData->SetCurrentLevel(40);
  // Two days in a row make day 3 the next reward, which matches dayNumber. Once the count is 3,
  // the same entry no longer applies.
  Prefs().RewardData->SetDailyRewardDaysInARow(2);
  Prefs().RewardData->SetLastDailyRewardTime(0);
  EXPECT_TRUE(provider.GetNotifications().empty()) << "no reward taken yet";

  const NotificationInstant last = Now();
  Prefs().RewardData->SetLastDailyRewardTime(storage::BinaryDate::LocalNow());
  const std::vector<NotificationInfo> list = provider.GetNotifications();
  ASSERT_EQ(list.size(), 1u);
  // The limits count as 0 and 1, the two ends of the second day after the reward: 24 and 48 hours.
  EXPECT_NEAR(HoursFrom(last, list[0].startConstraint), 24.0, 1e-3);
  EXPECT_NEAR(HoursFrom(last, list[0].stopConstraint), 48.0, 1e-3);
  EXPECT_EQ(list[0].textArguments, (std::vector<std::string>{"3"}));

  Prefs().RewardData->SetDailyRewardDaysInARow(3);
  EXPECT_TRUE(provider.GetNotifications().empty()) << "another day's notification";
}

TEST_F(NotificationProvidersTest, TheUntouchedSpinsStampIsKeptEvenWhileTheWheelIsNotActive) {
  LuckyWheelNotificationConfig wheel;
  wheel.canSpinAlready = true;
  wheel.canSpinAlreadyDeadlineHours = 12.0f;
  Group().luckyWheelNotifications = {wheel};
  auto& provider = Provider<analytics::LuckyWheelNotificationProvider>();
  storage::RewardData& rewards = *Prefs().RewardData;
  Prefs().CoreGameData->SetCurrentLevel(1);  // below the wheel's level
  rewards.SetLastFreeWheelLocalTime(storage::BinaryDate::LocalNow(3 * storage::BinaryDate::Day));
  rewards.SetFreeWheelUnusedLocalTime(0);

  EXPECT_TRUE(provider.GetNotifications().empty());
  // GetNotifications() itself writes the stamp, even though it returns an empty list, so the
  // stored value has to be checked directly and after the call.
  EXPECT_NE(rewards.FreeWheelUnusedLocalTime(), 0) << "the free spin is there, untouched: stamped";

  rewards.SetLastFreeWheelLocalTime(storage::BinaryDate::LocalNow());
  EXPECT_TRUE(provider.GetNotifications().empty());
  EXPECT_EQ(rewards.FreeWheelUnusedLocalTime(), 0) << "spun: the stamp goes";
}

TEST_F(NotificationProvidersTest, AChainPackCountsOnlyTheCardsBoughtBeforeTheFirstUnboughtOne) {
  auto& chain = Get<economy::ChainOfferManager>();
  ASSERT_NE(chain.GetChainOfferActivePack(), nullptr);
  // The test reads cardsConfigs[1] below, so it needs at least two cards.
  ASSERT_GE(chain.GetChainOfferActivePack()->cardsConfigs.size(), 2u);
  ChainOfferNotificationConfig none;
  // The two step ranges don't overlap: 0 to 0 and 1 to 10. Whichever entry comes back therefore
  // tells how many cards were counted.
  none.minStep = none.maxStep = 0;
  ChainOfferNotificationConfig some;
  some.minStep = 1;
  some.maxStep = 10;
  Group().liveEventNotifications.chainOfferNotifications = {none, some};
  auto& provider = Provider<analytics::ChainOfferNotificationProvider>();

  EXPECT_TRUE(provider.GetNotifications().empty()) << "the event is not running";
  chain.liveEventClientData.isActive = true;
  // The second card bought, the first not: none counts.
  const auto second = static_cast<storage::ChainOfferCardType>(
      static_cast<int>(chain.GetChainOfferActivePack()->cardsConfigs[1].cardType));
  // Counting all bought cards would give 1 and pick the second entry; stopping at the unbought
  // first card gives 0 and picks the first.
  Prefs().LiveOpsData->SetPurchasedChainOfferCardsTypes({second});
  std::vector<NotificationInfo> list = provider.GetNotifications();
  ASSERT_EQ(list.size(), 1u);
  // Compares addresses: the proposal points at the entry inside the config, not at a copy, so the
  // group's list must not be changed while the result is in use.
  EXPECT_EQ(list[0].config, &Group().liveEventNotifications.chainOfferNotifications[0].notification);
  // The fixture restores only the config, so the manager's flag is reset by hand.
  chain.liveEventClientData.isActive = false;
}

TEST_F(NotificationProvidersTest, ALiveEventsCandidateIsTimedFromTheEventsEnd) {
  auto& medalRace = Get<live_events::MedalRaceManager>();
  LiveEventNotificationConfig before;
  before.enableMinOffset = true;
  // Negative offsets lie before the event's end. With 10 hours left, -3 gives a start at 10 - 3 =
  // 7 hours from now and -1 a stop at 10 - 1 = 9.
  before.minDeactivationOffsetHours = -3.0f;
  before.enableMaxOffset = true;
  before.maxDeactivationOffsetHours = -1.0f;
  Group().liveEventNotifications.medalRaceNotifications = {before};
  auto& provider = Provider<analytics::MedalRaceLiveEventNotificationProvider>();

  EXPECT_TRUE(provider.GetNotifications().empty()) << "not active";
  medalRace.liveEventClientData.isActive = true;
  medalRace.RemainingTime.SetValue(hours(10));
  const std::vector<NotificationInfo> list = provider.GetNotifications();
  // Reset before the ASSERT, which leaves the test on failure; the list already holds its results.
  medalRace.liveEventClientData.isActive = false;
  ASSERT_EQ(list.size(), 1u);
  EXPECT_NEAR(HoursFrom(Now(), list[0].startConstraint), 7.0, 1e-3);
  EXPECT_NEAR(HoursFrom(Now(), list[0].stopConstraint), 9.0, 1e-3);
}

}  // namespace
}  // namespace tilvane::app
