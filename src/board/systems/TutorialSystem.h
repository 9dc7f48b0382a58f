// Guides the player through the level's tutorial steps. Its frame work arrives with its feature.
#pragma once
#include "board/model/core/GameplaySystem.h"
#include "board/model/data/LevelModel.h"

namespace tilvane::board {

class TutorialSystem : public GameplaySystem {
 public:
  void Inject(di::Injector& in) {
    GameplaySystem::Inject(in);
    in(_levelModel);
  }

  bool IsSystemActiveInLevel() override { return _levelModel && _levelModel->hasTutorial; }
  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::General; }
  void Update(float) override {}

 private:
  LevelModel* _levelModel = nullptr;
};

}  // namespace tilvane::board
