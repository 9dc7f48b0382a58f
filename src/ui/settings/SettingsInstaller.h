// The settings screens' bindings in the map scene: the templates and factories of the settings popup, the
// language popup and its entries, the profile popup and its avatar views, the about popup, the other games' buttons, the rating and update popups, the sign-out and account deletion popups, the account actions over the
// account manager, and the gift-code manager with its network. The map binds ICurrentPopupCloser (its popup
// queue) beside it.
#pragma once
#include "platform/di/Installer.h"

namespace tilvane::ui {

class SettingsInstaller final : public di::Installer {
 public:
  using Installer::Installer;
  void InstallBindings() override;
};

}  // namespace tilvane::ui
