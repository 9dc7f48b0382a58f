// Shows a super ball combination's whole-board wave: one double rainbow glow on the combination's slot and the
// double-rainbow sound, the same for both waves. Nothing is reported back; the board times the waves itself.
#pragma once
#include "board/presentation/MechanicPresentation.h"
#include "board_view/RainbowEffectController.h"
#include "platform/di/Interfaces.h"

namespace tilvane::app {
class CoreSfxManager;
}
namespace tilvane::board {
struct CombinationExplosionProcessingData;
struct CoreGamePrefabs;
}  // namespace tilvane::board
namespace tilvane::di {
class Injector;
}

namespace tilvane::board_view {

class SuperBallPresentationHandler : public board::ISuperBallPresentationHandler {
 public:
  using Interfaces = di::Interfaces<board::ISuperBallPresentationHandler>;

  static constexpr const char* ExplosionAnimation = "explosion_double";

  virtual ~SuperBallPresentationHandler() = default;
  void Inject(di::Injector& in);
  void PlayEffect(const board::CombinationExplosionProcessingData& explosionData, bool isFirstExplosion) override;

 private:
  RainbowEffectController::Factory* _rainbowEffectFactory = nullptr;
  const board::CoreGamePrefabs* _prefabs = nullptr;
  app::CoreSfxManager* _coreSfxManager = nullptr;
};

}  // namespace tilvane::board_view
