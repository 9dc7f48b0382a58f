// The plan of local notifications: per cohort, groups with density limits, each listing its notifications by the
// condition that produces them.
#pragma once
#include <cstddef>
#include <string_view>
#include <vector>

#include "app/config/CohortEntity.h"
#include "app/config/NotificationConfig.h"
#include "app/config/OfferType.h"
#include "platform/json/JsonRecord.h"

namespace tilvane::app {

// Hours after the planning moment.
struct NotificationLimitPeriod {
  // The period's two ends are measured from the same moment, so they are offsets and not hours of
  // the day; 30 is a valid value and falls on the next day.
  float periodStartHour = 0.0f;
  float periodStopHour = 0.0f;
  float minInterval = 0.0f;
  // Goes with notificationsPerSection: one gives the length of a section, the other the count for
  // it. A single notification can be freed from that count with ignoreSectionCountLimit in its
  // time constraints.
  float sectionDurationHours = 0.0f;
  int notificationsPerSection = 0;
};

TILVANE_JSON_RECORD(NotificationLimitPeriod) {
  f("periodStartHour", r.periodStartHour, json::Check::NonNegative);
  f("periodStopHour", r.periodStopHour, json::Check::NonNegative);
  f("minInterval", r.minInterval, json::Check::NonNegative);
  f("sectionDurationHours", r.sectionDurationHours, json::Check::NonNegative);
  f("notificationsPerSection", r.notificationsPerSection, json::Check::NonNegative);
}

// The first of the wrapped kinds: a condition beside the notification it belongs to. The member
// must be called notification in every wrapper, because NotificationGroupConfig::NotificationOf
// reaches it by that name.
struct LevelBasedNotificationConfig {
  int minLevel = 0;
  int maxLevel = 0;
  NotificationConfig notification;
};

TILVANE_JSON_RECORD(LevelBasedNotificationConfig) {
  // The level bounds carry no check, so negative numbers are read as they stand.
  f("minLevel", r.minLevel);
  f("maxLevel", r.maxLevel);
  f("notification", r.notification);
}

struct TaskBasedNotificationConfig {
  int minTaskNumber = 0;
  int maxTaskNumber = 0;
  // A lower bound only; the task number beside it has both a lower and an upper one.
  int minStarsCount = 0;
  NotificationConfig notification;
};

TILVANE_JSON_RECORD(TaskBasedNotificationConfig) {
  f("minTaskNumber", r.minTaskNumber);
  f("maxTaskNumber", r.maxTaskNumber);
  f("minStarsCount", r.minStarsCount, json::Check::NonNegative);
  f("notification", r.notification);
}

// The window runs from 1 + min to 1 + max days after the last claim.
struct DailyRewardNotificationConfig {
  // Days count from 1. The record asks for a positive number, which the default 0 is not, so a
  // usable entry has to name its day.
  int dayNumber = 0;
  // Both values are parts of a day and are checked as fractions, which keeps the window inside the
  // second day after the claim. A min of 0.25 and a max of 0.5 give 1.25 to 1.5 days, that is 30
  // to 36 hours after the last claim.
  float minTimeInAvailablePeriod = 0.0f;
  float maxTimeInAvailablePeriod = 0.0f;
  NotificationConfig notification;
};

TILVANE_JSON_RECORD(DailyRewardNotificationConfig) {
  f("dayNumber", r.dayNumber, json::Check::Positive);
  f("minTimeInAvailablePeriod", r.minTimeInAvailablePeriod, json::Check::Fraction);
  f("maxTimeInAvailablePeriod", r.maxTimeInAvailablePeriod, json::Check::Fraction);
  f("notification", r.notification);
}

struct LuckyWheelNotificationConfig {
  bool canSpinAlready = false;
  // A length of time in hours that belongs to the canSpinAlready case, and so is checked to be
  // non-negative.
  float canSpinAlreadyDeadlineHours = 0.0f;
  NotificationConfig notification;
};

TILVANE_JSON_RECORD(LuckyWheelNotificationConfig) {
  f("canSpinAlready", r.canSpinAlready);
  f("canSpinAlreadyDeadlineHours", r.canSpinAlreadyDeadlineHours, json::Check::NonNegative);
  f("notification", r.notification);
}

struct LifeNotificationConfig {
  int lifeCount = 0;
  // A flag of its own for the full count, so that a config need not know how many lives the
  // maximum is and put that number in lifeCount.
  bool notifyOnMaxLifeCount = false;
  // Unlike the remaining hours of the infinite-life kind, these offsets are read without a sign
  // check, so negative values are accepted.
  float minOffsetHours = 0.0f;
  float maxOffsetHours = 0.0f;
  NotificationConfig notification;
};

TILVANE_JSON_RECORD(LifeNotificationConfig) {
  f("lifeCount", r.lifeCount, json::Check::NonNegative);
  f("notifyOnMaxLifeCount", r.notifyOnMaxLifeCount);
  f("minOffsetHours", r.minOffsetHours);
  f("maxOffsetHours", r.maxOffsetHours);
  f("notification", r.notification);
}

struct InfiniteLifeNotificationConfig {
  // Time left cannot be below zero, hence the non-negative check on both bounds in the record.
  float minRemainingHours = 0.0f;
  float maxRemainingHours = 0.0f;
  NotificationConfig notification;
};

TILVANE_JSON_RECORD(InfiniteLifeNotificationConfig) {
  f("minRemainingHours", r.minRemainingHours, json::Check::NonNegative);
  f("maxRemainingHours", r.maxRemainingHours, json::Check::NonNegative);
  f("notification", r.notification);
}

struct OfferNotificationConfig {
  OfferType offerType = OfferType::None;
  float minRemainingHours = 0.0f;
  float maxRemainingHours = 0.0f;
  // Two flags instead of one, so that a config can name discounted offers, undiscounted offers,
  // both or neither. Both start out false.
  bool hasNonZeroDiscount = false;
  bool hasZeroDiscount = false;
  NotificationConfig notification;
};

TILVANE_JSON_RECORD(OfferNotificationConfig) {
  f("offerType", r.offerType);
  f("minRemainingHours", r.minRemainingHours, json::Check::NonNegative);
  f("maxRemainingHours", r.maxRemainingHours, json::Check::NonNegative);
  f("hasNonZeroDiscount", r.hasNonZeroDiscount);
  f("hasZeroDiscount", r.hasZeroDiscount);
  f("notification", r.notification);
}

// Offsets are hours from the event's end; negative ones fall before it.
struct LiveEventNotificationConfig {
  // The offsets have switches because 0 is a real value here, the very end of the event, and so
  // cannot stand for "no bound". With both enabled, a min of -24 and a max of -2 describe the time
  // from 24 to 2 hours before the end.
  bool enableMinOffset = false;
  float minDeactivationOffsetHours = 0.0f;
  bool enableMaxOffset = false;
  float maxDeactivationOffsetHours = 0.0f;
  NotificationConfig notification;
};

// The records of the derived kinds call this one as VisitLiveEventNotificationConfig. That name
// follows the struct's name, so renaming the struct means changing those calls as well.
TILVANE_JSON_RECORD(LiveEventNotificationConfig) {
  f("enableMinOffset", r.enableMinOffset);
  f("minDeactivationOffsetHours", r.minDeactivationOffsetHours);
  f("enableMaxOffset", r.enableMaxOffset);
  f("maxDeactivationOffsetHours", r.maxDeactivationOffsetHours);
  f("notification", r.notification);
}

// Three states are needed because a plain bool could not say that the ticket does not matter.
// DontCare is 0 and is also the default in SeasonPassNotificationConfig.
enum class SeasonPassNotificationGoldenTicketCondition { DontCare = 0, Purchased = 1, NotPurchased = 2 };

// Names one step, one of its two tracks through golden, and a claim state. Since claimed is a
// plain bool, leaving it false still names a state, the unclaimed one.
struct SeasonPassNotificationClaimCondition {
  int step = 0;
  bool golden = false;
  bool claimed = false;
};

TILVANE_JSON_RECORD(SeasonPassNotificationClaimCondition) {
  f("step", r.step, json::Check::NonNegative);
  f("golden", r.golden);
  f("claimed", r.claimed);
}

// Adds the state of the pass to the inherited offsets from the event's end. The notification
// itself is inherited too, which is why this type works with NotificationOf without a member of
// its own.
struct SeasonPassNotificationConfig : LiveEventNotificationConfig {
  int minStep = 0;
  int maxStep = 0;
  bool hasUnclaimedSteps = false;
  SeasonPassNotificationGoldenTicketCondition goldenTicket = SeasonPassNotificationGoldenTicketCondition::DontCare;
  std::vector<SeasonPassNotificationClaimCondition> claimConditions;
};

TILVANE_JSON_RECORD(SeasonPassNotificationConfig) {
  // The base fields are visited with the same f, so they sit in the same JSON object as the fields
  // below and not in a nested one. Without this call the offsets, their switches and the
  // notification would keep their defaults.
  VisitLiveEventNotificationConfig(f, r);
  f("minStep", r.minStep);
  f("maxStep", r.maxStep);
  f("hasUnclaimedSteps", r.hasUnclaimedSteps);
  f("goldenTicket", r.goldenTicket);
  f("claimConditions", r.claimConditions);
}

// Bounds both the step and the cash, on top of the inherited offsets. None of the four bounds is
// checked for sign.
struct FashionGameNotificationConfig : LiveEventNotificationConfig {
  int minStep = 0;
  int maxStep = 0;
  int minCash = 0;
  int maxCash = 0;
};

TILVANE_JSON_RECORD(FashionGameNotificationConfig) {
  VisitLiveEventNotificationConfig(f, r);
  f("minStep", r.minStep);
  f("maxStep", r.maxStep);
  f("minCash", r.minCash);
  f("maxCash", r.maxCash);
}

struct ChainOfferNotificationConfig : LiveEventNotificationConfig {
  int minStep = 0;
  int maxStep = 0;
};

TILVANE_JSON_RECORD(ChainOfferNotificationConfig) {
  // Brings in the inherited offsets and notification; the lines below cover only what this type
  // adds.
  VisitLiveEventNotificationConfig(f, r);
  f("minStep", r.minStep);
  f("maxStep", r.maxStep);
}

// Stands apart from the other chain offer kind: it does not derive from
// LiveEventNotificationConfig, so its offsets have no switches and it holds its own notification.
struct ChainOfferFinalScenarioNotificationConfig {
  float minOffsetHours = 0.0f;
  float maxOffsetHours = 0.0f;
  NotificationConfig notification;
};

TILVANE_JSON_RECORD(ChainOfferFinalScenarioNotificationConfig) {
  f("minOffsetHours", r.minOffsetHours);
  f("maxOffsetHours", r.maxOffsetHours);
  f("notification", r.notification);
}

// Has one list per kind of event. Events that need no condition beyond the offsets use
// LiveEventNotificationConfig as it is, and the first four lists have types of their own. A new
// event needs a list here, a key in the record below and, if authoring tools are to see it, a
// Visit call in VisitNotifications.
struct LiveEventNotificationsConfig {
  std::vector<SeasonPassNotificationConfig> seasonPassNotifications;
  std::vector<FashionGameNotificationConfig> fashionGameNotifications;
  std::vector<ChainOfferNotificationConfig> chainOfferNotifications;
  std::vector<ChainOfferFinalScenarioNotificationConfig> chainOfferFinalScenarioNotifications;
  std::vector<LiveEventNotificationConfig> medalRaceNotifications;
  std::vector<LiveEventNotificationConfig> nLNotifications;
  std::vector<LiveEventNotificationConfig> magicBoxNotifications;
  std::vector<LiveEventNotificationConfig> doubleCoinNotifications;
  std::vector<LiveEventNotificationConfig> endlessTreasureNotifications;
  std::vector<LiveEventNotificationConfig> teamsTournamentNotifications;
  std::vector<LiveEventNotificationConfig> parrotNotifications;
  std::vector<LiveEventNotificationConfig> rocketCannonNotifications;
  std::vector<LiveEventNotificationConfig> squidGameNotifications;
  std::vector<LiveEventNotificationConfig> newSquidGameNotifications;
  std::vector<LiveEventNotificationConfig> progressiveDiscountNotifications;
  std::vector<LiveEventNotificationConfig> luckyBetNotifications;
  std::vector<LiveEventNotificationConfig> missionsNotifications;
};

TILVANE_JSON_RECORD(LiveEventNotificationsConfig) {
  f("seasonPassNotifications", r.seasonPassNotifications);
  f("fashionGameNotifications", r.fashionGameNotifications);
  f("chainOfferNotifications", r.chainOfferNotifications);
  f("chainOfferFinalScenarioNotifications", r.chainOfferFinalScenarioNotifications);
  f("medalRaceNotifications", r.medalRaceNotifications);
  f("nLNotifications", r.nLNotifications);
  f("magicBoxNotifications", r.magicBoxNotifications);
  f("doubleCoinNotifications", r.doubleCoinNotifications);
  f("endlessTreasureNotifications", r.endlessTreasureNotifications);
  f("teamsTournamentNotifications", r.teamsTournamentNotifications);
  f("parrotNotifications", r.parrotNotifications);
  f("rocketCannonNotifications", r.rocketCannonNotifications);
  f("squidGameNotifications", r.squidGameNotifications);
  f("newSquidGameNotifications", r.newSquidGameNotifications);
  f("progressiveDiscountNotifications", r.progressiveDiscountNotifications);
  f("luckyBetNotifications", r.luckyBetNotifications);
  f("missionsNotifications", r.missionsNotifications);
}

// A set of notifications that share one initial delay and one list of limit periods. The lists are
// split by the condition that produces the notification, because each kind carries different
// condition fields.
struct NotificationGroupConfig {
  float minInitialDelay = 0.0f;  // hours
  std::vector<NotificationLimitPeriod> periods;
  // The only list that holds bare notifications; the other kinds wrap theirs together with a
  // condition.
  std::vector<NotificationConfig> conditionlessNotifications;
  std::vector<LevelBasedNotificationConfig> levelBasedNotifications;
  std::vector<TaskBasedNotificationConfig> taskBasedNotifications;
  std::vector<DailyRewardNotificationConfig> dailyRewardNotifications;
  std::vector<LuckyWheelNotificationConfig> luckyWheelNotifications;
  std::vector<LifeNotificationConfig> lifeNotifications;
  std::vector<InfiniteLifeNotificationConfig> infiniteLifeNotifications;
  std::vector<OfferNotificationConfig> offerNotifications;
  LiveEventNotificationsConfig liveEventNotifications;
  NotificationConfig testNotification;

