// A paper plane going off: it hits its own cell and the four cells beside it (the whole 3x3 square for two
// planes together) a moment later, and sends planes to the cells paper-plane targeting chooses: one, or three
// for two planes together, plus one more for the whole level after the double paper plane power-up. A plane
// carrying a bomb or rocket sets it off at its target when the flight ends, whatever the target holds then;
// a plain plane hits its target at that moment. Locked cells around the plane are left alone.
#pragma once
#include <cstdint>
#include <functional>

#include "board/model/core/SlotSet.h"
#include "board/model/data/ExplosionType.h"
#include "board/presentation/BoardViews.h"

namespace tilvane::app {
class CoreSfxManager;
struct Match3PresentationParameters;
}  // namespace tilvane::app
namespace tilvane::di {
class Injector;
}

namespace tilvane::board {

class IExplosionPresentationHandler;

class ExplosionActivationSystem;
class PaperPlaneTargetSystem;
class SessionDataContainer;
class Slot;
class SlotContainer;

class PaperPlaneExplosionHelper {
 public:
  void Inject(di::Injector& in);

  // `combinatedExplosionType` is None for a plane alone, else what the plane was combined with; a given
  // `onFinished` is called before anything is hit.
  void HitPaperPlane(Slot* paperPlaneSlot, const SlotSet& causeSlots, std::int32_t distanceToFirstCause,
                     ExplosionType combinatedExplosionType, const std::function<void()>& onFinished);
  Slot* GetTargetSlot(Slot* slot);

 private:
  void HandleTargetHit(Slot* paperPlaneSlot, const SlotSet& causes, std::int32_t distanceToFirstCause,
                       ExplosionType combinatedExplosionType);
  void SendSimplePlane(Slot* paperPlaneSlot, const SlotSet& causes, std::int32_t distanceToFirstCause);
  void SendCarryingPlane(Slot* paperPlaneSlot, const SlotSet& causes, ExplosionType carried);
  void CreateFlyingPlane(Slot* origin, Slot* target, ExplosionType carried);

  SlotContainer* _slotContainer = nullptr;
  SessionDataContainer* _sessionDataContainer = nullptr;
  const app::Match3PresentationParameters* _parameters = nullptr;
  ExplosionActivationSystem* _explosionActivationSystem = nullptr;
  PaperPlaneTargetSystem* _paperPlaneTargetSystem = nullptr;
  app::CoreSfxManager* _coreSfxManager = nullptr;
  IExplosionPresentationHandler* _explosionPresentationHandler = nullptr;
  PaperPlaneEffectFactory* _paperPlaneEffectFactory = nullptr;
};

}  // namespace tilvane::board
