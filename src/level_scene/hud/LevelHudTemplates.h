// The templates of the level's heads-up views made by factories: the goals popup in the layouts of the three
// level contexts and the "+N" item badge, registered under the paths the interface's prefab table names.
// The board's two shuffle notices are banners over the middle of the heads-up canvas. Registering again does
// nothing.
#pragma once

namespace tilvane::app {
struct UIPrefabs;
}
namespace tilvane::board {
struct CoreGamePrefabs;
}

namespace tilvane::level {

void RegisterLevelHudTemplates(const app::UIPrefabs& prefabs);
void RegisterBoardNoticeTemplates(const board::CoreGamePrefabs& prefabs);

}  // namespace tilvane::level
