// The templates of the level's heads-up views made by factories: the goals popup in the layouts of the three
// level contexts, the "+N" item badge and the instant showdown's duel message, registered under the paths the interface's prefab table names.
// Registering again does nothing.
#pragma once

namespace tilvane::app {
struct UIPrefabs;
}
namespace tilvane::engine {
class GameObject;
}

namespace tilvane::level {

void RegisterLevelHudTemplates(const app::UIPrefabs& prefabs);
// The instant showdown's duel message (registered with the others under its prefab path).
void BuildInstantShowDownMessage(engine::GameObject& root);

}  // namespace tilvane::level
