/*
 * The first Update outside the tutorial does the whole job: it reports the chosen power-ups to the
 * missions, spends and plants them, and starts the parrot event. The next Update just deactivates
 * the system. Pieces are placed through PlantExplosiveItem, which draws a cell from two lists
 * built on the first draw and takes it off its list, so the next piece goes elsewhere. The swap of
 * the item is delayed, and parrot pieces come through a callback, so both can happen after
 * deactivation and still use this object's state.
 */
#include "board/systems/PowerUpPlacementSystem.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "analytics/CoreLevelAnalyticsData.h"
#include "app/services/CoreMetaData.h"
#include "app/services/CoroutineHandler.h"
#include "app/services/LogHelper.h"
#include "app/services/PreLevelData.h"
#include "board/model/core/SessionExplosionData.h"
#include "board/model/core/TutorialData.h"
#include "board/model/data/ExplosionType.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Items.h"
#include "board/model/entities/Slot.h"
#include "board/presentation/BoardPresentation.h"
#include "board/systems/EntityCreationHandler.h"
#include "board/systems/GameplayManager.h"
#include "board/systems/ParrotLiveOpsHandler.h"
#include "economy/shop/PowerUpsManager.h"
#include "economy/shop/ResourceManager.h"
#include "live_events/NewSquidGameMissionsManager.h"
#include "live_events/SquidGameMissionsManager.h"
#include "platform/core/Random.h"

