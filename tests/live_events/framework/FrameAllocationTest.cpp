// A frame of an idle or running live event allocates nothing: counted by this program's own operator new.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "live_events/framework/GeneralLiveEvent.h"
#include "live_events/framework/LiveEventManager.h"

namespace {
// Off except inside the measured loop, so allocations by the test framework and the setup don't
// count. Atomic because any thread may call operator new.
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};
}  // namespace

// Replaces the global operator for the whole program. It takes memory from malloc, since using new
// here would call itself again. A request for zero bytes becomes one byte, because operator new
// must not return null.
void* operator new(std::size_t size) {
  if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
// Memory that came from malloc must go back through free, so both forms of delete are replaced
// along with new.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace tilvane::live_events {
namespace {

using EventRun = GeneralLiveEventRemoteData;

class FrameEvent final : public GeneralLiveEvent<EventRun> {
 public:
  const LocalData& GetLocalData() override { return local; }
  void SetLocalData(LocalData data) override { local = std::move(data); }
  const app::GeneralLiveEventConfig& GetConfig() override { return config; }
  LiveEventType GetEventType() const override { return LiveEventType::SuperBall; }
  LocalData local;
  app::GeneralLiveEventConfig config;
};

// The hooks do nothing, so what is counted is the framework's own work per tick. Both permission
// hooks return true, so the schedule alone decides activation.
class FrameManager final : public LiveEventManager<LiveEventServerData> {
 public:
  void Initialize() override {}
  void SaveLiveEventData(const LiveEventServerData& data) override { Setup(data, liveEventClientData); }
  void SaveCustomParameters(const std::map<std::string, std::string>&) override {}
  void SetActivationData() override {}
  void SaveData() override {}
  bool CanActiveEvent() override { return true; }
  bool CanPreActiveEvent() override { return true; }
  void OnEventStart() override {}
  void OnEventPostActive() override {}
  void OnEventFinished() override {}
  LiveEventType GetEventType() const override { return LiveEventType::RocketCannon; }
  bool IsEventActiveInContext(app::CoreLevelContext) const override { return IsEventActive(); }
  bool IsActiveInCoreGame(app::CoreLevelContext, bool) const override { return IsEventActive(); }
  void ScheduleNotificationsNow() override {}
};

// Takes the frame as a template parameter, since wrapping it in a std::function could itself
// allocate. The clock moves 16 ms before each frame, so timers really change.
template <class Frame>
long AllocationsOver(int frames, core::ManualClock& clock, Frame frame) {
  allocations = 0;
  counting = true;
  for (int i = 0; i < frames; ++i) {
    clock.Advance(std::chrono::milliseconds(16));
    frame();
  }
  counting = false;
  return allocations.load();
}

// 600 frames of 16 ms cover 9.6 seconds, far less than the hours the running events have left. No
// phase change falls into the count, only ordinary frames.
TEST(FrameAllocationTest, IdleAndRunningEventsAllocateNothingPerFrame) {
  core::ManualClock clock;
  core::ScopedClock scoped(clock);
  const std::int64_t now = clock.UnixSeconds();

  // This one never receives a schedule. The other is activated before counting starts, as
  // activation isn't part of the promise.
  FrameManager idle;
  FrameManager running;
  LiveEventServerData schedule;
  schedule.number = 1;
  schedule.startTime = static_cast<int>(now - 60);
  schedule.endTime = static_cast<int>(now + 86400);
  schedule.duration = 24;
  schedule.deadline = static_cast<int>(now + 2 * 86400);
  running.SaveLiveEventData(schedule);
  ASSERT_TRUE(running.CheckEventActivation());

  FrameEvent idleEvent;
  FrameEvent runningEvent;
  EventRun run;
  run.number = 1;
  run.eventTiming = {now - 100, now - 50, now + 86400, 48, now + 2 * 86400, 2};
  server::GeneralLiveEventsRemoteData<EventRun> remote;
  remote.cohorts.push_back({"A", true, {run}});
  // The server time is given first here, so the config update alone brings the event to Active.
  runningEvent.SetServerTime(clock.UtcNow());
  runningEvent.UpdateRemoteConfig(&remote, "A");
  ASSERT_EQ(runningEvent.GetEventState(), EventState::Active);

  // The four objects share one count, so a single allocation by any of them in any frame fails the
  // test.
  EXPECT_EQ(AllocationsOver(600, clock, [&] {
              idle.Tick();
              running.Tick();
              idleEvent.UpdateTimer();
              runningEvent.UpdateTimer();
              (void)runningEvent.GetRemainingTime();
            }),
            0);
}

}  // namespace
}  // namespace tilvane::live_events
