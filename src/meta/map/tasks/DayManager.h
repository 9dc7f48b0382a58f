// The story's current day and its progress bar. The day is never saved: it follows from the saved task
// progress each time it is worked out (the first day whose first task's predecessor is done and whose last
// task is not; a new player's first day; past the story, the last day), and only on Initialize, after a task
// that ends a day with no box tied to its last task, and after a day's last box is received. The earned
// stars of the day are the stars of its done task parts; the box that may open now is the first whose stars
// are reached and whose task is after the saved last opened box's task.
//
// One per map scene; Initialize works the day out once (later calls do nothing) and then raises
// OnCurrentDaySet. Main thread.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "meta/map/tasks/DayContainer.h"
#include "platform/core/Event.h"

namespace tilvane::analytics {
class AnalyticsEventEmitter;
class ResourceEventEmitter;
}  // namespace tilvane::analytics
namespace tilvane::di {
class Injector;
}
namespace tilvane::economy {
class RewardManager;
}
namespace tilvane::storage {
class PlayerPrefsManager;
class TasksData;
}  // namespace tilvane::storage

namespace tilvane::meta {

class TaskManager;

class DayManager {
 public:
  using CohortSource = std::function<std::string()>;

  DayManager() = default;
  // Outside a container; rewards and analytics may be null.
  DayManager(const DayContainer& days, TaskManager& taskManager, storage::TasksData& tasksData,
             economy::RewardManager* rewardManager, analytics::ResourceEventEmitter* resourceEvents,
             CohortSource cohort);
  virtual ~DayManager() = default;

  void Inject(di::Injector& in);

  virtual void Initialize();
  // The player's cohort's days with every default day of a number they lack after them, in the default
  // list's order; a new list each call.
  std::vector<Day> GetDays() const;
  Day GetCurrentDay() const;
  int GetCurrentDayNumber() const { return CurrentDay.number; }
  void SetupCurrentDay();
  void GoToNextDay() { SetupCurrentDay(); }
  // A finished part's stars, before the part is recorded.
  virtual void UpdateStars(int count);
  // After a task is recorded as done.
  virtual void CheckForGoingToNextDay();
  // The current day's boxes for the player's cohort; null when the day has none.
  const DayRewards* GetDayRewards() const;
  void CheckRewardBoxOpening();
  // Opens the box RewardBoxToOpen names (nothing when it names none): grants and reports its items, saves
  // its task as the last opened box, moves on when it was the day's last box of a finished day.
  void ReceiveReward();

  Day CurrentDay;
  int DayEarnedStars = 0;
  int LastStarsCount = 0;  // earned stars before the last addition; the task list animates from it
  int RewardBoxToOpen = 0;  // 1-based place in the current day's boxes, 0 for none
  bool isInitialized = false;
  core::Event<> OnCurrentDaySet;

 private:
  storage::TasksData& Tasks() const;
  int LastOpenedRewardBoxTaskNumber() const;

  const DayContainer* _dayContainer = nullptr;
  TaskManager* _taskManager = nullptr;
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  storage::TasksData* _tasksData = nullptr;
  economy::RewardManager* _rewardManager = nullptr;
  analytics::AnalyticsEventEmitter* _analytics = nullptr;
  analytics::ResourceEventEmitter* _resourceEvents = nullptr;
  CohortSource _cohort;
};

}  // namespace tilvane::meta
