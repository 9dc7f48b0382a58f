// A wool ball is tied to its basket by a strand along a path of cells. Each hit on the wool pulls it one cell
// further; hits are counted while the board moves and spent together once it has settled, one cell per hit, and
// the wool finishes off the pieces and tiles of every cell it rolls into. On the basket's cell it is collected;
// a basket whose wools are all in is hit itself. The wool's stack is locked for its whole turn, the two cells of
// each step while it rolls.
#pragma once
#include <memory>
#include <unordered_map>
#include <vector>

#include "board/model/core/GameplaySystem.h"
#include "board/model/core/SystemActivationHelper.h"
#include "board/presentation/MechanicPresentation.h"
#include "platform/di/Interfaces.h"

namespace tilvane::board {

class IWoolPathObject;

class BoardStabilityHandler;
class GeneralHitActivationSystem;
class HitData;
class LevelModel;
class MechanicHitActivationSystem;
class UserActionData;

class WoolSystem : public GameplaySystem, public board::IWoolPathRegistry {
 public:
  using Interfaces = di::Interfaces<board::IWoolPathRegistry>;
  using WoolData = board::WoolItemData;
  using BasketData = board::WoolBasketItemData;

  void Inject(di::Injector& in);
  bool IsSystemActiveInLevel() override {
    return SystemActivationHelper->DoesLevelContainsItemSystem({ItemType::Wool, ItemType::WoolBasket});
  }
  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::General; }
  void Initialize() override;
  void OnBoardCreationComplete() override;
  void OnRegionChange(const Region* region) override;
  void Update(float dt) override;
  void AddPathObjectController(Int2 coord, engine::Component* controller) override;

  // The current region's wools in level-data order.
  const std::vector<std::shared_ptr<WoolData>>& Wools() const { return _wools; }
  const BasketData* BasketOf(const Item& basket) const;

 private:
  std::shared_ptr<WoolData> Find(const Item& wool) const;
  void Advance(const std::shared_ptr<WoolData>& wool);
  void Collect(const std::shared_ptr<WoolData>& wool);
  void OnArrived(const std::shared_ptr<WoolData>& wool, Slot* pathSlot);
  void OnMoved(const std::shared_ptr<WoolData>& wool, Slot* pathSlot);
  IWoolPathObject* PathObjectAt(const Slot* slot) const;

  IWoolPresentationHandler* _presentationHandler = nullptr;
  GeneralHitActivationSystem* _generalHitActivationSystem = nullptr;
  MechanicHitActivationSystem* _mechanicHitActivationSystem = nullptr;
  BoardStabilityHandler* _boardStabilityHandler = nullptr;
  LevelModel* _levelModel = nullptr;
  HitData* _hitData = nullptr;
  UserActionData* _userActionData = nullptr;

  const Region* _currentRegion = nullptr;
  std::vector<std::shared_ptr<WoolData>> _wools;
  // Baskets in the order first seen in the level data.
  std::vector<std::shared_ptr<BasketData>> _baskets;
  std::unordered_map<Int2, IWoolPathObject*> _pathSlotToObjectController;
  std::vector<const Item*> _destroyedWools;
  bool _waitingForStableState = false;
};

}  // namespace tilvane::board
