/*
 * Works out a lift and a turn for each character box and sets them on the label of its own object.
 * Awake finds the label and copies the curve scale, Start calls Warp after a short delay, or at
 * once without a coroutine handler, and Warp passes the boxes and the word count to WarpsFor.
 * WarpsFor and WordCount are static and depend on their arguments alone.
 */
#include "ui/kit/CurveTextController.h"

#include <algorithm>
#include <cmath>

#include "app/services/CoroutineHandler.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/text/Utf8.h"

namespace tilvane::ui {
namespace {
constexpr float kWarpDelay = 0.01f;
// The distance along the curve over which the slope is measured. It is multiplied by the text's
// width to give the run in the same units as the rise.
constexpr float kStep = 0.0001f;
constexpr float kRadiansToDegrees = 57.29577951308232f;
}  // namespace

void CurveTextController::Inject(di::Injector& in) { in.Optional(_coroutineHandler); }

void CurveTextController::Awake() {
  _text = gameObject().GetComponent<gui::Text>();
  // Copied once, so a change to `curveScale` after this has no effect on the bend.
  _scale = curveScale;
}

void CurveTextController::Start() {
  if (_coroutineHandler == nullptr) {
    Warp();
    return;
  }
  _coroutineHandler->ActionAfterDelay(kWarpDelay, [alive = engine::Ref<CurveTextController>(this)] {
    if (alive) alive->Warp();
  });
}

int CurveTextController::WordCount(const std::string& text) {
  int words = 0;
  bool inWord = false;
  for (std::size_t pos = 0; pos < text.size();) {
    const char32_t c = text::Utf8::Next(text, pos);
    // A no-break space (U+00A0) and a zero-width non-joiner (U+200C) also part words, so two
    // letters with either between them count as two.
    const bool blank = c == U' ' || c == U'\t' || c == U'\n' || c == U'\r' || c == 0x00A0 || c == 0x200C;
    if (!blank && !inWord) ++words;
    inWord = !blank;
  }
  return words;
}

std::vector<gui::CharacterWarp> CurveTextController::WarpsFor(const std::vector<gui::CharacterBox>& boxes, int words,
                                                                const tween::AnimationCurve& curve, float powerFunctionNumber,
                                                                float scale) {
  std::vector<gui::CharacterWarp> warps;
  if (boxes.empty()) return warps;
  float xmin = boxes.front().left, xmax = boxes.front().right;
  for (const gui::CharacterBox& box : boxes) {
    xmin = std::min(xmin, box.left);
    xmax = std::max(xmax, box.right);
  }
  const float width = xmax - xmin;
  // With a base of 2, three words give a factor of 8. Fewer than two words give 0, which makes
  // every lift zero.
  const float k = words >= 2 ? std::pow(powerFunctionNumber, static_cast<float>(words)) : 0.0f;
  warps.reserve(boxes.size());
  for (const gui::CharacterBox& box : boxes) {
    const float middle = (box.left + box.right) * 0.5f;
    // Where the box's middle lies across the text: with edges at 0 and 200, a middle of 50 gives
    // 0.25. The width check avoids a division by zero.
    const float t = width > 0.0f ? (middle - xmin) / width : 0.0f;
    const float y0 = k * curve.Evaluate(t) * scale;
    const float y1 = k * curve.Evaluate(t + kStep) * scale;
    // The slope's angle to the x axis, anticlockwise: the unsigned angle, taken round from 360 when falling.
    float dx = width * kStep, dy = y1 - y0;
    const float length = std::sqrt(dx * dx + dy * dy);
    float angle = 0.0f;
    if (length > 1e-5f) {
      dx /= length;
      angle = std::acos(std::clamp(dx, -1.0f, 1.0f)) * kRadiansToDegrees;
    }
    // The arc cosine gives the same angle for a rise and a fall, so the sign of `dy` decides: a 45
    // degree rise stays 45, a 45 degree fall becomes 315, and a flat stretch becomes 360, a full
    // turn.
    warps.push_back({y0, dy > 0.0f ? angle : 360.0f - angle});
  }
  return warps;
}

CurveTextController& CurveTextSettings::AddTo(gui::Text& label) const {
  return label.gameObject().AddComponent<CurveTextController>(*this);
}

CurveTextController::CurveTextController(const CurveTextSettings& settings)
    : curveScale(settings.curveScale), powerFunctionNumber(settings.powerFunctionNumber) {
  std::vector<tween::Keyframe> keys;
  keys.reserve(settings.vertexCurve.size());
  for (const CurveTextKey& key : settings.vertexCurve) keys.push_back({key.time, key.value});
  // Settings without keys leave the default curve in place.
  if (!keys.empty()) vertexCurve = tween::AnimationCurve(std::move(keys));
}

void CurveTextController::Warp() {
  if (_text == nullptr) return;
  // The height builds up over calls: from a `curveScale` of 1 the first call bends at 10 and a
  // second at 100. A call that finds no boxes still takes the step.
  _scale *= 10.0f;
  const std::vector<gui::CharacterBox> boxes = _text->CharacterBoxes();
  if (boxes.empty()) return;
  _text->SetCharacterWarps(WarpsFor(boxes, WordCount(_text->GetParsedText()), vertexCurve, powerFunctionNumber, _scale));
}

}  // namespace tilvane::ui
