// Runs the swaps the player requested in this step. A swap has two phases: requested and locked in one step
// (both cells fully locked by SwapExecution), then executed and recorded in ExecutedSwaps of the frame current
// when its animation completes; the steps in between see both cells locked.
#pragma once
#include "board/model/core/GameplaySystem.h"

namespace tilvane::board {

class ISwapPresentationHandler;

class BoardOperationsValidator;
struct RequestedSwapData;
class UserActionData;

class SwapSystem : public GameplaySystem {
 public:
  void Inject(di::Injector& in);
  void Initialize() override;
  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::General; }
  void Update(float dt) override;

  // The cell next to the stack's cell in the swipe direction; none off the board.
  Slot* DetermineDestinationSlot(const RequestedSwapData& swapData) const;
  void ProcessSwap(Slot& originSlot, Slot& destinationSlot);
  void OnSwapCompleted(Slot& originSlot, Slot& destinationSlot);

 private:
  // Apart from Update, so that a step with no swap asked for costs no set-up of the walk.
  [[gnu::noinline]] void ExecuteRequestedSwaps();
  BoardOperationsValidator* _boardOperationsValidator = nullptr;
  ISwapPresentationHandler* _swapPresentationHandler = nullptr;
  UserActionData* _userActionData = nullptr;
};

}  // namespace tilvane::board
