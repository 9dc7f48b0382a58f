// The fashion game's scene "FashionGame", entered from the FashionGame game state: the rooms as their
// authored layouts draw them (the default one shown), the dressed character that a drag turns, the scene
// camera, and the side HUD with the back button, the task-list button, the cash bar, the double offer's
// button and the room menu; a scene context (child of the application's) binds the scene's state machine,
// tasks, rooms, data, HUD and tutorial (FashionGameInstaller) and its configuration records
// (FashionConfigsInstaller). The scene's FashionData starts cleared.
//
// The fashion tasks run inside the scene: the task-list button opens the fashion task list with its gift
// bar, a card plays its task's steps, and the fashion tutorial starts on entry while a
// part is due. The cash bar opens the shop, whose play button leaves for the map's levels.
#pragma once
#include <functional>

namespace tilvane::di {
class Context;
}

namespace tilvane::side_games {

struct FashionGeneralConfig;
struct FashionRoomLayouts;
struct FashionUIPrefabs;

class FashionGameScene {
 public:
  static constexpr const char* SceneName = "FashionGame";
  static constexpr const char* GeneralConfigPath = "config/fashion/FashionGeneralConfig.json";
  static constexpr const char* UIPrefabsPath = "config/fashion/FashionUIPrefabs.json";
  static constexpr const char* RoomLayoutsPath = "config/fashion/FashionRoomLayouts.json";

  // Registers the scene's builder; `application` gives the started application context (null before).
  static void Register(std::function<di::Context*()> application);
  static void Build(di::Context& application);
  // The authored record; a missing field keeps its default, a field of the wrong kind or an unknown room
  // number throws app::ConfigLoadError naming the file and the field.
  static FashionGeneralConfig LoadGeneralConfig();
  // The scene's view templates, read the same way.
  static FashionUIPrefabs LoadUIPrefabs();
  static FashionRoomLayouts LoadRoomLayouts();
  // The running scene's context; null when no fashion scene runs.
  static di::Context* RunningContext();
  // Ends the services of scenes whose objects are gone; the game calls it on shutting down, after the
  // objects, before the application context.
  static void EndRetired();
};

}  // namespace tilvane::side_games
