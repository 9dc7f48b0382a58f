/*
 * Builds tweens that read and write one property of a widget or transform through a pair of small
 * lambdas. Each helper hands the getter, setter, end value and duration to tween::To, then tags
 * the tween with the component's address and returns it so the caller can chain more settings. The
 * lambdas hold a raw pointer to the component, so the tag matters: it is how the tween is found
 * and killed before that pointer goes stale.
 */
#include "platform/gui/WidgetTweens.h"

#include <cmath>

#include "platform/engine/Transform.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Graphic.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Slider.h"
#include "platform/gui/Text.h"
#include "platform/tween/Tweens.h"

namespace tilvane::gui {
namespace {

// The address the engine kills tweens by when a component goes.
const void* TargetOf(const engine::Component& c) { return &c; }

// Rounds each axis to the nearest whole number, halves away from zero: (2.5, -2.5) becomes (3,
// -3). The setters call it on each value they write, so a snapped tween moves in whole steps, and
// an end value of 10.4 is written as 10.
engine::Vector2 Snap(engine::Vector2 v, bool snapping) { return snapping ? engine::Vector2{std::round(v.x), std::round(v.y)} : v; }
engine::Vector3 Snap(engine::Vector3 v, bool snapping) {
  return snapping ? engine::Vector3{std::round(v.x), std::round(v.y), std::round(v.z)} : v;
}

}  // namespace

tween::Tween DOFade(CanvasGroup& group, float endValue, float duration) {
  CanvasGroup* g = &group;
  return tween::To<float>([g] { return g->alpha; }, [g](float a) { g->alpha = a; }, endValue, duration).SetTarget(TargetOf(group));
}

// Only the alpha is written, so red, green and blue can be changed by other code while the fade
// runs.
tween::Tween DOFade(Graphic& graphic, float endValue, float duration) {
  Graphic* g = &graphic;
  return tween::To<float>([g] { return g->color.a; }, [g](float a) { g->color.a = a; }, endValue, duration).SetTarget(TargetOf(graphic));
}

// The cast picks the Graphic overload; without it the call would choose this same function again
// and recurse without end. TargetOf takes the Component address in either case, so a fade started
// through Image or Graphic has the same target.
tween::Tween DOFade(Image& image, float endValue, float duration) { return DOFade(static_cast<Graphic&>(image), endValue, duration); }
tween::Tween DOFade(Text& text, float endValue, float duration) { return DOFade(static_cast<Graphic&>(text), endValue, duration); }

// Writes the whole colour, alpha included, so running it beside a DOFade on the same graphic makes
// the two overwrite each other's alpha.
tween::Tween DOColor(Graphic& graphic, engine::Color endValue, float duration) {
  Graphic* g = &graphic;
  return tween::To<engine::Color>([g] { return g->color; }, [g](engine::Color c) { g->color = c; }, endValue, duration)
      .SetTarget(TargetOf(graphic));
}

tween::Tween DOFillAmount(Image& image, float endValue, float duration) {
  Image* i = &image;
  return tween::To<float>([i] { return i->fillAmount; }, [i](float f) { i->fillAmount = f; }, endValue, duration).SetTarget(TargetOf(image));
}

// Goes through SetValue rather than a field, so listeners hear the steps. With snapping the value
// is rounded before it is set, so 0.4 is set as 0 and 0.6 as 1.
tween::Tween DOValue(Slider& slider, float endValue, float duration, bool snapping) {
  Slider* s = &slider;
  return tween::To<float>([s] { return s->Value(); }, [s, snapping](float v) { s->SetValue(snapping ? std::round(v) : v); }, endValue,
                          duration)
      .SetTarget(TargetOf(slider));
}

tween::Tween DOAnchorPos(RectTransform& rect, engine::Vector2 endValue, float duration, bool snapping) {
  RectTransform* r = &rect;
  return tween::To<engine::Vector2>([r] { return r->anchoredPosition; }, [r, snapping](engine::Vector2 p) { r->anchoredPosition = Snap(p, snapping); },
                                    endValue, duration)
      .SetTarget(TargetOf(rect));
}

tween::Tween DOSizeDelta(RectTransform& rect, engine::Vector2 endValue, float duration, bool snapping) {
  RectTransform* r = &rect;
  return tween::To<engine::Vector2>([r] { return r->sizeDelta; }, [r, snapping](engine::Vector2 s) { r->sizeDelta = Snap(s, snapping); }, endValue,
                                    duration)
      .SetTarget(TargetOf(rect));
}

// Reads and writes the world position, so the end value does not depend on the parent; DOLocalMove
// takes its end value relative to the parent.
tween::Tween DOMove(engine::Transform& transform, engine::Vector3 endValue, float duration, bool snapping) {
  engine::Transform* t = &transform;
  return tween::To<engine::Vector3>([t] { return t->Position(); }, [t, snapping](engine::Vector3 p) { t->SetPosition(Snap(p, snapping)); },
                                    endValue, duration)
      .SetTarget(TargetOf(transform));
}

tween::Tween DOLocalMove(engine::Transform& transform, engine::Vector3 endValue, float duration, bool snapping) {
  engine::Transform* t = &transform;
  return tween::To<engine::Vector3>([t] { return t->LocalPosition(); },
                                    [t, snapping](engine::Vector3 p) { t->SetLocalPosition(Snap(p, snapping)); }, endValue, duration)
      .SetTarget(TargetOf(transform));
}

tween::Tween DOScale(engine::Transform& transform, engine::Vector3 endValue, float duration) {
  engine::Transform* t = &transform;
  return tween::To<engine::Vector3>([t] { return t->LocalScale(); }, [t](engine::Vector3 s) { t->SetLocalScale(s); }, endValue, duration)
      .SetTarget(TargetOf(transform));
}

// Uses the same factor on all three axes, so a scale that was uneven at the start ends even.
tween::Tween DOScale(engine::Transform& transform, float endValue, float duration) {
  return DOScale(transform, engine::Vector3{endValue, endValue, endValue}, duration);
}

// The angle is tweened as a plain number, with no search for the shorter way round: if Rotation()
// reads 350 and the end is 10, it turns back through 180 instead of going on past 360.
tween::Tween DORotate(engine::Transform& transform, float endDegrees, float duration) {
  engine::Transform* t = &transform;
  return tween::To<float>([t] { return t->Rotation(); }, [t](float r) { t->SetRotation(r); }, endDegrees, duration).SetTarget(TargetOf(transform));
}

tween::Tween DOLocalRotate(engine::Transform& transform, float endDegrees, float duration) {
  engine::Transform* t = &transform;
  return tween::To<float>([t] { return t->LocalRotation(); }, [t](float r) { t->SetLocalRotation(r); }, endDegrees, duration)
      .SetTarget(TargetOf(transform));
}

}  // namespace tilvane::gui
