// Binds the board's item catalogue for the whole application, also as the entity-model provider that level
// assets are read with. A broken catalogue stops the start with its AssetLoadError.
#pragma once
#include <memory>

#include "platform/di/Installer.h"

namespace tilvane::board {
class Items;
}

namespace tilvane::level {

class ItemModelsInstaller final : public di::Installer {
 public:
  explicit ItemModelsInstaller(di::DiContainer& container);
  ~ItemModelsInstaller() override;
  void InstallBindings() override;

 private:
  std::unique_ptr<board::Items> _items;
};

}  // namespace tilvane::level
