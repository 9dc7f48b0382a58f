// A text panel of its own for a tutorial step that shows text apart from the overlay: a position and a
// text written as it stands. The overlay does not use it.
#pragma once
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace tilvane::gui {
class RectTransform;
class Text;
}
namespace tilvane::meta {
struct TutorialConfigs;
}

namespace tilvane::meta::flow::tutorials {

class TutorialCanvasTextPanelController final : public engine::Component {
 public:
  const TutorialConfigs* tutorialConfigs = nullptr;
  gui::RectTransform* rectTransform = nullptr;
  gui::Text* text = nullptr;

  void Setup() {}
  void SetPosition(engine::Vector2 position);
  void SetText(const std::string& t);
};

}  // namespace tilvane::meta::flow::tutorials
