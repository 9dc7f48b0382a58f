#include "app/splash/SplashLoadingController.h"

#include <cmath>

#include "app/services/IsolateModeManager.h"
#include "app/services/LogHelper.h"
#include "platform/core/Time.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Slider.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetTweens.h"

namespace tilvane::app {
namespace {

constexpr float ActivationValue = 0.9f;
constexpr float Tolerance = 1e-4f;

}  // namespace

void SplashLoadingController::Awake() {
  // The coming scene change must keep the screen until the map is up.
  engine::DontDestroyOnLoad(gameObject());
  SetSliderValue(0.0f);
  _isolated = IsolateModeManager::IsGeneralIsolateModeConditionsMet(buildConfigs);
  if (logoTransform != nullptr) {
    engine::Transform& logo = logoTransform->transform();
    if (_isolated) {
      logo.gameObject().SetActive(false);
    } else {
      const float scale = logo.LocalScale().x;
      logo.SetLocalScale({0.0f, 0.0f, 0.0f});
      gui::DOScale(logo, scale, logoScaleAnimation.duration)
          .SetEase(logoScaleAnimation.ease)
          .SetDelay(logoScaleAnimation.delay);
    }
  }
  if (hintText != nullptr) hintText->gameObject().SetActive(false);
}

void SplashLoadingController::Start() {
  if (!_isolated && hintText != nullptr) _hints.Start(*hintText, hintConfig);
}

void SplashLoadingController::OnDisable() { _hints.Stop(); }

void SplashLoadingController::Update() {
  const float dt = core::Time::DeltaTime();
  _hints.Tick(dt);
  if (!_loadOperation) {
    _loadDelayLeft -= dt;
    if (_loadDelayLeft > 0.0f || _noSceneToLoad) return;
    engine::SceneManager& scenes = engine::Engine::Current().Scenes();
    if (!scenes.HasScene(SceneToLoad)) {
      // Said once; the screen stays, as there is nothing to show in its place.
      LogHelper::WriteError(std::string("[SplashLoadingController]: no scene named ") + SceneToLoad + " to load");
      _noSceneToLoad = true;
      return;
    }
    _loadOperation = scenes.LoadSceneAsync(SceneToLoad);
    _loadOperation->SetAllowSceneActivation(false);
    return;
  }
  if (!_isLoadingComplete) {
    // The shown value climbs at most a quarter of the bar per second, so a fast load still shows a bar.
    _targetValue = _loadOperation->Progress();
    const float step = dt * ProgressAnimationMultiplier;
    if (std::fabs(_targetValue - _currentValue) <= step) {
      _currentValue = _targetValue;
    } else {
      _currentValue += _targetValue > _currentValue ? step : -step;
    }
    if (std::fabs(_currentValue - ActivationValue) < Tolerance) {
      // Within the tolerance the bar shows the loader's 90 itself, not 89 and a fraction.
      _currentValue = ActivationValue;
    }
    SetSliderValue(_currentValue);
    if (_currentValue == ActivationValue) {
      _isLoadingComplete = true;
      _loadOperation->SetAllowSceneActivation(true);
    }
    return;
  }
  if (_closing || !_loadOperation->IsDone()) return;
  _closing = true;
  if (canvasGroup == nullptr) {
    engine::Destroy(gameObject());
    return;
  }
  gui::DOFade(*canvasGroup, 0.0f, 0.5f).OnComplete([this] { engine::Destroy(gameObject()); });
}

void SplashLoadingController::SetSliderValue(float value) {
  if (slider != nullptr) slider->SetValue(value);
  if (sliderValueText != nullptr) sliderValueText->SetText(std::to_string(static_cast<int>(value * 100.0f)));
}

}  // namespace tilvane::app