  // Calls visitor(category label, index in its list, notification) for every notification of the group, the
  // wrapped kinds by their notification, and the test notification last. The newer mission league's list is
  // not visited. A tool for authors (unique ids, for one).
  template <class Visitor>
  void VisitNotifications(Visitor&& visitor) const {
    // The index starts again at 0 for each list, so only the label and index together point to an
    // entry: the third level-based one arrives as "Level Based" with 2. Visit takes the visitor by
    // reference, so one object receives all the calls and can collect state, such as the ids seen
    // so far.
    Visit(visitor, "Conditionless", conditionlessNotifications);
    Visit(visitor, "Level Based", levelBasedNotifications);
    Visit(visitor, "Task Based", taskBasedNotifications);
    Visit(visitor, "Daily Reward", dailyRewardNotifications);
    Visit(visitor, "Lucky Wheel", luckyWheelNotifications);
    Visit(visitor, "Life", lifeNotifications);
    Visit(visitor, "Infinite Life", infiniteLifeNotifications);
    Visit(visitor, "Offer", offerNotifications);
    Visit(visitor, "Live Event: Season Pass", liveEventNotifications.seasonPassNotifications);
    Visit(visitor, "Live Event: Fashion Game", liveEventNotifications.fashionGameNotifications);
    Visit(visitor, "Live Event: Chain Offer", liveEventNotifications.chainOfferNotifications);
    Visit(visitor, "Live Event: Chain Offer Final Scenario", liveEventNotifications.chainOfferFinalScenarioNotifications);
    Visit(visitor, "Live Event: Medal Race", liveEventNotifications.medalRaceNotifications);
    Visit(visitor, "Live Event: NL", liveEventNotifications.nLNotifications);
    Visit(visitor, "Live Event: Magic Box", liveEventNotifications.magicBoxNotifications);
    Visit(visitor, "Live Event: Double Coin", liveEventNotifications.doubleCoinNotifications);
    Visit(visitor, "Live Event: Endless Treasure", liveEventNotifications.endlessTreasureNotifications);
    Visit(visitor, "Live Event: Teams Tournament", liveEventNotifications.teamsTournamentNotifications);
    Visit(visitor, "Live Event: Parrot", liveEventNotifications.parrotNotifications);
    Visit(visitor, "Live Event: Rocket Cannon", liveEventNotifications.rocketCannonNotifications);
    Visit(visitor, "Live Event: Squid Game", liveEventNotifications.squidGameNotifications);
    Visit(visitor, "Live Event: Progressive Discount", liveEventNotifications.progressiveDiscountNotifications);
    Visit(visitor, "Live Event: Lucky Bet", liveEventNotifications.luckyBetNotifications);
    Visit(visitor, "Live Event: Missions", liveEventNotifications.missionsNotifications);
    // This is a single notification and not a list, so the visitor is called directly with index
    // 0. The explicit string_view gives it the same label type that Visit passes.
    visitor(std::string_view("Test Notification"), 0, testNotification);
  }

