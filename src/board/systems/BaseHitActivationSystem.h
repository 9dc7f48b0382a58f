// The hit request queues. Mechanics and board-wide effects never hit anything themselves: they ask one of
// the two queue systems for a hit on a slot, its tiles or an item stack, at once or after a delay in
// seconds. Requests are taken at any time and kept in request order; once per frame the queue counts its
// delayed requests down and passes the due ones into the frame's hit record, where hit generation turns
// them into hits. A request made before the queue's update in a frame is passed on in that frame, one made
// after it (by a mechanic, say) in the next.
//
// Nothing is checked or merged here: a missing or destroyed target is queued like any other and a target
// asked for twice is passed on twice; hit generation decides what they become. The queues belong to the
// level and survive a continue. Main thread only.
#pragma once
#include <memory>
#include <vector>

#include "board/model/core/GameplaySystem.h"
#include "board/systems/DelayedObjectActionData.h"

namespace tilvane::board {

class HitData;
struct HitRequestLists;
class ItemStack;
class Slot;

class BaseHitActivationSystem : public GameplaySystem {
 public:
  BaseHitActivationSystem();

  void Initialize() override;
  // dt: the frame's time step in seconds. Delayed requests are released once their remainder goes below
  // zero, after the plain requests made since the last update.
  void Update(float dt) override;
  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::General; }

  // A direct hit on the slot and its stack; an explosive on the slot is also fired.
  void ActiveSlotHit(Slot* target);
  // Every accepting tile of the slot drops to layer 0.
  void ActiveTilesMandatoryFullHit(Slot* target);
  void ActiveItemStackHit(const std::shared_ptr<ItemStack>& target);
  void ActiveItemStackFullHit(const std::shared_ptr<ItemStack>& target);
  void ActiveItemStackMandatoryFullHit(const std::shared_ptr<ItemStack>& target);
  void ActiveDelayedSlotHit(Slot* target, float delay);
  void ActiveDelayedTilesMandatoryFullHit(Slot* target, float delay);
  void ActiveDelayedItemStackHit(const std::shared_ptr<ItemStack>& target, float delay);
  void ActiveDelayedItemStackFullHit(const std::shared_ptr<ItemStack>& target, float delay);
  void ActiveDelayedItemStackMandatoryFullHit(const std::shared_ptr<ItemStack>& target, float delay);

 protected:
  // The hit record's request lists this queue fills; they decide the cause the hits carry.
  virtual HitRequestLists GetRequestLists() = 0;

  HitData* _hitData = nullptr;

 private:
  std::vector<Slot*> _pendingSlotsToHit;
  std::vector<Slot*> _pendingTilesToMandatoryFullHit;
  std::vector<std::shared_ptr<ItemStack>> _pendingItemStacksToHit;
  std::vector<std::shared_ptr<ItemStack>> _pendingItemStacksToFullHit;
  std::vector<std::shared_ptr<ItemStack>> _pendingItemStacksToMandatoryFullHit;
  std::vector<DelayedSlotActionData> _pendingDelayedSlotsToHit;
  std::vector<DelayedSlotActionData> _pendingDelayedTilesToMandatoryFullHit;
  std::vector<DelayedItemStackActionData> _pendingDelayedItemStacksToHit;
  std::vector<DelayedItemStackActionData> _pendingDelayedItemStacksToFullHit;
  std::vector<DelayedItemStackActionData> _pendingDelayedItemStacksToMandatoryFullHit;
};

}  // namespace tilvane::board
