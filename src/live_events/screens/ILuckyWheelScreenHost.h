// What the lucky wheel's screens ask of the map that shows them: the map's shared "the free spin was used"
// flag, the wheel's tutorial, and opening the wheel through the map's popup queue. The map scene binds one;
// without it the screens run on their own (no tutorial, no reopening). Main thread only.
#pragma once
#include "platform/rx/ReactiveProperty.h"

namespace tilvane::live_events {

class LuckyWheelPopUpController;

class ILuckyWheelScreenHost {
 public:
  virtual ~ILuckyWheelScreenHost() = default;
  // The screens tell each other with it that the free spin was used (the map button sets itself up again).
  virtual rx::ReactiveProperty<bool>& IsLuckyWheelFree() = 0;
  // The wheel's tutorial is due; StartLuckyWheelTutorial runs it over `popup`.
  virtual bool HasLuckyWheelTutorial() = 0;
  virtual void StartLuckyWheelTutorial(LuckyWheelPopUpController& popup) = 0;
  // The wheel's popup, opened by the map's popup queue (the caller has checked the wheel's state).
  virtual void ShowLuckyWheelPopup() = 0;
};

}  // namespace tilvane::live_events
