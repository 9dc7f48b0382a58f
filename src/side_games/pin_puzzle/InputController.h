// The touch surface of a pin, a fan or a spinner: pointer events on its object (which carries a 2D hit
// collider) become its click, drag, drag-start and drag-stop actions. While the level is over, all are
// ignored. A drag hands on the pointer's screen movement since the previous event.
#pragma once
#include <functional>

#include "platform/engine/PointerHandlers.h"
#include "side_games/pin_puzzle/LevelPiece.h"

namespace tilvane::side_games::pin_puzzle {

class InputController final : public LevelPiece,
                              public engine::IPointerClickHandler,
                              public engine::IBeginDragHandler,
                              public engine::IDragHandler,
                              public engine::IEndDragHandler {
 public:
  void SetClickAction(std::function<void()> action) { _clickAction = std::move(action); }
  void SetDragAction(std::function<void(engine::Vector2)> action) { _dragAction = std::move(action); }
  void SetDragStartAction(std::function<void()> action) { _dragStartAction = std::move(action); }
  void SetDragStopAction(std::function<void()> action) { _dragStopAction = std::move(action); }
  bool HasClickAction() const { return static_cast<bool>(_clickAction); }

  // The same as the pointer would do, for the scripted driver and tests.
  void Click();
  void Drag(engine::Vector2 screenDelta);
  void BeginDrag();
  void EndDrag();

  void OnPointerClick(const engine::PointerEventData&) override { Click(); }
  void OnBeginDrag(const engine::PointerEventData&) override { BeginDrag(); }
  void OnDrag(const engine::PointerEventData& data) override { Drag(data.delta); }
  void OnEndDrag(const engine::PointerEventData&) override { EndDrag(); }

 private:
  bool Ignored() const;

  std::function<void()> _clickAction;
  std::function<void(engine::Vector2)> _dragAction;
  std::function<void()> _dragStartAction;
  std::function<void()> _dragStopAction;
};

}  // namespace tilvane::side_games::pin_puzzle
