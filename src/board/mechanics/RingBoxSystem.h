// When a region begins, as many of its ring boxes as the ring goal still needs there are chosen at random and
// turn full; a full box that is destroyed sends its ring to the goal. Empty boxes are plain obstacles, and
// the choice is dropped at the next region change. A level without a ring goal needs no ring box system.
#pragma once
#include <memory>
#include <vector>

#include "board/model/core/GameplaySystem.h"
#include "board/model/core/SystemActivationHelper.h"

namespace tilvane::board {

class GameplayManager;
class HitData;
class Item;
class TargetManager;
class TargetTracker;

class RingBoxSystem : public GameplaySystem {
 public:
  void Inject(di::Injector& in);
  bool IsSystemActiveInLevel() override {
    return SystemActivationHelper->DoesLevelContainsItemSystem({ItemType::RingBox});
  }
  void Initialize() override;
  void OnRegionChange(const Region* region) override;
  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::General; }
  void Update(float dt) override;

  const std::vector<std::shared_ptr<Item>>& FullRingBoxes() const { return _fullRingBoxes; }

 private:
  void ChooseFullBoxes();

  GameplayManager* _gameplayManager = nullptr;
  TargetManager* _targetManager = nullptr;
  HitData* _hitData = nullptr;
  TargetTracker* _targetTracker = nullptr;
  std::vector<std::shared_ptr<Item>> _ringBoxes;
  std::vector<std::shared_ptr<Item>> _fullRingBoxes;
  std::vector<const Item*> _boxesWithFlight;
};

}  // namespace tilvane::board
