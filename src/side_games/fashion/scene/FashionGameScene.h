// The fashion game's scene "FashionGame", entered from the FashionGame game state: the rooms (the default
// one shown), the dressed character that a drag turns, the scene camera, and the side HUD with the back
// button, the cash bar and the room menu; a scene context (child of the application's) binds the scene's
// state machine, rooms, data and HUD (FashionGameInstaller) and its two configuration records
// (FashionConfigsInstaller). The scene's FashionData starts cleared.
//
// This edition's scene carries no task content of its own: the states that need the task system (Task,
// TaskList, ObjectVariation) and the tutorial, whose first part plays a task, are not bound, and the shop
// popup is not built yet; the rooms, drag rotation, HUD, cash bar and double offer run.
#pragma once
#include <functional>

namespace tilvane::di {
class Context;
}

namespace tilvane::side_games {

struct FashionGeneralConfig;

class FashionGameScene {
 public:
  static constexpr const char* SceneName = "FashionGame";
  static constexpr const char* GeneralConfigPath = "config/fashion/FashionGeneralConfig.json";

  // Registers the scene's builder; `application` gives the started application context (null before).
  static void Register(std::function<di::Context*()> application);
  static void Build(di::Context& application);
  // The authored record; a missing field keeps its default, a field of the wrong kind or an unknown room
  // number throws app::ConfigLoadError naming the file and the field.
  static FashionGeneralConfig LoadGeneralConfig();
  // The running scene's context; null when no fashion scene runs.
  static di::Context* RunningContext();
  // Ends the services of scenes whose objects are gone; the game calls it on shutting down, after the
  // objects, before the application context.
  static void EndRetired();
};

}  // namespace tilvane::side_games
