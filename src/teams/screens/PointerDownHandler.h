// The team panel's touch catcher: an invisible cover over the whole panel, hidden until a row opens a bubble
// (ActivatePointerHandler). The next touch on it fires OnPointerDown with the touch, on which every row closes
// its bubble, then DeActivatePointerHandler, which hides the cover again.
#pragma once
#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"
#include "platform/engine/PointerHandlers.h"

namespace tilvane::di {
class SignalBus;
}

namespace tilvane::teams {

class PointerDownHandler final : public engine::Component, public di::IInjectable, public engine::IPointerDownHandler {
 public:
  void Inject(di::Injector& in) override;
  void OnPointerDown(const engine::PointerEventData& data) override;

 private:
  di::SignalBus* _signalBus = nullptr;
};

}  // namespace tilvane::teams
