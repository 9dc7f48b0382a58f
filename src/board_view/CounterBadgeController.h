// The number badge on an alarm clock or ice bomb: shows the piece's counter and pulses on each change. Every
// change of the number grows the number's group (`backImage`) from the view's own scale s to s ×
// `scaleAnim.Degree` over `scaleAnim.Duration` and shrinks it back over the same time; a change during a pulse
// starts the next one from s, so pulses never stack up. The fades are applied at once. With a `badge` the number
// and its fade are drawn over the piece; without one they are only kept here.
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

class BoardBadge;

class CounterBadgeController : public engine::Component {
 public:
  // Stops a fade in flight, shows the badge fully opaque and sets the number.
  void Setup(std::int32_t layer);
  // The number in decimal, then a pulse of the badge.
  void SetLayerText(std::int32_t layer);
  // Fades the badge out.
  void Destroy();
  void FadeOutText() { SetAlpha(0.0f); }
  void FadeInText() { SetAlpha(1.0f); }

  // Set by the template: what draws the number, and the group a pulse scales (without one the pulse is only
  // counted).
  BoardBadge* badge = nullptr;
  engine::Transform* backImage = nullptr;
  board::AnimationConfig scaleAnim{.Duration = 0.2f, .Degree = 1.2f};

  // What the badge shows.
  std::string Text;
  float Alpha = 1.0f;
  std::int32_t Pulses = 0;

 protected:
  void OnDestroy() override;

 private:
  void SetAlpha(float alpha);
  void Pulse();

  tween::Tween _tweener;
};

// The alarm clock's badge, kept one sorting order above the clock so that it stays over it.
class AlarmClockController final : public CounterBadgeController {
 public:
  void SetCanvasSortingOrder(std::int32_t sortOrder) { CanvasSortingOrder = sortOrder; }
  std::int32_t CanvasSortingOrder = 0;
};

// The ice bomb's countdown.
class IceBombController final : public CounterBadgeController {};

}  // namespace tilvane::board_view
