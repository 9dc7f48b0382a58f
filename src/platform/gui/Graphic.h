// Something a canvas draws: a colour, a rectangle and whether the pointer hits it.
#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace tilvane::gui {

class Canvas;
class RectTransform;

class Graphic : public engine::Component {
 public:
  engine::Color color = engine::Color::White();
  // Whether the pointer hits this graphic (and so stops at it).
  bool raycastTarget = true;

  RectTransform& rectTransform() const;
  // The nearest canvas above (or on) this object; null outside any canvas.
  Canvas* canvas() const;

  // The colour a transition lays over `color` (a pressed or disabled look), and a fade towards another.
  engine::Color TintColor() const { return _tint; }
  void CrossFadeColor(engine::Color target, float duration, bool ignoreTimeScale = true);
  // color times the tint: what is drawn, before the canvas groups' alpha.
  engine::Color EffectiveColor() const;

  // Whether a screen point falls on this graphic's rectangle (as of the last layout).
  virtual bool Raycast(engine::Vector2 screenPoint) const;

 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::Color _tint = engine::Color::White();
  engine::Color _tintFrom = engine::Color::White();
  engine::Color _tintTo = engine::Color::White();
  float _fadeDuration = 0.0f;
  float _fadeElapsed = 0.0f;
  bool _fadeUnscaled = true;
  bool _fading = false;
};

}  // namespace tilvane::gui
