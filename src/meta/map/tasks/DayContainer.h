// The story's days as authored: per cohort a list of days, each a run of consecutive story task numbers with
// the stars of its progress bar and, per cohort again, the reward boxes along that bar. A box belongs to a
// task (its number is saved once the box is opened) and opens once the day's earned stars reach its need.
//
// The records are outside input: ValidateDayContainer throws app::ConfigLoadError naming the file and the field
// for a day whose first task is after its last, days of one cohort that share a task, a box that needs more
// stars than its day has, and a box with no items or with more than MaxBoxItems that are not map item
// scenarios (such a box could never open and would hold the task list for good). Negative stars fail on read.
#pragma once
#include <string>
#include <vector>

#include "app/config/CohortEntity.h"
#include "app/config/ShopItem.h"
#include "platform/json/JsonFields.h"
#include "platform/json/JsonRecord.h"

namespace tilvane::meta {

struct DayReward {
  int taskNumber = 0;
  int requiredStars = 0;
  std::vector<app::ShopItem> rewardItems;
};

TILVANE_JSON_RECORD(DayReward) {
  f("taskNumber", r.taskNumber);
  f("requiredStars", r.requiredStars, json::Check::NonNegative);
  f("rewardItems", r.rewardItems);
}

// One cohort's boxes of a day.
struct DayRewards : app::CohortEntity {
  std::vector<DayReward> dayRewards;
};

TILVANE_JSON_RECORD(DayRewards) {
  f("cohort", r.cohort);
  f("useInDefaultCohort", r.useInDefaultCohort);
  f("dayRewards", r.dayRewards);
}

struct Day {
  int number = 0;
  int firstTask = 0;
  int lastTask = 0;
  int totalStars = 0;
  int totalTasks = 0;
  std::string sprite;
  bool ignoreLastTaskStars = false;  // the last task's stars do not fill the bar
  std::string title;
  std::string description;
  std::vector<DayRewards> rewards;
};

TILVANE_JSON_RECORD(Day) {
  f("number", r.number);
  f("firstTask", r.firstTask);
  f("lastTask", r.lastTask);
  f("totalStars", r.totalStars, json::Check::NonNegative);
  f("totalTasks", r.totalTasks, json::Check::NonNegative);
  f("sprite", r.sprite);
  f("ignoreLastTaskStars", r.ignoreLastTaskStars);
  f("title", r.title);
  f("description", r.description);
  f("rewards", r.rewards);
}

struct DayCohort : app::CohortEntity {
  std::vector<Day> days;
};

TILVANE_JSON_RECORD(DayCohort) {
  f("cohort", r.cohort);
  f("useInDefaultCohort", r.useInDefaultCohort);
  f("days", r.days);
}

struct DayContainer {
  static constexpr int MaxBoxItems = 14;  // the badge places of a reward box

  int editingDayNumber = 0;  // authoring only
  std::vector<DayCohort> dayCohorts;

  // The days of the first cohort marked for the default cohort, else of the first; none without cohorts.
  const std::vector<Day>& GetDefaultDays() const {
    static const std::vector<Day> none;
    const DayCohort* cohort = app::GetDefaultCohortRow(dayCohorts);
    return cohort != nullptr ? cohort->days : none;
  }
};

TILVANE_JSON_RECORD(DayContainer) {
  f("editingDayNumber", r.editingDayNumber);
  f("dayCohorts", r.dayCohorts);
}

// Orders days by number; a missing day compares equal to any.
struct DayComparer {
  // Negative, zero or positive as a comes before, with or after b.
  int Compare(const Day* a, const Day* b) const {
    if (a == nullptr || b == nullptr) return 0;
    return a->number < b->number ? -1 : (a->number > b->number ? 1 : 0);
  }
  bool operator()(const Day* a, const Day* b) const { return Compare(a, b) < 0; }
  bool operator()(const Day& a, const Day& b) const { return Compare(&a, &b) < 0; }
};

void ValidateDayContainer(const DayContainer& container, const std::string& sourceName);

}  // namespace tilvane::meta
