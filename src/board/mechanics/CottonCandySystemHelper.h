// The coverage rules of cotton candy and its creation, shared by both spreading kinds and the cone. A cell is
// covered normally when it is fully free and all its pieces and tiles may be covered; forced coverage asks
// only that every piece allows it. Covering removes what the cell held without hits.
#pragma once
#include "board/model/data/ItemType.h"
#include "platform/di/Injector.h"

namespace tilvane::board {

class EntityCreationHandler;
class Item;
class Items;
class MechanicsData;
class SessionDataContainer;
class Slot;
class SlotContainer;

class CottonCandySystemHelper {
 public:
  void Inject(di::Injector& in);

  static bool CanCoverByCottonCandy(const Slot& slot);
  static bool CanForceCoverByCottonCandy(const Slot& slot);
  bool IsValidSlotForCottonCandyCoverage(const Slot& slot, ItemType itemType) const;
  bool IsValidSlotForForceCottonCandyCoverage(const Slot& slot, ItemType itemType) const;
  bool IsValidSlotForCottonCandyConeCoverage(const Slot& slot, ItemType itemType) const;
  void CreateCottonCandy(Slot& targetSlot, ItemType itemType);
  static void PlayMakerActionAnimation(const Item& targetMaker);

  MechanicsData& Data() const;

 private:
  EntityCreationHandler* _entityCreationHandler = nullptr;
  SlotContainer* _slotContainer = nullptr;
  SessionDataContainer* _sessionDataContainer = nullptr;
  Items* _items = nullptr;
};

}  // namespace tilvane::board
