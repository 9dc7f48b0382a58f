// The idle map's queue of heads-up shows: consecutive jobs by priority, each for its duration, then the
// non-consecutive ones together, with their deadline.
#include "meta/flow/DefaultStatePersistentJobManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/services/CoroutineHandler.h"
#include "app/services/LogHelper.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/GameObject.h"
#include "support/HarnessTest.h"

namespace tilvane::meta {
namespace {

// The errors the game logs while it lives.
class ErrorLog {
 public:
  // SetSink hands back the sink it replaces, which is kept for the destructor. The lambda captures
  // this, so the log must stay where it was built while its sink is in use.
  ErrorLog() {
    _previous = app::LogHelper::SetSink([this](core::LogLevel level, std::string_view message) {
      if (level == core::LogLevel::Error) _errors.emplace_back(message);
    });
  }
  // Puts the earlier sink back, so that no message reaches the destroyed log.
  ~ErrorLog() { app::LogHelper::SetSink(std::move(_previous)); }
  bool Contains(std::string_view fragment) const {
    for (const std::string& error : _errors)
      if (error.find(fragment) != std::string::npos) return true;
    return false;
  }

 private:
  app::LogHelper::Sink _previous;
  std::vector<std::string> _errors;
};

// Jobs and the end of a run write "name@second" into one journal, so a single comparison checks
// both order and timing.
class DefaultStatePersistentJobManagerTest : public testing::HarnessTest {
 protected:
  DefaultStatePersistentJobManagerTest() {
    container.Bind<app::CoroutineHandler>().FromInstance(
        engine::GameObject::Create("Coroutines").AddComponent<app::CoroutineHandler>());
    container.Bind<DefaultStatePersistentJobManager>().AsSingle();
    manager = &container.Resolve<DefaultStatePersistentJobManager>();
  }
  // A job that writes its name and the time it started.
  std::function<void()> Logged(const std::string& name) {
    // The name is captured by value because the job outlives this call, and the time is read when
    // the job runs, not when it is registered.
    return [this, name] { journal.push_back(name + "@" + std::to_string(Seconds())); };
  }
  // Rounds to the nearest second, so a job that starts a frame or two off still gets the whole
  // number: 0.98 and 1.02 both give 1.
  int Seconds() const { return static_cast<int>(elapsed + 0.5); }
  void Run() {
    manager->OnDefaultStatePersistant([this] { journal.push_back("done@" + std::to_string(Seconds())); ++done; });
  }
  void RunFor(double seconds) {
    // The small tolerance keeps rounding in the summed frame times from adding a frame. The clock
    // moves on after each frame, so a job started in a frame is stamped with the time before it.
    for (double t = 0; t < seconds - 1e-6; t += testing::Harness::kFrame) {
      harness.Frame();
      elapsed += testing::Harness::kFrame;
    }
  }

  di::DiContainer container;
  DefaultStatePersistentJobManager* manager = nullptr;
  std::vector<std::string> journal;
  double elapsed = 0;
  int done = 0;
};

TEST_F(DefaultStatePersistentJobManagerTest, ConsecutiveJobsRunByPriorityThenTheOthersTogether) {
  // Priorities 2, 5 and 2 give the order a, c, b. At one second each they start at 0, 1 and 2, and
  // the others follow at 3.
  manager->RegisterConsecutiveJob(Logged("a"), {1.0f, 2});
  manager->RegisterConsecutiveJob(Logged("b"), {1.0f, 5});
  manager->RegisterConsecutiveJob(Logged("c"), {1.0f, 2});
  manager->RegisterNonConsecutiveJob(Logged("x"));
  // Writes nothing to the journal but counts as a started job, so the run needs a third report.
  manager->RegisterNonConsecutiveJob(nullptr);
  manager->RegisterNonConsecutiveJob(Logged("y"));
  ASSERT_TRUE(manager->HasJobs());
  Run();
  RunFor(3.5);
  EXPECT_EQ(journal, (std::vector<std::string>{"a@0", "c@1", "b@2", "x@3", "y@3"}))
      << "the lowest priority first, equal ones in registration order; the others start together after b";
  EXPECT_FALSE(manager->HasJobs());
  for (int i = 0; i < 3; ++i) manager->ReportNonConsecutiveJobDone();
  EXPECT_EQ(done, 1) << "done once all three started ones reported, the empty entry among them";
  manager->ReportNonConsecutiveJobDone();
  // The others started at 3 s, so six more seconds pass their 5 s deadline.
  RunFor(6);
  EXPECT_EQ(done, 1) << "extra reports and the deadline of a finished run do nothing";
}

TEST_F(DefaultStatePersistentJobManagerTest, ANonConsecutiveJobThatNeverReportsEndsTheRunAtTheDeadline) {
  ErrorLog log;
  manager->RegisterNonConsecutiveJob(Logged("x"));
  manager->RegisterNonConsecutiveJob(Logged("y"));
  Run();
  // Only one of the two jobs reports, so the run stays open until the deadline.
  manager->ReportNonConsecutiveJobDone();
  // 4.9 s and then 5.1 s in total enclose the deadline of 5 s.
  RunFor(4.9);
  EXPECT_EQ(done, 0);
  RunFor(0.2);
  EXPECT_EQ(journal, (std::vector<std::string>{"x@0", "y@0", "done@5"}));
  EXPECT_TRUE(log.Contains("[DefaultStatePersistentJobManager]: Non-consecutive jobs deadline of 5s has been reached. "
                           "One of the following has happened:\n 1. The deadline is too short for the jobs."));
  manager->ReportNonConsecutiveJobDone();
  EXPECT_EQ(done, 1) << "a report after the deadline does not end the run again";
}

TEST_F(DefaultStatePersistentJobManagerTest, AConsecutiveJobThatHoldsNothingFinishesAtOnceAndTheNextRuns) {
  struct Case {
    const char* name;
    float duration;
    bool hasCallback;
    bool logged;
  };
  // The last case has a real duration of 1 s, yet "next" must still start at 0: without a callback
  // the duration is not waited for. Only the negative duration logs an error.
  const Case cases[] = {
      {"a duration of 0", 0.0f, true, false},
      {"a negative duration", -2.0f, true, true},
      {"no callback", 1.0f, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ErrorLog log;
    // The same manager serves all cases, so the journal, the count and the clock start afresh, and
    // each case can expect times from 0.
    journal.clear();
    done = 0;
    elapsed = 0;
    manager->RegisterConsecutiveJob(c.hasCallback ? Logged("empty") : nullptr, {c.duration, 1});
    manager->RegisterConsecutiveJob(Logged("next"), {1.0f, 2});
    Run();
    RunFor(1.5);
    // The second job holds its one second, so the run ends at 1 whatever the first job was.
    std::vector<std::string> expected = {"next@0", "done@1"};
    if (c.hasCallback) expected.insert(expected.begin(), "empty@0");
    EXPECT_EQ(journal, expected);
    EXPECT_EQ(log.Contains("negative duration"), c.logged);
  }
}

TEST_F(DefaultStatePersistentJobManagerTest, WithOnlyConsecutiveJobsTheRunEndsWithTheLastDuration) {
  manager->RegisterConsecutiveJob(Logged("a"), {2.0f, 0});
  Run();
  // With no other jobs to wait for, the end comes with no report, between 1.9 and 2.1 s.
  RunFor(1.9);
  EXPECT_EQ(done, 0);
  RunFor(0.2);
  EXPECT_EQ(journal, (std::vector<std::string>{"a@0", "done@2"}));
}

}  // namespace
}  // namespace tilvane::meta
