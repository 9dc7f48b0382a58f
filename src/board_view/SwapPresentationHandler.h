// Animates the two pieces of a swap: each stack view slides to the other slot in three times the configured
// duration, growing (the moving piece, drawn in front) or shrinking (the piece it meets) on the way. The swap
// restore uses its own timing, the glove booster the swap's. The simulation keeps both slots locked until the
// completion, which runs exactly once per call: when the carrying view arrives, or at once when neither slot holds
// a live stack with a view (a simulation-only board). It changes no board data. A swap still moving when the
// handler goes (the board torn down before its views) never completes.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "board/model/entities/IEntityStrategy.h"
#include "board/presentation/BoardPresentation.h"
#include "platform/di/Injector.h"
#include "platform/di/Interfaces.h"
#include "platform/engine/Math.h"

namespace tilvane::app {
struct Match3PresentationParameters;
}
namespace tilvane::board {
class Slot;
}

namespace tilvane::board_view {

class ItemStackController;

class SwapPresentationHandler : public board::ISwapPresentationHandler {
 public:
  using Interfaces = di::Interfaces<board::ISwapPresentationHandler>;

  // The moving piece grows to this, the one it meets shrinks to the other, over half the move and back.
  static constexpr float OriginScale = 1.3f;
  static constexpr float DestinationScale = 0.7f;
  // How far the moving piece comes towards the camera while it moves.
  static constexpr float OriginDepthOffset = 5.0f;

  virtual ~SwapPresentationHandler() = default;

  void Inject(di::Injector& in);

  void HandleSwap(board::Slot& originSlot, board::Slot& destinationSlot, board::Action onComplete,
                  bool isSwapRestore) override;
  // As a swap, without the rule that two explosives leave the destination in place.
  void HandleGloveSwap(board::Slot& originSlot, board::Slot& destinationSlot, board::Action onComplete) override;
  // Moves and pulses one view; onMoved runs when its move ends.
  void HandleAnimation(ItemStackController& view, engine::Vector3 destination, bool isOrigin, bool isSwapRestore,
                       std::function<void()> onMoved);

  // Swaps and swap restores presented so far.
  std::int32_t HandledSwaps = 0;
  std::int32_t RestoredSwaps = 0;

 private:
  void Present(board::Slot& originSlot, board::Slot& destinationSlot, board::Action onComplete, bool isSwapRestore,
               bool keepsExplosiveDestination);

  app::Match3PresentationParameters* _match3PresentationParameters = nullptr;
  // Expires with the handler; pending completions check it.
  std::shared_ptr<const char> _lifetime = std::make_shared<const char>();
};

}  // namespace tilvane::board_view
