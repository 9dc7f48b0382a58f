// The least templates of the application-wide views whose art and layout arrive with their features: a
// rectangle holding the view's controller, on a canvas of its own for popups and full-screen canvases.
// Each is registered under its path in UIPrefabs only where no template is there yet, so a feature's own
// template, registered before or after, is the one that is made.
#pragma once
#include <string>

namespace tilvane::app {
struct UIPrefabs;
}

namespace tilvane::ui {

void RegisterUIViewTemplates(const app::UIPrefabs& prefabs);

// The trailer scene: the opening film (the `filmPath` template) in the edition's cut on a scene of its own,
// which goes back to the map when the film ends or is skipped, and the template of its loader. Registered
// once per engine.
void RegisterCinematicTrailerScene(const std::string& filmPath, bool isForeign);

}  // namespace tilvane::ui
