// A bubble that closes at the next touch anywhere (inside it too): while enabled it listens to the event
// hub's pointer-down, fades its group out with its animation and then deactivates its object.
#pragma once
#include <cstdint>

#include "board/model/data/AnimationConfig.h"
#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"

namespace tilvane::gui {
class CanvasGroup;
}

namespace tilvane::ui {

class UIEventManager;

class BubbleCloseBehaviour final : public engine::Component, public di::IInjectable {
 public:
  gui::CanvasGroup* canvasGroup = nullptr;
  board::AnimationConfig fadeAnimation{0.3f, 0.0f, 0.0f, tween::Ease::Linear};

  void Inject(di::Injector& in) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { OnDisable(); }

 private:
  void Close();

  UIEventManager* _uiEventManager = nullptr;
  std::uint64_t _handler = 0;
  bool _closing = false;
};

}  // namespace tilvane::ui
