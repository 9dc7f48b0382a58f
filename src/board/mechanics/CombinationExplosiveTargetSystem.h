// Counts the explosive combinations a level asks for: each combination fired in a frame counts one toward
// the goal of its kind, when the level has that goal. Counting goes on past a reached goal, as the goal's own
// count does. Shows nothing: the goal view follows its tracker.
#pragma once
#include <optional>

#include "board/model/core/GameplaySystem.h"
#include "board/model/data/ExplosionType.h"
#include "board/model/data/TargetItem.h"

namespace tilvane::board {

class ExplosionActivationData;
class TargetManager;

class CombinationExplosiveTargetSystem : public GameplaySystem {
 public:
  void Inject(di::Injector& in);
  void Initialize() override;
  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::General; }
  void Update(float dt) override;

  // The goal a combination counts toward; combinations with the paper plane and a rocket or bomb count to none.
  static std::optional<TargetItem> GoalOf(ExplosionType explosionType);

 private:
  // Apart from Update, so that a step that fired no combination costs no set-up of the walk.
  [[gnu::noinline]] void CountCombinations();
  TargetManager* _targetManager = nullptr;
  ExplosionActivationData* _explosionActivationData = nullptr;
};

}  // namespace tilvane::board
