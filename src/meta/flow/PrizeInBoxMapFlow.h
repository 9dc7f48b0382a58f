// The map scene's side of the prize in box's button (live_events::IPrizeInBoxMapFlow): the game popup through
// the popup queue. Scene-wide; main thread only.
#pragma once
#include "live_events/screens/IPrizeInBoxMapFlow.h"
#include "platform/di/Interfaces.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::meta {

class PopupManager;
class TutorialManager;

class PrizeInBoxMapFlow final : public live_events::IPrizeInBoxMapFlow {
 public:
  using Interfaces = di::Interfaces<live_events::IPrizeInBoxMapFlow>;
  void Inject(di::Injector& in);

  void ShowPrizeInBoxPopup() override;
  bool HasHint(live_events::PrizeInBoxHint hint) override;
  void StartHint(live_events::PrizeInBoxHint hint) override;

 private:
  PopupManager* _popupManager = nullptr;
  TutorialManager* _tutorialManager = nullptr;
};

}  // namespace tilvane::meta
