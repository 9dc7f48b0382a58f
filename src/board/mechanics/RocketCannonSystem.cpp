/*
 * Two chains of events meet here. Update turns destroyed explosives into sparkles whose arrival
 * raises OnExplosiveItemHit, to which the heads-up cannon's charging is subscribed. The cannon's
 * ready event comes back to OnRocketCannonReady, which picks and locks cells and leaves the
 * planting to a landing callback for each plane. The ready flag turns away signals until the first
 * landing. The callbacks hold the system and the cells by plain pointer, so both must outlive the
 * flights.
 */
#include "board/mechanics/RocketCannonSystem.h"

#include <algorithm>

#include "app/services/CoreMetaData.h"
#include "app/services/Utils.h"
#include "board/model/core/HitData.h"
#include "board/model/core/RandomSlotSelectionHandler.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Items.h"
#include "board/model/entities/Slot.h"
#include "board/presentation/MechanicPresentation.h"
#include "board/systems/EntityCreationHandler.h"
#include "live_events/rocket_cannon/RocketCannonManager.h"
#include "platform/core/Log.h"
#include "storage/AnalyticsClientSideData.h"
#include "storage/PlayerPrefsManager.h"

namespace tilvane::board {

void RocketCannonSystem::Inject(di::Injector& in) {
  GameplaySystem::Inject(in);
  in(_rocketCannonManager)(_presentationHandler)(_randomSlotSelectionHandler)(_entityCreationHandler)(_items)(
      _coreMetaData);
  in.Optional(_playerPrefsManager);
}

bool RocketCannonSystem::IsSystemActiveInLevel() {
  return _rocketCannonManager->IsEventActiveInContext(_coreMetaData->CoreLevelContext) &&
         _rocketCannonManager->GetNumberOfRockets() >= 1;
}

void RocketCannonSystem::Initialize() {
  GameplaySystem::Initialize();
  // Fetched before the event check, so Update has its hit data even when the rest of the set-up is
  // skipped.
  _hitData = &GetFrameData<HitData>();
  if (!_rocketCannonManager->IsEventActiveInContext(_coreMetaData->CoreLevelContext)) return;
  // A win streak longer than the last step is recorded as the last step.
  if (_playerPrefsManager && _playerPrefsManager->AnalyticsClientSideData)
    _playerPrefsManager->AnalyticsClientSideData->IncreaseRocketCannonStepFrequency(
        std::min(_rocketCannonManager->ConsecutiveWins(), live_events::RocketCannonManager::MaxWinSteps));
  // The heads-up cannon of this level: it charges from the sparkles and tells the board when it is ready.
  SetRocketCannonHudController(_presentationHandler->CreateHudController());
}

// The old subscriptions are removed first, or a replaced cannon would go on charging and
// signalling. The charge callback holds the controller by plain pointer, so a controller must be
// replaced here, or detached with null, before it is destroyed.
void RocketCannonSystem::SetRocketCannonHudController(IRocketCannonHud* controller) {
  if (rocketCannonCoreHudController) {
    rocketCannonCoreHudController->OnRocketCannonReady().Remove(_readySubscription);
    OnExplosiveItemHit.Remove(_chargeSubscription);
  }
  rocketCannonCoreHudController = controller;
  _presentationHandler->SetHUDController(controller);
  if (!controller) return;
  controller->Setup(_rocketCannonManager);
  _readySubscription = controller->OnRocketCannonReady().Add([this] { OnRocketCannonReady(); });
  _chargeSubscription =
      OnExplosiveItemHit.Add([controller](ExplosionType type) { controller->OnExplosiveItemHit(static_cast<int>(type)); });
}

void RocketCannonSystem::Update(float) {
  // The loop goes by index because the cell of a destroyed item is looked up by the item's place
  // in the list.
  for (std::size_t i = 0; i < _hitData->DestroyedItems.size(); ++i) {
    const std::shared_ptr<Item>& item = _hitData->DestroyedItems[i];
    if (!item || !item->Model()->isExplosive) continue;
    Slot* slot = _hitData->DestroyedItemSlot(i);
    if (!slot) continue;
    // The type is copied out so that the callback does not need the item when the sparkle arrives.
    const ExplosionType explosion = item->Model()->explosionType;
    _presentationHandler->HandleItemExplosion(*slot, item->Model()->itemType,
                                              [this, explosion] { OnExplosiveItemHit.Invoke(explosion); });
  }
}

bool RocketCannonSystem::IsValidSlot(const Slot* slot) {
  if (!slot || !slot->IsFullyFree() || !slot->CurrentItemStack) return false;
  return slot->CurrentItemStack->CanReplaceColoredItem() && slot->CanReplaceAnyItem();
}

void RocketCannonSystem::OnRocketCannonReady() {
  if (isRocketCannonReady) return;
  const int count = _rocketCannonManager->GetNumberOfRockets();
  std::vector<Slot*> chosen = _randomSlotSelectionHandler->ChooseMultiple(count, [](Slot* s) { return IsValidSlot(s); });
  // No plane will land to clear the flag: without targets the cannon stays ready for the next signal.
  isRocketCannonReady = !chosen.empty();
  const ItemModel* paperPlane = _items->GetItemModelByType(ItemType::PaperPlane, 1, BeadColor::None);
  // The loop ends at the rocket count or when the cells run out: three rockets and two valid cells
  // send two planes. Erasing each picked cell keeps the targets distinct.
  for (int i = 0; i < count && !chosen.empty(); ++i) {
    Slot* slot = app::Utils::Random(chosen);
    chosen.erase(std::find(chosen.begin(), chosen.end(), slot));
    // The lock is released only in the landing callback, so each flight has to end in that call or
    // its cell stays locked.
    slot->FullyLock(LockCause::RocketCannon);
    _presentationHandler->HandlePaperPlaneCreation(*slot, [this, slot, paperPlane] {
      if (paperPlane && slot->CurrentItemStack)
        _entityCreationHandler->ReplaceWithItemInItemStack(*paperPlane, *slot->CurrentItemStack);
      else if (!paperPlane)
        core::Log::Error("The catalogue has no paper plane: the cannon's plane lands as nothing");
      // The unlock stands outside the branches above, so a missing model or a stack that vanished
      // during the flight still frees the cell.
      slot->FullyUnlock();
      // The first landing already lets a new signal through, even while other planes of the same
      // salvo are in the air.
      isRocketCannonReady = false;
    });
  }
  if (rocketCannonCoreHudController) rocketCannonCoreHudController->OnExplode();
}

}  // namespace tilvane::board
