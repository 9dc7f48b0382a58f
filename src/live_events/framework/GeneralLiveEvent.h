// A second-generation live event whose runs come from the remote configuration (LiveEventsRemoteConfig, one
// entry per event kind, by cohort) and whose settings come from the local asset (LiveEventsConfig). TRun is
// the event's run record (a GeneralLiveEventRemoteData); the local record is GeneralLiveEventLocalData<TRun>,
// kept by the concrete event through GetLocalData / SetLocalData.
//
// Time: the server time once it is known (SetServerTime; the offset to the device clock is then saved),
// otherwise the device clock plus the saved offset.
//
// Run choice (RefreshRun, also run by UpdateRemoteConfig and SetServerTime): with a remote entry that lists
// cohorts and a known server time, a stored run numbered at or below `forceDeactivateMaxNumber` is dropped;
// the player's cohort is taken (else the default one, else the first), its runs filtered by their version
// and market; a stored run stays current with its iteration; otherwise every run's next deadline is
// computed (a passed deadline of a run repeating every `intervalDays` moves on by whole periods, counted as
// its iteration), runs without a coming deadline are dropped and the earliest deadline wins. A run with a
// negative `intervalDays` or an `end` before its `start` is dropped and logged. Without that remote data an
// online-only event keeps its current run (none at start), any other the stored run.
//
// Main thread only.
#pragma once
#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "app/config/BuildConfigs.h"
#include "app/config/GeneralLiveEventConfig.h"
#include "live_events/framework/LiveEventTime.h"
#include "live_events/framework/ModularLiveEvent.h"
#include "platform/core/Log.h"
#include "server/LiveEventsRemoteConfig.h"
#include "storage/GeneralLiveEventLocalData.h"

namespace tilvane::live_events {

// The run's record of versions and markets against the build.
inline bool CheckRunPreconditions(const GeneralLiveEventRemoteData& run, const app::BuildConfigs& build) {
  if (build.versionCode < run.minVersion) return false;
  if (std::find(run.blockedMarkets.begin(), run.blockedMarkets.end(), build.market) != run.blockedMarkets.end())
    return false;
  return run.allowedMarkets.empty() ||
         std::find(run.allowedMarkets.begin(), run.allowedMarkets.end(), build.market) != run.allowedMarkets.end();
}

template <class TRun>
class GeneralLiveEvent : public ModularLiveEvent {
 public:
  using LocalData = GeneralLiveEventLocalData<TRun>;
  using RemoteData = server::GeneralLiveEventsRemoteData<TRun>;
  static constexpr std::int64_t SecondsPerDay = 86'400;

  using ModularLiveEvent::ModularLiveEvent;

  virtual const LocalData& GetLocalData() = 0;
  virtual void SetLocalData(LocalData data) = 0;
  virtual const app::GeneralLiveEventConfig& GetConfig() = 0;
  // The build whose version and market the runs are checked against; none checks nothing.
  virtual const app::BuildConfigs* GetBuildConfigs() { return nullptr; }
  // The event's short name for the log.
  virtual std::string EventName() const { return "live event"; }

  void Initialize() override {
    RefreshRun();
    ModularLiveEvent::Initialize();
  }

  // The remote entry of this event (none while no remote configuration is known) and the player's cohort.
  void UpdateRemoteConfig(const RemoteData* remote, std::string cohort) {
    _remote = remote ? std::optional<RemoteData>(*remote) : std::nullopt;
    _cohort = std::move(cohort);
    RefreshRun();
    UpdateTimer();
  }

  // The cheat panel's way in: the configuration's entry for this event stands in for the remote one (until the
  // next remote configuration arrives), so that a run forced around the device clock is chosen.
  void SetRemoteConfigByDebugger(const server::LiveEventsRemoteConfig& config) {
    UpdateRemoteConfig(&EntryOf(config), _cohort);
  }
  // The remote entry the run is chosen from; none while no remote configuration is known.
  const std::optional<RemoteData>& RemoteConfig() const { return _remote; }

  // The server's clock became known.
  void SetServerTime(core::TimePoint serverNow) {
    const auto offset = std::chrono::duration<double>(serverNow - core::Clock::Current().UtcNow()).count();
    LocalData local = GetLocalData();
    local.lastLocalToServerTimeOffset = offset;
    SetLocalData(std::move(local));
    _serverTimeKnown = true;
    RefreshRun();
    UpdateTimer();
  }

