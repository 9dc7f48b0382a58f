// The behaviour object of a slot attachment kind (wall, portal, generator).
#pragma once
#include "board/model/data/Side.h"
#include "board/model/entities/EntityFacade.h"
#include "board/model/entities/IEntityStrategy.h"

namespace tilvane::board {

class SlotAttachment;

class ISlotAttachmentStrategy : public IEntityStrategy {
 public:
  virtual void OnAttachmentCreated(SlotAttachment& attachment) = 0;
  // The side of its cell on which the attachment is drawn.
  virtual Side GetPlacementSide(SlotAttachment& attachment) = 0;
};

class SlotAttachmentFacade : public EntityFacade {
 public:
  ISlotAttachmentStrategy* Strategy = nullptr;
  IEntityStrategy* GetEntityStrategy() const override { return Strategy; }
};

}  // namespace tilvane::board
