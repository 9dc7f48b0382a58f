/*
 * Drains two queues of callbacks in one run. OnDefaultStatePersistant stores onDone and enters
 * DoOneJob, which starts a timed job and returns; the timer comes back through OnJobDone, which
 * enters DoOneJob again. Once the timed queue is empty, the other queue is started in a single
 * pass, and the run waits on a counter that reports lower and the deadline clears. An empty second
 * queue, the last report and the deadline all end in FinishRun.
 */
#include "meta/flow/DefaultStatePersistentJobManager.h"

#include <sstream>
#include <utility>

#include "app/services/LogHelper.h"
#include "platform/di/Injector.h"

namespace tilvane::meta {

void DefaultStatePersistentJobManager::Inject(di::Injector& in) { in(_coroutineHandler); }

void DefaultStatePersistentJobManager::RegisterConsecutiveJob(std::function<void()> jobToDo, app::JobSpec jobSpec) {
  _prioritizedJobs.push_back(Job{std::move(jobToDo), jobSpec});
}

void DefaultStatePersistentJobManager::RegisterNonConsecutiveJob(std::function<void()> job) {
  _nonConsecutiveJobs.push_back(std::move(job));
}

void DefaultStatePersistentJobManager::OnDefaultStatePersistant(std::function<void()> onDone) {
  // With the counter at zero, a report that arrives while the timed jobs are still running is
  // dropped instead of being counted against the coming batch.
  _ongoingNonConsecutiveJobsCount = 0;
  _onDone = std::move(onDone);
  DoOneJob();
}

void DefaultStatePersistentJobManager::FinishRun() {
  // A deadline left over from this run must not end a later one.
  if (_deadlineRoutine) _coroutineHandler->DisposeCoroutine(std::exchange(_deadlineRoutine, {}));
  // The member is emptied before the call, so an onDone that starts another run can store its own
  // callback without losing it.
  std::function<void()> onDone = std::exchange(_onDone, nullptr);
  if (onDone) onDone();
}

void DefaultStatePersistentJobManager::DoOneJob() {
  // A job that holds nothing finishes at once; the loop (not recursion) takes the next one.
  while (!_prioritizedJobs.empty()) {
    Job job = GetNextJob();
    if (!job.JobToDo) continue;
    if (job.JobSpec.durationSeconds < 0.0f) {
      app::LogHelper::WriteError("[DefaultStatePersistentJobManager]: a consecutive job has the negative duration " +
                                 std::to_string(job.JobSpec.durationSeconds) + "s; it is counted as done at once.");
    }
    // The job runs inside the loop and the queue is read again afterwards, so a timed job it
    // registers competes by priority for the next turn.
    if (job.JobSpec.durationSeconds <= 0.0f) {
      job.JobToDo();
      continue;
    }
    _currentPrioritizedJob = job.JobToDo;
    // Started before the job runs, so a job that registers more work still finds this one current.
    _currentPrioritizedJobRoutine = _coroutineHandler->ActionAfterDelay(job.JobSpec.durationSeconds, [this] { OnJobDone(); });
    _currentPrioritizedJob();
    return;
  }
  if (_nonConsecutiveJobs.empty()) {
    FinishRun();
    return;
  }
  // The queue is swapped out before the loop. A job that registers another one adds to the fresh
  // vector, which leaves this iteration valid and keeps the newcomer for a later run.
  std::vector<std::function<void()>> jobs = std::exchange(_nonConsecutiveJobs, {});
  // Set before any job starts, because a job may report within its own call. If two jobs both do
  // so, the count goes 2, 1, 0 and FinishRun has already run when the loop ends, so no deadline is
  // started.
  _ongoingNonConsecutiveJobsCount = static_cast<int>(jobs.size());
  for (const std::function<void()>& job : jobs) {
    if (job) job();
  }
  if (_ongoingNonConsecutiveJobsCount > 0) {
    _deadlineRoutine = _coroutineHandler->ActionAfterDelay(NonConsecutiveJobsDeadline, [this] { CheckNonConsecutiveJobsDeadline(); });
  }
}

Job DefaultStatePersistentJobManager::GetNextJob() {
  std::size_t next = 0;
  for (std::size_t i = 1; i < _prioritizedJobs.size(); ++i) {
    // The strict comparison keeps the earliest of equal priorities: with 2, 1, 1 it picks index 1.
    // The erase below preserves the order of the rest, which this rule depends on.
    if (_prioritizedJobs[i].JobSpec.priority < _prioritizedJobs[next].JobSpec.priority) next = i;
  }
  Job job = std::move(_prioritizedJobs[next]);
  _prioritizedJobs.erase(_prioritizedJobs.begin() + static_cast<std::ptrdiff_t>(next));
  return job;
}

void DefaultStatePersistentJobManager::OnJobDone() {
  _currentPrioritizedJob = nullptr;
  _coroutineHandler->DisposeCoroutine(std::exchange(_currentPrioritizedJobRoutine, {}));
  DoOneJob();
}

void DefaultStatePersistentJobManager::ReportNonConsecutiveJobDone() {
  if (_ongoingNonConsecutiveJobsCount < 1) return;
  if (--_ongoingNonConsecutiveJobsCount == 0) FinishRun();
}

void DefaultStatePersistentJobManager::CheckNonConsecutiveJobsDeadline() {
  if (_ongoingNonConsecutiveJobsCount < 1) return;
  // Cleared before FinishRun, so a report that comes after the deadline meets a zero count and
  // cannot end the run again.
  _ongoingNonConsecutiveJobsCount = 0;
  FinishRun();
  std::ostringstream deadline;
  deadline << NonConsecutiveJobsDeadline;
  app::LogHelper::WriteError(
      "[DefaultStatePersistentJobManager]: Non-consecutive jobs deadline of " + deadline.str() +
      "s has been reached. One of the following has happened:\n 1. The deadline is too short for the jobs.\n 2. One or "
      "more jobs don't call ReportNonConsecutiveJobDone.\n 3. One or more jobs are null which aren't checked for "
      "counting, which, why would they?");
}

}  // namespace tilvane::meta
