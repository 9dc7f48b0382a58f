// The handlers of the single explosives and of the combinations that need no rainbow or paper plane.
#include "app/audio/CoreSfxManager.h"
#include "app/config/Match3PresentationParameters.h"
#include "board/model/core/ExplosionRecords.h"
#include "board/model/core/SlotContainer.h"
#include "board/model/data/AnimationsConfig.h"
#include "board/model/data/SideUtil.h"
#include "board/model/entities/Slot.h"
#include "board/presentation/EffectViews.h"
#include "board/systems/BombExplosionHandler.h"
#include "board/systems/DoubleBombCombinationExplosionHandler.h"
#include "board/systems/DoubleRocketCombinationExplosionHandler.h"
#include "board/systems/ExplosionActivationSystem.h"
#include "board/systems/ExplosionPatterns.h"
#include "board/systems/HorizontalRocketExplosionHandler.h"
#include "board/systems/RocketBombCombinationExplosionHandler.h"
#include "board/systems/RocketExplosionHelper.h"
#include "board/systems/VerticalRocketExplosionHandler.h"
#include "platform/di/Injector.h"

namespace tilvane::board {

namespace {

// A pattern cell the explosion reaches: in the current region and not holding a locked stack.
Slot* PatternTarget(const SlotContainer& slots, Int2 coord) {
  // The range test has to come before the lookup, because a pattern laid around a piece near the
  // edge also yields coordinates outside the region. Callers skip a null result, so one blocked
  // cell does not stop the rest of the shape.
  if (!slots.IsInRegionRange(coord)) return nullptr;
  Slot* slot = slots[coord];
  return slot->IsItemStackFree() ? slot : nullptr;
}

// Rockets of the combination are sent from a cell at a fixed moment, whatever the cell holds by then.
constexpr float DoubleRocketDelay = 0.1f;

}  // namespace

void BombExplosionHandler::Inject(di::Injector& in) {
  // The sound and the blast's view are presentation: a headless board has none.
  in(_slotContainer)(_explosionActivationSystem)(_parameters).Optional(_coreSfxManager).Optional(_bombEffectFactory);
}

void BombExplosionHandler::HandleExplosion(const ExplosionProcessingData& data) {
  // A copy, because the bomb's own cell is added to the causes and the set in the record is held
  // by pointer; inserting there would change it for every other holder.
  SlotSet causes = *data.CauseSlots;
  causes.insert(data.Slot);
  for (const ExplosionPatternCell& cell : ExplosionPatterns::BombPattern()) {
    Slot* slot = PatternTarget(*_slotContainer, data.Slot->Coord + cell.Offset);
    if (!slot) continue;
    // The distance already travelled from the first cause is added to the offset's own, so a bomb
    // further along a chain gets larger distances and longer delays. If the propagation delay were
    // 0.05, a cell at distance 4 would be hit after 0.2 seconds.
    const std::int32_t distance = cell.Offset.SelfDistance() + data.DistanceToFirstCause();
    _explosionActivationSystem->AddSlotToHit(slot, causes, HitCause::ExplosiveItem, distance,
                                             _parameters->bombExplosionPropagationDelay * static_cast<float>(distance),
                                             cell.Sides);
  }
  if (_coreSfxManager) _coreSfxManager->PlayBombSfx();
  board::TryCreateEffect(_bombEffectFactory, board::BombEffectData{data.Slot, false});
}

void VerticalRocketExplosionHandler::Inject(di::Injector& in) { in(_slotContainer)(_rocketExplosionHelper); }

void VerticalRocketExplosionHandler::HandleExplosion(const ExplosionProcessingData& data) {
  // The length is read when the rocket fires, so the line follows the region that is current then.
  // Direction and length belong together: a column is measured by the region's height, a row by
  // its width.
  _rocketExplosionHelper->HitLineSlots(data, Direction::Vertical, _slotContainer->CurrentRegionHeight);
}

void HorizontalRocketExplosionHandler::Inject(di::Injector& in) { in(_slotContainer)(_rocketExplosionHelper); }

void HorizontalRocketExplosionHandler::HandleExplosion(const ExplosionProcessingData& data) {
  _rocketExplosionHelper->HitLineSlots(data, Direction::Horizontal, _slotContainer->CurrentRegionWidth);
}

void DoubleBombCombinationExplosionHandler::Inject(di::Injector& in) {
  // Without the editor's animation asset the double bomb keeps the asset's defaults.
  static const AnimationsConfig defaults;
  in(_slotContainer)(_explosionActivationSystem)
      .Optional(_animationsConfig)
      .Optional(_coreSfxManager)
      .Optional(_bombEffectFactory);
  // The fallback is static because the handler keeps only a plain pointer to it; a local object
  // would be gone once Inject returns. With it set, HandleExplosion can read the delay without a
  // null check.
  if (!_animationsConfig) _animationsConfig = &defaults;
}

void DoubleBombCombinationExplosionHandler::HandleExplosion(const CombinationExplosionProcessingData& data,
                                                            std::function<void()> onFinished) {
  // First, so that the two pieces are free again when the shape reaches their cells; they do not fire twice,
  // as both are marked fired in this step.
  onFinished();
  for (const ExplosionPatternCell& cell : ExplosionPatterns::DoubleBombCombinationPattern()) {
    Slot* slot = PatternTarget(*_slotContainer, data.Slot->Coord + cell.Offset);
    if (!slot) continue;
    // Measured from the combination's own cell alone. Unlike the single bomb, no earlier chain
    // distance is added, and the causes are passed on as they came.
    const std::int32_t distance = cell.Offset.SelfDistance();
    _explosionActivationSystem->AddSlotToHit(
        slot, *data.CauseSlots, HitCause::ExplosiveItem, distance,
        _animationsConfig->bombExplosionPropagationDelay * static_cast<float>(distance), cell.Sides);
  }
  if (_coreSfxManager) _coreSfxManager->PlayBombBombCombinationSfx();
  board::TryCreateEffect(_bombEffectFactory, board::BombEffectData{data.Slot, true});
}

void DoubleRocketCombinationExplosionHandler::Inject(di::Injector& in) { in(_explosionActivationSystem); }

// Hits nothing itself: it schedules one column and one row from the same cell with the same delay,
// so the two lines start together as a cross.
void DoubleRocketCombinationExplosionHandler::HandleExplosion(const CombinationExplosionProcessingData& data,
                                                              std::function<void()> onFinished) {
  // Called before the slot check, so the combination is reported finished even when there is no
  // cell to fire from.
  onFinished();
  if (!data.Slot) return;
  _explosionActivationSystem->AddDelayedExplosion(data.Slot, *data.CauseSlots, ExplosionType::VerticalRocket,
                                                  DoubleRocketDelay);
  _explosionActivationSystem->AddDelayedExplosion(data.Slot, *data.CauseSlots, ExplosionType::HorizontalRocket,
                                                  DoubleRocketDelay);
}

void RocketBombCombinationExplosionHandler::Inject(di::Injector& in) { in(_explosionActivationSystem)(_parameters); }

// Schedules up to six line explosions: three neighbouring rows, then three neighbouring columns.
// In the middle of a board, a combination at (4,4) sends rows 3 to 5 and columns 3 to 5. In a
// corner, where two of the four neighbours are missing, two rows and two columns remain.
void RocketBombCombinationExplosionHandler::HandleExplosion(const CombinationExplosionProcessingData& data,
                                                            std::function<void()> onFinished) {
  onFinished();
  if (!data.Slot) return;
  // Side::Null stands for the combination's own cell; any other side means the straight neighbour
  // there.
  auto fireFrom = [&](std::initializer_list<Side> sides, ExplosionType type, float delay) {
    for (Side side : sides) {
      Slot* slot = data.Slot;
      // The pointer starts as the centre cell and must be cleared when the lookup finds no
      // neighbour; otherwise a missing side could fire the centre's line again.
      if (side != Side::Null && !data.Slot->StraightAdjacentSlots.TryGetValue(side, slot)) slot = nullptr;
      if (slot) _explosionActivationSystem->AddDelayedExplosion(slot, *data.CauseSlots, type, delay);
    }
  };
  // Rows are started from the cells above and below, since stepping sideways would only repeat the
  // same row. The columns that follow step right and left for the same reason, with a delay of
  // their own.
  fireFrom({Side::Null, Side::Top, Side::Bottom}, ExplosionType::HorizontalRocket,
           _parameters->rocketBombCombinationFirstDelay);
  fireFrom({Side::Null, Side::Right, Side::Left}, ExplosionType::VerticalRocket,
           _parameters->rocketBombCombinationSecondDelay);
}

}  // namespace tilvane::board
