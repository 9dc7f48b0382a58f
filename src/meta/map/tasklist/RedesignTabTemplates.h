// The redesign tab's objects: the album inside the task list, and the templates of its cards and big picture.
#pragma once

namespace tilvane::app {
struct UIPrefabs;
}
namespace tilvane::engine {
class GameObject;
}

namespace tilvane::meta {

inline constexpr const char* BigAlbumImagePath = "UI/BigAlbumImage";

// Fills the task list's redesign tab content object (800 by 1100).
void BuildRedesignTab(engine::GameObject& content);
void RegisterRedesignTabTemplates(const app::UIPrefabs& prefabs);

}  // namespace tilvane::meta
