// Places a wall, portal or generator view on its cell: under the cell's view, on the side its strategy
// names, rotated to lie along that edge where the kind asks for it.
#pragma once
#include "board/model/data/Side.h"
#include "board_view/EntityController.h"
#include "platform/engine/Math.h"

namespace tilvane::board {
class ISlotAttachmentStrategy;
class SlotAttachment;
struct LayoutsConfig;
}  // namespace tilvane::board

namespace tilvane::board_view {

class SlotAttachmentFacadeView;

class SlotAttachmentController : public EntityController {
 public:
  void Inject(di::Injector& in);

  // The attachment takes this view's facade and its model's layers, then the view is placed.
  void Setup(board::SlotAttachment& attachment);
  void SetupTransform();
  board::SlotAttachment* CurrentAttachment() const { return _slotAttachment; }

  // Where a view sits on its cell's side and how it turns, for a cell of the given size.
  struct Placement {
    float angle = 0.0f;
    engine::Vector3 localPosition;
  };
  static Placement PlacementFor(board::Side side, engine::Vector2 slotSize, float offset);

 protected:
  // The view reaches its place at the latest one frame after set-up and is not moved again.
  void Update() override;

 private:
  SlotAttachmentFacadeView* _attachmentFacade = nullptr;
  board::LayoutsConfig* _layoutsConfig = nullptr;
  board::ISlotAttachmentStrategy* _attachmentStrategy = nullptr;
  board::SlotAttachment* _slotAttachment = nullptr;
  bool _shouldUpdatePosition = true;
};

}  // namespace tilvane::board_view
