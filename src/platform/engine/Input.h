// Pointer and key input. Events are queued (by the window or the scripted driver) and handled at the start of
// the next frame: raycasters (the widget event system) get the first look, then 2D colliders in the world.
#pragma once
#include <map>
#include <set>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/PointerHandlers.h"

namespace tilvane::engine {

class Engine;
class GameObject;

enum class KeyCode { None, Escape, Return, Space, Backspace, Tab, LeftArrow, RightArrow, UpArrow, DownArrow, F1, F2, F3, F4 };

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
  int fingerId = 0;
  Vector2 position;
  Vector2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
};

class InputSystem {
 public:
  explicit InputSystem(Engine& engine);

  void QueuePointer(PointerPhase phase, Vector2 screenPosition, int pointerId = 0);
  void QueueKey(KeyCode key, bool down);

  bool GetMouseButtonDown(int button = 0) const;
  bool GetMouseButton(int button = 0) const;
  bool GetMouseButtonUp(int button = 0) const;
  Vector2 MousePosition() const { return _mousePosition; }
  int TouchCount() const { return static_cast<int>(_touches.size()); }
  const Touch& GetTouch(int index) const { return _touches.at(static_cast<std::size_t>(index)); }
  bool GetKeyDown(KeyCode key) const { return _keysDown.count(key) > 0; }
  bool GetKey(KeyCode key) const { return _keysHeld.count(key) > 0; }
  bool GetKeyUp(KeyCode key) const { return _keysUp.count(key) > 0; }

  // Higher priority looks first. The raycaster must outlive its registration.
  void AddRaycaster(IPointerRaycaster* raycaster, int priority = 0);
  void RemoveRaycaster(IPointerRaycaster* raycaster);
  // Pixels a pointer must travel before a press becomes a drag.
  void SetDragThreshold(float pixels) { _dragThreshold = pixels; }
  // Turns input off while true (the loading overlay and the like set it).
  void SetEnabled(bool enabled) { _enabled = enabled; }
  bool Enabled() const { return _enabled; }

  // The topmost object with a 2D collider under a screen point, or null.
  GameObject* HitTest2D(Vector2 screenPosition) const;

  // Called by the engine.
  void BeginFrame();
  void EndFrame();

 private:
  struct Raw {
    bool isKey;
    PointerPhase phase;
    Vector2 position;
    int pointerId;
    KeyCode key;
    bool down;
  };
  struct Press {
    IPointerRaycaster* raycaster = nullptr;  // the raycaster that took the press, if any
    Ref<GameObject> target;  // the world object under the press, while it lives
    PointerEventData data;
  };
  void HandlePointer(const Raw& raw);
  void DispatchWorld(PointerPhase phase, Press& press);

  Engine& _engine;
  std::vector<Raw> _queue;
  std::vector<std::pair<int, IPointerRaycaster*>> _raycasters;
  std::map<int, Press> _presses;
  std::vector<Touch> _touches;
  std::set<KeyCode> _keysDown, _keysHeld, _keysUp;
  Vector2 _mousePosition;
  bool _mouseDown = false, _mouseHeld = false, _mouseUp = false;
  float _dragThreshold = 10.0f;
  bool _enabled = true;
};

// Shorthands for the engine in force.
struct Input {
  static bool GetMouseButtonDown(int button = 0);
  static bool GetMouseButton(int button = 0);
  static bool GetMouseButtonUp(int button = 0);
  static Vector2 MousePosition();
  static int TouchCount();
  static Touch GetTouch(int index);
  static bool GetKeyDown(KeyCode key);
  static bool GetKey(KeyCode key);
};

// Two-pointer pinch: the ratio of the pointers' distance to that of the previous frame.
class PinchRecognizer {
 public:
  void Update(const InputSystem& input);
  bool IsPinching() const { return _pinching; }
  float ScaleDelta() const { return _scaleDelta; }
  Vector2 Center() const { return _center; }

 private:
  bool _pinching = false;
  float _lastDistance = 0.0f;
  float _scaleDelta = 1.0f;
  Vector2 _center;
};

}  // namespace tilvane::engine
