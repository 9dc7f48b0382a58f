/*
 * Connects a system to its injected helpers and the session's level record, then keeps its cell
 * list and wakefulness in step with region changes.
 */
#include "board/model/core/GameplaySystem.h"

#include "board/model/core/GameplayEventsData.h"
#include "board/model/core/LevelData.h"
#include "board/model/core/SlotContainer.h"
#include "board/model/core/SystemActivationHelper.h"

namespace tilvane::board {

void GameplaySystem::Inject(di::Injector& in) {
  System::Inject(in);
  in(SlotContainer)(SystemActivationHelper);
}

void GameplaySystem::Initialize() {
  _levelData = &GetSessionData<LevelData>();
  _regionChangeSubscription =
      GetSessionData<GameplayEventsData>().OnRegionChange.Subscribe([this](const Region* region) {
        // Another region is other work.
        Wake();
        // Comes before the hook, so an override of OnRegionChange already sees the refreshed
        // Slots.
        UpdateSlots();
        OnRegionChange(region);
      });
  UpdateSlots();
}

// Without a slot container Slots becomes null, not an empty list.
void GameplaySystem::UpdateSlots() { Slots = SlotContainer ? &SlotContainer->GetCurrentRegionSlots() : nullptr; }

}  // namespace tilvane::board
