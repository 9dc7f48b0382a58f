// The NL event's screens on the map, as far as the idle map's automatic actions ask for them: whether the
// event's popup should open by itself, and opening it. The popup arrives with the event; until then it is due
// when a test or tool says so, and opening it only counts.
#pragma once

namespace tilvane::meta {

class NLMetaManager {
 public:
  virtual ~NLMetaManager() = default;
  virtual bool ShouldOpenNL() { return IsOpenDue; }
  virtual void OpenNL() {
    IsOpenDue = false;
    ++Opened;
  }

  bool IsOpenDue = false;
  int Opened = 0;

  // Whether the event's main screen should open by itself on the map (its popup handler's rule); until the
  // event arrives, what a test or tool sets.
  virtual bool ShouldShowMainScreen() const { return MainScreenPending; }
  bool MainScreenPending = false;
};

}  // namespace tilvane::meta
