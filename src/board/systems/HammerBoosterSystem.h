// Strikes one slot with the hammer: a free slot with an item is locked, the hint is reset, the player's input
// is blocked until the strike lands, and the booster is spent at once. Owned and driven by
// BoosterActivationSystem; never registered with the scheduler. A stack it locked is released in the next
// frame's update.
#pragma once
#include <memory>
#include <vector>

#include "board/model/core/GameplaySystem.h"

namespace tilvane::app {
class CoreSfxManager;
}

namespace tilvane::board {

class IBoosterPresentationHandler;

class BoosterActivationSystem;
class FrameBoosterData;
class HintSystem;
class ItemStack;
class SessionInputData;

class HammerBoosterSystem : public GameplaySystem {
 public:
  void Inject(di::Injector& in);
  void Setup(BoosterActivationSystem& boosterActivationSystem);
  void Initialize() override;
  void Update(float dt) override;
  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::SubSystem; }

  // Fully free and holding an item.
  static bool IsHammerTarget(const Slot* target);
  // Whether stacks locked by a strike wait for their release in the next update.
  bool HoldsLockedStacks() const { return !_lockedItemStacks.empty(); }

 protected:
  // Releases the stacks locked in the last frame.
  void ReleaseLockedItemStacks();
  // Locks the slot's stack, resets the hint and blocks the input.
  void StartStrike(Slot& slot);

  BoosterActivationSystem* _boosterActivationSystem = nullptr;
  IBoosterPresentationHandler* _presentationHandler = nullptr;
  app::CoreSfxManager* _coreSfxManager = nullptr;
  HintSystem* _hintSystem = nullptr;
  FrameBoosterData* _frameBoosterData = nullptr;
  SessionInputData* _sessionInputData = nullptr;
  std::vector<std::shared_ptr<ItemStack>> _lockedItemStacks;
};

}  // namespace tilvane::board
