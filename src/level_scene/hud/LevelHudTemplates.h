// The templates of the level's heads-up views made by factories: the goals popup in the layouts of the three
// level contexts and the "+N" item badge, registered under the paths the interface's prefab table names.
// Registering again does nothing.
#pragma once

namespace tilvane::app {
struct UIPrefabs;
}

namespace tilvane::level {

void RegisterLevelHudTemplates(const app::UIPrefabs& prefabs);

}  // namespace tilvane::level
