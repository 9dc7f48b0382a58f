// Tween helpers for widgets and transforms, in the shape game code expects:
//
//   gui::DOFade(group, 0.0f, 0.25f).OnComplete([this] { Close(); });
//   gui::DOScale(popup.transform(), 0.0f, 0.3f).From().SetEase(tween::Ease::OutBack);  // grows from nothing
//
// Each tween's target is the component (or Transform) it changes, so tween::TweenManager::KillTarget(&image)
// stops it, and the engine kills it when the component or its object is destroyed.
#pragma once
#include "platform/engine/Math.h"
#include "platform/tween/Tween.h"

namespace tilvane::engine {
class Transform;
}

namespace tilvane::gui {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class Slider;
class Text;

// Alpha of a group, or of a graphic's colour.
tween::Tween DOFade(CanvasGroup& group, float endValue, float duration);
tween::Tween DOFade(Graphic& graphic, float endValue, float duration);
tween::Tween DOFade(Image& image, float endValue, float duration);
tween::Tween DOFade(Text& text, float endValue, float duration);
tween::Tween DOColor(Graphic& graphic, engine::Color endValue, float duration);
tween::Tween DOFillAmount(Image& image, float endValue, float duration);
// The slider's value, raising onValueChanged as it goes.
tween::Tween DOValue(Slider& slider, float endValue, float duration, bool snapping = false);
tween::Tween DOAnchorPos(RectTransform& rect, engine::Vector2 endValue, float duration, bool snapping = false);
tween::Tween DOSizeDelta(RectTransform& rect, engine::Vector2 endValue, float duration, bool snapping = false);

// World position (screen pixels for a widget on a canvas).
tween::Tween DOMove(engine::Transform& transform, engine::Vector3 endValue, float duration, bool snapping = false);
tween::Tween DOLocalMove(engine::Transform& transform, engine::Vector3 endValue, float duration, bool snapping = false);
tween::Tween DOScale(engine::Transform& transform, engine::Vector3 endValue, float duration);
tween::Tween DOScale(engine::Transform& transform, float endValue, float duration);
// Degrees about z, world and local.
tween::Tween DORotate(engine::Transform& transform, float endDegrees, float duration);
tween::Tween DOLocalRotate(engine::Transform& transform, float endDegrees, float duration);

}  // namespace tilvane::gui
