/*
 * Moves lists of decorative items, pacing the scale-up and the wiggle with two countdowns and
 * computing turning and floating directly in each frame. ScaleUpNext and WiggleNext each do one
 * step and set their own wait; Start takes the first step and Update the later ones.
 */
#include "ui/kit/ObjectAnimator.h"

#include <cmath>

#include "platform/core/Time.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/WidgetTweens.h"
#include "platform/tween/Tweens.h"

namespace tilvane::ui {

void ObjectAnimator::Start() {
  if (!scaleUpInSequence.empty()) {
    for (engine::Transform* item : scaleUpInSequence)
      if (item != nullptr) item->SetLocalScale(engine::Vector3::Zero());
    _scalingUp = true;
    ScaleUpNext();
  }
  if (!itemsToWiggle.empty()) WiggleNext();
}

void ObjectAnimator::ScaleUpNext() {
  if (_scaleUpIndex >= scaleUpInSequence.size()) {
    _scalingUp = false;
    return;
  }
  // A null entry is skipped but still uses up its turn, leaving a gap of scaleUpDuration.
  if (engine::Transform* item = scaleUpInSequence[_scaleUpIndex]) gui::DOScale(*item, 1.0f, scaleUpDuration);
  ++_scaleUpIndex;
  _scaleUpWait = scaleUpDuration;
}

// One punch of the current item; after the item's last punch the wait is the longer one, and after the last
// item the list starts again.
void ObjectAnimator::WiggleNext() {
  gui::RectTransform* item = itemsToWiggle[_wiggleItem];
  if (item != nullptr) {
    // The punch can outlast its item, so both callbacks check this reference instead of holding a
    // raw pointer.
    engine::Ref<gui::RectTransform> alive(item);
    tween::Punch<float>([alive] { return alive ? alive->transform().LocalRotation() : 0.0f; },
                        [alive](float degrees) {
                          if (gui::RectTransform* rect = alive.Get()) rect->transform().SetLocalRotation(degrees);
                        },
                        wiggleDegree, wiggleDuration, 10, 1.0f);
  }
  // With the defaults an item is punched at 0, 0.3 and 0.6 s; the third wait is 0.3 + 1.0, so the
  // next item starts at 1.9 s.
  _wiggleWait = PunchGap;
  if (++_wigglePunch >= wiggleTimesCount) {
    _wigglePunch = 0;
    _wiggleWait += wiggleWaitTime;
    _wiggleItem = (_wiggleItem + 1) % itemsToWiggle.size();
  }
}

void ObjectAnimator::Update() {
  const float dt = core::Time::DeltaTime();
  for (engine::Transform* item : itemsToRotate)
    if (item != nullptr) item->SetLocalRotation(item->LocalRotation() + rotationSpeed * dt);
  if (!itemsToFloat.empty()) {
    _floatTime += dt;
    const float y = floatAmount * std::sin(_floatTime * floatSpeed);
    // A widget's place is its anchored position: its x stays, its height follows the wave.
    for (gui::RectTransform* item : itemsToFloat)
      if (item != nullptr) item->anchoredPosition = {item->anchoredPosition.x, y};
  }
  // The wait runs down only while the sequence is active, and a long frame still starts just one
  // item.
  if (_scalingUp && (_scaleUpWait -= dt) <= 0.0f) ScaleUpNext();
  if (!itemsToWiggle.empty() && (_wiggleWait -= dt) <= 0.0f) WiggleNext();
}

}  // namespace tilvane::ui
