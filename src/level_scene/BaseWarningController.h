// A warning card on screen: it fades and grows in, fills itself in a few frames after it starts (once the
// layout has settled), and its button closes it; once it has faded out the next warning of the sequence
// shows and the card goes.
#pragma once
#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"

namespace tilvane::gui {
class Button;
class CanvasGroup;
}  // namespace tilvane::gui

namespace tilvane::level {

class WarningSystemManager;

class BaseWarningController : public engine::Component, public di::IInjectable {
 public:
  // One per warning kind, bound under the kind's name.
  class Factory : public di::PlaceholderFactory<BaseWarningController*> {};

  static constexpr int SetupFrames = 3;
  static constexpr float ShowDelay = 0.1f;
  static constexpr float ShowDuration = 0.1f;
  static constexpr float CloseDuration = 0.25f;

  void Inject(di::Injector& in) override;

  // Set by the template.
  gui::CanvasGroup* canvasGroup = nullptr;
  gui::Button* button = nullptr;

  void CloseWarning();
  bool IsClosing() const { return _closing; }

 protected:
  void Start() override;
  void Update() override;
  virtual void SetupWarning() {}

  WarningSystemManager* _warningSystemManager = nullptr;

 private:
  int _framesToSetup = -1;
  bool _closing = false;
};

}  // namespace tilvane::level
