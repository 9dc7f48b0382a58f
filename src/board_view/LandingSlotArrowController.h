// The arrow on a slot view that marks where hot dogs land: shown, turned and moved toward the slot's outgoing side
// only for an explicit landing slot.
#pragma once
#include "platform/engine/Component.h"

namespace tilvane::board {
class Slot;
}
namespace tilvane::engine {
class GameObject;
}

namespace tilvane::board_view {

class LandingSlotArrowController final : public engine::Component {
 public:
  // Hidden by default.
  engine::GameObject* arrow = nullptr;

  // Throws std::out_of_range for an explicit landing slot whose outgoing side is not straight.
  void Setup(const board::Slot& slot);
};

}  // namespace tilvane::board_view
