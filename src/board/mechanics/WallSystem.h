// When a wall is destroyed, the border it stood on opens again on both sides: swaps across it are allowed
// and pieces fall through it from this frame's gravity step on. Other attachments going away change nothing.
// Runs in every level.
#pragma once
#include "board/model/core/GameplaySystem.h"

namespace tilvane::board {

class BoardBlockageManager;
class GravityEffectSystem;
class HitData;
class LevelModel;

class WallSystem : public GameplaySystem {
 public:
  void Inject(di::Injector& in);
  void Initialize() override;
  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::General; }
  void Update(float dt) override;

 private:
  // Apart from Update, so that a step without a destroyed wall costs no set-up of the walk.
  [[gnu::noinline]] void UpdateBlockages();

  BoardBlockageManager* _boardBlockageManager = nullptr;
  GravityEffectSystem* _gravityEffectSystem = nullptr;
  LevelModel* _levelModel = nullptr;
  HitData* _hitData = nullptr;
};

}  // namespace tilvane::board
