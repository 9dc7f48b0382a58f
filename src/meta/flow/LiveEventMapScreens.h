// The map scene's side of what the live events ask of the screens: the map counts as shown in its Default
// state; popups open through the map's popup queue (LiveEventPopupHandler, LiveEventInfoPopupHandler); the
// end of an event's scenario puts the map back in Default. It attaches itself to the application-wide
// LiveEventScreens for the scene's lifetime. The map has no scenario player of its own yet: a scenario asked
// for ends at once.
#pragma once
#include "live_events/ILiveEventScreens.h"
#include "platform/di/Lifecycle.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::live_events {
class LiveEventScreens;
}

namespace tilvane::meta {

class MetaGameStateManager;
class PopupManager;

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
  void SetMapDefaultState() override;

 private:
  live_events::LiveEventScreens* _screens = nullptr;
  MetaGameStateManager* _stateManager = nullptr;
  PopupManager* _popupManager = nullptr;
};

}  // namespace tilvane::meta
