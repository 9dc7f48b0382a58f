// Bends its label along a curve once, shortly after it appears: each visible character is lifted by the
// curve's height at its place across the text and turned to follow the curve's slope. A text of one word
// stays straight, and the bend grows with the number of words. A later change of the text is not followed.
#pragma once
#include <vector>

#include "platform/di/IInjectable.h"
#include "platform/di/Injector.h"
#include "platform/engine/Component.h"
#include "platform/gui/Text.h"
#include "platform/json/JsonRecord.h"
#include "platform/tween/AnimationCurve.h"

namespace tilvane::app {
class CoroutineHandler;
}

namespace tilvane::ui {

class CurveTextController;

// A bent label as authored with a screen's layout: the curve's keys and the two heights.
struct CurveTextKey {
  float time = 0.0f;
  float value = 0.0f;
};
TILVANE_JSON_FIELDS(CurveTextKey, time, value)

struct CurveTextSettings {
  std::vector<CurveTextKey> vertexCurve;
  float curveScale = 1.0f;
  float powerFunctionNumber = 1.0f;

  // Puts a bending controller on the label's object, set up from these.
  CurveTextController& AddTo(gui::Text& label) const;
};
TILVANE_JSON_RECORD(CurveTextSettings) {
  f("vertexCurve", r.vertexCurve);
  f("curveScale", r.curveScale);
  f("powerFunctionNumber", r.powerFunctionNumber, json::Check::Positive);
}

class CurveTextController final : public engine::Component, public di::IInjectable {
 public:
  CurveTextController() = default;
  explicit CurveTextController(const CurveTextSettings& settings);

  // The curve over [0, 1] across the text; outside it keeps its end values.
  tween::AnimationCurve vertexCurve{{0.0f, 0.0f}, {0.25f, 2.0f}, {0.5f, 0.0f}, {0.75f, 2.0f}, {1.0f, 0.0f}};
  float curveScale = 1.0f;
  // The bend of a text of n words (two or more) is this raised to n.
  float powerFunctionNumber = 1.0f;
  // Kept with the template; the bend does not use them.
  float angleMultiplier = 1.0f;
  float speedMultiplier = 1.0f;

  void Inject(di::Injector& in) override;
  // Lays the text out now and bends it, scaling the working height by ten as it goes.
  void Warp();

  // The lift and turn of each character box for a text of `words` words, at the height `scale`.
  static std::vector<gui::CharacterWarp> WarpsFor(const std::vector<gui::CharacterBox>& boxes, int words,
                                                   const tween::AnimationCurve& curve, float powerFunctionNumber, float scale);
  static int WordCount(const std::string& text);

 protected:
  void Awake() override;
  void Start() override;

 private:
  app::CoroutineHandler* _coroutineHandler = nullptr;
  gui::Text* _text = nullptr;
  float _scale = 1.0f;
};

}  // namespace tilvane::ui
