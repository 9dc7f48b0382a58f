// Binds the match-3 configuration of the build for the whole application: the local item-generation limits
// for difficulty adjustment, and the board's item catalogue (also as the entity-model provider that level
// assets are read with). A broken asset stops the start with its AssetLoadError.
#pragma once
#include <memory>

#include "platform/di/Installer.h"

namespace tilvane::board {
class Items;
}

namespace tilvane::level {

struct DifficultyAdjustmentConfigs;

class Match3ConfigsInstaller final : public di::Installer {
 public:
  static constexpr const char* DifficultyAdjustmentConfigsPath = "config\\level\\DifficultyAdjustmentConfigs";

  explicit Match3ConfigsInstaller(di::DiContainer& container);
  ~Match3ConfigsInstaller() override;
  void InstallBindings() override;

 private:
  std::unique_ptr<DifficultyAdjustmentConfigs> _difficultyAdjustmentConfigs;
  std::unique_ptr<board::Items> _items;
};

}  // namespace tilvane::level
