// Binds the security settings, the progression-event configuration, the gateway address parts, and the
// records of the interface kit: its animations and tuning, the message contents and the levels they name.
#pragma once
#include <memory>

#include "app/config/ConfigAssets.h"
#include "app/config/Messages.h"
#include "app/config/ProgressionEventsConfig.h"
#include "app/config/RewardPassConfigs.h"
#include "app/config/SeasonPassConfigs.h"
#include "app/config/UIAnimationsConfig.h"
#include "app/config/UIConfig.h"
#include "app/config/WardrobeConfig.h"
#include "platform/di/Installer.h"

namespace tilvane::app {

class ProjectConfigsInstaller final : public di::Installer {
 public:
  using Installer::Installer;
  void InstallBindings() override;

 private:

  std::unique_ptr<SecurityConfig> _securityConfig;
  std::unique_ptr<ProgressionEventsConfig> _progressionEventsConfig;
  std::unique_ptr<IAPConfig> _iapConfig;
  std::unique_ptr<UIAnimationsConfig> _uiAnimationsConfig;
  std::unique_ptr<UIConfig> _uiConfig;
  std::unique_ptr<Messages> _messages;
  std::unique_ptr<SeasonPassConfigs> _seasonPassConfigs;
  std::unique_ptr<RewardPassConfigs> _rewardPassConfigs;
  std::unique_ptr<WardrobeConfig> _wardrobeConfig;
};

}  // namespace tilvane::app