  const std::optional<TRun>& CurrentRun() const { return _run; }
  int CurrentIteration() const { return _iteration; }
  int GetEventNumber() { return GetLocalData().lastEventNumber; }
  int GetEventIteration() { return GetLocalData().lastEventIteration; }

  core::TimePoint GetTimingNowGetter() override {
    const auto offset = std::chrono::duration<double>(GetLocalData().lastLocalToServerTimeOffset);
    return core::Clock::Current().UtcNow() + std::chrono::duration_cast<core::TimePoint::duration>(offset);
  }

  std::optional<EventTiming> GetTiming() override {
    if (!_run) return std::nullopt;
    const EventTimingConfig& t = _run->eventTiming;
    const std::int64_t shift = static_cast<std::int64_t>(_run->intervalDays) * _iteration * SecondsPerDay;
    EventTiming timing;
    timing.preStart = FromUnixSeconds(t.preStart + shift);
    timing.start = FromUnixSeconds(t.start + shift);
    timing.end = FromUnixSeconds(t.end + shift);
    timing.deadline = FromUnixSeconds(t.deadline + shift);
    timing.duration = std::chrono::seconds(static_cast<std::int64_t>(t.durationHours * 3600.0));
    timing.postActiveDuration = std::chrono::seconds(static_cast<std::int64_t>(t.postActiveDurationHours * 3600.0));
    return timing;
  }

  bool CheckPreconditions() override {
    if (!_run) return false;
    const LocalData& local = GetLocalData();
    if (HasActiveRun(local)) return true;
    return _run->number > local.lastEventNumber ||
           (_run->number == local.lastEventNumber && _iteration > local.lastEventIteration);
  }

  std::optional<core::TimePoint> ReadActivationStartTime() override {
    const std::int64_t stored = GetLocalData().activationStartTime;
    return stored == 0 ? std::nullopt : std::optional(FromBinaryDate(stored));
  }
  std::optional<core::TimePoint> ReadPostActiveStartTime() override {
    const std::int64_t stored = GetLocalData().postActiveStartTime;
    return stored == 0 ? std::nullopt : std::optional(FromBinaryDate(stored));
  }
  EventState ReadEventState() override { return GetLocalData().eventState; }
  void WriteActivationStartTime(std::optional<core::TimePoint> moment) override {
    LocalData local = GetLocalData();
    local.activationStartTime = moment ? ToBinaryDate(*moment) : 0;
    SetLocalData(std::move(local));
  }
  void WritePostActiveStartTime(std::optional<core::TimePoint> moment) override {
    LocalData local = GetLocalData();
    local.postActiveStartTime = moment ? ToBinaryDate(*moment) : 0;
    SetLocalData(std::move(local));
  }
  void WriteEventState(EventState state) override {
    LocalData local = GetLocalData();
    local.eventState = state;
    SetLocalData(std::move(local));
  }

  ModuleData ReadModuleData() override { return GetLocalData().modulesData.ToDictionary(); }
  void WriteModuleData(const ModuleData& data) override {
    LocalData local = GetLocalData();
    local.modulesData.FromDictionary(data);
    SetLocalData(std::move(local));
  }
  const app::LiveEventModulesConfig* GetModuleConfigs() override { return &GetConfig().modules; }

  void OnStateChange(EventState state) override {
    LocalData local = GetLocalData();
    if (state == EventState::None || state == EventState::Finished) {
      local.lastActiveRemoteData = TRun{};
    } else if (_run) {
      local.lastActiveRemoteData = *_run;
      local.lastEventNumber = _run->number;
      local.lastEventIteration = _iteration;
    }
    SetLocalData(std::move(local));
    ModularLiveEvent::OnStateChange(state);
  }

  // A stored run is one with a number; the record keeps a default run (number 0) for none.
  static bool HasActiveRun(const LocalData& local) { return local.lastActiveRemoteData.number != 0; }

