// The map scene's side of the instant showdown's button (live_events::IInstantShowDownMapFlow): the popup
// queue's showdown and rules handlers, the level start, the tutorial and the heads-up display's queue of shows. Scene-wide; main thread only.
#pragma once
#include "live_events/screens/IInstantShowDownMapFlow.h"
#include "platform/di/Interfaces.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::meta {

class DefaultStatePersistentJobManager;
class MetaGameStateManager;
class PopupManager;
class TutorialManager;

class InstantShowDownMapFlow final : public live_events::IInstantShowDownMapFlow {
 public:
  using Interfaces = di::Interfaces<live_events::IInstantShowDownMapFlow>;
  void Inject(di::Injector& in);

  void ShowMainPopup() override;
  void RegisterNonConsecutiveJob(std::function<void()> job) override;
  void JobDone() override;
  void ShowInfoPopup() override;
  void GoToLevel() override;
  bool HasTutorial() override;
  void StartTutorial(gui::Button* startButton, std::function<void()> startMatch) override;

 private:
  PopupManager* _popupManager = nullptr;
  DefaultStatePersistentJobManager* _jobs = nullptr;
  MetaGameStateManager* _stateManager = nullptr;
  TutorialManager* _tutorialManager = nullptr;
};

}  // namespace tilvane::meta
