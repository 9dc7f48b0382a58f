// The credits: a scroll view that runs from where it is to its bottom over ScrollSeconds, starting after
// StartDelay, then waits EndDelay and goes. A tap anywhere (its full-screen button, not through the event
// hub) ends them at once. Made by its factory; main thread only.
#pragma once
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"

namespace tilvane::gui {
class Button;
class ScrollRect;
}  // namespace tilvane::gui

namespace tilvane::ui {

class CreditController final : public engine::Component {
 public:
  class Factory : public di::PlaceholderFactory<CreditController*> {};
  static constexpr float StartDelay = 1.0f;
  static constexpr float ScrollSeconds = 60.0f;
  static constexpr float EndDelay = 1.0f;

  gui::Button* button = nullptr;
  gui::ScrollRect* scrollRect = nullptr;

 protected:
  void Start() override;
};

}  // namespace tilvane::ui