  private:
  // Overload resolution prefers this non-template version for a bare NotificationConfig. Without
  // it the template below would be chosen and would not compile, since NotificationConfig has no
  // member called notification. Both return a reference into the group, which is valid only as
  // long as the entry stays in place.
  static const NotificationConfig& NotificationOf(const NotificationConfig& n) { return n; }
  template <class Wrapper>
  static const NotificationConfig& NotificationOf(const Wrapper& w) { return w.notification; }

  // One template serves the bare and the wrapped lists, with NotificationOf hiding the difference.
  // An empty list leads to no calls.
  template <class Visitor, class Entry>
  static void Visit(Visitor& visitor, std::string_view label, const std::vector<Entry>& entries) {
    for (std::size_t i = 0; i < entries.size(); ++i) visitor(label, static_cast<int>(i), NotificationOf(entries[i]));
  }
};

// The keys repeat the member names, and several lists have similar ones; a key tied to the wrong
// list of another type changes which condition fields are read for its entries.
TILVANE_JSON_RECORD(NotificationGroupConfig) {
  f("minInitialDelay", r.minInitialDelay, json::Check::NonNegative);
  f("periods", r.periods);
  f("conditionlessNotifications", r.conditionlessNotifications);
  f("levelBasedNotifications", r.levelBasedNotifications);
  f("taskBasedNotifications", r.taskBasedNotifications);
  f("dailyRewardNotifications", r.dailyRewardNotifications);
  f("luckyWheelNotifications", r.luckyWheelNotifications);
  f("lifeNotifications", r.lifeNotifications);
  f("infiniteLifeNotifications", r.infiniteLifeNotifications);
  f("offerNotifications", r.offerNotifications);
  f("liveEventNotifications", r.liveEventNotifications);
  f("testNotification", r.testNotification);
}

// Ties a cohort to groups of its own, so the delay, the periods and the notifications can all
// differ between cohorts.
struct NotificationsConfigByCohort {
  CohortEntity cohort;
  std::vector<NotificationGroupConfig> notificationGroups;
};

TILVANE_JSON_RECORD(NotificationsConfigByCohort) {
  f("cohort", r.cohort);
  f("notificationGroups", r.notificationGroups);
}

struct NotificationsConfig {
  // Counted in days, while the delays and periods of the groups are in hours. As a float it also
  // takes part of a day, and 0 passes the check.
  float hardLimitDay = 30.0f;
  std::vector<NotificationsConfigByCohort> notifications;
};

TILVANE_JSON_RECORD(NotificationsConfig) {
  f("hardLimitDay", r.hardLimitDay, json::Check::NonNegative);
  f("notifications", r.notifications);
}

}  // namespace tilvane::app

// Written outside the namespace, hence the full name. The bounds match DontCare and NotPurchased,
// so a further state needs a higher upper bound.
TILVANE_JSON_ENUM_RANGE(tilvane::app::SeasonPassNotificationGoldenTicketCondition, 0, 2)
