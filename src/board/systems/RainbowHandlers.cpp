// The handlers of the rainbow and its combinations.
#include "app/audio/CoreSfxManager.h"
#include "app/services/CoroutineHandler.h"
#include "board/model/core/ExplosionRecords.h"
#include "board/model/core/SlotContainer.h"
#include "board/model/data/AnimationsConfig.h"
#include "board/model/data/SideUtil.h"
#include "board/model/entities/Slot.h"
#include "board/systems/DoubleRainbowCombinationExplosionHandler.h"
#include "board/systems/ExplosionActivationSystem.h"
#include "board/systems/RainbowBombCombinationExplosionHandler.h"
#include "board/systems/RainbowExplosionHandler.h"
#include "board/systems/RainbowExplosionHelper.h"
#include "board/systems/RainbowPaperPlaneCombinationExplosionHandler.h"
#include "board/systems/RainbowRocketCombinationExplosionHandler.h"
#include "platform/di/Injector.h"

namespace tilvane::board {

void RainbowExplosionHandler::Inject(di::Injector& in) { in(_rainbowExplosionHelper); }
void RainbowExplosionHandler::HandleExplosion(const ExplosionProcessingData& data) {
  // The null callback becomes an empty std::function, so a rainbow fired on its own has no one to
  // notify at the end. Calling an empty std::function throws, so code that receives this one must
  // test it before the call.
  _rainbowExplosionHelper->HandleRainbow(data, nullptr);
}

void RainbowBombCombinationExplosionHandler::Inject(di::Injector& in) { in(_rainbowExplosionHelper); }
void RainbowBombCombinationExplosionHandler::HandleExplosion(const CombinationExplosionProcessingData& data,
                                                             std::function<void()> onFinished) {
  // The callback is moved on to the helper, so onFinished must not be called or read here after
  // this line.
  _rainbowExplosionHelper->HandleRainbow(data, ExplosionType::Bomb, std::move(onFinished));
}

void RainbowRocketCombinationExplosionHandler::Inject(di::Injector& in) { in(_rainbowExplosionHelper); }
void RainbowRocketCombinationExplosionHandler::HandleExplosion(const CombinationExplosionProcessingData& data,
                                                               std::function<void()> onFinished) {
  // Either rocket kind is planted; the helper draws one per piece.
  _rainbowExplosionHelper->HandleRainbow(data, ExplosionType::HorizontalRocket, std::move(onFinished));
}

void RainbowPaperPlaneCombinationExplosionHandler::Inject(di::Injector& in) { in(_rainbowExplosionHelper); }
void RainbowPaperPlaneCombinationExplosionHandler::HandleExplosion(const CombinationExplosionProcessingData& data,
                                                                   std::function<void()> onFinished) {
  _rainbowExplosionHelper->HandleRainbow(data, ExplosionType::PaperPlane, std::move(onFinished));
}

void DoubleRainbowCombinationExplosionHandler::Inject(di::Injector& in) {
  // Without the editor's animation asset the pair keeps the asset's defaults.
  static const AnimationsConfig defaults;
  in(_slotContainer)(_explosionActivationSystem)(_coroutineHandler)
      .Optional(_animationsConfig)
      .Optional(_coreSfxManager);
  // From here on the pointer is never null, and HandleExplosion relies on that when it reads the
  // delays without a test. The defaults are static so that their address stays valid after Inject
  // returns. The sound manager gets no such substitute and is tested where it is used.
  if (!_animationsConfig) _animationsConfig = &defaults;
}

void DoubleRainbowCombinationExplosionHandler::HandleExplosion(const CombinationExplosionProcessingData& data,
                                                               std::function<void()> onFinished) {
  const float initialDelay = _animationsConfig->doubleRainbowInitialDelay;
  // The callback is timed with the start of the wave, not with its end. With an initial delay of
  // 0.5 s and 0.1 s per step of distance, onFinished is due at 0.5 s, while a cell at distance 3
  // is hit at 3 * 0.1 + 0.5 = 0.8 s.
  _coroutineHandler->ActionAfterDelay(initialDelay, std::move(onFinished));
  for (Slot* slot : _slotContainer->GetCurrentRegionSlots()) {
    if (!slot->IsItemStackFree()) continue;
    // The distance from the exploding cell sets the delay as well, so cells equally far away are
    // hit together and the hits spread outwards.
    const std::int32_t distance = (slot->Coord - data.Slot->Coord).SelfDistance();
    // Each cell is given the same cause set, which must not be null; the cells passed on the way
    // are not added to it.
    _explosionActivationSystem->AddSlotToHit(
        slot, *data.CauseSlots, HitCause::ExplosiveItem, distance,
        _animationsConfig->bombExplosionPropagationDelay * static_cast<float>(distance) + initialDelay,
        SideUtil::StraightSides);
  }
  // The wave's effect view comes with the board's effect views.
  if (_coreSfxManager) _coreSfxManager->PlayDoubleRainbowSfx();
}

}  // namespace tilvane::board
