// Which backend the game talks to, as the command line chose it: a server address for the wire client,
// or none for the embedded backend. Bound by the composition root before the project's installers.
#pragma once
#include <optional>

#include "platform/backend/ServerAddress.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Installer.h"

namespace tilvane::server {

struct BackendSelection {
  std::optional<backend::ServerAddress> server;
};

class BackendSelectionInstaller final : public di::Installer {
 public:
  BackendSelectionInstaller(di::DiContainer& container, BackendSelection selection)
      : Installer(container), _selection(std::move(selection)) {}
  void InstallBindings() override { Container.Bind<BackendSelection>().FromInstance(_selection); }

 private:
  BackendSelection _selection;
};

}  // namespace tilvane::server
