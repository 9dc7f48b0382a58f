// The medal race's hint bubble over its map button: one of the race's hint texts, picked uniformly at random.
// It fades out over `fadeAnimationDuration` once the hint's time (the job's duration less the fade) has gone
// or the full-screen button is pressed, and then destroys itself. Its tweens end with it. Main thread only.
#pragma once
#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"
#include "platform/tween/Tween.h"

namespace tilvane::app {
class StringDatabase;
struct MedalRaceConfig;
}  // namespace tilvane::app
namespace tilvane::gui {
class Button;
class CanvasGroup;
class Text;
}  // namespace tilvane::gui

namespace tilvane::live_events {

class MedalRaceHintController final : public engine::Component, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<MedalRaceHintController*> {};
  void Inject(di::Injector& in) override;

  // Set by the template.
  gui::Text* hintText = nullptr;
  gui::CanvasGroup* canvasGroup = nullptr;
  gui::Button* fullScreenButton = nullptr;
  float fadeAnimationDuration = 0.3f;

  void FadeOut();
  bool IsFading() const { return _fading; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  const app::MedalRaceConfig* _config = nullptr;
  const app::StringDatabase* _strings = nullptr;
  tween::Tween _wait;
  tween::Tween _fade;
  bool _fading = false;
};

}  // namespace tilvane::live_events
