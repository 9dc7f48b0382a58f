// Feeds the goal trackers and stops the game when the goals are met or a stop condition holds. Its frame work arrives
// with its feature.
#pragma once
#include <vector>

#include "board/model/core/GameplaySystem.h"
#include "board/model/core/IStopConditionHandler.h"

namespace tilvane::board {

class LevelStoppingSystem : public GameplaySystem {
 public:
  void Inject(di::Injector& in) {
    GameplaySystem::Inject(in);
    in(_stopConditionHandlers);
  }

  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::General; }
  void Update(float) override {}

  const std::vector<IStopConditionHandler*>& GetStopConditionHandlers() const { return _stopConditionHandlers; }

 private:
  std::vector<IStopConditionHandler*> _stopConditionHandlers;
};

}  // namespace tilvane::board