  // Chooses the current run; see the header's comment.
  void RefreshRun() {
    const LocalData& stored = GetLocalData();
    if (_remote && _serverTimeKnown && !_remote->cohorts.empty()) {
      if (HasActiveRun(stored) && stored.lastActiveRemoteData.number <= _remote->forceDeactivateMaxNumber) {
        LocalData local = stored;
        local.lastActiveRemoteData = TRun{};
        local.activationStartTime = 0;
        local.postActiveStartTime = 0;
        local.eventState = EventState::None;
        SetLocalData(std::move(local));
      }
      ChooseRemoteRun(PickCohort());
    } else if (GetConfig().isOnlineOnly) {
      // Keeps the current run: none at start.
    } else if (HasActiveRun(stored)) {
      _run = stored.lastActiveRemoteData;
      _iteration = stored.lastEventIteration;
    }
    // A new run after a finished one starts from None.
    if (_run && !HasActiveRun(GetLocalData()) && GetLocalData().eventState == EventState::Finished &&
        CheckPreconditions()) {
      LocalData local = GetLocalData();
      local.eventState = EventState::None;
      local.activationStartTime = 0;
      local.postActiveStartTime = 0;
      SetLocalData(std::move(local));
    }
  }

 private:
  const server::LiveEventsOfCohort<TRun>& PickCohort() const {
    for (const auto& entity : _remote->cohorts)
      if (entity.cohort == _cohort) return entity;
    for (const auto& entity : _remote->cohorts)
      if (entity.useInDefaultCohort) return entity;
    return _remote->cohorts.front();
  }

  bool IsWellFormed(const TRun& run) const {
    if (run.intervalDays < 0 || run.eventTiming.end < run.eventTiming.start) {
      core::Log::Warning("[GeneralLiveEvent]: " + EventName() + " run " + std::to_string(run.number) +
                         " is dropped: its interval is negative or it ends before it starts");
      return false;
    }
    return true;
  }

  void ChooseRemoteRun(const server::LiveEventsOfCohort<TRun>& entity) {
    const app::BuildConfigs* build = GetBuildConfigs();
    const LocalData& local = GetLocalData();
    std::vector<const TRun*> runs;
    for (const TRun& run : entity.events)
      if (IsWellFormed(run) && (!build || CheckRunPreconditions(run, *build))) runs.push_back(&run);

    if (HasActiveRun(local)) {
      for (const TRun* run : runs)
        if (run->number == local.lastActiveRemoteData.number) {
          _run = *run;
          _iteration = local.lastEventIteration;
          return;
        }
      _run = local.lastActiveRemoteData;
      _iteration = local.lastEventIteration;
      return;
    }

    const std::int64_t now = ToUnixSeconds(GetTimingNowGetter());
    const TRun* best = nullptr;
    int bestIteration = 0;
    std::int64_t bestDeadline = 0;
    for (const TRun* run : runs) {
      std::int64_t deadline = run->eventTiming.deadline;
      int iteration = 0;
      if (deadline <= now) {
        if (run->intervalDays < 1) continue;
        const std::int64_t days = (now - deadline) / SecondsPerDay;
        iteration = static_cast<int>(days / run->intervalDays + 1);
        deadline += static_cast<std::int64_t>(run->intervalDays) * iteration * SecondsPerDay;
        if (deadline <= now) continue;
      }
      if (!best || deadline < bestDeadline) {
        best = run;
        bestIteration = iteration;
        bestDeadline = deadline;
      }
    }
    if (!best) {
      _run.reset();
      _iteration = 0;
      return;
    }
    _run = *best;
    _iteration = bestIteration;
    if (best->number > local.lastEventNumber) {
      LocalData updated = local;
      updated.activationStartTime = 0;
      updated.postActiveStartTime = 0;
      SetLocalData(std::move(updated));
    }
  }

  // This event's entry of the three the configuration carries.
  static const RemoteData& EntryOf(const server::LiveEventsRemoteConfig& config) {
    if constexpr (std::is_same_v<TRun, NLLiveEventServerData>) {
      return config.nL;
    } else if constexpr (std::is_same_v<TRun, SuperBallLiveEventServerData>) {
      return config.superball;
    } else {
      static_assert(std::is_same_v<TRun, LavaQuestLiveEventServerData>, "an event of the remote configuration");
      return config.lavaQuest;
    }
  }

  std::optional<RemoteData> _remote;
  std::string _cohort;
  bool _serverTimeKnown = false;
  std::optional<TRun> _run;
  int _iteration = 0;
};

}  // namespace tilvane::live_events
