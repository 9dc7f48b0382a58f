// The NL event's screens on the map, as the idle map's automatic actions and the NL popup's handler ask for
// them: whether the event should open by itself, whether its main screen reopens, and opening it. The rules
// are the live events' NLMetaManager (application-wide) when it is bound; a test or tool may also set the
// flags here, and opening counts.
#pragma once
#include "live_events/ticket_leaderboard/NLMetaManager.h"
#include "platform/di/Injector.h"

namespace tilvane::meta {

class NLMetaManager {
 public:
  virtual ~NLMetaManager() = default;
  void Inject(di::Injector& in) { in.Optional(_nlMetaManager); }

  virtual bool ShouldOpenNL() { return IsOpenDue || (_nlMetaManager && _nlMetaManager->ShouldOpenNL()); }
  virtual void OpenNL() {
    IsOpenDue = false;
    ++Opened;
    if (_nlMetaManager) _nlMetaManager->OpenNL();
  }
  virtual bool ShouldShowMainScreen() const {
    return MainScreenPending || (_nlMetaManager && _nlMetaManager->ShouldShowMainScreen());
  }

  bool IsOpenDue = false;
  int Opened = 0;
  bool MainScreenPending = false;

 private:
  live_events::NLMetaManager* _nlMetaManager = nullptr;
};

}  // namespace tilvane::meta
