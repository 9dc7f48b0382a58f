// The map's side of the tutorials that other screens start: the rope's parrot tutorial
// (live_events::IParrotTutorialHost), the cat event screen's (live_events::ICatEventTutorialHost) and the
// fashion game's mini tutorial (side_games::IFashionMiniTutorial). Each asks the tutorial manager and starts
// the tutorial through it. The cat's screen starts none while another tutorial holds the map. Bound in the map
// scene; main thread only.
#pragma once
#include "live_events/screens/ICatEventTutorialHost.h"
#include "live_events/screens/IParrotTutorialHost.h"
#include "platform/di/Interfaces.h"
#include "side_games/fashion/IFashionMiniTutorial.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::meta {

class TutorialManager;

class ScreenTutorialHost final : public live_events::IParrotTutorialHost,
                                 public live_events::ICatEventTutorialHost,
                                 public side_games::IFashionMiniTutorial {
 public:
  using Interfaces =
      di::Interfaces<live_events::IParrotTutorialHost, live_events::ICatEventTutorialHost, side_games::IFashionMiniTutorial>;
  void Inject(di::Injector& in);

  bool HasParrotEventTutorial() override;
  void StartParrotEventTutorial(live_events::RopeController& rope, gui::Button& parrotButton) override;
  bool HasCatEventTutorial() override;
  void StartCatEventTutorial(anim::SkeletonAnimation& spine, gui::RectTransform& flowers,
                             std::function<void()> onComplete) override;
  void StartFashionGameMetaMiniTutorial() override;

 private:
  TutorialManager* _tutorialManager = nullptr;
};

}  // namespace tilvane::meta