namespace tilvane::board {

void PowerUpPlacementSystem::Inject(di::Injector& in) {
  GameplaySystem::Inject(in);
  in(_gameplayManager)(_coroutineHandler)(_coreMetaData)(_entityCreationHandler)(_parrotLiveOpsHandler)(_items)(
      _presentationHandler)(_coreLevelAnalyticsData);
  // The application's objects; a board built without them (tools, tests) has nothing chosen to plant.
  in.Optional(_preLevelData).Optional(_resourceManager).Optional(_powerUpsManager).Optional(_parrotEventManager);
  in.Optional(_squidGameMissionsManager).Optional(_newSquidGameMissionsManager);
}

// Update reads both pointers unchecked, so this has to come before the first Update.
void PowerUpPlacementSystem::Initialize() {
  GameplaySystem::Initialize();
  _tutorialData = &GetSessionData<TutorialData>();
  _sessionExplosionData = &GetSessionData<SessionExplosionData>();
}

void PowerUpPlacementSystem::Update(float) {
  if (_isSystemOperationDone) {
    OnInitializingPowerUpsComplete();
    return;
  }
  // Leaves _isSystemOperationDone false, so the whole pass is tried again on each Update until the
  // tutorial is over.
  if (_tutorialData->IsInTutorial()) return;
  if (_preLevelData && _preLevelData->IsAnyPowerUpActive()) {
    // Has to come before HandlePowerUps, which sets the flag of each power-up it handles to false;
    // those would then go unreported.
    CheckMissions();
    HandlePowerUps();
  }
  // Plants without ConsumePowerUp, so the stock is not touched. It must follow HandlePowerUps:
  // HandleRainbowPowerUp clears the advert flag, and with the flag gone the loop would plant a
  // chosen rainbow as well.
  if (_preLevelData && _preLevelData->IsRainbowByAdActive) HandleRainbowPowerUp();
  if (HasParrotProgressionEvent()) {
    _isParrotHandled = true;
    _parrotLiveOpsHandler->HandleLiveOps(
        [this](const std::vector<app::ProgressionEventItem>& items) { PlantParrotExplosiveItems(items); });
  }
  _isSystemOperationDone = true;
}

void PowerUpPlacementSystem::CheckMissions() {
  for (const auto& [type, selected] : _preLevelData->IsPowerUpSelected) {
    if (!selected) continue;
    if (_squidGameMissionsManager) _squidGameMissionsManager->HandleUsePowerUpProgression(type);
    if (_newSquidGameMissionsManager) _newSquidGameMissionsManager->HandleUsePowerUpProgression(type);
  }
}

// Uses find instead of operator[], so a type without an entry counts as limited and is not added
// to the map. _preLevelData must be bound.
bool PowerUpPlacementSystem::IsInfinite(app::PowerUpType type) const {
  const auto it = _preLevelData->HasInfinitePowerUp.find(type);
  return it != _preLevelData->HasInfinitePowerUp.end() && it->second;
}

// With no power-ups manager bound, just the types held without limit pass.
bool PowerUpPlacementSystem::OwnsPowerUp(app::PowerUpType type) const {
  return IsInfinite(type) || (_powerUpsManager && _powerUpsManager->GetNumberOfPowerUp(type) >= 1);
}

void PowerUpPlacementSystem::HandlePowerUps() {
  // A copy: the loop clears the entries it handles.
  std::vector<app::PowerUpType> types;
  for (const auto& entry : _preLevelData->IsPowerUpSelected) types.push_back(entry.first);
  for (app::PowerUpType type : types) {
    if (!_preLevelData->IsPowerUpActive(type) || !OwnsPowerUp(type)) continue;
    // The advert's rainbow is the one planted; the chosen one is kept for another level.
    if (type == app::PowerUpType::Rainbow && _preLevelData->IsRainbowByAdActive) continue;
    ConsumePowerUp(type);
    switch (type) {
      case app::PowerUpType::BombBlaster:
        HandleBombBlasterPowerUp();
        _coreLevelAnalyticsData->ConsumedBombBlasterPowerUp = 1;
        break;
      case app::PowerUpType::Rainbow:
        HandleRainbowPowerUp();
        _coreLevelAnalyticsData->ConsumedRainbowPowerUp = 1;
        break;
      case app::PowerUpType::DoubleRocket:
        HandleDoublePaperPlanePowerUp();
        _coreLevelAnalyticsData->ConsumedDoublePlanePowerUp = 1;
        break;
      // A new power-up type needs a case here before it can be chosen, because an active and owned
      // one without a case ends the pass with this exception.
      default:
        throw std::out_of_range("Power-up type " + std::to_string(static_cast<int>(type)) + " has no placement");
    }
    _preLevelData->IsPowerUpSelected[type] = false;
    _preLevelData->LockFreeUseFreePowerUp = app::PowerUpType::None;
  }
}

void PowerUpPlacementSystem::ConsumePowerUp(app::PowerUpType type) {
  if (!IsInfinite(type) && _resourceManager) _resourceManager->ConsumePowerUp(type);
}

// Each piece draws its own cell: with a single cell left, the bomb takes it and the rocket is
// dropped.
void PowerUpPlacementSystem::HandleBombBlasterPowerUp() {
  PlantExplosiveItem(ItemType::Bomb);
  PlantExplosiveItem(ItemType::Rocket);
}

// Shared by the chosen rainbow and the advert's. Clearing the flag here uses up the advert, so it
// pays for one rainbow.
void PowerUpPlacementSystem::HandleRainbowPowerUp() {
  PlantExplosiveItem(ItemType::Rainbow);
  if (_preLevelData) _preLevelData->IsRainbowByAdActive = false;
}

// Plants nothing and needs no cell; it raises a session flag for the code that reads it.
void PowerUpPlacementSystem::HandleDoublePaperPlanePowerUp() { _sessionExplosionData->IsDoublePaperPlaneActive = true; }

bool PowerUpPlacementSystem::HasParrotProgressionEvent() const {
  return !_isParrotHandled && _parrotEventManager &&
         _parrotEventManager->IsActiveInCoreGame(_coreMetaData->CoreLevelContext, false);
}

// The cast takes the event's value as it is, so the event data must number its pieces as
// ExplosionType does.
void PowerUpPlacementSystem::PlantParrotExplosiveItems(const std::vector<app::ProgressionEventItem>& items) {
  for (const app::ProgressionEventItem& item : items)
    PlantExplosiveItem(Items::GetItemTypeFromExplosiveItemType(static_cast<ExplosionType>(item.explosiveItemType)));
}

void PowerUpPlacementSystem::PlantExplosiveItem(ItemType itemType) {
  Slot* slot = GetRandomSlotForPlantingExplosiveItem();
  if (!slot) {
    app::LogHelper::WriteError("[PowerUpPlacementSystem]: no cell left for a power-up piece; it is dropped");
    return;
  }
  const ItemModel* model = _items->GetItemModelByType(itemType, 1, BeadColor::None);
  if (!model) {
    app::LogHelper::WriteError("[PowerUpPlacementSystem]: no piece of type " +
                               std::to_string(static_cast<int>(itemType)) + " in the catalogue");
    return;
  }
  _presentationHandler->ShowPlacementEffect(*slot);
  // The action keeps raw pointers to the cell and the model, so both must live through the delay.
  // A cell without a stack at landing time gets no piece.
  _coroutineHandler->ActionAfterDelay(PlacementDelay, [this, model, slot] {
    // The cell's stack at landing time: falls may have replaced it since the effect began.
    if (slot->CurrentItemStack) _entityCreationHandler->ReplaceWithItemInItemStack(*model, *slot->CurrentItemStack);
  });
}

// List A is used up before B is touched. With 3 cells in A and 2 in B, the first three pieces land
// apart and the fourth is the first to go to a neighbour cell. Null means both lists are empty.
Slot* PowerUpPlacementSystem::GetRandomSlotForPlantingExplosiveItem() {
  if (!_areProperSlotsFound) FindAvailableCoords();
  for (std::vector<Slot*>* list : {&_slotsForPlantingExplosiveItemsA, &_slotsForPlantingExplosiveItemsB}) {
    if (list->empty()) continue;
    // Relies on Range leaving out its upper end: a list of 3 must give 0, 1 or 2.
    const auto index = static_cast<std::size_t>(core::Random::Range(0, static_cast<int>(list->size())));
    Slot* slot = (*list)[index];
    list->erase(list->begin() + static_cast<std::ptrdiff_t>(index));
    return slot;
  }
  return nullptr;
}

// Greedy split: the first remaining candidate goes to A and its proper straight neighbours go to
// B. In a row of five proper cells, cell 1 goes to A and 2 to B, then 3 to A and 4 to B, then 5 to
// A, which gives three cells apart and two neighbours.
void PowerUpPlacementSystem::FindAvailableCoords() {
  std::vector<Slot*> candidates;
  for (Slot* slot : *Slots)
    if (IsProperSlot(slot)) candidates.push_back(slot);
  _slotsForPlantingExplosiveItemsA.clear();
  _slotsForPlantingExplosiveItemsB.clear();
  auto& listB = _slotsForPlantingExplosiveItemsB;
  while (!candidates.empty()) {
    Slot* first = candidates.front();
    candidates.erase(candidates.begin());
    for (Side side : {Side::Top, Side::Bottom, Side::Left, Side::Right}) {
      Slot* neighbour = nullptr;
      if (!first->StraightAdjacentSlots.TryGetValue(side, neighbour) || !neighbour || !IsProperSlot(neighbour) || std::find(listB.begin(), listB.end(), neighbour) != listB.end())
        continue;
      // Once erased, a neighbour cannot come up as a first cell later, which keeps the cells of A
      // from touching. One already in B was erased when it was added, so it can be skipped above.
      std::erase(candidates, neighbour);
      listB.push_back(neighbour);
    }
    _slotsForPlantingExplosiveItemsA.push_back(first);
  }
  _areProperSlotsFound = true;
}

// Stack and cell must both agree to the replacement. The null check on the stack has to stay ahead
// of the calls on it.
bool PowerUpPlacementSystem::IsProperSlot(const Slot* slot) const {
  if (!slot || !slot->IsFullyFree()) return false;
  const ItemStack* stack = slot->CurrentItemStack.get();
  return stack && !stack->IsDepleted() && stack->CanReplaceColoredItem() && slot->CanReplaceAnyItem();
}

void PowerUpPlacementSystem::OnInitializingPowerUpsComplete() {
  _gameplayManager->DeactivateSystem<PowerUpPlacementSystem>();
}

}  // namespace tilvane::board
