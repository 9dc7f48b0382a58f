// The map's side of the lucky wheel's screens (live_events::ILuckyWheelScreenHost): the map's free-spin
// flag, the wheel's tutorial and the popup queue's wheel handler. Bound in the map scene; main thread only.
#pragma once
#include "live_events/screens/ILuckyWheelScreenHost.h"
#include "platform/di/Interfaces.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::meta {

class MetaSceneData;
class PopupManager;
class TutorialManager;

class LuckyWheelScreenHost final : public live_events::ILuckyWheelScreenHost {
 public:
  using Interfaces = di::Interfaces<live_events::ILuckyWheelScreenHost>;
  void Inject(di::Injector& in);

  rx::ReactiveProperty<bool>& IsLuckyWheelFree() override;
  bool HasLuckyWheelTutorial() override;
  void StartLuckyWheelTutorial(live_events::LuckyWheelPopUpController& popup) override;
  void ShowLuckyWheelPopup() override;

 private:
  MetaSceneData* _metaSceneData = nullptr;
  TutorialManager* _tutorialManager = nullptr;
  PopupManager* _popupManager = nullptr;
};

}  // namespace tilvane::meta
