// A feature fixed to one slot: a wall on one of its sides, a portal or a generator. Not an entity: it has
// its own small layer count and no layer events.
#pragma once
#include <cstdint>
#include <memory>
#include <typeinfo>

#include "board/model/data/SlotAttachmentModel.h"
#include "board/model/entities/ISlotAttachmentStrategy.h"
#include "platform/engine/Math.h"

namespace tilvane::board {

class Slot;

class SlotAttachment : public std::enable_shared_from_this<SlotAttachment> {
 public:
  // The model is shared with the level asset, which outlives the board.
  explicit SlotAttachment(const SlotAttachmentModel& model) : Model(&model), Layer(model.layer) {}

  const SlotAttachmentModel* Model;
  Slot* Parent = nullptr;
  SlotAttachmentFacade* Facade = nullptr;
  std::int32_t Layer;
  // Where the view sits relative to its cell's view.
  engine::Vector3 LocalPosition;

  const SlotAttachmentModel* GetEntityModel() const { return Model; }
  // The model as T; none without a model; std::bad_cast for a model of another class.
  template <class T>
  const T* GetEntityModel() const {
    if (!Model) return nullptr;
    const T* typed = dynamic_cast<const T*>(Model);
    if (!typed) throw std::bad_cast();
    return typed;
  }
  EntityFacade* GetEntityFacade() const { return Facade; }
  IEntityStrategy* GetEntityStrategy() const { return Facade ? Facade->Strategy : nullptr; }
  bool IsDestroyed() const { return Layer < 1; }
  // One layer less; hit application only hits attachments that are not destroyed.
  void Hit() { --Layer; }
  bool HasParent() const { return Parent != nullptr; }
};

}  // namespace tilvane::board
