// The rocket cannon's board effects: a sparkle from each destroyed explosive's slot to the heads-up cannon,
// and a paper-plane trail from the cannon to each target slot, both 0.5 s long. Neither blocks the board; the
// callbacks run when the trails arrive.
#pragma once
#include <functional>

#include "board/model/data/ItemType.h"
#include "board/presentation/MechanicPresentation.h"
#include "board_view/RocketCannonCoreHUDController.h"
#include "platform/di/Interfaces.h"
#include "platform/engine/Math.h"

namespace tilvane::board {
class Slot;
class ICoreGameStateManager;
class ICoreSceneStateManager;
}  // namespace tilvane::board
namespace tilvane::di {
class Injector;
}

namespace tilvane::board_view {

class TrailEffectsPresentationHandler;

class RocketCannonPresentationHandler : public board::IRocketCannonPresentationHandler {
 public:
  using Interfaces = di::Interfaces<board::IRocketCannonPresentationHandler>;

  static constexpr float TrailDuration = 0.5f;

  virtual ~RocketCannonPresentationHandler() = default;
  void Inject(di::Injector& in);

  // The heads-up cannon: a charge bar that the sparkles fly to and the planes leave from, made above the
  // board and kept on the screen right of the booster bar.
  static constexpr float HudHeightAboveBoard = 6.0f;
  static constexpr engine::Vector2 ScreenAnchor{0.89f, 0.14f};
  // Makes the heads-up cannon of a level in which the cannon runs; the board hands it back through
  // SetHUDController.
  board_view::RocketCannonCoreHUDController* CreateHudController() override;
  void SetHUDController(board::IRocketCannonHud* controller) override {
    _hudController = dynamic_cast<board_view::RocketCannonCoreHUDController*>(controller);
  }
  void HandlePaperPlaneCreation(const board::Slot& slot, std::function<void()> createPaperPlaneAction) override;
  void HandleItemExplosion(const board::Slot& slot, board::ItemType explosiveItemType,
                           std::function<void()> onExplosiveItemHit) override;

 private:
  TrailEffectsPresentationHandler* _trailEffectsPresentationHandler = nullptr;
  board::ICoreGameStateManager* _coreGameStateManager = nullptr;
  board::ICoreSceneStateManager* _coreSceneStateManager = nullptr;
  board_view::RocketCannonCoreHUDController* _hudController = nullptr;
};

}  // namespace tilvane::board_view
