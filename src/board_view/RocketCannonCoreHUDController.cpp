/*
 * Keeps the charge as a number that changes at once and lets the icon's animation catch up with
 * it. Setup comes first, because hits and explosions are ignored until it has found at least one
 * rocket. A hit raises the charge and plays the bar on one track while the idle track loops beside
 * it; Update watches the bar's time and ends the charging.
 */
#include "board_view/RocketCannonCoreHUDController.h"

#include <algorithm>
#include <string>

#include "board/systems/LevelSceneManagers.h"
#include "board_view/BoardBadge.h"
#include "live_events/rocket_cannon/RocketCannonManager.h"
#include "live_events/rocket_cannon/RocketCannonAnimationNames.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/TrackEntry.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"

namespace tilvane::board_view {

using Names = live_events::RocketCannonAnimationNames;

void RocketCannonCoreHUDController::Setup(const live_events::RocketCannonManager* manager) {
  _manager = manager;
  const int rockets = manager ? manager->GetNumberOfRockets() : 0;
  _isRocketCannonOn = rockets >= 1;
  ResetChargeBar(true);
  if (rocketNumberText) {
    rocketNumberText->SetText(std::to_string(rockets));
    rocketNumberText->gameObject().SetActive(rockets > 0);
  }
  if (overlay) overlay->SetActive(rockets == 0);
}

void RocketCannonCoreHUDController::Loop(int track, const char* animation) {
  if (rocketCannonIcon) rocketCannonIcon->GetAnimationState().SetAnimation(track, animation, true);
}

void RocketCannonCoreHUDController::ResetChargeBar(bool isStart) {
  _chargeBarPosition = 0.0f;
  // Has to be cleared here: with the charge back at 0, the next Update would otherwise take the
  // charging as finished and clear the bar track, cutting off the throw started below.
  _isPlayingAnim = false;
  Loop(_idleTrack, Names::IconIdle);
  if (!isStart && rocketCannonIcon) rocketCannonIcon->GetAnimationState().SetAnimation(_barChargeTrack, Names::IconBarThrow, false);
}

void RocketCannonCoreHUDController::OnExplode() {
  if (_isRocketCannonOn) ResetChargeBar(false);
}

void RocketCannonCoreHUDController::OnButtonClick() {
  if (!coreGameStateManager || !coreSceneStateManager) return;
  if (coreGameStateManager->CurrentState() != board::GameState::Gameplay) return;
  if (coreSceneStateManager->CurrentState() != board::CoreSceneState::Board) return;
  coreSceneStateManager->ChangeState(board::CoreSceneState::RocketCannonHelp);
}

void RocketCannonCoreHUDController::IncreaseChargeBarPosition(float increase) {
  _chargeBarPosition = std::min(1.0f, _chargeBarPosition + increase);
}

void RocketCannonCoreHUDController::OnFullBar() {
  Loop(_idleTrack, Names::IconBarFullIdle);
  ONRocketCannonReady.Invoke();
}

void RocketCannonCoreHUDController::OnExplosiveItemHit(int explosionType) {
  if (!_isRocketCannonOn) return;
  // A full bar takes no more charge, but each further hit raises the ready event again, so
  // listeners must cope with repeats.
  if (_chargeBarPosition >= ReadyCharge) {
    OnFullBar();
    return;
  }
  const float increase = _manager ? _manager->GetExplosiveShare(explosionType) : 0.0f;
  if (!_isPlayingAnim) {
    if (rocketCannonIcon) {
      _barStartTime = _chargeBarPosition * rocketCannonIcon->GetAnimationDuration(Names::IconBarCharging);
      anim::TrackEntry* bar =
          rocketCannonIcon->GetAnimationState().SetAnimation(_barChargeTrack, Names::IconBarCharging, false);
      if (bar) bar->TimeScale = chargeBarTimeScale;
    }
    IncreaseChargeBarPosition(increase);
    _isPlayingAnim = true;
    Loop(_idleTrack, Names::IconBarChargingGlow);
    return;
  }
  // A hit during a running charge only moves the target that Update compares with; the animation
  // plays on instead of starting again.
  IncreaseChargeBarPosition(increase);
}

void RocketCannonCoreHUDController::Update() {
  if (!_isPlayingAnim) return;
  if (rocketCannonIcon) {
    const anim::TrackEntry* bar = rocketCannonIcon->GetAnimationState().GetCurrent(_barChargeTrack);
    // The charge as seconds of the bar's animation: with a length of 2 s, a charge raised from 0.2
    // to 0.5 starts at 0.4 s, has its target at 1 s and ends after 0.6 s of track time.
    const float target = _chargeBarPosition * rocketCannonIcon->GetAnimationDuration(Names::IconBarCharging);
    if (bar && !bar->IsMissing() && _barStartTime + bar->TrackTime() < target) return;
  }
  FinishCharging();
}

void RocketCannonCoreHUDController::LateUpdate() {
  if (!keepOnScreenAnchor) return;
  const engine::Camera* camera = engine::Camera::Main();
  if (!camera) return;
  const engine::Vector3 world = camera->ScreenToWorldPoint(
      {screenAnchor.x * static_cast<float>(engine::Screen::Width()), screenAnchor.y * static_cast<float>(engine::Screen::Height()), 0.0f});
  transform().SetPosition({world.x, world.y, transform().Position().z});
}

void RocketCannonCoreHUDController::FinishCharging() {
  if (rocketCannonIcon) rocketCannonIcon->GetAnimationState().ClearTrack(_barChargeTrack);
  Loop(_idleTrack, Names::IconIdle);
  _isPlayingAnim = false;
  // Comes last so that the full loop replaces the plain idle set above. The threshold below 1
  // forgives shares that don't quite add up: three of 0.33 give 0.99, which counts as full.
  if (_chargeBarPosition >= ReadyCharge) OnFullBar();
}

}  // namespace tilvane::board_view
