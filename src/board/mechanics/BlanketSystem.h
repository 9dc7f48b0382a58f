// Unpicks blanket stitches and lifts a blanket without any. Its frame work arrives with its mechanic.
#pragma once
#include "board/model/core/GameplaySystem.h"
#include "board/model/core/SystemActivationHelper.h"
#include "board_view/ItemBorderPresentationHandler.h"

namespace tilvane::board {

class BlanketSystem : public GameplaySystem {
 public:
  void Inject(di::Injector& in) {
    GameplaySystem::Inject(in);
    in(_itemBorderPresentationHandler);
  }

  bool IsSystemActiveInLevel() override {
    return SystemActivationHelper->DoesLevelContainsItemSystem({ItemType::Blanket});
  }
  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::General; }
  void Update(float) override {}

  board_view::ItemBorderPresentationHandler* GetItemBorderPresentationHandler() const {
    return _itemBorderPresentationHandler;
  }

 private:
  board_view::ItemBorderPresentationHandler* _itemBorderPresentationHandler = nullptr;
};

}  // namespace tilvane::board
