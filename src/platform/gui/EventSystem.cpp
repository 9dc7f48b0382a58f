/*
 * Turns raw pointer phases into widget callbacks. HandlePointer hit-tests a press and stores its
 * targets in a slot keyed by pointer id; later moves and the release work from that slot, so they
 * reach the widgets chosen at press time even when the pointer is elsewhere. Callbacks go through
 * Execute, which contains their exceptions. The targets are held as Refs and read again after
 * callbacks, because a handler may change the scene. Selection is shared by all pointers and also
 * decides where typed text goes.
 */
#include "platform/gui/EventSystem.h"

#include <exception>

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/gui/Graphic.h"
#include "platform/gui/InputField.h"
#include "platform/gui/Selectable.h"

namespace tilvane::gui {
namespace {

EventSystem* g_current = nullptr;

// Disabled handlers do not count, so the upward search passes over them to an ancestor.
template <class Handler>
bool HasHandler(const engine::GameObject& go) {
  for (const auto& c : go.Components())
    if (!c->IsDestroying() && c->Enabled() && engine::ComponentCast<Handler>(c.get())) return true;
  return false;
}

// The hit object or the nearest ancestor with a handler of this kind.
template <class... Handlers>
engine::GameObject* FindHandlerUpwards(engine::GameObject* go) {
  for (engine::Transform* t = go ? &go->transform() : nullptr; t; t = t->Parent())
    if ((HasHandler<Handlers>(t->gameObject()) || ...)) return &t->gameObject();
  return nullptr;
}

// Calls every active handler of one kind on the object. A null target is ignored, so callers can
// pass an empty Ref's result directly. Each call has its own try block, so a handler that throws
// is logged and the ones after it still run.
template <class Handler, class Call>
void Execute(engine::GameObject* go, Call&& call) {
  if (!go || go->IsDestroying()) return;
  // Index loop: a handler may add components to its object.
  const auto& components = go->Components();
  for (std::size_t i = 0; i < components.size(); ++i) {
    engine::Component* c = components[i].get();
    if (c->IsDestroying() || !c->IsActiveAndEnabled()) continue;
    if (auto* h = engine::ComponentCast<Handler>(c)) {
      try {
        call(*h);
      } catch (const std::exception& e) {
        core::Log::Error(std::string("Exception in a widget's pointer handler on \"") + go->Path() + "\": " + e.what());
      } catch (...) {
        core::Log::Error("Unknown exception in a widget's pointer handler on \"" + go->Path() + "\"");
      }
    }
  }
}

}  // namespace

EventSystem* EventSystem::Current() { return g_current; }

void EventSystem::OnEnable() {
  g_current = this;
  engine::Engine::Current().Input().AddRaycaster(this, kRaycasterPriority);
}

void EventSystem::OnDisable() {
  // The engine may already be gone at this point, so it is checked before its input is touched.
  if (engine::Engine::HasCurrent()) engine::Engine::Current().Input().RemoveRaycaster(this);
  // Drops presses in progress without sending up or end-drag; later events for those pointers find
  // no slot and are declined.
  for (auto& p : _pointers) p = PointerState{};
  // Another system enabled later may have taken over as current; it must stay so.
  if (g_current == this) g_current = nullptr;
}

RaycastResult EventSystem::Raycast(engine::Vector2 screenPoint) {
  Canvas::ForceUpdateCanvases();
  Canvas::BuildDrawList(_drawList);
  // The list runs back to front, so walking it in reverse meets the topmost graphic first.
  for (auto it = _drawList.rbegin(); it != _drawList.rend(); ++it) {
    const UIDrawItem& item = *it;
    if (!item.graphic->raycastTarget || !item.blocksRaycasts) continue;
    if (item.hasClip && !item.clip.Contains(screenPoint)) continue;
    if (!item.graphic->Raycast(screenPoint)) continue;
    // A graphic that is not interactable still ends the search, which keeps the press from
    // reaching widgets behind it.
    return {item.graphic, item.interactable};
  }
  return {};
}

EventSystem::PointerState* EventSystem::FindState(int pointerId) {
  for (auto& p : _pointers)
    if (p.used && p.pointerId == pointerId) return &p;
  return nullptr;
}

// A pointer id that already has a slot gets the same one back, so one id never occupies two.
// Returns null when all 16 are taken.
EventSystem::PointerState* EventSystem::NewState(int pointerId) {
  if (PointerState* p = FindState(pointerId)) return p;
  for (auto& p : _pointers)
    if (!p.used) {
      p = PointerState{};
      p.used = true;
      p.pointerId = pointerId;
      return &p;
    }
  return nullptr;
}

bool EventSystem::HandlePointer(engine::PointerPhase phase, const engine::PointerEventData& data) {
  if (!IsActiveAndEnabled()) return false;
  if (phase == engine::PointerPhase::Down) {
    const RaycastResult hit = Raycast(data.position);
    if (!hit.graphic) return false;
    PointerState* state = NewState(data.pointerId);
    if (!state) return true;  // more fingers than we track: the widget layer still keeps the press
    if (hit.interactable) {
      Press(*state, data, hit.graphic->gameObject());
    } else {
      // The slot stays without targets: later moves and the release are still claimed, but no
      // widget hears of them.
      SetSelectedGameObject(nullptr);
    }
    return true;
  }
  PointerState* state = FindState(data.pointerId);
  if (!state) return false;
  if (phase == engine::PointerPhase::Move) {
    Move(*state, data);
  } else {
    // Any phase other than Down and Move ends the press. The slot is freed only afterwards, since
    // Release reads its targets.
    Release(*state, data);
    *state = PointerState{};
  }
  return true;
}

void EventSystem::Press(PointerState& state, const engine::PointerEventData& data, engine::GameObject& hit) {
  engine::GameObject* hitObject = &hit;
  // One matching interface is enough: an object with only an up handler becomes the press target,
  // and the down call then finds nothing to run on it.
  engine::GameObject* press = FindHandlerUpwards<engine::IPointerDownHandler, engine::IPointerUpHandler>(hitObject);
  engine::GameObject* click = FindHandlerUpwards<engine::IPointerClickHandler>(hitObject);
  engine::GameObject* drag = FindHandlerUpwards<engine::IBeginDragHandler, engine::IDragHandler, engine::IEndDragHandler>(hitObject);
  state.pressTarget = press;
  state.clickTarget = click;
  state.dragTarget = drag;
  state.exitTarget = FindHandlerUpwards<engine::IPointerExitHandler>(hitObject);
  state.eligibleForClick = click != nullptr;
  state.dragging = false;

  // Pressing a widget selects it (an input field takes focus); pressing anything else clears the selection.
  engine::GameObject* selectable = nullptr;
  for (engine::Transform* t = hitObject ? &hitObject->transform() : nullptr; t && !selectable; t = t->Parent())
    if (HasHandler<Selectable>(t->gameObject())) selectable = &t->gameObject();
  // Selection changes before the down handlers run, so they already see the new selection.
  SetSelectedGameObject(selectable);

  Execute<engine::IPointerDownHandler>(press, [&](engine::IPointerDownHandler& h) { h.OnPointerDown(data); });
}

void EventSystem::CheckExit(PointerState& state, const engine::PointerEventData& data) {
  engine::GameObject* target = state.exitTarget.Get();
  if (!target) return;
  const RaycastResult hit = Raycast(data.position);
  // Being over a descendant of the target still counts as being over it, so sliding from a button
  // onto its label is no exit.
  for (engine::Transform* t = hit.graphic ? &hit.graphic->transform() : nullptr; t; t = t->Parent())
    if (&t->gameObject() == target) return;
  // Cleared before the call, so exit is sent at most once per press, even if the pointer returns.
  // A click stays possible, as Release does its own hit test.
  state.exitTarget.Reset();
  Execute<engine::IPointerExitHandler>(target, [&](engine::IPointerExitHandler& h) { h.OnPointerExit(data); });
}

void EventSystem::Move(PointerState& state, const engine::PointerEventData& data) {
  CheckExit(state, data);
  engine::GameObject* drag = state.dragTarget.Get();
  if (!drag) return;
  if (!state.dragging) {
    // Measured from the press position, not the last move. With a threshold of 10, going from
    // (100, 100) to (106, 108) is exactly 10 and starts the drag.
    if (engine::Vector2::Distance(data.position, data.pressPosition) < pixelDragThreshold) return;
    state.dragging = true;
    // A drag that a parent takes (a scroll view) cancels the press on the widget under the finger.
    if (drag != state.clickTarget.Get()) {
      state.eligibleForClick = false;
      if (engine::GameObject* press = state.pressTarget.Get(); press && press != drag) {
        Execute<engine::IPointerUpHandler>(press, [&](engine::IPointerUpHandler& h) { h.OnPointerUp(data); });
        // The up call has just been sent; without this reset, Release would send a second one.
        state.pressTarget.Reset();
      }
    }
    Execute<engine::IBeginDragHandler>(drag, [&](engine::IBeginDragHandler& h) { h.OnBeginDrag(data); });
  }
  // The move that starts a drag also delivers its first OnDrag. The target is read again because
  // the begin handler may have destroyed it.
  Execute<engine::IDragHandler>(state.dragTarget.Get(), [&](engine::IDragHandler& h) { h.OnDrag(data); });
}

// The order is up, then click, then end of drag, so a widget leaves its pressed state before its
// click action runs.
void EventSystem::Release(PointerState& state, const engine::PointerEventData& data) {
  Execute<engine::IPointerUpHandler>(state.pressTarget.Get(), [&](engine::IPointerUpHandler& h) { h.OnPointerUp(data); });
  if (state.eligibleForClick && state.clickTarget.Get()) {
    // Hit-tested after the up handlers, so any change they made to the widgets counts towards the
    // click.
    const RaycastResult hit = Raycast(data.position);
    engine::GameObject* releasedOn = hit.graphic && hit.interactable
                                         ? FindHandlerUpwards<engine::IPointerClickHandler>(&hit.graphic->gameObject())
                                         : nullptr;
    if (releasedOn == state.clickTarget.Get())
      Execute<engine::IPointerClickHandler>(releasedOn, [&](engine::IPointerClickHandler& h) { h.OnPointerClick(data); });
  }
  if (state.dragging)
    Execute<engine::IEndDragHandler>(state.dragTarget.Get(), [&](engine::IEndDragHandler& h) { h.OnEndDrag(data); });
}

void EventSystem::SetSelectedGameObject(engine::GameObject* selected) {
  engine::GameObject* previous = _selected.Get();
  if (previous == selected) return;
  // Stored before the callbacks, so a handler that selects the same object again returns early
  // instead of recursing.
  _selected = selected;
  if (previous)
    for (auto* s : previous->GetComponents<Selectable>()) s->OnDeselect();
  // A deselect handler may have selected something else meanwhile.
  if (selected && _selected.Get() == selected)
    for (auto* s : selected->GetComponents<Selectable>()) s->OnSelect();
}

void EventSystem::ReceiveText(std::string_view utf8) {
  engine::GameObject* selected = _selected.Get();
  if (!selected) return;
  // Being selected is not enough: text is dropped unless the field also reports focus.
  if (auto* field = selected->GetComponent<InputField>(); field && field->IsFocused()) field->ReceiveText(utf8);
}

}  // namespace tilvane::gui
