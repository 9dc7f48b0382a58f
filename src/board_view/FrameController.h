// The selection frame of a slot view: a child object shown while the slot's piece is selected by a tap.
#pragma once
#include "platform/engine/Component.h"

namespace tilvane::engine {
class GameObject;
}

namespace tilvane::board_view {

class FrameController final : public engine::Component {
 public:
  // The frame object; hidden by default.
  engine::GameObject* frame = nullptr;

  void ShowFrame();
  void HideFrame();
  bool IsFrameShown() const;
};

}  // namespace tilvane::board_view
