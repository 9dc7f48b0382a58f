// The resource paths of the board's object templates, bound as a single instance into the board's scope for
// the factories and presentation handlers. The record belongs to the caller and must outlive the scope.
//
// Errors: no record throws std::invalid_argument when installing, and the scope is not built.
#pragma once
#include "platform/di/Installer.h"

namespace tilvane::board {

struct CoreGamePrefabs;

class CoreGamePrefabsInstaller final : public di::Installer {
 public:
  CoreGamePrefabsInstaller(di::DiContainer& container, CoreGamePrefabs* prefabs);
  void InstallBindings() override;

 private:
  CoreGamePrefabs* _prefabs;
};

}  // namespace tilvane::board
