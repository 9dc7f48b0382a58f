// Application-wide list of the second-generation events' popups: each event's popup module registers the
// popup of its current state with a priority; the map shows the automatic ones, highest priority first
// (earliest registered among equals), and an event's own button asks for its popup or info popup.
// Upward calls (open a popup, queue one next) go through ILiveEventScreens and only on the map.
// Main thread only.
#pragma once
#include <optional>
#include <vector>

#include "live_events/framework/ILiveEventPopups.h"
#include "platform/di/Interfaces.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::live_events {

class ILiveEventScreens;

class LiveEventPopupsManager final : public ILiveEventPopups {
 public:
  using Interfaces = di::Interfaces<ILiveEventPopups>;

  struct Entry {
    LiveEvent* liveEvent = nullptr;
    LiveEventPopupData popup;
    int priority = -1;
  };

  void Inject(di::Injector& in);

  void RegisterPopup(LiveEvent& liveEvent, LiveEventPopupData popup, int priority) override;
  void RemovePopup(LiveEvent& liveEvent) override;

  // The automatic popup to show next, or none.
  const Entry* GetAutomaticPopupToShow() const;
  // The popup asked for (ShowPopup), else the next automatic one, which leaves the automatic list.
  std::optional<Entry> GetPopupToShow();
  // The popup GetPopupToShow would give, left where it is.
  const Entry* PeekPopupToShow() const {
    if (_requested)
      if (const Entry* entry = PopupOf(*_requested)) return entry;
    return GetAutomaticPopupToShow();
  }
  // A popup is asked for or waits in the automatic list.
  bool HasPopupToShow() const { return (_requested && PopupOf(*_requested)) || GetAutomaticPopupToShow(); }
  LiveEvent* GetInfoPopupToShow() const { return _infoPopupEvent; }
  void ReportInfoPopupShow() { _infoPopupEvent = nullptr; }
  const Entry* PopupOf(const LiveEvent& liveEvent) const;
  int PriorityOf(const LiveEvent& liveEvent) const;

  // Puts the event's popup next in the map's queue; nothing off the map or without a popup.
  void QueuePopupNext(LiveEvent& liveEvent);
  // Opens the event's popup now; nothing off the map or without a popup.
  void ShowPopup(LiveEvent& liveEvent);
  // Opens the event's info popup, also over the event's own popup; nothing off the map.
  void ShowInfoPopup(LiveEvent& liveEvent);

  void SetScreens(ILiveEventScreens* screens) { _screens = screens; }

 private:
  bool OnMap() const;
  void RemoveAutomatic(const LiveEvent& liveEvent);

  ILiveEventScreens* _screens = nullptr;
  std::vector<Entry> _popups;     // one per event
  std::vector<LiveEvent*> _automatic;
  LiveEvent* _requested = nullptr;
  LiveEvent* _infoPopupEvent = nullptr;
};

}  // namespace tilvane::live_events
