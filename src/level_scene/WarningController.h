// A plain warning card: it fades in, and its button fades it out and removes it.
#pragma once
#include "board/model/core/LevelEndingData.h"
#include "platform/engine/Component.h"

namespace tilvane::gui {
class Button;
class CanvasGroup;
}  // namespace tilvane::gui

namespace tilvane::level {

class WarningController : public engine::Component, public board::IShownWarning {
 public:
  static constexpr float FadeInDuration = 1.0f;
  static constexpr float FadeOutDuration = 0.5f;

  // Set by the template.
  gui::CanvasGroup* canvasGroup = nullptr;
  gui::Button* button = nullptr;

  void Close() override;

 protected:
  void Start() override;

 private:
  bool _closing = false;
};

}  // namespace tilvane::level
