/*
 * Shows the arrow of an explicit landing slot, turned and shifted half a unit by the slot's
 * outgoing side; for other slots, or with no arrow set, it changes nothing.
 */
#include "board_view/LandingSlotArrowController.h"

#include <stdexcept>

#include "board/model/entities/Slot.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace tilvane::board_view {

void LandingSlotArrowController::Setup(const board::Slot& slot) {
  if (!arrow || slot.LandingType != board::LandingType::ExplicitHotdogLanding) return;
  float angle = 0.0f;
  engine::Vector3 offset;
  switch (slot.OutgoingGravityDirection) {
    case board::Side::Right: angle = 90.0f; offset = {0.5f, 0.0f, 0.0f}; break;
    case board::Side::Top: angle = 180.0f; offset = {0.0f, 0.5f, 0.0f}; break;
    case board::Side::Left: angle = 270.0f; offset = {-0.5f, 0.0f, 0.0f}; break;
    case board::Side::Bottom: angle = 0.0f; offset = {0.0f, -0.5f, 0.0f}; break;
    // Throws before the arrow is touched, so it keeps its state.
    default: throw std::out_of_range("outgoingGravityDirection: a landing arrow needs a straight side");
  }
  arrow->SetActive(true);
  engine::Transform& transform = arrow->transform();
  // Both are added to the arrow's present pose, so a second call adds them again: Right twice
  // gives 180 degrees and a full unit.
  transform.SetLocalRotation(transform.LocalRotation() + angle);
  transform.SetLocalPosition(transform.LocalPosition() + offset);
}

}  // namespace tilvane::board_view
