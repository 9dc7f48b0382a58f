/*
 * Turns queued pointer and key events into state that can be polled and into callbacks on
 * raycasters or world objects. BeginFrame clears the previous frame's one-frame flags, then
 * replays the queue in order. HandlePointer updates touches and mouse, and keeps one Press per
 * pointer id, so whoever took the Down also gets the Moves and the Up. A press no raycaster takes
 * goes to the object found by HitTest2D, through DispatchWorld.
 */
#include "platform/engine/Input.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SpriteRenderer.h"

namespace tilvane::engine {

InputSystem::InputSystem(Engine& engine) : _engine(engine) {}

void InputSystem::QueuePointer(PointerPhase phase, Vector2 screenPosition, int pointerId) {
  _queue.push_back({false, phase, screenPosition, pointerId, KeyCode::None, false});
}

void InputSystem::QueueKey(KeyCode key, bool down) { _queue.push_back({true, PointerPhase::Down, {}, 0, key, down}); }

// Button 0 is the only one there is, driven by pointer 0; other numbers report false.
bool InputSystem::GetMouseButtonDown(int button) const { return button == 0 && _mouseDown; }
bool InputSystem::GetMouseButton(int button) const { return button == 0 && _mouseHeld; }
bool InputSystem::GetMouseButtonUp(int button) const { return button == 0 && _mouseUp; }

void InputSystem::AddRaycaster(IPointerRaycaster* raycaster, int priority) {
  // Removing first means that adding a raycaster again changes its priority instead of listing it
  // twice.
  RemoveRaycaster(raycaster);
  _raycasters.emplace_back(priority, raycaster);
  // The sort is stable, so raycasters of equal priority keep the order they were added in.
  std::stable_sort(_raycasters.begin(), _raycasters.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
}

void InputSystem::RemoveRaycaster(IPointerRaycaster* raycaster) {
  std::erase_if(_raycasters, [raycaster](const auto& r) { return r.second == raycaster; });
  // Presses it had taken lose their pointer to it. They never had a world target, so their later
  // moves and release reach nobody.
  for (auto& [id, press] : _presses)
    if (press.raycaster == raycaster) press.raycaster = nullptr;
}

void InputSystem::BeginFrame() {
  // Nothing pressed, touched or queued (a headless game between its scripted taps): the frame has nothing to reset.
  if (_queue.empty() && _touches.empty() && _keysDown.empty() && _keysUp.empty() && !_mouseDown && !_mouseUp) return;
  _keysDown.clear();
  _keysUp.clear();
  _mouseDown = _mouseUp = false;
  // An ended touch stays readable for the whole frame of its release and goes at the start of the
  // next.
  std::erase_if(_touches, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
  for (auto& t : _touches) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
  }
  std::vector<Raw> events;
  // Events queued by a handler during the loop land in the emptied _queue and wait for the next
  // frame, and the vector being walked never changes.
  events.swap(_queue);
  for (const Raw& raw : events) {
    if (raw.isKey) {
      if (raw.down) {
        // A repeated down of a held key is not a new press. Down and up within one frame set both
        // one-frame flags, though GetKey reports false.
        if (!_keysHeld.count(raw.key)) _keysDown.insert(raw.key);
        _keysHeld.insert(raw.key);
      } else {
        _keysHeld.erase(raw.key);
        _keysUp.insert(raw.key);
      }
      continue;
    }
    HandlePointer(raw);
  }
}

void InputSystem::EndFrame() {}

void InputSystem::HandlePointer(const Raw& raw) {
  // Touch and mouse state follow the pointer even when input is off, so a release is never lost.
  auto touch = std::find_if(_touches.begin(), _touches.end(), [&](const Touch& t) { return t.fingerId == raw.pointerId; });
  if (raw.phase == PointerPhase::Down) {
    if (touch == _touches.end()) _touches.push_back({raw.pointerId, raw.position, {}, TouchPhase::Began});
    else *touch = {raw.pointerId, raw.position, {}, TouchPhase::Began};
  } else if (touch != _touches.end()) {
    // Several moves in one frame add up: from x = 0 to 3 and then to 5 gives 3 + 2 = 5.
    touch->deltaPosition = touch->deltaPosition + (raw.position - touch->position);
    touch->position = raw.position;
    touch->phase = raw.phase == PointerPhase::Up ? TouchPhase::Ended : TouchPhase::Moved;
  }
  if (raw.pointerId == 0) {
    _mousePosition = raw.position;
    if (raw.phase == PointerPhase::Down) _mouseDown = _mouseHeld = true;
    if (raw.phase == PointerPhase::Up) {
      _mouseUp = true;
      _mouseHeld = false;
    }
  }

  if (raw.phase == PointerPhase::Down) {
    // Being off stops new presses only; one already under way still gets its moves and release.
    if (!_enabled) return;
    Press press;
    press.data.pointerId = raw.pointerId;
    press.data.position = press.data.pressPosition = raw.position;
    for (auto& [priority, raycaster] : _raycasters) {
      // The first raycaster to return true owns the press, and those of lower priority are not
      // asked.
      if (raycaster->HandlePointer(PointerPhase::Down, press.data)) {
        press.raycaster = raycaster;
        break;
      }
    }
    if (!press.raycaster) {
      press.target = HitTest2D(raw.position);
      DispatchWorld(PointerPhase::Down, press);
    }
    // Kept even when nothing was hit; DispatchWorld then drops its later events.
    _presses[raw.pointerId] = press;
    return;
  }

  auto it = _presses.find(raw.pointerId);
  // Moves without a press end here, as does the rest of a press that began while input was off.
  if (it == _presses.end()) return;
  Press& press = it->second;
  // Measured from this press's previous event, not from the previous frame as a touch's
  // deltaPosition is.
  press.data.delta = raw.position - press.data.position;
  press.data.position = raw.position;
  if (press.raycaster) {
    press.raycaster->HandlePointer(raw.phase, press.data);
  } else {
    DispatchWorld(raw.phase, press);
  }
  // Erased last, because press refers into this map entry.
  if (raw.phase == PointerPhase::Up) _presses.erase(it);
}

void InputSystem::DispatchWorld(PointerPhase phase, Press& press) {
  GameObject* alive = press.target.Get();
  // The target may have been destroyed since the press began; its remaining events are then
  // dropped.
  if (!alive || alive->IsDestroying()) return;
  GameObject& target = *alive;
  // The argument is a null pointer that only carries the handler type, from which the branches
  // below pick the method. An exception is logged per handler, so the others still run.
  auto each = [&](auto handler) {
    using Handler = std::remove_pointer_t<decltype(handler)>;
    for (Handler* h : target.GetComponents<Handler>()) {
      try {
        if constexpr (std::is_same_v<Handler, IPointerDownHandler>) h->OnPointerDown(press.data);
        else if constexpr (std::is_same_v<Handler, IPointerUpHandler>) h->OnPointerUp(press.data);
        else if constexpr (std::is_same_v<Handler, IPointerClickHandler>) h->OnPointerClick(press.data);
        else if constexpr (std::is_same_v<Handler, IBeginDragHandler>) h->OnBeginDrag(press.data);
        else if constexpr (std::is_same_v<Handler, IDragHandler>) h->OnDrag(press.data);
        else if constexpr (std::is_same_v<Handler, IEndDragHandler>) h->OnEndDrag(press.data);
      } catch (const std::exception& e) {
        core::Log::Error(std::string("Exception in a pointer handler on \"") + target.Path() + "\": " + e.what());
      }
    }
  };
  switch (phase) {
    case PointerPhase::Down:
      each(static_cast<IPointerDownHandler*>(nullptr));
      break;
    case PointerPhase::Move:
      // The distance is taken straight from the press position, not summed along the way. With the
      // default threshold of 10, a press at (0, 0) moved to (6, 0) is no drag yet; at (6, 8) the
      // distance is 10 and it starts. That same move sends both OnBeginDrag and OnDrag.
      if (!press.data.dragging && Vector2::Distance(press.data.position, press.data.pressPosition) >= _dragThreshold) {
        press.data.dragging = true;
        each(static_cast<IBeginDragHandler*>(nullptr));
      }
      if (press.data.dragging) each(static_cast<IDragHandler*>(nullptr));
      break;
    case PointerPhase::Up:
      each(static_cast<IPointerUpHandler*>(nullptr));
      if (press.data.dragging) {
        each(static_cast<IEndDragHandler*>(nullptr));
      } else if (HitTest2D(press.data.position) == alive) {
        // A click needs a release over the pressed object without a drag, and comes after
        // OnPointerUp.
        each(static_cast<IPointerClickHandler*>(nullptr));
      }
      break;
  }
}

GameObject* InputSystem::HitTest2D(Vector2 screenPosition) const {
  Camera* camera = Camera::Main();
  if (!camera) return nullptr;
  const Vector2 world = camera->ScreenToWorldPoint(Vector3(screenPosition)).XY();
  GameObject* best = nullptr;
  std::pair<int, int> bestKey{0, 0};
  for (Collider2D* collider : _engine.FindObjectsOfType<Collider2D>()) {
    if (!collider->OverlapPoint(world)) continue;
    // A collider without a sprite ranks as layer value 0, order 0.
    std::pair<int, int> key{0, 0};
    if (auto* sprite = collider->gameObject().GetComponent<SpriteRenderer>())
      key = {SortingLayer::GetLayerValueFromName(sprite->sortingLayerName), sprite->sortingOrder};
    // Pairs compare the layer first, so (1, 0) beats (0, 50). Testing best first lets a hit with a
    // negative key win when it is the only one.
    if (!best || key >= bestKey) {  // later objects draw on top of earlier ones of the same order
      best = &collider->gameObject();
      bestKey = key;
    }
  }
  return best;
}

bool Input::GetMouseButtonDown(int button) { return Engine::Current().Input().GetMouseButtonDown(button); }
bool Input::GetMouseButton(int button) { return Engine::Current().Input().GetMouseButton(button); }
bool Input::GetMouseButtonUp(int button) { return Engine::Current().Input().GetMouseButtonUp(button); }
Vector2 Input::MousePosition() { return Engine::Current().Input().MousePosition(); }
int Input::TouchCount() { return Engine::Current().Input().TouchCount(); }
// Returns a copy; an index outside 0 to TouchCount() - 1 throws std::out_of_range.
Touch Input::GetTouch(int index) { return Engine::Current().Input().GetTouch(index); }
bool Input::GetKeyDown(KeyCode key) { return Engine::Current().Input().GetKeyDown(key); }
bool Input::GetKey(KeyCode key) { return Engine::Current().Input().GetKey(key); }

// Meant to be called once per frame, since each call measures against the one before. Distances of
// 200 and then 250 give a scale of 1.25.
void PinchRecognizer::Update(const InputSystem& input) {
  if (input.TouchCount() < 2) {
    _pinching = false;
    _scaleDelta = 1.0f;
    return;
  }
  const Touch& a = input.GetTouch(0);
  const Touch& b = input.GetTouch(1);
  const float distance = Vector2::Distance(a.position, b.position);
  _center = (a.position + b.position) * 0.5f;
  // The first frame of a pinch only records a distance, and so does one after the pointers nearly
  // met, which avoids dividing by almost zero.
  if (!_pinching || _lastDistance < 1e-3f) {
    _pinching = true;
    _scaleDelta = 1.0f;
  } else {
    _scaleDelta = distance / _lastDistance;
  }
  _lastDistance = distance;
}

}  // namespace tilvane::engine
