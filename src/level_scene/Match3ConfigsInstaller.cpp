/*
 * Loads the difficulty limits and the item catalogue, keeps ownership of both, and binds the
 * instances. Both loads come before the first binding, so a load that throws leaves neither bound.
 */
#include "level_scene/Match3ConfigsInstaller.h"

#include "board/model/entities/Items.h"
#include "level_scene/DifficultyAdjustmentConfigs.h"
#include "level_scene/LevelSceneAssets.h"
#include "platform/di/DiContainer.h"

namespace tilvane::level {

Match3ConfigsInstaller::Match3ConfigsInstaller(di::DiContainer& container) : Installer(container) {}
// Defined here because the header only declares the owned types, and unique_ptr needs them
// complete to delete them.
Match3ConfigsInstaller::~Match3ConfigsInstaller() = default;

void Match3ConfigsInstaller::InstallBindings() {
  _difficultyAdjustmentConfigs = std::make_unique<DifficultyAdjustmentConfigs>(
      LevelSceneAssets::Load<DifficultyAdjustmentConfigs>(DifficultyAdjustmentConfigsPath));
  _items = board::Items::Load();
  Container.Bind<DifficultyAdjustmentConfigs>().FromInstance(*_difficultyAdjustmentConfigs);
  Container.Bind<board::Items, board::IEntityModelProvider>().FromInstance(*_items);
}

}  // namespace tilvane::level
