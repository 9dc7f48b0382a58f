// Removes every destroyed entity the goal handler did not take, through the default destruction presentation.
#pragma once
#include "board/systems/IDestructionHandler.h"
#include "platform/di/Injector.h"

namespace tilvane::board {

class IDefaultDestructionPresentationHandler;

// Keeps no state between passes, which is why Initialize and Clear are empty.
class DefaultDestructionHandler : public IDestructionHandler {
 public:
  void Inject(di::Injector& in);

  void Initialize() override {}
  // DestructionSystem gives an entity to the first handler that accepts it, so this one has to
  // come last in the list: a handler placed after it would never be reached.
  bool DoesAccept(const Item&) override { return true; }
  bool DoesAccept(const Tile&) override { return true; }
  bool DoesAccept(const SlotAttachment&) override { return true; }
  void Destroy(const ItemDestructionData& itemDestructionData, ItemDestroyedCallback onComplete) override;
  void Destroy(const std::shared_ptr<Tile>& tile, TileDestroyedCallback onComplete) override;
  void Destroy(const std::shared_ptr<SlotAttachment>& slotAttachment,
               SlotAttachmentDestroyedCallback onComplete) override;
  void Clear() override {}

 private:
  // Filled by Inject and used unchecked, so Inject must run before any Destroy.
  IDefaultDestructionPresentationHandler* _defaultDestructionPresentationHandler = nullptr;
};

}  // namespace tilvane::board
