/*
 * Makes the star's flight and the bar's count agree by using one duration for both. Start shows
 * the balance without the new star, the continue tap schedules the count, and the exit call, which
 * the popup makes right after that tap, starts the flight.
 */
#include "level_scene/popups/WinCanvasStarController.h"

#include "app/services/IsolateModeManager.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/ResourcesData.h"
#include "ui/kit/CoinBarController.h"

namespace tilvane::level {

void WinCanvasStarController::Inject(di::Injector& in) {
  app::IsolateModeManager* isolate = nullptr;
  in(_playerPrefsManager).Optional(isolate);
  // The isolate manager is optional; without one the star behaves normally.
  _isIsolated = isolate != nullptr && isolate->IsIOSIsolateModeActive();
}

void WinCanvasStarController::Start() {
  if (_isIsolated || starBar == nullptr) return;
  // A balance of 5 already includes this star, so the bar starts at 4 and reads 5 after the
  // flight.
  starBar->SetCoinBarText(_playerPrefsManager->ResourcesData->Stars() - 1);
}

void WinCanvasStarController::OnContinueButtonClick() {
  if (_isIsolated || starBar == nullptr) return;
  ui::CoinBarController* bar = starBar;
  storage::ResourcesData* resources = _playerPrefsManager->ResourcesData;
  // The balance is read when the delay ends, not at the tap, so a change in between is shown too.
  tween::DelayedCall(moveAnimationDuration, [bar, resources] { bar->UpdateCoinBarText(resources->Stars()); })
      .SetTarget(bar);
}

// The completion is ignored, so marking this canvas as the main reward would leave the popup
// waiting.
void WinCanvasStarController::PlayAnimationOnExit(std::function<void()>) {
  if (_isIsolated || star == nullptr) return;
  if (idleEffects != nullptr) idleEffects->SetActive(false);
  const engine::Vector3 from = star->Position();
  // Aims for the bar's icon, else the bar itself, else the star's own position.
  const engine::Vector3 to = starBar != nullptr && starBar->target != nullptr ? starBar->target->Position()
                                                                               : starBar != nullptr
                                                                                     ? starBar->transform().Position()
                                                                                     : from;
  // The middle of the straight line, moved sideways (to its left) by the curve's offset.
  const engine::Vector3 line = to - from;
  // A quarter turn of the line: flying from (0, 0) to (0, 10) gives the side (-1, 0), and the bend
  // becomes (-4, 5).
  const engine::Vector3 side = engine::Vector3{-line.y, line.x, 0.0f}.Normalized();
  const engine::Vector3 bend = engine::Vector3::Lerp(from, to, 0.5f) + side * CurveOffset;
  engine::Transform* flying = star;
  tween::Path<engine::Vector3>([flying] { return flying->Position(); },
                               [flying](engine::Vector3 p) { flying->SetPosition(p); }, {bend, to},
                               moveAnimationDuration, tween::PathType::CatmullRom, CurveSamples)
      .SetEase(tween::Ease::InQuad)
      .SetTarget(flying);
  // Taken once before the tween, so each step shrinks from the starting size; at t = 0.5 the star
  // has turned 180 degrees and is half as large.
  const engine::Vector3 scale = flying->LocalScale();
  tween::Virtual<float>(0.0f, 1.0f, moveAnimationDuration, [flying, scale](float t) {
    flying->SetLocalRotation(360.0f * t);
    flying->SetLocalScale(scale * (1.0f - t));
  }).SetTarget(flying);
}

}  // namespace tilvane::level
