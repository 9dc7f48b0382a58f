// The news tab's objects: the tab's content inside the task list, and the templates of its summaries, post
// and friend buttons, comments and post popup.
#pragma once

namespace tilvane::app {
struct UIPrefabs;
}
namespace tilvane::engine {
class GameObject;
}

namespace tilvane::meta {

// Fills the task list's news tab content object (800 by 1100).
void BuildNewsTab(engine::GameObject& content);
void RegisterNewsTabTemplates(const app::UIPrefabs& prefabs);

}  // namespace tilvane::meta
