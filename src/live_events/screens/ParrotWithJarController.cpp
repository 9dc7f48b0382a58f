/*
 * Shows the event's streak on the parrot's jar, bar and step number. Start reads the streak and
 * schedules the later changes as delayed calls. ShowStep sets the jar, the bar's target and the
 * number together, and Update then watches the bar's track until it reaches that target. The
 * delayed calls hold a raw pointer to this controller, so OnDestroy must kill them by their
 * target.
 */
#include "live_events/screens/ParrotWithJarController.h"

#include <string>

#include "app/services/IGameStateManager.h"
#include "live_events/parrot/ParrotEventManager.h"
#include "live_events/screens/LiveEventTimerText.h"
#include "live_events/screens/ParrotMessageController.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/TrackEntry.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/Text.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"

namespace tilvane::live_events {

void ParrotWithJarController::Inject(di::Injector& in) {
  // The event manager is required and used without a null check. Without a state manager Start
  // takes the branch for outside a level, and without a factory a tap does nothing.
  in(_parrotEventManager).Optional(_gameStateManager).Optional(_popupFactory);
}

void ParrotWithJarController::OpenPopup() {
  if (_popupFactory) _popupFactory->Create();
}

void ParrotWithJarController::Start() {
  if (button != nullptr) button->onClick.Add([this] { OpenPopup(); });
  const bool permanent = _parrotEventManager->IsPermanentlyActive();
  if (timerController != nullptr) {
    timerController->gameObject().SetActive(!permanent);
    if (!permanent) timerController->SetText(LiveEventTimerText(_parrotEventManager->RemainingTime.Value()));
  }
  if (tilaTilaTitle != nullptr) tilaTilaTitle->SetActive(permanent);
  if (parrot != nullptr) {
    if (const app::ParrotCohort* cohort = _parrotEventManager->CurrentCohortConfig(); cohort && !cohort->skinName.empty())
      parrot->SetSkin(cohort->skinName);
  }
  const int step = _parrotEventManager->CurrentStep();
  const bool inLevel =
      _gameStateManager != nullptr && _gameStateManager->CurrentState().Value() == app::GameState::CoreGame;
  if (inLevel && step > 0) {
    ShowStep(step - 1);
    // Both delays count from Start, so in a level the effects come at 0.5 s and the fill at 1 s.
    // This second ShowStep also restarts the bar with its new target.
    tween::DelayedCall(FillDelay, [this, step] { ShowStep(step); }).SetTarget(this);
  } else {
    ShowStep(step);
  }
  if (step > 0)
    tween::DelayedCall(EffectsDelay, [this, step] {
      if (vfx != nullptr) vfx->SetActive(true);
      if (vfxExtra != nullptr) vfxExtra->SetActive(step == _parrotEventManager->TotalSteps());
      if (parrotMessage != nullptr) parrotMessage->ShowParrotMessage(step, _parrotEventManager->TotalSteps());
    }).SetTarget(this);
}

void ParrotWithJarController::ShowStep(int step) {
  if (parrot != nullptr) parrot->GetAnimationState().SetAnimation(0, JarAnimationPrefix + std::to_string(step), false);
  const int total = _parrotEventManager->TotalSteps();
  // The casts avoid integer division: step 2 of 5 gives 0.4, not 0. A total of 0 gives an empty
  // bar.
  _progress = total > 0 ? static_cast<float>(step) / static_cast<float>(total) : 0.0f;
  PlayProgressBar();
  if (levelNumber != nullptr) levelNumber->SetText(step > 0 ? std::to_string(step) : std::string());
}

void ParrotWithJarController::PlayProgressBar() {
  if (parrot == nullptr) return;
  anim::TrackEntry* bar = parrot->GetAnimationState().SetAnimation(ProgressbarTrack, ProgressBarAnimation, false);
  if (bar != nullptr) bar->TimeScale = timeScale;
  _isPlayingAnim = true;
}

// The bar stops where the streak is: its track is cleared once it has run that far, which keeps the pose.
void ParrotWithJarController::Update() {
  if (!_isPlayingAnim || parrot == nullptr) return;
  const anim::TrackEntry* bar = parrot->GetAnimationState().GetCurrent(ProgressbarTrack);
  // A target of 0.4 on a 2 s animation stops the bar at 0.8 s. A target of 0 clears the track on
  // the first Update, and a missing entry also ends the watch.
  if (bar != nullptr && bar->TrackTime() < _progress * bar->AnimationDuration()) return;
  parrot->GetAnimationState().ClearTrack(ProgressbarTrack);
  _isPlayingAnim = false;
}

void ParrotWithJarController::OnDestroy() { tween::TweenManager::Instance().KillTarget(this); }

}  // namespace tilvane::live_events
