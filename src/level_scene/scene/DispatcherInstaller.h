// Binds the scene's main-thread dispatcher, the component already on the installer's scene object: no second
// dispatcher is made.
#pragma once
#include "level_scene/Dispatcher.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Installer.h"

namespace tilvane::level {

class DispatcherInstaller final : public di::Installer {
 public:
  DispatcherInstaller(di::DiContainer& container, Dispatcher& dispatcher)
      : Installer(container), _dispatcher(dispatcher) {}
  void InstallBindings() override { Container.Bind<Dispatcher>().FromInstance(_dispatcher); }

 private:
  Dispatcher& _dispatcher;
};

}  // namespace tilvane::level
