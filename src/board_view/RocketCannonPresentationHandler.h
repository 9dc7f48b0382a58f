// The rocket cannon's board effects: a sparkle from each destroyed explosive's slot to the heads-up cannon,
// and a paper-plane trail from the cannon to each target slot, both 0.5 s long. Neither blocks the board; the
// callbacks run when the trails arrive.
#pragma once
#include <functional>

#include "board/model/data/ItemType.h"

namespace tilvane::board {
class Slot;
}
namespace tilvane::di {
class Injector;
}
namespace tilvane::live_events {
class RocketCannonCoreHUDController;
}

namespace tilvane::board_view {

class TrailEffectsPresentationHandler;

class RocketCannonPresentationHandler {
 public:
  static constexpr float TrailDuration = 0.5f;

  virtual ~RocketCannonPresentationHandler() = default;
  void Inject(di::Injector& in);

  // The heads-up cannon: a charge bar above the board that the sparkles fly to and the planes leave from.
  static constexpr float HudHeightAboveBoard = 6.0f;
  // Makes the heads-up cannon of a level in which the cannon runs; the board hands it back through
  // SetHUDController.
  virtual live_events::RocketCannonCoreHUDController* CreateHudController();
  void SetHUDController(live_events::RocketCannonCoreHUDController* controller) { _hudController = controller; }
  virtual void HandlePaperPlaneCreation(const board::Slot& slot, std::function<void()> createPaperPlaneAction);
  virtual void HandleItemExplosion(const board::Slot& slot, board::ItemType explosiveItemType,
                                   std::function<void()> onExplosiveItemHit);

 private:
  TrailEffectsPresentationHandler* _trailEffectsPresentationHandler = nullptr;
  live_events::RocketCannonCoreHUDController* _hudController = nullptr;
};

}  // namespace tilvane::board_view
