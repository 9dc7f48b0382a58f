// The map's side of the passes' map buttons: a tap goes to the pass's meta manager, and the points
// animation runs as a non-consecutive job of the map's default-state job manager. One per map scene.
#pragma once
#include "live_events/screens/IPassButtonHost.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::meta {

class DefaultStatePersistentJobManager;
class RewardPassMetaManager;
class SeasonPassMetaManager;

class PassButtonHost final : public live_events::IPassButtonHost {
 public:
  void Inject(di::Injector& in);

  void OpenProperPopup(live_events::LiveEventType pass) override;
  void RegisterNonConsecutiveJob(std::function<void()> job) override;
  void ReportNonConsecutiveJobDone() override;

 private:
  SeasonPassMetaManager* _seasonPassMetaManager = nullptr;
  RewardPassMetaManager* _rewardPassMetaManager = nullptr;
  DefaultStatePersistentJobManager* _jobs = nullptr;
};

}  // namespace tilvane::meta
