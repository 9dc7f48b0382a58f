// The map scene's side of the races' screens (live_events::IRaceMapFlow): the popup queue's race handlers,
// the map's state machine and the races' tutorials. Scene-wide; main thread only.
#pragma once
#include "live_events/screens/IRaceMapFlow.h"
#include "platform/di/Interfaces.h"
#include "platform/di/Lifecycle.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::live_events {
class RaceMapFlowRelay;
}

namespace tilvane::meta {

class MetaGameStateManager;
class PopupManager;
class TutorialManager;

// While the scene lives it is also the application's relay's flow, for the pre-level popup's mini popups.
class RaceMapFlow final : public live_events::IRaceMapFlow, public di::IInitializable, public di::IDisposable {
 public:
  using Interfaces = di::Interfaces<live_events::IRaceMapFlow>;
  void Inject(di::Injector& in);
  void Initialize() override;
  void Dispose() override;

  void ShowPopup(live_events::RaceKind race, live_events::RaceMapPopup popup) override;
  void QueuePopupNext(live_events::RaceKind race, live_events::RaceMapPopup popup) override;
  void GoToLevel() override;
  bool HasTutorial(live_events::RaceKind race) override;
  void StartTutorial(live_events::RaceKind race, gui::RectTransform& popup, gui::RectTransform& infoButton,
                     std::function<void()> infoAction) override;

 private:
  PopupManager* _popupManager = nullptr;
  MetaGameStateManager* _stateManager = nullptr;
  TutorialManager* _tutorialManager = nullptr;
  live_events::RaceMapFlowRelay* _relay = nullptr;
};

}  // namespace tilvane::meta
