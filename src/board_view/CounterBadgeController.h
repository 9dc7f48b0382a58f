// The number badge on an alarm clock or ice bomb: shows the piece's counter and pulses on each change. The
// pulse and the fade are counted and applied at once until the badge's tweens arrive with its art.
#pragma once
#include <cstdint>
#include <string>

#include "platform/engine/Component.h"

namespace tilvane::board_view {

class CounterBadgeController : public engine::Component {
 public:
  // Stops a fade in flight, shows the badge fully opaque and sets the number.
  void Setup(std::int32_t layer);
  // The number in decimal, then a pulse of the badge.
  void SetLayerText(std::int32_t layer);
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

class IceBombController final : public CounterBadgeController {};

}  // namespace tilvane::board_view
