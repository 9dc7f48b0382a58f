// Pointer callbacks, shared by widgets and world objects with 2D colliders.
#pragma once
#include "platform/engine/Math.h"

namespace tilvane::engine {

enum class PointerPhase { Down, Move, Up };

struct PointerEventData {
  int pointerId = 0;
  Vector2 position;       // screen pixels, origin at the bottom left
  Vector2 pressPosition;  // where the pointer went down
  Vector2 delta;          // since the previous event of this pointer
  bool dragging = false;
};

struct IPointerDownHandler {
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEventData& data) = 0;
};
struct IPointerUpHandler {
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEventData& data) = 0;
};
// Raised once when a pressed pointer moves off the object it went down on (and off its children).
struct IPointerExitHandler {
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(const PointerEventData& data) = 0;
};
struct IPointerClickHandler {
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEventData& data) = 0;
};
struct IBeginDragHandler {
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(const PointerEventData& data) = 0;
};
struct IDragHandler {
  virtual ~IDragHandler() = default;
  virtual void OnDrag(const PointerEventData& data) = 0;
};
struct IEndDragHandler {
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(const PointerEventData& data) = 0;
};

// Something that may take a pointer event before the world sees it (the widget event system). Returns true
// when the event hit one of its targets.
struct IPointerRaycaster {
  virtual ~IPointerRaycaster() = default;
  virtual bool HandlePointer(PointerPhase phase, const PointerEventData& data) = 0;
};

}  // namespace tilvane::engine
