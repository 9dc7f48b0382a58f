// A nest is never destroyed while the level still needs birds: when its last layer goes, it sends two birds
// to the bird goal and fills back to its full layers. Once the bird goal is reached (or when the level has
// none), an emptied nest is left alone. A nest always counts two birds, even when the goal needs only one.
#pragma once
#include "board/model/core/GameplaySystem.h"
#include "board/model/core/SystemActivationHelper.h"

namespace tilvane::board {

class INestPresentationHandler;

class HitData;
class TargetManager;
class TargetTracker;

class NestSystem : public GameplaySystem {
 public:
  static constexpr int BirdsPerNest = 2;

  void Inject(di::Injector& in);
  bool IsSystemActiveInLevel() override {
    return SystemActivationHelper->DoesLevelContainsItemSystem({ItemType::Nest});
  }
  void Initialize() override;
  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::General; }
  void Update(float dt) override;

 private:
  INestPresentationHandler* _nestPresentationHandler = nullptr;
  TargetManager* _targetManager = nullptr;
  HitData* _hitData = nullptr;
  TargetTracker* _targetTracker = nullptr;
};

}  // namespace tilvane::board
