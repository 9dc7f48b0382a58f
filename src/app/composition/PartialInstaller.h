// The edition's part of the composition: its ad network, purchases and analytics, installed in that order.
#pragma once
#include "platform/di/Installer.h"

namespace tilvane::app {

class PartialInstaller : public di::Installer {
 public:
  using Installer::Installer;
  void InstallBindings() override {
    InstallAdNetworks();
    InstallIAP();
    InstallAnalytics();
  }

 protected:
  virtual void InstallAdNetworks() = 0;
  virtual void InstallAnalytics() = 0;
  virtual void InstallIAP() = 0;
};

}  // namespace tilvane::app
