// The tutorials of the small events' screens. The lucky wheel's explains the wheel in three taps, lets the
// player play one free demonstration spin (the cover over the close button stays until the end), then
// congratulates and hands the wheel back, which goes on as after any collect. A host screen that closes
// mid-way ends its tutorial, not done. Each is a short table of steps (TutorialStepScript). Main thread only.
#pragma once
#include <cstdint>
#include <functional>

#include "meta/flow/MapTutorial.h"
#include "meta/flow/TutorialStepScript.h"

namespace tilvane::live_events {
class LuckyWheelPopUpController;
}

namespace tilvane::meta::flow::tutorials {

class LuckyWheelTutorial final : public MapTutorial {
 public:
  void Inject(di::Injector& in);

  [[nodiscard]] bool HasCondition() override;
  // It needs the popup: started without it it ends at once, not done.
  void StartTutorial(std::function<void()> onComplete) override;
  void StartTutorial(live_events::LuckyWheelPopUpController& popup);
  void FinishTutorial() override;

 private:
  // The popup closed before the end.
  void OnPopupClosed();
  void Unlisten();

  TutorialStepScript _script;
  engine::Ref<live_events::LuckyWheelPopUpController> _popup;
  std::uint64_t _closed = 0;
  std::uint64_t _prize = 0;
};

}  // namespace tilvane::meta::flow::tutorials
