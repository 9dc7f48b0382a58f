// The pointer events of one slot view: drags past the board's drag threshold and taps go to the board's input
// manager. Needs a 2D collider on the view to be hit.
#pragma once
#include "board/model/data/Side.h"
#include "platform/engine/Component.h"
#include "platform/engine/PointerHandlers.h"

namespace tilvane::board {
class Slot;
struct GeneralConfig;
}  // namespace tilvane::board

namespace tilvane::board_view {

class BoardInputManager;

class SlotInputController final : public engine::Component,
                                  public engine::IBeginDragHandler,
                                  public engine::IDragHandler,
                                  public engine::IEndDragHandler,
                                  public engine::IPointerClickHandler {
 public:
  // Without a manager (a board shown without input) the events are ignored.
  void Setup(board::Slot& slot, BoardInputManager* boardInputManager, const board::GeneralConfig* generalConfig);

  void OnBeginDrag(const engine::PointerEventData& data) override;
  void OnDrag(const engine::PointerEventData& data) override;
  void OnEndDrag(const engine::PointerEventData& data) override;
  void OnPointerClick(const engine::PointerEventData& data) override;

  // The side the drag has gone past the threshold toward, in world units through the main camera; Null below it.
  // The horizontal test wins when both axes pass.
  board::Side DragDirectionFor(const engine::PointerEventData& data) const;
  static board::Side DragDirectionFor(engine::Vector2 pressWorld, engine::Vector2 currentWorld, float threshold);

 private:
  board::Slot* _slot = nullptr;
  BoardInputManager* _boardInputManager = nullptr;
  const board::GeneralConfig* _generalConfig = nullptr;
};

}  // namespace tilvane::board_view
