// Binds the scene's main-thread dispatcher, the component already on the installer's scene object: no second
// dispatcher is made.
#pragma once
#include "platform/di/DiContainer.h"
#include "platform/di/Installer.h"
#include "platform/dispatch/Dispatcher.h"

namespace tilvane::level {

class DispatcherInstaller final : public di::Installer {
 public:
  DispatcherInstaller(di::DiContainer& container, dispatch::Dispatcher& dispatcher)
      : Installer(container), _dispatcher(dispatcher) {}
  void InstallBindings() override { Container.Bind<dispatch::Dispatcher>().FromInstance(_dispatcher); }

 private:
  dispatch::Dispatcher& _dispatcher;
};

}  // namespace tilvane::level
