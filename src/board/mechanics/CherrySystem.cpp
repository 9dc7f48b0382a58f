#include "board/mechanics/CherrySystem.h"

#include "board/model/core/HitData.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/ItemStack.h"
#include "board/systems/MechanicHitActivationSystem.h"

namespace tilvane::board {

void CherrySystem::Inject(di::Injector& in) {
  GameplaySystem::Inject(in);
  in(_mechanicHitActivationSystem);
}

void CherrySystem::Initialize() {
  GameplaySystem::Initialize();
  _hitData = &GetFrameData<HitData>();
}

void CherrySystem::Update(float) {
  for (const std::shared_ptr<Item>& item : _hitData->DestroyedItems) {
    if (!item || !item->IsTypeOf({ItemType::Jelly})) continue;
    ItemStack* stack = item->Parent();
    // The jelly may have left with its whole stack; only a stack still on the board holds a cherry to free.
    if (!stack || stack->IsDestroyed() || !stack->HasItemOfType(ItemType::Cherry)) continue;
    _mechanicHitActivationSystem->ActiveItemStackHit(stack->shared_from_this());
  }
}

}  // namespace tilvane::board
