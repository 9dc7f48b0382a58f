// The board's piece catalogue, bound as a single instance into the board's scope. The catalogue belongs to
// the caller and must outlive the scope.
//
// Errors: no catalogue throws std::invalid_argument when installing, and the scope is not built.
#pragma once
#include "platform/di/Installer.h"

namespace tilvane::board {

class Items;

class ItemConfigInstaller final : public di::Installer {
 public:
  ItemConfigInstaller(di::DiContainer& container, Items* items);
  void InstallBindings() override;

 private:
  Items* _items;
};

}  // namespace tilvane::board
