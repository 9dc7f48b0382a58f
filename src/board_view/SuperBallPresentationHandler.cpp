#include "board_view/SuperBallPresentationHandler.h"

#include "app/audio/CoreSfxManager.h"
#include "board/model/core/ExplosionRecords.h"
#include "board/model/data/CoreGamePrefabs.h"
#include "board/model/entities/Slot.h"
#include "board/presentation/EffectViews.h"
#include "board_view/EffectData.h"
#include "platform/di/Injector.h"
#include "platform/engine/Resources.h"

namespace tilvane::board_view {

void SuperBallPresentationHandler::Inject(di::Injector& in) {
  in.Optional(_rainbowEffectFactory).Optional(_coreSfxManager).Optional(_prefabs);
}

void SuperBallPresentationHandler::PlayEffect(const board::CombinationExplosionProcessingData& explosionData, bool) {
  // A board without the effect's view (headless play) still plays its waves: the glow is left out, never the
  // hits. Asked first, so that such a board does not pay for a failed view at every wave.
  const bool hasView = !_prefabs || engine::Resources::HasTemplate(_prefabs->rainbowEffect);
  RainbowEffectController* view = explosionData.Slot && hasView ? board::TryCreateEffect(_rainbowEffectFactory) : nullptr;
  if (view) {
    RainbowEffectData data;
    data.Position = {explosionData.Slot->Position.x, explosionData.Slot->Position.y, 0.0f};
    data.HasLoopAnimation = false;
    data.DestroyOnComplete = true;
    data.IsDoubleCombination = true;
    data.AnimationName = ExplosionAnimation;
    data.IsSuperRainbow = true;
    view->Setup(data);
    view->StartAction();
  }
  if (_coreSfxManager) _coreSfxManager->PlayDoubleRainbowSfx();
}

}  // namespace tilvane::board_view
