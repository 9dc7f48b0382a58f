// Pours a broken pail's water over its cells. Its frame work arrives with its mechanic.
#pragma once
#include "board/model/core/GameplaySystem.h"
#include "board/model/core/SystemActivationHelper.h"
#include "board_view/TileBorderPresentationHandler.h"

namespace tilvane::board {

class PailOfWaterSystem : public GameplaySystem {
 public:
  void Inject(di::Injector& in) {
    GameplaySystem::Inject(in);
    in(_tileBorderPresentationHandler);
  }

  bool IsSystemActiveInLevel() override {
    return SystemActivationHelper->DoesLevelContainsItemSystem({ItemType::PailOfWater});
  }
  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::General; }
  void Update(float) override {}

  board_view::TileBorderPresentationHandler* GetTileBorderPresentationHandler() const {
    return _tileBorderPresentationHandler;
  }

 private:
  board_view::TileBorderPresentationHandler* _tileBorderPresentationHandler = nullptr;
};

}  // namespace tilvane::board
