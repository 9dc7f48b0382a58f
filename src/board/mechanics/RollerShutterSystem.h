// A roller shutter is one master piece and its slave pieces over several cells. Every shutter piece that
// starts being hit rolls the shutter up by one piece from the end of its list, whichever piece was hit: the
// last slave goes first, the master last. Pieces are taken off without hits or destruction effects.
#pragma once
#include "board/model/core/GameplaySystem.h"
#include "board/model/core/SystemActivationHelper.h"

namespace tilvane::app {
struct Match3PresentationParameters;
}

namespace tilvane::board {

class HitData;

class RollerShutterSystem : public GameplaySystem {
 public:
  void Inject(di::Injector& in);
  bool IsSystemActiveInLevel() override {
    return SystemActivationHelper->DoesLevelContainsItemSystem({ItemType::RollerShutter});
  }
  void Initialize() override;
  void OnBoardCreationComplete() override;
  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::General; }
  void Update(float dt) override;

  // How much faster than authored the shutter's animations play.
  float TimeScale() const;

 private:
  app::Match3PresentationParameters* _parameters = nullptr;
  HitData* _hitData = nullptr;
};

}  // namespace tilvane::board
