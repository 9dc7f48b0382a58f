// A lollipops piece carries the coloured lollipops its level record lists. Each hit takes one: a match or a rainbow
// one of its own colour (none when the piece has none of it left), any other hit one at random. Taken lollipops fly
// to the Lollipops goal when the level has one, else play their "matched" animation in place. A piece that lost its
// last lollipop is finished off by a cell hit a second later.
#pragma once
#include <map>
#include <vector>

#include "board/model/core/GameplaySystem.h"
#include "board/model/core/SystemActivationHelper.h"
#include "board/model/data/BeadColor.h"

namespace tilvane::board {

class ILollipopPresentationHandler;

class HitData;
class Item;
class LevelModel;
class MechanicHitActivationSystem;
class TargetManager;
class TargetTracker;

class LollipopSystem : public GameplaySystem {
 public:
  static constexpr float FinishDelay = 1.0f;

  void Inject(di::Injector& in);
  bool IsSystemActiveInLevel() override {
    return SystemActivationHelper->DoesLevelContainsItemSystem({ItemType::Lollipops});
  }
  void Initialize() override;
  void OnBoardCreationComplete() override;
  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::General; }
  void Update(float dt) override;

  // The lollipops the piece still carries; empty for a piece not tracked.
  std::vector<BeadColor> RemainingOf(const Item& piece) const;

 private:
  LevelModel* _levelModel = nullptr;
  ILollipopPresentationHandler* _lollipopsPresentationHandler = nullptr;
  MechanicHitActivationSystem* _mechanicHitActivationSystem = nullptr;
  TargetManager* _targetManager = nullptr;
  HitData* _hitData = nullptr;
  TargetTracker* _targetTracker = nullptr;
  std::map<const Item*, std::vector<BeadColor>> _lollipops;
};

}  // namespace tilvane::board
