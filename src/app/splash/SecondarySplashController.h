// The second stage of the two-stage splash: it rotates the hints, accepts the terms of use, plays the
// introduction film once (outside the iOS isolate mode) and then loads the map scene, filling the bar's
// second half.
#pragma once
#include "app/splash/SplashController.h"
#include "app/splash/SplashHintLoop.h"
#include "platform/async/Task.h"
#include "platform/di/IInjectable.h"

namespace tilvane::gui {
class CanvasGroup;
class Text;
}  // namespace tilvane::gui
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::app {

class CinematicFactory;
class CoroutineHandler;
class IsolateModeManager;
class ProjectData;
struct BuildConfigs;
struct SplashHintConfig;

class SecondarySplashController final : public SplashController, public di::IInjectable {
 public:
  static constexpr const char* NextScene = "MainWorld";
  static constexpr float FadeDuration = 0.5f;

  void Inject(di::Injector& in) override;

  // Set by the template.
  gui::Text* hintText = nullptr;
  gui::CanvasGroup* canvasGroup = nullptr;

  // Runs by itself from here; the screen owns the operation, so a screen that goes ends it.
  void LoadNextScene(LoadingAction loadingAction) override;
  float GetLoadProgression(float progress) override { return 0.5f + progress * 0.5f; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  async::Task<> LoadNextSceneRoutine(LoadingAction loadingAction);
  static void LoadMainScene(const LoadingAction& loadingAction);

  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  BuildConfigs* _buildConfigs = nullptr;
  IsolateModeManager* _isolateModeManager = nullptr;
  SplashHintConfig* _splashHintConfig = nullptr;
  ProjectData* _projectData = nullptr;
  CoroutineHandler* _coroutineHandler = nullptr;
  CinematicFactory* _cinematicFactory = nullptr;
  SplashHintLoop _hints;
  async::Task<> _loading;
};

}  // namespace tilvane::app
