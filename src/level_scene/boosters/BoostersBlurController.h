// The dimming image shown while a booster is armed: pressing it disarms the booster.
#pragma once
#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"

namespace tilvane::board {
class BoosterActivationHandler;
}
namespace tilvane::gui {
class Button;
}

namespace tilvane::level {

class BoostersBlurController : public engine::Component, public di::IInjectable {
 public:
  void Inject(di::Injector& in) override;

  // Set by the template.
  gui::Button* button = nullptr;

  void OnClick();

 protected:
  void Awake() override;

 private:
  board::BoosterActivationHandler* _boosterActivationHandler = nullptr;
};

}  // namespace tilvane::level
