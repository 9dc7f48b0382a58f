// The game's clock for timed features: the server's time from the last fetch plus how far the game has
// run since. The start-up fetch is retried every second until it succeeds; from then on the time is
// refetched every ten minutes, and at once when the device clock is found set back. The time since the
// fetch is counted on the engine's monotonic clock, so changing the device clock never moves the answer;
// the device clock only decides when a refetch is due.
#pragma once
#include <optional>

#include "app/services/DateTime.h"
#include "platform/async/Task.h"
#include "platform/core/Event.h"
#include "platform/di/Lifecycle.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::app {

class AsyncManager;
class IServerTimeSource;

class ServerTimeManager : public di::IInitializable {
 public:
  static constexpr float UpdateIntervalSeconds = 600.0f;
  static constexpr int FailDelayMilliseconds = 1000;

  void Inject(di::Injector& in);

  // Starts the start-up fetch loop and returns at once; a second call does nothing.
  void Initialize() override;
  bool IsInitialized() const { return _lastClientTime.has_value() && _lastServerDateTime.has_value(); }
  // The server's current time (the device's zone when `localTime`); empty before the first fetch. Starts
  // a refetch when one is due, answering from the last fetch meanwhile.
  std::optional<DateTime> GetDateTime(bool localTime);

  // Raised once, when the first fetch succeeds.
  core::Event<> OnInitialized;

 private:
  async::Task<bool> InitializeDateTime();
  async::Task<> InitializeLoop();
  async::Task<> UpdateDateTime();

  IServerTimeSource* _source = nullptr;
  AsyncManager* _asyncManager = nullptr;
  // Engine seconds (monotonic) when the last successful fetch completed, and the time it returned.
  std::optional<double> _lastClientTime;
  std::optional<DateTime> _lastServerDateTime;
  DateTime _lastUpdateAttemptDateTime;
  DateTime _nextUpdateAttemptDateTime;
  bool _initializeCalled = false;
  bool _updatingDateTime = false;
  // Owned so that the fetches end with the manager.
  std::optional<async::Task<>> _initializeLoop;
  std::optional<async::Task<>> _update;
};

}  // namespace tilvane::app
