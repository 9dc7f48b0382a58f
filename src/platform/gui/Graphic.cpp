/*
 * Fades a tint over a graphic's own colour and tests screen points against its rectangle.
 * CrossFadeColor sets the tint at once or records a fade, which Update then advances by the frame
 * time. EffectiveColor multiplies the tint into `color` without changing it.
 */
#include "platform/gui/Graphic.h"

#include "platform/core/Time.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/RectTransform.h"

namespace tilvane::gui {

void Graphic::Awake() { RectTransform::Of(gameObject()); }

RectTransform& Graphic::rectTransform() const { return RectTransform::Of(gameObject()); }

Canvas* Graphic::canvas() const { return gameObject().GetComponentInParent<Canvas>(); }

void Graphic::CrossFadeColor(engine::Color target, float duration, bool ignoreTimeScale) {
  // Leaving here keeps zero out of Update's division by _fadeDuration.
  if (duration <= 0.0f) {
    _tint = _tintTo = target;
    _fading = false;
    return;
  }
  // A call during a fade starts from the tint reached so far, so the colour doesn't jump.
  _tintFrom = _tint;
  _tintTo = target;
  _fadeDuration = duration;
  _fadeElapsed = 0.0f;
  _fadeUnscaled = ignoreTimeScale;
  _fading = true;
}

engine::Color Graphic::EffectiveColor() const {
  return {color.r * _tint.r, color.g * _tint.g, color.b * _tint.b, color.a * _tint.a};
}

bool Graphic::Raycast(engine::Vector2 screenPoint) const {
  const RectTransform* rt = gameObject().GetComponent<RectTransform>();
  return rt && rt->ContainsScreenPoint(screenPoint);
}

void Graphic::Update() {
  if (!_fading) return;
  _fadeElapsed += _fadeUnscaled ? core::Time::UnscaledDeltaTime() : core::Time::DeltaTime();
  const float t = _fadeElapsed / _fadeDuration;
  if (t >= 1.0f) {
    _tint = _tintTo;
    _fading = false;
  } else {
    _tint = engine::Color::Lerp(_tintFrom, _tintTo, t);
  }
}

}  // namespace tilvane::gui
