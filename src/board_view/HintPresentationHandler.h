// Shows the hinted move after the hint delay: the piece to move wiggles towards its target, the pieces of the
// group it would make play their hint animation, and two explosives to combine get a frame around both slots.
// Stop takes everything down at once, including a show still waiting for its delay. When the level goes, a show
// still waiting is dropped: the pieces it would touch have lost their views.
#pragma once
#include <vector>

#include "app/services/CoroutineHandler.h"
#include "board/presentation/BoardPresentation.h"
#include "board/presentation/Hint.h"
#include "board_view/CombinationHintEffectController.h"
#include "platform/di/Injector.h"
#include "platform/di/Interfaces.h"
#include "platform/di/Lifecycle.h"
#include "platform/engine/Object.h"

namespace tilvane::app {
struct Match3PresentationParameters;
}

namespace tilvane::board_view {

class ItemStackController;

class HintPresentationHandler : public di::IDisposable, public board::IHintPresentationHandler {
 public:
  using Interfaces = di::Interfaces<board::IHintPresentationHandler>;

  static constexpr int GlowTrack = 4;
  static constexpr const char* GlowAnimation = "hint";
  static constexpr const char* IdleAnimation = "idle_1";

  ~HintPresentationHandler() override;

  void Inject(di::Injector& in);

  // Shows the hint once `hintDelay` seconds have passed.
  void Apply(const board::Hint& hint) override;
  void Stop() override;
  void Dispose() override;
  void ShowHint(const board::Hint& hint);

  bool IsShowing() const { return _isShowing; }
  const board::Hint& CurrentHint() const { return _currentHint; }
  const CombinationHintEffectController* CombinationHint() const { return _combinationHint; }

 private:
  static void ApplyItemStackMovement(board::ItemStack& itemStack, board::Side moveDirection);
  static void StopItemStackMovement(board::ItemStack& itemStack);
  static void ApplyItemStackGlow(board::ItemStack& itemStack);
  static void StopItemStackGlow(board::ItemStack& itemStack);
  void ApplySlotBorder(board::Slot& firstSlot, board::Slot& secondSlot);
  void StopSlotBorderEffect();

  app::CoroutineHandler* _coroutineHandler = nullptr;
  const app::Match3PresentationParameters* _parameters = nullptr;
  CombinationHintEffectController::Factory* _combinationHintFactory = nullptr;
  CombinationHintEffectController* _combinationHint = nullptr;
  board::Hint _currentHint;
  board::Hint _pendingHint;
  std::vector<engine::Ref<ItemStackController>> _pendingViews;
  app::Coroutine _pendingShow;
  bool _isShowing = false;
};

}  // namespace tilvane::board_view
