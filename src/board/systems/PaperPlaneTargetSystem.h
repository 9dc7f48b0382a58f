// Scores the cells a paper plane may fly to. Its frame work arrives with its feature.
#pragma once
#include "board/model/core/GameplaySystem.h"
#include "board/systems/PaperPlaneHotDogTargetSystem.h"
#include "board/systems/PaperPlaneTargetSystemHelper.h"

namespace tilvane::board {

class PaperPlaneTargetSystem : public GameplaySystem {
 public:
  void Inject(di::Injector& in) {
    GameplaySystem::Inject(in);
    in(_paperPlaneHotDogTargetSystem)(_paperPlaneTargetSystemHelper);
  }

  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::General; }
  void Update(float) override {}

 private:
  PaperPlaneHotDogTargetSystem* _paperPlaneHotDogTargetSystem = nullptr;
  PaperPlaneTargetSystemHelper* _paperPlaneTargetSystemHelper = nullptr;
};

}  // namespace tilvane::board
