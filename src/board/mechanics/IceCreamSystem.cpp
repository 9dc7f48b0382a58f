/*
 * Fires a rainbow for each emptied ice cream and brings the piece back afterwards. An ice cream is
 * active from the shot until its rest ends; while active it regains layers lost to hits and cannot
 * fire again. The rainbow's callback moves it on to the resting list, which the update runs down.
 */
#include "board/mechanics/IceCreamSystem.h"

#include "board/model/core/ExplosionRecords.h"
#include "board/model/core/HitData.h"
#include "board/model/data/ItemModel.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Slot.h"
#include "board/presentation/MechanicPresentation.h"
#include "board/systems/RainbowExplosionHelper.h"

namespace tilvane::board {

void IceCreamSystem::Inject(di::Injector& in) {
  GameplaySystem::Inject(in);
  in(_rainbowExplosionHelper)(_iceCreamPresentationHandler);
}

void IceCreamSystem::Initialize() {
  GameplaySystem::Initialize();
  _hitData = &GetFrameData<HitData>();
}

void IceCreamSystem::Update(float dt) {
  // Hits during the rainbow are given back.
  for (const std::shared_ptr<Item>& hit : _hitData->ItemsFinishedBeingHit) {
    if (!hit || !_activeIceCreams.contains(hit.get()) || !hit->Model()) continue;
    const std::int32_t full = hit->Model()->layer;
    // One layer is returned per hit, capped at the model's count: with 3 full layers, 2 becomes 3
    // and 3 stays 3.
    hit->ImplicitChangeLayer(hit->Layer() < full ? hit->Layer() + 1 : full);
  }
  for (const ItemDestructionData& record : _hitData->ItemsToDestroyManually)
    if (record.Item && record.Item->IsTypeOf({ItemType::IceCream}) && !_activeIceCreams.contains(record.Item.get()))
      Fire(record.Item);
  for (std::size_t i = 0; i < _activeIceCreamsToRemove.size();) {
    Resting& resting = _activeIceCreamsToRemove[i];
    const float remaining = resting.delay - dt;
    ItemStack* stack = resting.iceCream->Parent();
    if (remaining <= 0.0f) {
      // The pointer is moved out first because the erase ends the life of the entry that the
      // reference names.
      std::shared_ptr<Item> iceCream = std::move(resting.iceCream);
      _activeIceCreams.erase(iceCream.get());
      _activeIceCreamsToRemove.erase(_activeIceCreamsToRemove.begin() + static_cast<std::ptrdiff_t>(i));
      if (stack) stack->UnlockWithKey(LockCause::IceCream);
      if (iceCream->Model()) iceCream->ImplicitChangeLayer(iceCream->Model()->layer);
      continue;
    }
    // Tried in each frame of the rest, so a stack found free again is locked again.
    if (stack && stack->IsFree()) stack->Lock(LockCause::IceCream);
    resting.delay = remaining;
    ++i;
  }
}

void IceCreamSystem::Fire(const std::shared_ptr<Item>& iceCream) {
  ItemStack* stack = iceCream->Parent();
  Slot* slot = stack ? stack->ParentSlot() : nullptr;
  // Left before the piece is marked active; otherwise it would stay active with no rainbow to end
  // it.
  if (!slot) return;
  // Marked before the rainbow starts, so hits that come with it are already given back.
  _activeIceCreams.insert(iceCream.get());
  auto causes = std::make_shared<SlotSet>();
  causes->insert(slot);
  _rainbowExplosionHelper->HandleRainbow(ExplosionProcessingData(slot, causes), [this, iceCream] {
    _iceCreamPresentationHandler->PlayEndAnimation(*iceCream);
    _activeIceCreamsToRemove.push_back({iceCream, RestDuration});
  });
}

}  // namespace tilvane::board
