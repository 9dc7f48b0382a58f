// The number badge on an alarm clock or ice bomb: shows the piece's counter and pulses on each change. The
// fade is applied at once; the ice bomb's badge pulses its number's background, the alarm clock's counts its pulses.
#pragma once
#include <cstdint>
#include <string>

#include "board/model/data/AnimationConfig.h"
#include "platform/engine/Component.h"
#include "platform/tween/Tween.h"

namespace tilvane::engine {
class Transform;
}

namespace tilvane::board_view {

class CounterBadgeController : public engine::Component {
 public:
  // Stops a fade in flight, shows the badge fully opaque and sets the number.
  void Setup(std::int32_t layer);
  // The number in decimal, then a pulse of the badge.
  virtual void SetLayerText(std::int32_t layer);
  // Fades the badge out over half the pulse's duration.
  void Destroy();
  void FadeOutText() { Alpha = 0.0f; }
  void FadeInText() { Alpha = 1.0f; }

  // What the badge shows; drawn by the board's view.
  std::string Text;
  float Alpha = 1.0f;
  float PulseDuration = 0.2f;
  float PulseDegree = 1.2f;
  std::int32_t Pulses = 0;
};

// The alarm clock's badge, on its own canvas so that it stays above the clock.
class AlarmClockController final : public CounterBadgeController {
 public:
  void SetCanvasSortingOrder(std::int32_t sortOrder) { CanvasSortingOrder = sortOrder; }
  std::int32_t CanvasSortingOrder = 0;
};

// The ice bomb's countdown: on every drop its number's background grows by `scaleAnim.Degree` of the view's scale
// over `scaleAnim.Duration` and shrinks back over the same time, a pulse a change.
class IceBombController final : public CounterBadgeController {
 public:
  // Set by the template; without a background the pulse is only counted.
  engine::Transform* backImage = nullptr;
  board::AnimationConfig scaleAnim{.Duration = 0.2f, .Degree = 1.2f};

  void SetLayerText(std::int32_t layer) override;

 protected:
  void OnDestroy() override;

 private:
  tween::Tween _tweener;
};

}  // namespace tilvane::board_view
