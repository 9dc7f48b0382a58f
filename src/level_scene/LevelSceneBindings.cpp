/*
 * Picks a goal popup template by level context. The result refers into the given UIPrefabs, so it
 * must not be kept longer than that object.
 */
#include "level_scene/LevelSceneBindings.h"

#include "app/config/UIPrefabs.h"

namespace tilvane::level {

const std::string& LevelTargetTemplate(app::CoreLevelContext context, const app::UIPrefabs& templates) {
  switch (context) {
    case app::CoreLevelContext::NL:
      return templates.nlLevelTargetCanvas;
    case app::CoreLevelContext::CatEvent:
      return templates.catLevelTargetCanvas;
    default:
      return templates.LevelTargetCanvas;
  }
}

}  // namespace tilvane::level
