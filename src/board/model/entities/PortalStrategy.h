// An entrance or exit portal: items fall into an entrance and come out of its paired exit elsewhere. A
// portal sits on the side its cell's gravity passes through and has no effects of its own.
#pragma once
#include "board/model/entities/ISlotAttachmentStrategy.h"

namespace tilvane::board {

class PortalStrategy : public ISlotAttachmentStrategy {
 public:
  void OnAttachmentCreated(SlotAttachment&) override {}
  // An entrance on its cell's outgoing side, an exit on its incoming side.
  Side GetPlacementSide(SlotAttachment& attachment) override;
  void ChangeLayer(std::int32_t, bool) override {}
  void PlayHitEffect(Action) override {}
  // Portals are never destroyed: nothing plays and onComplete is not called.
  void PlayExplosionEffect(Action) override {}
  std::int32_t GetPaperPlaneCustomPoint() override { return 0; }
};

}  // namespace tilvane::board
