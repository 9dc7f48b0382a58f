// The start-up loading screen of the first scene: a logo, a progress bar with a percentage and rotating
// hints while the map scene loads in the background. It takes nothing from any container: it runs before
// the application-wide context exists, and reads the build configuration and the hints from the assets.
#pragma once
#include <memory>
#include <string>

#include "app/config/BuildConfigs.h"
#include "app/splash/AnimationConfig.h"
#include "app/config/SplashHintConfig.h"
#include "app/splash/SplashHintLoop.h"
#include "platform/engine/Component.h"

namespace tilvane::engine {
class AsyncOperation;
}
namespace tilvane::gui {
class CanvasGroup;
class RectTransform;
class Slider;
class Text;
}  // namespace tilvane::gui

namespace tilvane::app {

class SplashLoadingController final : public engine::Component {
 public:
  static constexpr float ProgressAnimationMultiplier = 0.25f;
  static constexpr const char* SceneToLoad = "MainWorld";
  // Seconds before the map scene starts loading.
  static constexpr float LoadDelay = 0.5f;

  // Set by the screen's template.
  gui::Slider* slider = nullptr;
  gui::Text* sliderValueText = nullptr;
  gui::RectTransform* logoTransform = nullptr;
  AnimationConfig logoScaleAnimation;
  gui::CanvasGroup* canvasGroup = nullptr;
  gui::Text* hintText = nullptr;
  // The records the screen reads itself; the template loads the authored ones.
  BuildConfigs buildConfigs;
  SplashHintConfig hintConfig;

  float ShownValue() const { return _currentValue; }
  bool IsLoadingComplete() const { return _isLoadingComplete; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  void SetSliderValue(float value);

  std::shared_ptr<engine::AsyncOperation> _loadOperation;
  float _currentValue = 0.0f;
  float _targetValue = 0.0f;
  bool _isLoadingComplete = false;
  SplashHintLoop _hints;
  bool _isolated = false;
  bool _closing = false;
  bool _noSceneToLoad = false;
  float _loadDelayLeft = LoadDelay;
};

}  // namespace tilvane::app
