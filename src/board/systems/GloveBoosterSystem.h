// Swaps two neighbouring stacks with the glove, without needing a match. Both slots stay fully locked until the
// swap has been shown and made; then the glove is spent and the swap is recorded for match detection. An
// invalid request is dropped. Owned and driven by BoosterActivationSystem; never registered with the scheduler.
#pragma once
#include "board/model/core/GameplaySystem.h"

namespace tilvane::app {
class CoreSfxManager;
}

namespace tilvane::board {

class ISwapPresentationHandler;

class BoardOperationsValidator;
class BoosterActivationSystem;
class FrameBoosterData;

class GloveBoosterSystem : public GameplaySystem {
 public:
  void Inject(di::Injector& in);
  void Setup(BoosterActivationSystem& boosterActivationSystem) { _boosterActivationSystem = &boosterActivationSystem; }
  void Initialize() override;
  void Update(float dt) override;
  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::SubSystem; }

 private:
  BoosterActivationSystem* _boosterActivationSystem = nullptr;
  ISwapPresentationHandler* _swapPresentationHandler = nullptr;
  BoardOperationsValidator* _boardOperationsValidator = nullptr;
  app::CoreSfxManager* _coreSfxManager = nullptr;
  FrameBoosterData* _frameBoosterData = nullptr;
};

}  // namespace tilvane::board
