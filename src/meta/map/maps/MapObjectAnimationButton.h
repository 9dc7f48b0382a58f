// A button on a map object that starts the object's animation: a press fades the button away over half a
// second and sets the animator's start trigger. Its parts are set by the object's template.
#pragma once
#include <string>

#include "platform/engine/Component.h"

namespace tilvane::anim {
class ClipPlayer;
}
namespace tilvane::gui {
class Button;
class CanvasGroup;
}  // namespace tilvane::gui

namespace tilvane::meta {

class MapObjectAnimationButton final : public engine::Component {
 public:
  static constexpr float FadeDuration = 0.5f;

  std::string startAnimationName;
  anim::ClipPlayer* animatorComponent = nullptr;
  gui::Button* playButton = nullptr;
  gui::CanvasGroup* canvasGroup = nullptr;

  void Awake() override;
  void OnClick();
};

}  // namespace tilvane::meta
