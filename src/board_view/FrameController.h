// The selection frame of a slot view: a child object shown, pulsing, while the slot's piece is selected by a tap.
// The pulse fades the frame out and back in, each way over the slot-frame fade animation's duration, until the
// frame is hidden.
#pragma once
#include "platform/engine/Component.h"
#include "platform/tween/Tween.h"

namespace tilvane::board {
struct AnimationsConfig;
}
namespace tilvane::engine {
class GameObject;
}

namespace tilvane::board_view {

class FrameController final : public engine::Component {
 public:
  // The frame object; hidden by default.
  engine::GameObject* frame = nullptr;

  // The animation settings the pulse reads; without them the frame shows without pulsing.
  void Setup(const board::AnimationsConfig* animations) { _animations = animations; }
  void ShowFrame();
  void HideFrame();
  bool IsFrameShown() const;

  void OnDestroy() override { _pulse.Kill(); }

 private:
  const board::AnimationsConfig* _animations = nullptr;
  tween::Tween _pulse;
};

}  // namespace tilvane::board_view
