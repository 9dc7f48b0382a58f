// Cats hop between cat houses. A hit on a house holding a cat sends the cat to a straight neighbouring
// house that can take it (Right, Top, Left, Bottom first); both houses stay locked for the hop. A full house
// whose layers run out passes its cat on the same way or, with no house to take it, frees the cat, which
// counts one towards the cat goal and flies to its icon. Houses are destroyed by this system's mechanic hit
// (their models destroy manually). A house that received a cat this frame ignores further hits this frame.
#pragma once
#include <memory>
#include <vector>

#include "board/model/core/GameplaySystem.h"
#include "board/model/core/SystemActivationHelper.h"

namespace tilvane::app {
class CoroutineHandler;
}

namespace tilvane::board {

class ICatHousePresentationHandler;

class HitData;
class Item;
class MechanicHitActivationSystem;
class TargetManager;
class TargetTracker;

class CatHouseSystem : public GameplaySystem {
 public:
  // How long both houses of a hop stay locked.
  static constexpr float MoveLockSeconds = 0.5f;

  void Inject(di::Injector& in);
  bool IsSystemActiveInLevel() override {
    return SystemActivationHelper->DoesLevelContainsItemSystem({ItemType::CatHouse});
  }
  void Initialize() override;
  void OnBoardCreationComplete() override;
  void OnRegionChange(const Region* currentRegion) override;
  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::General; }
  void Update(float dt) override;

  bool IsFull(const Item& house) const;

 private:
  bool TryMoveCat(const std::shared_ptr<Item>& house);
  void MoveCatToSlot(const std::shared_ptr<Item>& from, const std::shared_ptr<Item>& to);
  void TryEscapeCat(const std::shared_ptr<Item>& house);
  void OnCatCollected(const std::shared_ptr<Item>& house);
  void DestroyCatHouse(const Item& house);
  void SetFullCatHouse(const std::shared_ptr<Item>& house, bool ignorePresentation);
  void SetEmptyCatHouse(const std::shared_ptr<Item>& house, bool shouldShowAnimation);

  ICatHousePresentationHandler* _presentationHandler = nullptr;
  MechanicHitActivationSystem* _mechanicHitActivationSystem = nullptr;
  TargetManager* _targetManager = nullptr;
  app::CoroutineHandler* _coroutineHandler = nullptr;
  HitData* _hitData = nullptr;
  TargetTracker* _targetTracker = nullptr;
  std::vector<std::shared_ptr<Item>> _catHouses;
  std::vector<std::shared_ptr<Item>> _fullCatHouses;
  std::vector<std::shared_ptr<Item>> _recentlyFilledHouses;
};

}  // namespace tilvane::board
