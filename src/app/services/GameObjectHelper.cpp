/*
 * Forwards the removal of a transform's children to Utils, which does the work.
 */
#include "app/services/GameObjectHelper.h"

#include "app/services/Utils.h"

namespace tilvane::app {

void GameObjectHelper::DestroyAllChildren(engine::Transform& parent) { Utils::ClearAllChildren(parent); }

}  // namespace tilvane::app
