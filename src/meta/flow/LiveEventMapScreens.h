// The map scene's side of what the live events ask of the screens: the map counts as shown in its Default
// state; popups open through the map's popup queue (LiveEventPopupHandler, LiveEventInfoPopupHandler); the
// end of an event's scenario puts the map back in Default. It attaches itself to the application-wide
// LiveEventScreens for the scene's lifetime. A scenario plays as the map's task of that number (in the
// scenario context, or the missions event's context for its decorations); a task the map cannot play (an
// unknown number, no task manager) is logged and ends the scenario at once, so the event never waits on it.
#pragma once
#include "live_events/ILiveEventScreens.h"
#include "platform/di/Lifecycle.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::live_events {
class LiveEventScreens;
}
namespace tilvane::app {
class CoreMetaData;
}

namespace tilvane::meta {

class MetaGameStateManager;
class PopupManager;
class SquidGameMetaManager;
class TaskManager;
enum class TaskContext;

class LiveEventMapScreens final : public live_events::ILiveEventScreens, public di::IInitializable,
                                  public di::IDisposable {
 public:
  void Inject(di::Injector& in);
  void Initialize() override;
  void Dispose() override;

  bool IsInMapState() const override;
  void ShowLiveEventPopup() override;
  void QueueLiveEventPopupNext() override;
  void ShowLiveEventInfoPopup() override;
  void PlayScenarioTask(int taskNumber, std::function<void()> onDone) override;
  void PlayMissionScenarioTask(int taskNumber, std::function<void()> onDone) override;
  void SetMapDefaultState() override;
  void LiftMissionsPopupSessionLimit() override;

 private:
  live_events::LiveEventScreens* _screens = nullptr;
  MetaGameStateManager* _stateManager = nullptr;
  PopupManager* _popupManager = nullptr;
  TaskManager* _taskManager = nullptr;
  SquidGameMetaManager* _squidGameMetaManager = nullptr;
  app::CoreMetaData* _coreMetaData = nullptr;

  void PlayTask(int taskNumber, TaskContext context, std::function<void()> onDone);
};

}  // namespace tilvane::meta
