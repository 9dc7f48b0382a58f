/*
 * Fills the project's configuration records at install time and binds each one by its type. The
 * installer owns every object through a unique_ptr member, and the container is handed that same
 * object. Each member must therefore be filled before its binding dereferences it.
 */
#include "app/config/ProjectConfigsInstaller.h"

#include "platform/di/DiContainer.h"

namespace tilvane::app {
namespace {

// T is deduced from the member passed in, so that member's type decides both what is parsed and
// what is bound.
template <class T>
void BindRecord(di::DiContainer& container, std::unique_ptr<T>& record, std::string_view path) {
  record = std::make_unique<T>(ConfigAssets::LoadRecord<T>(path));
  container.Bind<T>().FromInstance(*record);
}

}  // namespace

void ProjectConfigsInstaller::InstallBindings() {
  _securityConfig = std::make_unique<SecurityConfig>(ConfigAssets::LoadSecurityConfig());
  // Built from its defaults; no asset is read for it.
  _progressionEventsConfig = std::make_unique<ProgressionEventsConfig>();
  _iapConfig = std::make_unique<IAPConfig>(ConfigAssets::LoadIAPConfig());
  Container.Bind<SecurityConfig>().FromInstance(*_securityConfig);
  Container.Bind<ProgressionEventsConfig>().FromInstance(*_progressionEventsConfig);
  Container.Bind<IAPConfig>().FromInstance(*_iapConfig);
  BindRecord(Container, _uiAnimationsConfig, ConfigAssets::UIAnimationsConfigPath);
  BindRecord(Container, _uiConfig, ConfigAssets::UIConfigPath);
  BindRecord(Container, _messages, ConfigAssets::MessagesPath);
  BindRecord(Container, _seasonPassConfigs, ConfigAssets::SeasonPassConfigsPath);
  BindRecord(Container, _rewardPassConfigs, ConfigAssets::RewardPassConfigsPath);
  BindRecord(Container, _wardrobeConfig, ConfigAssets::WardrobeConfigPath);
}

}  // namespace tilvane::app
