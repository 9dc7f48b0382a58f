/*
 * Update takes the items that started being hit this frame and follows each shutter piece's link
 * to its master, whose slave list decides which piece comes off. The system keeps no list of its
 * own: the pieces' composition data is the whole state, so a change made there shows at the next
 * hit.
 */
#include "board/mechanics/RollerShutterSystem.h"

#include "app/config/Match3PresentationParameters.h"
#include "board/model/core/HitData.h"
#include "board/model/core/HitRecords.h"
#include "board/model/core/SlotContainer.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/ItemFacade.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Slot.h"

namespace tilvane::board {

namespace {
bool IsShutter(const Item& item) { return item.Model() && item.Model()->itemType == ItemType::RollerShutter; }

// The removal goes by item type within the piece's stack, not by the piece itself. A piece that is
// in no stack is left as it is.
void TakeOff(Item& piece) {
  if (ItemStack* stack = piece.Parent()) stack->RemoveItemImplicitly(ItemType::RollerShutter);
}
}  // namespace

void RollerShutterSystem::Inject(di::Injector& in) {
  GameplaySystem::Inject(in);
  in.Optional(_parameters);
}

void RollerShutterSystem::Initialize() {
  GameplaySystem::Initialize();
  _hitData = &GetFrameData<HitData>();
}

// A real duration of 2 and a desired one of 0.5 give a scale of 4. Missing parameters or a desired
// duration of zero or less give 1, which also keeps the division from a zero divisor.
float RollerShutterSystem::TimeScale() const {
  if (!_parameters || _parameters->rollerShutterDesiredDuration <= 0.0f) return 1.0f;
  return _parameters->rollerShutterRealDuration / _parameters->rollerShutterDesiredDuration;
}

void RollerShutterSystem::OnBoardCreationComplete() {
  GameplaySystem::OnBoardCreationComplete();
  const float timeScale = TimeScale();
  for (Slot* slot : SlotContainer->GetAllSlots()) {
    if (!slot->CurrentItemStack) continue;
    for (const std::shared_ptr<Item>& item : slot->CurrentItemStack->Items()) {
      if (!IsShutter(*item)) continue;
      std::shared_ptr<Item> master = item->CompositionData().Master.lock();
      // Pieces that share a master lead to the same player, which simply receives the same scale
      // again for each of them.
      Item& shown = master ? *master : *item;
      IEntitySpineAnimationController* player = shown.Facade ? shown.Facade->entitySpineAnimationController : nullptr;
      if (player) player->SetTimeScale(timeScale);
    }
  }
}

void RollerShutterSystem::Update(float) {
  for (const std::shared_ptr<ItemHitData>& hit : _hitData->ItemsStartedBeingHit) {
    if (!hit || !hit->Item || !IsShutter(*hit->Item)) continue;
    std::shared_ptr<Item> master = hit->Item->CompositionData().Master.lock();
    if (!master) continue;  // no longer composite
    const std::vector<std::weak_ptr<Item>>& slaves = master->CompositionData().Slaves;
    // With slaves A and B, the first hit takes B, the second A, and the third finds the list empty
    // and takes the master.
    if (slaves.empty()) {
      TakeOff(*master);
      continue;
    }
    std::shared_ptr<Item> last = slaves.back().lock();
    if (!last) {
      // Already gone from the board: drop the stale entry and roll the next one instead.
      CompositionData data = master->CompositionData();
      data.Slaves.pop_back();
      master->SetCompositionData(std::move(data));
      continue;
    }
    // The piece is unlinked from its master before it leaves its stack; the locked pointer keeps
    // it alive between the two steps.
    master->RemoveSlaveItem(*last);
    TakeOff(*last);
  }
}

}  // namespace tilvane::board
