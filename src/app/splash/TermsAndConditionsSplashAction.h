// Accepts the terms of use before the splash scrolls, without a screen: its check marks them shown and
// announces the acceptance every time, and never asks to run.
#pragma once
#include "app/splash/SplashAction.h"

namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::app {

struct BuildConfigs;
class ProjectData;

class TermsAndConditionsSplashAction final : public SplashAction {
 public:
  void Inject(di::Injector& in);
  bool CanRun() override;
  void Run() override {}
  SplashActionExecutionTime GetExecutionTime() override { return SplashActionExecutionTime::BeforeScrollDown; }

 private:
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  ProjectData* _projectData = nullptr;
  BuildConfigs* _buildConfigs = nullptr;
};

}  // namespace tilvane::app
