// The shell's own screens, built from widgets: the start-up scene with its loading screen, the
// scene-loading screen and the map splash. The game's main registers them once, before the first frame:
//
//   app::RegisterShellTemplates();                                   // templates and the start-up scene
//   engine.Scenes().LoadScene(app::StartupSceneName);                // the start-up screen loads "MainWorld"
#pragma once

namespace tilvane::app {

// The first scene of the game: a camera, an event system and the start-up loading screen.
inline constexpr const char* StartupSceneName = "Splash";
inline constexpr const char* SplashLoadingTemplate = "UI/SplashLoading";
// Also the paths the authored UIPrefabs name for the scene-loading screen and the map splash.
inline constexpr const char* SceneLoadingTemplate = "UI/SceneLoading";
inline constexpr const char* SecondarySplashTemplate = "UI/SecondarySplash";

// Registers the three templates and the start-up scene with the engine in force; registering again does
// nothing.
void RegisterShellTemplates();

}  // namespace tilvane::app
