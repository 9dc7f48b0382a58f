// Runs the shows queued for the idle map's heads-up display before anything else, and releases the map's
// choice when they are done.
#pragma once
#include <cstdint>

#include "live_events/ActionHandler.h"
#include "meta/flow/DefaultStatePersistentJobManager.h"
#include "platform/di/Injector.h"

namespace tilvane::meta {

class DefaultStatePersistentJobAction final : public live_events::ActionHandler {
 public:
  void Inject(di::Injector& in) { in(_manager); }

  bool ShouldRun() override { return _manager->HasJobs(); }
  bool ShouldRunMoreThanOncePerSession() override { return true; }
  std::int32_t GetPriority() override { return Priority; }
  static constexpr std::int32_t Priority = 1000;

 protected:
  void OnRun() override {
    _manager->OnDefaultStatePersistant([this] { Release(); });
  }

 private:
  DefaultStatePersistentJobManager* _manager = nullptr;
};

}  // namespace tilvane::meta
