/*
 * Shows the medal race banner at level start, or destroys its own object when the event does not
 * apply to this level's context. Activate picks the medal from the loss count, slides the banner
 * in and schedules its return, after which the close blocker is switched off. The tweens and the
 * delayed call share one owner, so they can be stopped together.
 */
#include "level_scene/hud/MedalRaceMessageController.h"

#include "app/services/CoreMetaData.h"
#include "live_events/medal_race/MedalRaceManager.h"
#include "platform/di/Injector.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/gui/WidgetTweens.h"
#include "platform/tween/Tweens.h"
#include "storage/DDAData.h"
#include "storage/PlayerPrefsManager.h"

namespace tilvane::level {

namespace {
constexpr float ShownSeconds = 3.0f;
}

void MedalRaceMessageController::Inject(di::Injector& in) {
  in(_coreMetaData)(_medalRaceManager)(_playerPrefsManager);
  if (_medalRaceManager->IsEventActive() && _medalRaceManager->IsEventActiveInContext(_coreMetaData->CoreLevelContext)) {
    Activate();
    return;
  }
  engine::Destroy(gameObject());
}

void MedalRaceMessageController::Activate() {
  const int losses =
      _playerPrefsManager->DDAData->GetDDaContextData(app::CoreLevelContext::MedalRace).loseCountInCurrentLevel;
  engine::GameObject* const medals[] = {goldMedal, silverMedal, bronzeMedal, forthMedal};
  for (engine::GameObject* medal : medals)
    if (medal != nullptr) medal->SetActive(false);
  // Clamps the loss count to the array: 0 or less gives gold, 1 silver, 2 bronze, and 3 or more
  // the fourth medal.
  engine::GameObject* shown = medals[losses <= 0 ? 0 : losses >= 3 ? 3 : losses];
  if (shown != nullptr) shown->SetActive(true);

  if (messageObject == nullptr) return;
  engine::Transform& banner = messageObject->transform();
  banner.SetLocalPosition(startPos);
  // Cast to the component base before becoming a void pointer, because with several bases the
  // address can differ; the return tween uses the same cast to match this owner.
  const void* owner = static_cast<const engine::Component*>(this);
  gui::DOLocalMove(banner, endPos, animationConfig.Duration)
      .SetEase(animationConfig.Easing)
      .SetDelay(animationConfig.Delay)
      .SetTarget(owner);
  // Killed with the banner (the engine kills a component's tweens when it goes); the handle check keeps a
  // late call from touching a gone banner all the same.
  const engine::Ref<MedalRaceMessageController> self(this);
  // The 3 seconds run from now, not from the banner's arrival: with a delay of 0.5 and a move of
  // 0.5, it rests in place for 2 seconds.
  tween::DelayedCall(ShownSeconds, [self] {
    MedalRaceMessageController* view = self.Get();
    if (view == nullptr || view->messageObject == nullptr) return;
    gui::DOLocalMove(view->messageObject->transform(), view->startPos, view->animationConfig.Duration)
        .SetEase(view->animationConfig.Easing)
        .SetTarget(static_cast<const engine::Component*>(view))
        .OnComplete([self] {
          if (MedalRaceMessageController* gone = self.Get(); gone != nullptr && gone->closeBlocker != nullptr)
            gone->closeBlocker->SetActive(false);
        });
  }).SetTarget(owner);
}

}  // namespace tilvane::level
