// Takes the entities whose layer ran out this step and removes them from play: publishes them as destroyed,
// locks each destroyed item's stack (cause Destruction) until its presentation calls back, detaches destroyed
// attachments, counts collected colours and hands every entity to the first destruction handler that accepts it
// (goal pieces first, then everything else). Records whose stack already left the board, and attachments
// without a slot, are skipped. With nothing to destroy it sleeps until the hit record is written.
#pragma once
#include <memory>
#include <vector>

#include "board/model/core/GameplaySystem.h"
#include "board/systems/IDestructionHandler.h"

namespace tilvane::board {

class CollectiveItemsData;
class HitData;

class DestructionSystem : public GameplaySystem {
 public:
  void Inject(di::Injector& in) {
    GameplaySystem::Inject(in);
    in(_destructionHandlers);
  }

  void Initialize() override;
  void Update(float dt) override;
  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::General; }

  // The first handler that accepts an entity takes it: goal pieces first, then everything else.
  const std::vector<IDestructionHandler*>& GetDestructionHandlers() const { return _destructionHandlers; }

 private:
  void ClearDestructionHandlers();
  void ProcessItemDestruction(const ItemDestructionData& itemDestructionData);
  void AddDestroyedItemData(const std::shared_ptr<Item>& item);
  void ProcessTileDestruction(const std::shared_ptr<Tile>& tile);
  void ProcessSlotAttachmentDestruction(const std::shared_ptr<SlotAttachment>& slotAttachment);
  void HandleDestruction(const ItemDestructionData& itemDestructionData);
  void HandleDestruction(const std::shared_ptr<Tile>& tile);
  void HandleDestruction(const std::shared_ptr<SlotAttachment>& slotAttachment);
  // Releases the stack and lets it leave its slot when it holds no item. The completions that run within a pass
  // (presentations that complete at once) share one read of the clock for their releases' time.
  static void OnItemDestructionComplete(const std::shared_ptr<Item>& item);
  static void OnTileDestructionComplete(const std::shared_ptr<Tile>&) {}

  std::vector<IDestructionHandler*> _destructionHandlers;
  HitData* _hitData = nullptr;
  CollectiveItemsData* _collectiveItemsData = nullptr;
};

}  // namespace tilvane::board
