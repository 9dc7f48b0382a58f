// Holds the map's automatic actions while the new-mission progress bar fills up with points earned in the
// levels since it was last seen, so that nothing opens over the animation; the bar's animation-done
// callback releases it. It may run each time the map is entered.
#pragma once
#include <cstdint>

#include "live_events/ActionHandler.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::live_events {
class NewMissionManager;
}

namespace tilvane::level {

class NewMissionProgressAction : public live_events::ActionHandler {
 public:
  static constexpr std::int32_t Priority = 1100;

  void Inject(di::Injector& in);

  bool ShouldRun() override;
  bool ShouldRunMoreThanOncePerSession() override { return true; }
  std::int32_t GetPriority() override { return Priority; }

 protected:
  void OnRun() override;

 private:
  live_events::NewMissionManager* _newMissionManager = nullptr;
};

}  // namespace tilvane::level
