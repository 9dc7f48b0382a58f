/*
 * Keeps track of the current story day, the stars earned in it and the reward box that is due.
 * Initialize works the day and its stars out again from the finished tasks; after that UpdateStars
 * adds new stars and looks for a box. RewardBoxToOpen carries the result to ReceiveReward, which
 * grants the box, saves its task number and may move on to the next day.
 */
#include "meta/map/tasks/DayManager.h"

#include <algorithm>
#include <stdexcept>

#include "analytics/AnalyticsEventEmitter.h"
#include "analytics/ResourceEventEmitter.h"
#include "economy/shop/RewardManager.h"
#include "meta/map/tasks/TaskManager.h"
#include "platform/di/Injector.h"
#include "server/CohortManager.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/TasksData.h"

namespace tilvane::meta {
namespace {

// Prefers the row of the player's cohort, then the default row, and gives null when there are no
// rows. The pointer leads into the given vector and is good only while that vector is unchanged.
template <class Row>
const Row* CohortRow(const std::vector<Row>& rows, const std::string& cohort) {
  for (const Row& row : rows)
    if (row.cohort == cohort) return &row;
  return app::GetDefaultCohortRow(rows);
}

}  // namespace

DayManager::DayManager(const DayContainer& days, TaskManager& taskManager, storage::TasksData& tasksData,
                       economy::RewardManager* rewardManager, analytics::ResourceEventEmitter* resourceEvents,
                       CohortSource cohort)
    : _dayContainer(&days),
      _taskManager(&taskManager),
      _tasksData(&tasksData),
      _rewardManager(rewardManager),
      _resourceEvents(resourceEvents),
      _cohort(std::move(cohort)) {}

void DayManager::Inject(di::Injector& in) {
  server::CohortManager* cohorts = nullptr;
  in(_dayContainer)(_taskManager)(_playerPrefsManager)(cohorts);
  in.Optional(_rewardManager).Optional(_analytics);
  // The cohort is asked for at each use, not stored, so a later change is seen by the next lookup.
  _cohort = [cohorts] { return cohorts->GetCohort(); };
}

storage::TasksData& DayManager::Tasks() const {
  if (_tasksData != nullptr) return *_tasksData;
  return *_playerPrefsManager->TasksData;
}

int DayManager::LastOpenedRewardBoxTaskNumber() const { return Tasks().LastOpenedRewardBoxTaskNumber(); }

void DayManager::Initialize() {
  if (isInitialized) return;
  SetupCurrentDay();
  CheckRewardBoxOpening();
  // Set before the event is raised, so a listener that calls Initialize again returns at once. The
  // day and the due box are ready by then.
  isInitialized = true;
  OnCurrentDaySet.Invoke();
}

std::vector<Day> DayManager::GetDays() const {
  const std::vector<DayCohort>& cohorts = _dayContainer->dayCohorts;
  const DayCohort* own = CohortRow(cohorts, _cohort ? _cohort() : std::string());
  if (own == nullptr) return {};
  // A copy: the authored record stays as it was read, however often the days are asked for.
  std::vector<Day> days = own->days;
  // Fills the gaps by day number: own days 1 and 2 with default days 1, 2 and 3 give 1, 2, 3. An
  // own day wins over the default one with the same number.
  for (const Day& day : _dayContainer->GetDefaultDays()) {
    const bool has = std::any_of(days.begin(), days.end(), [&](const Day& d) { return d.number == day.number; });
    if (!has) days.push_back(day);
  }
  return days;
}

Day DayManager::GetCurrentDay() const {
  const std::vector<Day> days = GetDays();
  if (days.empty()) return {};
  if (_taskManager->GetLastDoneTaskNumber() < 1) return days.front();
  // With days 1 to 5 and 6 to 9 and tasks 1 to 6 done, the first day is over, and the second fits
  // because task 5 is done and task 9 is not.
  for (const Day& day : days)
    if (_taskManager->IsTaskDone(day.firstTask - 1) && !_taskManager->IsTaskDone(day.lastTask)) return day;
  return days.back();
}

void DayManager::SetupCurrentDay() {
  CurrentDay = GetCurrentDay();
  DayEarnedStars = 0;
  // For tasks 6 to 9 with the last one ignored, only 6 to 8 count.
  const int last = CurrentDay.ignoreLastTaskStars ? CurrentDay.lastTask - 1 : CurrentDay.lastTask;
  for (int n = CurrentDay.firstTask; n <= last; ++n) {
    const bool done = _taskManager->IsTaskDone(n);
    const bool firstPartOnly = !done && _taskManager->IsTaskIncomplete(n);
    if (!done && !firstPartOnly) continue;
    // A done number past the build's catalogue counts at the price of the story's last task.
    const TaskModel* model = nullptr;
    try {
      model = _taskManager->GetTaskModel(n, TaskContext::MetaGameStory, false);
    } catch (const std::out_of_range&) {
    }
    if (model == nullptr) model = _taskManager->GetLastTaskModel(TaskContext::MetaGameStory);
    if (model == nullptr) continue;
    DayEarnedStars += model->firstPart.stars;
    // A two-part task worth 2 and 3 stars adds 2 after its first part and 5 when done.
    if (done && model->isDoublePart) DayEarnedStars += model->secondPart.stars;
  }
  LastStarsCount = DayEarnedStars;
}

void DayManager::UpdateStars(int count) {
  LastStarsCount = DayEarnedStars;
  // The limit is tested before adding, so the sum can pass it once: 28 of 30 plus 3 gives 31, and
  // later stars are not added.
  if (DayEarnedStars < CurrentDay.totalStars) DayEarnedStars += count;
  CheckRewardBoxOpening();
}

const DayRewards* DayManager::GetDayRewards() const {
  return CohortRow(CurrentDay.rewards, _cohort ? _cohort() : std::string());
}

// Finds the first unopened box in list order that the stars reach, and stores its place counted
// from one; zero means none. If boxes for tasks 3 and 5 need 10 and 20 stars, then 22 stars with
// box 3 already opened give 2.
void DayManager::CheckRewardBoxOpening() {
  RewardBoxToOpen = 0;
  const DayRewards* rewards = GetDayRewards();
  if (rewards == nullptr) return;
  const int lastOpened = LastOpenedRewardBoxTaskNumber();
  for (std::size_t i = 0; i < rewards->dayRewards.size(); ++i) {
    const DayReward& box = rewards->dayRewards[i];
    if (DayEarnedStars >= box.requiredStars && lastOpened < box.taskNumber) {
      RewardBoxToOpen = static_cast<int>(i) + 1;
      return;
    }
  }
}

void DayManager::CheckForGoingToNextDay() {
  if (!_taskManager->IsTaskDone(CurrentDay.lastTask)) return;
  if (const DayRewards* rewards = GetDayRewards())
    for (const DayReward& box : rewards->dayRewards)
      if (box.taskNumber == CurrentDay.lastTask) return;  // the day ends when that box is received
  SetupCurrentDay();
}

void DayManager::ReceiveReward() {
  const DayRewards* rewards = GetDayRewards();
  if (rewards == nullptr || RewardBoxToOpen < 1 || RewardBoxToOpen > static_cast<int>(rewards->dayRewards.size()))
    return;
  const std::size_t index = static_cast<std::size_t>(RewardBoxToOpen - 1);
  // Copied: moving to the next day below replaces the day the box belongs to.
  const DayReward box = rewards->dayRewards[index];
  const bool isLast = index + 1 == rewards->dayRewards.size();
  // The grant and the analytics event use CurrentDay.number, so both must run before
  // SetupCurrentDay replaces the day.
  if (_rewardManager != nullptr) _rewardManager->GrantDayReward(CurrentDay.number, box.rewardItems);
  analytics::ResourceEventEmitter* events =
      _resourceEvents != nullptr ? _resourceEvents : (_analytics != nullptr ? &_analytics->Resource() : nullptr);
  if (events != nullptr) events->SourceResourcesFromDayComplete(CurrentDay.number, box.taskNumber, box.rewardItems);
  Tasks().SetLastOpenedRewardBoxTaskNumber(box.taskNumber);
  if (isLast && _taskManager->IsTaskDone(CurrentDay.lastTask)) SetupCurrentDay();
  // With this back at zero, a second call grants nothing until a new check finds a box.
  RewardBoxToOpen = 0;
}

}  // namespace tilvane::meta
