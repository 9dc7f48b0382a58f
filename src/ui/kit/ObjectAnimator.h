// The idle motion of decorative items: items that scale up one after another, items that turn at a steady
// speed, items that wiggle by turns, and items that float up and down. Each non-empty list starts its own
// motion when the component starts; the turning and floating go on every frame while it lives.
#pragma once
#include <vector>

#include "platform/engine/Component.h"

namespace tilvane::engine {
class Transform;
}
namespace tilvane::gui {
class RectTransform;
}

namespace tilvane::ui {

class ObjectAnimator final : public engine::Component {
 public:
  std::vector<engine::Transform*> scaleUpInSequence;
  float scaleUpDuration = 0.3f;
  std::vector<engine::Transform*> itemsToRotate;
  float rotationSpeed = 30.0f;  // degrees per second
  std::vector<gui::RectTransform*> itemsToWiggle;
  float wiggleDuration = 0.8f;
  int wiggleTimesCount = 3;
  float wiggleWaitTime = 1.0f;
  float wiggleDegree = 5.0f;
  std::vector<gui::RectTransform*> itemsToFloat;
  float floatAmount = 0.5f;
  float floatSpeed = 1.0f;

  // The pause between two punches of one item's wiggle (shorter than a punch, so they overlap).
  static constexpr float PunchGap = 0.3f;

 protected:
  void Start() override;
  void Update() override;

 private:
  void ScaleUpNext();
  void WiggleNext();

  float _floatTime = 0.0f;
  std::size_t _scaleUpIndex = 0;
  std::size_t _wiggleItem = 0;
  int _wigglePunch = 0;
  float _wiggleWait = 0.0f;
  float _scaleUpWait = 0.0f;
  bool _scalingUp = false;
};

}  // namespace tilvane::ui
