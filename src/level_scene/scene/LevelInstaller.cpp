/*
 * Binds a single border factory for the board, under its own type and its interfaces.
 */
#include "level_scene/scene/LevelInstaller.h"

#include "board/systems/BoardBorderFactory.h"
#include "platform/di/DiContainer.h"

namespace tilvane::level {

void LevelInstaller::InstallBindings() { Container.BindInterfacesAndSelfTo<board::BoardBorderFactory>().AsSingle(); }

}  // namespace tilvane::level
