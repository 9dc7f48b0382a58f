// The map's side of the tutorials that other screens start: the rope's parrot tutorial
// (live_events::IParrotTutorialHost) and the fashion game's mini tutorial (side_games::IFashionMiniTutorial).
// Each asks the tutorial manager and starts the tutorial through it. Bound in the map scene; main thread only.
#pragma once
#include "live_events/screens/IParrotTutorialHost.h"
#include "platform/di/Interfaces.h"
#include "side_games/fashion/IFashionMiniTutorial.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::meta {

class TutorialManager;

class ScreenTutorialHost final : public live_events::IParrotTutorialHost, public side_games::IFashionMiniTutorial {
 public:
  using Interfaces = di::Interfaces<live_events::IParrotTutorialHost, side_games::IFashionMiniTutorial>;
  void Inject(di::Injector& in);

  bool HasParrotEventTutorial() override;
  void StartParrotEventTutorial(live_events::RopeController& rope, gui::Button& parrotButton) override;
  void StartFashionGameMetaMiniTutorial() override;

 private:
  TutorialManager* _tutorialManager = nullptr;
};

}  // namespace tilvane::meta
