// Carries out the step's hit records: lowers the layers of items, tiles and slot attachments, lists who started
// being hit, hands hit effects to the presentation and lists what ran out for destruction (or for its own mechanic
// to remove by hand).
//
// Delayed hits wait here across steps, their stack or slot locked with cause Hit; the lock is released just before
// the hit lands, whatever lock was set meanwhile. A delayed hit generated in a step lands in a later step at the
// earliest. Hits on empty stacks, on entities that refuse them or on attachments already destroyed do nothing.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "board/model/core/GameplaySystem.h"
#include "board/model/core/HitRecords.h"
#include "board/model/data/HitType.h"

namespace tilvane::board {

class IEntityHitPresentationHandler;

class HitData;
class Item;
class ItemStack;
class Tile;

class HitApplyingSystem : public GameplaySystem {
 public:
  HitApplyingSystem();

  void Inject(di::Injector& in);

  void Initialize() override;
  void Update(float dt) override;
  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::General; }

  // The hits still waiting for their time, in schedule order.
  const std::vector<DelayedItemStackHitData>& ScheduledItemStackHits() const { return _scheduledItemStackHits; }
  const std::vector<DelayedSlotHitData>& ScheduledSlotHits() const { return _scheduledSlotHits; }
  const std::vector<DelayedSlotAttachmentHitData>& ScheduledAttachmentHits() const { return _scheduledAttachmentHits; }

 private:
  void ProcessScheduleItemStackHits(float dt);
  void ProcessScheduleSlotHits(float dt);
  void ProcessScheduleSlotAttachmentHits(float dt);
  // Counts one schedule list down; due entries release their target's lock and land in list order.
  template <class TDelayed, class TApply>
  void CountDown(std::vector<TDelayed>& schedule, float dt, TApply&& apply);
  // The hits generated since the record's write count stood at _emptyAt.
  void ProcessGeneratedHits();

  void ApplyHit(const SlotHitData& slotHitData);
  void ApplyHit(const ItemStackHitData& itemStackHitData);
  void ApplyHit(const SlotAttachmentHitData& slotAttachmentHitData);
  void ApplyFullHit(const ItemStackHitData& itemStackHitData);
  void ApplyFullHit(const SlotHitData& slotHitData);
  void ScheduleHit(const DelayedItemStackHitData& hit);
  void ScheduleHit(const DelayedSlotHitData& hit);
  void ScheduleHit(const DelayedSlotAttachmentHitData& hit);

  // The stack's last item, or the master of a composite piece whose slave it is.
  static std::shared_ptr<Item> GetTopItemOf(const ItemStack& itemStack);
  void HitItem(const std::shared_ptr<Item>& item, const ItemStackHitData& itemStackHitData);
  void HandleItemDestruction(ItemDestructionData itemDestructionData, HitCause hitCause);
  void AddItemToDestructManually(ItemDestructionData itemDestructionData);
  void MarkAllRelatedItemsToDestroyAndPop(const ItemDestructionData& itemDestructionData);
  void MarkToDestroyAndPopItemsOf(const Item& compositeItem);
  void MarkToDestroyAndPop(const ItemDestructionData& itemDestructionData);
  void MarkToDestroyAndPop(const std::shared_ptr<Item>& item);
  void AddHitCauses(const SlotHitData& slotHitData);
  void TryHitTile(const std::shared_ptr<Tile>& tile, const SlotHitData& slotHitData);
  // Each of the slot's tiles, in order, as the list stood before the first.
  void TryHitEveryTile(const SlotHitData& slotHitData);

  HitData* _hitData = nullptr;
  std::vector<DelayedItemStackHitData> _scheduledItemStackHits;
  std::vector<DelayedSlotHitData> _scheduledSlotHits;
  std::vector<DelayedSlotAttachmentHitData> _scheduledAttachmentHits;
  // Scratch of the countdown: the due entries' indices, removed highest first.
  std::vector<std::size_t> _activatedHitDelays;
  IEntityHitPresentationHandler* _entityHitPresentationHandler = nullptr;
  // The hit record's write count when its generated hits were last found to be none; none at first.
  std::uint64_t _emptyAt = ~std::uint64_t{0};
};

}  // namespace tilvane::board
