/*
 * Plays a press, optional moves and a release through the current EventSystem, and reports what
 * the press met. Drag does the work and Click is a Drag without movement. The result comes from a
 * raycast of its own before the press, and the events are sent whatever that result is, so a
 * blocked press still reaches the object in the way.
 */
#include "platform/gui/PointerSimulation.h"

#include "platform/engine/GameObject.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/EventSystem.h"
#include "platform/gui/Graphic.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Selectable.h"

namespace tilvane::gui {
namespace {

// Far from any finger or mouse, so a simulated press never mixes with a real one.
constexpr int kSimulatedPointer = 9001;

bool IsWithin(const engine::GameObject& go, const engine::GameObject& root) {
  return go.transform().IsChildOf(root.transform());
}

// Whether the object, or a selectable above it within the target, refuses interaction.
bool RefusesInteraction(const engine::GameObject& hit, const engine::GameObject& target) {
  for (const engine::Transform* t = &hit.transform(); t; t = t->Parent()) {
    if (auto* s = t->gameObject().GetComponent<Selectable>(); s && s->Enabled() && !s->IsInteractable()) return true;
    // The target itself is still checked; selectables above it are not.
    if (t == &target.transform()) break;
  }
  return false;
}

}  // namespace

const char* ToString(ClickResult result) {
  switch (result) {
    case ClickResult::Clicked: return "clicked";
    case ClickResult::NotInteractable: return "not interactable";
    case ClickResult::Blocked: return "blocked";
    case ClickResult::Missed: return "missed";
    case ClickResult::Inactive: return "inactive";
    case ClickResult::NoEventSystem: return "no event system";
  }
  return "unknown";
}

std::optional<engine::Vector2> ScreenCenterOf(engine::GameObject& target) {
  if (!target.ActiveInHierarchy() || target.IsDestroying()) return std::nullopt;
  auto* rt = target.GetComponent<RectTransform>();
  if (!rt) return std::nullopt;
  // ScreenCenter uses the map cached by the last layout, so without this a freshly moved object
  // would report its old place.
  Canvas::ForceUpdateCanvases();
  return rt->ScreenCenter();
}

ClickResult Drag(engine::GameObject& target, engine::Vector2 screenDelta, int steps) {
  EventSystem* es = EventSystem::Current();
  if (!es) return ClickResult::NoEventSystem;
  const auto centre = ScreenCenterOf(target);
  if (!centre) return ClickResult::Inactive;
  const RaycastResult hit = es->Raycast(*centre);
  // Decided before any event is sent, as handlers may change or destroy the objects involved.
  ClickResult result = ClickResult::Missed;
  if (hit.graphic) {
    const engine::GameObject& hitObject = hit.graphic->gameObject();
    if (!IsWithin(hitObject, target)) result = ClickResult::Blocked;
    else if (!hit.interactable || RefusesInteraction(hitObject, target)) result = ClickResult::NotInteractable;
    else result = ClickResult::Clicked;
  }
  engine::PointerEventData data;
  data.pointerId = kSimulatedPointer;
  data.position = data.pressPosition = *centre;
  // If the press is not accepted, no move or release follows.
  if (!es->HandlePointer(engine::PointerPhase::Down, data)) return result;
  if (steps < 1) steps = 1;
  const bool moves = screenDelta.x != 0.0f || screenDelta.y != 0.0f;
  for (int i = 1; moves && i <= steps; ++i) {
    // Measured from the centre each time, so rounding does not add up and the last move lands on
    // the full distance. A delta of 100 in 5 steps visits 20, 40, 60, 80 and 100.
    const engine::Vector2 next = *centre + screenDelta * (static_cast<float>(i) / static_cast<float>(steps));
    data.delta = next - data.position;
    data.position = next;
    // The distance counts from the press, not from the last move: with a threshold of 30 and moves
    // of 20, dragging starts at the second.
    data.dragging = engine::Vector2::Distance(next, *centre) >= es->pixelDragThreshold;
    es->HandlePointer(engine::PointerPhase::Move, data);
  }
  data.delta = {};
  es->HandlePointer(engine::PointerPhase::Up, data);
  return result;
}

ClickResult Click(engine::GameObject& target) { return Drag(target, {}, 1); }

}  // namespace tilvane::gui
