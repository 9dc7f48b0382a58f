// The templates of the map's own popups and views, registered under the paths UIPrefabs names: the lives,
// rainbow-advert and levels-coming-soon popups (title and close button until their full views arrive),
// the fast-forward control, the name-input popup and the item preview. The map scene's installer
// registers them; registering again does nothing.
#pragma once
#include "ui/kit/TitledPopupFrame.h"
#include <string>

namespace tilvane::app {
struct UIPrefabs;
}

namespace tilvane::engine {
class GameObject;
}

namespace tilvane::meta {

using ui::BuildTitledPopupFrame;

void RegisterMetaSceneTemplates(const app::UIPrefabs& prefabs);

// The lives popup's two layouts, the map's (UIPrefabs.LivesPopup) and the level's (UIPrefabs.coreLivesPopup).
// The application registers them when it starts, since a level opens the lives popup too.
void RegisterLivesPopupTemplates(const app::UIPrefabs& prefabs);

}  // namespace tilvane::meta
