// The templates of the interface kit's views, built from widgets and the sprite catalogue: the two loading
// overlays, the six message popups and the camera-overlay backdrop, registered under the paths UIPrefabs
// names. The installer that binds their factories registers them; registering again does nothing.
#pragma once

namespace tilvane::app {
struct UIPrefabs;
}

namespace tilvane::ui {

void RegisterUIKitTemplates(const app::UIPrefabs& prefabs);

}  // namespace tilvane::ui
