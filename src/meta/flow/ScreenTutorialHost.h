// The map's side of the tutorials that other screens start: the rope's parrot tutorial
// (live_events::IParrotTutorialHost), the cat event screen's (live_events::ICatEventTutorialHost), the lava
// quest popup's (live_events::ILavaQuestTutorialHost) and the fashion game's mini tutorial
// (side_games::IFashionMiniTutorial). Each asks the tutorial manager and starts the tutorial through it. The
// cat's screen starts none while another tutorial holds the map. Bound in the map scene; main thread only.
#pragma once
#include "live_events/screens/ICatEventTutorialHost.h"
#include "live_events/screens/ILavaQuestTutorialHost.h"
#include "live_events/screens/IParrotTutorialHost.h"
#include "platform/di/Interfaces.h"
#include "platform/di/Lifecycle.h"
#include "side_games/fashion/IFashionMiniTutorial.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::meta {

class TutorialManager;

// The lava quest's popup is made by the application: the host attaches itself to the application's relay
// while the scene lives.
class ScreenTutorialHost final : public live_events::IParrotTutorialHost,
                                 public live_events::ICatEventTutorialHost,
                                 public live_events::ILavaQuestTutorialHost,
                                 public side_games::IFashionMiniTutorial,
                                 public di::IInitializable,
                                 public di::IDisposable {
 public:
  using Interfaces =
      di::Interfaces<live_events::IParrotTutorialHost, live_events::ICatEventTutorialHost, side_games::IFashionMiniTutorial>;
  void Inject(di::Injector& in);
  void Initialize() override;
  void Dispose() override;

  bool HasParrotEventTutorial() override;
  void StartParrotEventTutorial(live_events::RopeController& rope, gui::Button& parrotButton) override;
  bool HasCatEventTutorial() override;
  void StartCatEventTutorial(anim::SkeletonAnimation& spine, gui::RectTransform& flowers,
                             std::function<void()> onComplete) override;
  bool HasLavaQuestTutorial() override;
  void StartLavaQuestTutorial(gui::RectTransform& infoButton, std::function<void()> openInfoPopup) override;
  void StartFashionGameMetaMiniTutorial() override;

 private:
  TutorialManager* _tutorialManager = nullptr;
  live_events::LavaQuestTutorialRelay* _lavaQuestRelay = nullptr;
};

}  // namespace tilvane::meta
