// Swaps back the executed swaps of this step that produced nothing: no match on either side, no explosive
// on either side and no rainbow paired with a piece it matches. Runs right after match detection. A restored
// swap keeps both cells locked by SwapRestoration until its return animation ends and is never a move; a
// successful one resets the stability count and is listed in SuccessfulSwaps.
#pragma once
#include "board/model/core/GameplaySystem.h"

namespace tilvane::app {
class CoreSfxManager;
}

namespace tilvane::board {

class ISwapPresentationHandler;

class BoardStabilityHandler;
class MatchData;
class UserActionData;

class SwapRestorationSystem : public GameplaySystem {
 public:
  void Inject(di::Injector& in);
  void Initialize() override;
  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::General; }
  void Update(float dt) override;

  bool ShouldRestoreSwap(const Slot& a, const Slot& b) const;
  bool HasMatchHappened(const Slot& a, const Slot& b) const;
  // a's top piece is a rainbow and b's top piece matches with rainbows.
  static bool IsRainbowMatch(const Slot& a, const Slot& b);
  bool MatchMadeFor(const Slot& slot) const;
  static void Lock(Slot& a, Slot& b);
  static void Unlock(Slot& a, Slot& b);

 private:
  // Apart from Update, so that a step in which no swap ended costs no set-up of the walk.
  [[gnu::noinline]] void CheckExecutedSwaps();
  void RestoreSwap(Slot& origin, Slot& destination);

  BoardStabilityHandler* _boardStabilityHandler = nullptr;
  ISwapPresentationHandler* _swapPresentationHandler = nullptr;
  app::CoreSfxManager* _coreSfxManager = nullptr;
  UserActionData* _userActionData = nullptr;
  MatchData* _matchData = nullptr;
};

}  // namespace tilvane::board
