// One page dot of a slide panel: its picture's alpha and its scaled part's size follow an activation from
// 0 (off) to 1 (on); a tap on it runs the action the panel gave it.
#pragma once
#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace tilvane::engine {
class Transform;
}
namespace tilvane::gui {
class Image;
}

namespace tilvane::ui {

class IndicatorController final : public engine::Component {
 public:
  // Set by the template.
  gui::Image* image = nullptr;
  float offAlpha = 0.0f;
  float onAlpha = 1.0f;
  engine::Transform* scaledObject = nullptr;
  engine::Vector3 offScale{1, 1, 1};
  engine::Vector3 onScale{2, 2, 2};

  // `activation` is clamped to [0, 1].
  void Set(float activation);
  float Activation() const { return _activation; }
  void SetClickAction(std::function<void()> action) { _action = std::move(action); }
  void OnClick() {
    if (_action) _action();
  }

 protected:
  void Start() override;

 private:
  std::function<void()> _action;
  float _activation = 0.0f;
};

}  // namespace tilvane::ui
