// The map scene's side of the instant showdown's button (live_events::IInstantShowDownMapFlow): the popup
// queue's showdown handler and the heads-up display's queue of shows. Scene-wide; main thread only.
#pragma once
#include "live_events/screens/IInstantShowDownMapFlow.h"
#include "platform/di/Interfaces.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::meta {

class DefaultStatePersistentJobManager;
class PopupManager;

class InstantShowDownMapFlow final : public live_events::IInstantShowDownMapFlow {
 public:
  using Interfaces = di::Interfaces<live_events::IInstantShowDownMapFlow>;
  void Inject(di::Injector& in);

  void ShowMainPopup() override;
  void RegisterNonConsecutiveJob(std::function<void()> job) override;
  void JobDone() override;

 private:
  PopupManager* _popupManager = nullptr;
  DefaultStatePersistentJobManager* _jobs = nullptr;
};

}  // namespace tilvane::meta
