/*
 * Shows or hides a pass's discount display according to the discount flag. Start takes the data
 * from the facade, works out the two swing angles, subscribes and makes the first check. Each
 * later discount change runs CheckState again, which starts or stops the swing. Disabling ends
 * only the change subscription; the swing and the countdown have their own ends.
 */
#include "live_events/screens/BaseSeasonPassDiscountTagController.h"

#include "live_events/screens/BaseSeasonPassFacade.h"
#include "live_events/season_pass/BaseSeasonPassManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/gui/WidgetTweens.h"
#include "platform/tween/TweenManager.h"
#include "storage/SeasonPassBaseData.h"
#include "ui/kit/TimerController.h"

namespace tilvane::live_events {
namespace {

void Show(engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void BaseSeasonPassDiscountTagController::Start() {
  _data = &facade->GetData();
  _startRotation = transform().LocalRotation();
  // With a start of 5 and an angle of 10, the tag swings between 5 and 15.
  _targetRotation = _startRotation + rotationAngle;
  // Must come before the OnEnable call, which does nothing until it is set.
  _started = true;
  OnEnable();
  CheckState();
}

void BaseSeasonPassDiscountTagController::OnEnable() {
  // The facade is ready once the view has started; an enable before that subscribes in Start.
  if (!_started || _discountSubscription != 0) return;
  _discountSubscription = facade->GetManager().OnDiscountStateChange.Add([this] { CheckState(); });
}

void BaseSeasonPassDiscountTagController::OnDisable() {
  if (_discountSubscription == 0) return;
  facade->GetManager().OnDiscountStateChange.Remove(_discountSubscription);
  _discountSubscription = 0;
}

void BaseSeasonPassDiscountTagController::OnDestroy() {
  StopSwing();
  _timerSubscription = {};
}

void BaseSeasonPassDiscountTagController::CheckState() {
  const bool open = _data && _data->DiscountFlag();
  Show(tagObject, open);
  Show(particleObject, open);
  Show(purchaseParticlesObject, open);
  if (!open) {
    StopSwing();
    return;
  }
  // The countdown is subscribed at the first open window and kept when the window closes, so
  // reopening does not add a second one.
  if (timer && !_timerSubscription.IsActive()) {
    _timerSubscription = facade->GetManager().DiscountRemainingTime.Subscribe(
        [this](const auto& remaining) { timer->Setup(remaining); });
  }
  Swing();
}

void BaseSeasonPassDiscountTagController::Swing() {
  // A duration of 0 turns the swing off. The flag stops a repeated check from adding a second
  // endless tween.
  if (rotationDuration == 0.0f || !tagObject || _swinging) return;
  _swinging = true;
  engine::Transform& tag = tagObject->transform();
  // A stopped swing can leave the tag at any angle, so it is set back before the next one.
  tag.SetLocalRotation(_startRotation);
  gui::DOLocalRotate(tag, _targetRotation, rotationDuration)
      .SetEase(tween::Ease::Linear)
      .SetLoops(-1, tween::LoopType::Yoyo)
      .SetTarget(this);
}

void BaseSeasonPassDiscountTagController::StopSwing() {
  if (!_swinging) return;
  _swinging = false;
  tween::TweenManager::Instance().KillTarget(this);
}

}  // namespace tilvane::live_events
