// The interface's part of the application-wide context: the event hub, the interface's audio and helper,
// and the factories of the application-wide views. For now it holds what the game states need; the other
// view factories join with their views.
#pragma once
#include "platform/di/Installer.h"

namespace tilvane::app {

class UIInstaller final : public di::Installer {
 public:
  using Installer::Installer;
  void InstallBindings() override;
};

}  // namespace tilvane::app
