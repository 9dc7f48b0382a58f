// Plays the hit sounds of obstacles: each frame, one sound request per piece and per tile that starts being hit
// and per slot attachment that is destroyed, looked up by the piece's parent type, the tile type or the
// attachment type (kinds without a sound play nothing). Runs only in levels that contain alarm clocks.
#pragma once
#include "board/model/core/GameplaySystem.h"
#include "board/model/core/SystemActivationHelper.h"

namespace tilvane::app {
class CoreSfxManager;
}

namespace tilvane::board {

class HitData;

class MechanicSFXSystem : public GameplaySystem {
 public:
  void Inject(di::Injector& in);
  bool IsSystemActiveInLevel() override {
    return SystemActivationHelper->DoesLevelContainsItemSystem({ItemType::AlarmClock});
  }
  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::General; }
  void Initialize() override;
  void Update(float dt) override;

 private:
  app::CoreSfxManager* _coreSfxManager = nullptr;
  HitData* _hitData = nullptr;
};

}  // namespace tilvane::board
