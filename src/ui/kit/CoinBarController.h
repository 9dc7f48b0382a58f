// The coin bar's number: set at once, or counted to a value in whole steps (a reward landing in the bar).
// A count started while another runs takes over from the number shown.
#pragma once
#include "platform/engine/Component.h"

namespace tilvane::engine {
class Transform;
}
namespace tilvane::gui {
class Text;
}

namespace tilvane::ui {

class CoinBarController : public engine::Component {
 public:
  static constexpr float CountDuration = 0.5f;

  // Set by the template.
  gui::Text* coinText = nullptr;
  // Where rewards flying into the bar land.
  engine::Transform* target = nullptr;

  void SetCoinBarText(int value);
  void UpdateCoinBarText(int value);
  int ShownValue() const { return _shown; }

 private:
  void Show(int value);

  int _shown = 0;
};

}  // namespace tilvane::ui
