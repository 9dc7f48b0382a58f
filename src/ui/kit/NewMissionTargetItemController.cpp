/*
 * Runs one event target from injection to its own destruction, with no Start or Update. Inject
 * fills the widgets and, for a moving target, starts the growth tween and a delayed call. That
 * call runs Fly, whose path tween ends in Arrive, which reports and then destroys the object.
 */
#include "ui/kit/NewMissionTargetItemController.h"

#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetBuilder.h"
#include "platform/gui/WidgetTweens.h"
#include "platform/tween/Tweens.h"
#include "ui/kit/BezierCurve.h"

namespace tilvane::ui {

void NewMissionTargetItemController::Inject(di::Injector& in) {
  in.Arg(_data);
  if (targetImage && !_data.targetSprite.empty()) targetImage->sprite = _data.targetSprite;
  if (countText) {
    countText->gameObject().SetActive(!_data.isStatic);
    countText->SetText("+" + std::to_string(_data.count));
  }
  if (trail) trail->SetActive(false);
  if (_data.isStatic) return;
  engine::Transform& self = transform();
  self.SetLocalScale({0, 0, 0});
  if (trail) trail->SetActive(true);
  const board::AnimationConfig& s = scaleUpAnimation;
  _scaleUp = gui::DOScale(self, s.Degree, s.Duration).SetDelay(s.Delay).SetEase(s.Easing).SetTarget(this);
  _delay = tween::DelayedCall(FlightDelay, [this] { Fly(); }).SetTarget(this);
}

void NewMissionTargetItemController::Fly() {
  // Without a place to go it stays where it is.
  if (!_data.destination || !_data.animationControlPoint) return;
  _flying = true;
  if (trail) trail->SetActive(true);
  engine::Transform& self = transform();
  const BezierCurve curve(self.Position(), _data.destination->Position(), _data.animationControlPoint->Position());
  engine::Transform* moved = &self;
  const board::AnimationConfig& c = curveAnimationConfig;
  // Growth and the shrink below drive the same scale, so growth must stop first. By default it has
  // ended at 0.3 s, before the flight at 0.6 s, but a longer scaleUpAnimation could still be
  // running.
  _scaleUp.Kill();
  // The curve is sampled once from the positions at take-off, so a destination that moves later is
  // not followed.
  tween::Path<engine::Vector3>([moved] { return moved->Position(); }, [moved](engine::Vector3 p) { moved->SetPosition(p); },
                               curve.GetPointsOnCurve(CurvePoints), c.Duration, tween::PathType::CatmullRom, PathResolution)
      .SetDelay(c.Delay)
      .SetEase(c.Easing)
      .SetTarget(this)
      .OnComplete([this] { Arrive(); });
  // Delay and duration match the path's, so the item vanishes just as it arrives. InQuart holds
  // the size back: halfway through only 1/16 of the shrinking is done.
  gui::DOScale(self, 0.0f, c.Duration).SetDelay(c.Delay).SetEase(tween::Ease::InQuart).SetTarget(this);
}

void NewMissionTargetItemController::Arrive() {
  _flying = false;
  // The callback runs before Destroy, while this object and its _data still exist.
  if (_data.onComplete) _data.onComplete();
  engine::Destroy(gameObject());
}

// The delayed call holds a raw this, so it must not fire once the component is gone.
void NewMissionTargetItemController::OnDestroy() { _delay.Kill(); }

void RegisterNewMissionTargetItem(const std::string& path) {
  if (path.empty() || engine::Resources::HasTemplate(path)) return;
  engine::Resources::RegisterTemplate(path, [](engine::GameObject& root) {
    using namespace gui::widgets;
    root.AddComponent<gui::RectTransform>().sizeDelta = {110, 110};
    auto& item = root.AddComponent<NewMissionTargetItemController>();
    engine::GameObject& trail = Child(root, "Trail");
    Place(trail, {70, 70}, {-30, -30});
    Picture(trail, "circle", engine::Color{1.0f, 0.95f, 0.6f, 0.5f});
    item.trail = &trail;
    engine::GameObject& image = Child(root, "Target");
    Place(image, {110, 110}, {});
    item.targetImage = &Picture(image, "sprites/RedBeadTarget", engine::Color::White(), true);
    item.countText = &Label(root, "Count", 44, {140, 60}, {0, -75}, engine::Color::White());
  });
}

}  // namespace tilvane::ui
