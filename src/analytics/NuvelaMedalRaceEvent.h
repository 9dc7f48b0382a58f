// The medal race's in-house events; the finish is 'done' once the race went past its configured levels.
#pragma once
namespace tilvane::app {
struct MedalRaceConfig;
}
#include "analytics/NuvelaLiveEventFamily.h"

namespace tilvane::analytics {

class NuvelaMedalRaceEvent final : public NuvelaLiveEventFamily {
 public:
  using NuvelaLiveEventFamily::NuvelaLiveEventFamily;
  NuvelaMedalRaceEvent(NuvelaEventHelper& helper, const app::MedalRaceConfig& config)
      : NuvelaLiveEventFamily(helper), _config(&config) {}
  void Inject(di::Injector& in);
  EventParameters GetEventParameters() const;
  EventParameters GetOnStart() const;
  EventParameters GetOnReward(int rewardIndex) const;
  EventParameters GetOnReset() const;
  EventParameters GetOnFinish() const;
  EventParameters GetOnComplete() const;

 private:
  const app::MedalRaceConfig* _config = nullptr;
};

}  // namespace tilvane::analytics
