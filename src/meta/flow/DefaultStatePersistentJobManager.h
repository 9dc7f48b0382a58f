// Keeps the shows that the heads-up display's buttons queue while the map is being built (the medal-race
// hint, the items of the last level flying into the pass and event buttons) until the map is idle, then runs
// them: the consecutive jobs one after another, the lowest JobSpec.priority first (equal values in
// registration order), each holding the display for its durationSeconds; then the non-consecutive jobs all at
// once, each reporting its end through ReportNonConsecutiveJobDone. When every job is done, or 5 s after the
// non-consecutive ones started if one never reports (an error is logged), the run's onDone is called once.
//
// A consecutive job without a callback, or whose duration is 0 or less, holds nothing: it finishes at once
// (a negative duration is logged as the bad data it is) and the next job starts.
//
// Lives as long as the map scene; jobs not run in a visit are forgotten with it. Main thread only: the
// timers are routines of the application's CoroutineHandler.
#pragma once
#include <functional>
#include <vector>

#include "app/services/CoroutineHandler.h"
#include "meta/flow/Job.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::meta {

class DefaultStatePersistentJobManager {
 public:
  static constexpr float NonConsecutiveJobsDeadline = 5.0f;  // seconds

  void Inject(di::Injector& in);

  void RegisterConsecutiveJob(std::function<void()> jobToDo, app::JobSpec jobSpec);
  void RegisterNonConsecutiveJob(std::function<void()> job);
  // A started non-consecutive job has finished; reports beyond the started ones are ignored.
  void ReportNonConsecutiveJobDone();
  bool HasJobs() const { return !_prioritizedJobs.empty() || !_nonConsecutiveJobs.empty(); }
  // Runs the queued jobs; `onDone` is called once all are done.
  void OnDefaultStatePersistant(std::function<void()> onDone);

 private:
  void DoOneJob();
  Job GetNextJob();
  void OnJobDone();
  void CheckNonConsecutiveJobsDeadline();
  void FinishRun();

  app::CoroutineHandler* _coroutineHandler = nullptr;
  std::vector<Job> _prioritizedJobs;
  std::vector<std::function<void()>> _nonConsecutiveJobs;
  std::function<void()> _currentPrioritizedJob;
  app::Coroutine _currentPrioritizedJobRoutine;
  app::Coroutine _deadlineRoutine;
  int _ongoingNonConsecutiveJobsCount = 0;
  std::function<void()> _onDone;
};

}  // namespace tilvane::meta
