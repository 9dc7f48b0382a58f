// The map scene's side of the small events' views (live_events::ISmallEventMapFlow): the heads-up display's
// queue of shows and the map's popup queue. Scene-wide; main thread only.
#pragma once
#include "live_events/screens/ISmallEventMapFlow.h"
#include "platform/di/Interfaces.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::meta {

class DefaultStatePersistentJobManager;
class PopupManager;

class SmallEventMapFlow final : public live_events::ISmallEventMapFlow {
 public:
  using Interfaces = di::Interfaces<live_events::ISmallEventMapFlow>;
  void Inject(di::Injector& in);

  void RegisterNonConsecutiveJob(std::function<void()> job) override;
  void JobDone() override;
  void ShowNewMissionPopup(bool activation) override;
  void ShowNewMissionActivationAbove() override;

 private:
  DefaultStatePersistentJobManager* _jobs = nullptr;
  PopupManager* _popupManager = nullptr;
};

}  // namespace tilvane::meta
