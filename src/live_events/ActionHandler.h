// The base of the map's automatic actions. The automatic-action manager asks every bound handler whether
// it wants to run now and starts the one of highest priority. A handler that ends by itself calls Release,
// which hands the map's queue on to the next choice; one that changes the map's state never releases.
#pragma once
#include <cstdint>
#include <functional>
#include <utility>

namespace tilvane::live_events {

class ActionHandler {
 public:
  virtual ~ActionHandler() = default;

  virtual bool ShouldRun() = 0;
  // By default an action runs at most once while the application runs.
  virtual bool ShouldRunMoreThanOncePerSession() { return false; }
  virtual std::int32_t GetPriority() = 0;
  virtual bool CanRun() { return true; }

  // Stores the release callback and runs the action; false (and nothing done) when it cannot run.
  bool Run(std::function<void()> onRelease) {
    if (!CanRun()) return false;
    _onRelease = std::move(onRelease);
    OnRun();
    return true;
  }
  // Ends the action: the release callback runs once.
  void Release() {
    std::function<void()> release = std::exchange(_onRelease, nullptr);
    if (release) release();
  }
  bool IsHeld() const { return static_cast<bool>(_onRelease); }

 protected:
  virtual void OnRun() = 0;

 private:
  std::function<void()> _onRelease;
};

}  // namespace tilvane::live_events
