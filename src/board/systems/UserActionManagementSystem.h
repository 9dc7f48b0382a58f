// Turns the successful swaps and taps of the step into its move count, after all hits and mechanics of the
// step. The first move of a level saves the started-level mark with its context, so a level left by killing
// the game still costs its loss at the next start; the level's stop clears the mark.
#pragma once
#include "board/model/core/GameplaySystem.h"

namespace tilvane::app {
class CoreMetaData;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::board {

class BoardStabilityHandler;
class UserActionData;

class UserActionManagementSystem : public GameplaySystem {
 public:
  void Inject(di::Injector& in);
  void Initialize() override;
  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::General; }
  void Update(float dt) override;

 private:
  BoardStabilityHandler* _boardStabilityHandler = nullptr;
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  app::CoreMetaData* _coreMetaData = nullptr;
  UserActionData* _userActionData = nullptr;
};

}  // namespace tilvane::board
