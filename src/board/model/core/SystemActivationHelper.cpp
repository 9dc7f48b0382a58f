/*
 * Answers yes as soon as one source knows one of the asked types: first the created types, then
 * the goals, then the surprise boxes, and for items the generators last. Goals are asked through
 * TargetManager, which must have taken its records before. An empty list of types gives false.
 * Asking is not read-only: a question that gets as far as the surprise boxes writes their types
 * into SessionEntityData.
 */
#include "board/model/core/SystemActivationHelper.h"

#include "board/model/core/SessionDataContainer.h"
#include "board/model/core/SessionEntityData.h"
#include "board/model/core/TargetManager.h"
#include "board/model/data/LevelModel.h"
#include "board/model/entities/Items.h"

namespace tilvane::board {

void SystemActivationHelper::Inject(di::Injector& in) {
  in(_sessionDataContainer)(_targetManager)(_levelModel)(_items);
}

void SystemActivationHelper::Initialize() { _sessionEntityData = &_sessionDataContainer->GetData<SessionEntityData>(); }

bool SystemActivationHelper::DoesLevelContainsItemSystem(std::span<const ItemType> itemTypes) {
  // Covers a question asked before Initialize has run; the checks below use the record without
  // testing it.
  if (!_sessionEntityData) Initialize();
  return IsItemOnBoard(itemTypes) || IsItemTarget(itemTypes) || IsItemFromSurpriseBox(itemTypes) ||
         IsItemFromGenerator(itemTypes);
}

bool SystemActivationHelper::DoesLevelContainsTileSystem(std::span<const TileType> tileTypes) {
  if (!_sessionEntityData) Initialize();
  for (TileType type : tileTypes)
    if (_sessionEntityData->CreatedTileTypes.count(type) != 0) return true;
  // A type without a model is passed over, since GetTargetTracker takes a reference and needs a
  // real model.
  for (TileType type : tileTypes) {
    const TileModel* model = _items->GetTileModelByType(type, 1, BeadColor::None);
    if (model && _targetManager->GetTargetTracker(*model) != nullptr) return true;
  }
  // Left for last because it walks the boxes of all regions. A yes from above skips it, so the
  // sets may still be unfilled after an answer.
  FillTypesToBeCreated();
  for (TileType type : tileTypes)
    if (_sessionEntityData->TileTypesToBeCreated.count(type) != 0) return true;
  return false;
}

bool SystemActivationHelper::IsItemOnBoard(std::span<const ItemType> itemTypes) const {
  for (ItemType type : itemTypes)
    if (_sessionEntityData->CreatedItemTypes.count(type) != 0) return true;
  return false;
}

bool SystemActivationHelper::IsItemTarget(std::span<const ItemType> itemTypes) const {
  for (ItemType type : itemTypes) {
    // A kind without a model is simply not a goal.
    const ItemModel* model = _items->GetItemModelByType(type, 1, BeadColor::None);
    if (model && _targetManager->GetTargetTracker(*model) != nullptr) return true;
  }
  return false;
}

bool SystemActivationHelper::IsItemFromSurpriseBox(std::span<const ItemType> itemTypes) {
  FillTypesToBeCreated();
  for (ItemType type : itemTypes)
    if (_sessionEntityData->ItemTypesToBeCreated.count(type) != 0) return true;
  return false;
}

bool SystemActivationHelper::IsItemFromGenerator(std::span<const ItemType> itemTypes) const {
  for (ItemType type : itemTypes) {
    // One match is enough, in the level's own generation list or in either list of a generator.
    for (const ItemGenerationInfo& info : _levelModel->itemsGenerationInfo)
      if (info.itemType == type) return true;
    for (const GeneratorAttachmentModel& generator : _levelModel->generators) {
      for (const GeneratorItem& item : generator.generatorItems)
        if (item.itemType == type) return true;
      for (const GeneratorItem& item : generator.initialItems)
        if (item.itemType == type) return true;
    }
  }
  return false;
}

// Runs again for each question that gets this far. It only adds, takes every region and not just
// the current one, and enters both types of an entry without checking either.
void SystemActivationHelper::FillTypesToBeCreated() {
  if (!_sessionEntityData) Initialize();
  for (const Region& region : _levelModel->regions)
    for (const SurpriseBoxItems& group : region.surpriseBoxesItems)
      for (const SurpriseBoxItem& entry : group.items) {
        _sessionEntityData->ItemTypesToBeCreated.insert(entry.itemType);
        _sessionEntityData->TileTypesToBeCreated.insert(entry.tileType);
      }
}

}  // namespace tilvane::board
