// The view node of an item stack: its item views are its children. Each frame it follows its stack's Position (set
// by gravity) unless a presentation that moves it itself switched that off, and once it has been without children
// for more than MaxChildlessFrames frames it destroys itself (the stack's items have gone).
#pragma once
#include <cstdint>
#include <functional>

#include "board/model/entities/IItemStackController.h"
#include "platform/di/Injector.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace tilvane::board {
class ItemStack;
struct AnimationConfig;
}  // namespace tilvane::board

namespace tilvane::board_view {

class ItemStackController final : public engine::Component, public board::IItemStackController {
 public:
  // A view survives this many frames without children and goes on the next.
  static constexpr std::int32_t MaxChildlessFrames = 30;

  void Inject(di::Injector& in);

  // The controller and the stack record each other, and the view moves to the stack's position.
  void Setup(board::ItemStack& itemStack);
  void DisposeItemStack() override { _itemStack = nullptr; }
  board::ItemStack* ItemStack() const { return _itemStack; }

  void SetLogicPositionUpdateFlag(bool value) { _shouldUpdateToLogicalPosition = value; }
  bool ShouldUpdateToLogicalPosition() const { return _shouldUpdateToLogicalPosition; }

  // Tween the world position (or local scale) over config.Duration with config.Easing, after delay, or after
  // config.Delay when delay is 0; callback runs at the end.
  void Move(engine::Vector3 destination, const board::AnimationConfig& animationConfig,
            std::function<void()> callback = {}, float delay = 0.0f);
  void Scale(engine::Vector3 scale, const board::AnimationConfig& animationConfig, std::function<void()> callback = {},
             float delay = 0.0f);

  // Plays the hint clip of the side on every clip player of the view: "HintRight", "HintTop", "HintLeft",
  // "HintBottom", or "HintInPlace" for the slanted sides and none.
  void ApplyHintMovement(board::Side moveDirection);
  // Stops every clip and plays "Idle".
  void StopHintMovement();
  static const char* HintClipFor(board::Side moveDirection);

  // Passed on, in stack order, to each item's fall view with the item's layer. Nothing without a stack.
  void PlayBounceAnimation(board::Side direction) override;
  void PlayGravityAnimation(board::Side direction);

 protected:
  void Update() override;
  // A view that goes with its scene while the board still holds its stack: the stack forgets it.
  void OnDestroy() override;

 private:
  void UpdatePosition();
  void CheckSelfRemoval();

  board::ItemStack* _itemStack = nullptr;
  bool _shouldUpdateToLogicalPosition = true;
  std::int32_t _waitingFramesToDestroy = 0;
};

}  // namespace tilvane::board_view
