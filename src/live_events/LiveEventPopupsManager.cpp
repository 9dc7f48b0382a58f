/*
 * Decides which event popup the map shows next. Three pieces of state work together: the
 * registered popups, the events still waiting to show theirs automatically, and a single requested
 * event that goes ahead of them. ShowPopup and QueuePopupNext set the request and then call the
 * screens, while GetPopupToShow uses up the request or one automatic turn.
 */
#include "live_events/LiveEventPopupsManager.h"

#include <algorithm>

#include "live_events/ILiveEventScreens.h"
#include "platform/di/Injector.h"

namespace tilvane::live_events {

void LiveEventPopupsManager::Inject(di::Injector& in) { in.Optional(_screens); }

bool LiveEventPopupsManager::OnMap() const { return _screens && _screens->IsInMapState(); }

void LiveEventPopupsManager::RegisterPopup(LiveEvent& liveEvent, LiveEventPopupData popup, int priority) {
  auto found = std::find_if(_popups.begin(), _popups.end(), [&](const Entry& e) { return e.liveEvent == &liveEvent; });
  if (found == _popups.end()) {
    _popups.push_back({&liveEvent, std::move(popup), priority});
  } else {
    found->popup = std::move(popup);
    found->priority = priority;
  }
  // Registering again also gives the event a new automatic turn if its last one was used, but
  // never two at once.
  if (std::find(_automatic.begin(), _automatic.end(), &liveEvent) == _automatic.end()) _automatic.push_back(&liveEvent);
}

void LiveEventPopupsManager::RemovePopup(LiveEvent& liveEvent) {
  std::erase_if(_popups, [&](const Entry& e) { return e.liveEvent == &liveEvent; });
  RemoveAutomatic(liveEvent);
  // The request is a bare pointer, so it must not outlast the event's popup.
  if (_requested == &liveEvent) _requested = nullptr;
}

void LiveEventPopupsManager::RemoveAutomatic(const LiveEvent& liveEvent) { std::erase(_automatic, &liveEvent); }

const LiveEventPopupsManager::Entry* LiveEventPopupsManager::PopupOf(const LiveEvent& liveEvent) const {
  for (const Entry& entry : _popups)
    if (entry.liveEvent == &liveEvent) return &entry;
  return nullptr;
}

int LiveEventPopupsManager::PriorityOf(const LiveEvent& liveEvent) const {
  const Entry* entry = PopupOf(liveEvent);
  // An event without a popup reports -1.
  return entry ? entry->priority : -1;
}

const LiveEventPopupsManager::Entry* LiveEventPopupsManager::GetAutomaticPopupToShow() const {
  const Entry* best = nullptr;
  for (const LiveEvent* liveEvent : _automatic) {
    const Entry* entry = PopupOf(*liveEvent);
    // The strict comparison keeps the earlier entry on a tie: with priorities 5, 8 and 8 the
    // second one is chosen.
    if (entry && (!best || entry->priority > best->priority)) best = entry;
  }
  return best;
}

std::optional<LiveEventPopupsManager::Entry> LiveEventPopupsManager::GetPopupToShow() {
  if (_requested) {
    const Entry* entry = PopupOf(*_requested);
    // A request is good for one call, even when its popup is no longer registered and the
    // automatic list answers instead.
    _requested = nullptr;
    if (entry) return *entry;
  }
  const Entry* automatic = GetAutomaticPopupToShow();
  if (!automatic) return std::nullopt;
  // A copy is returned, so the caller's entry does not change when popups are registered or
  // removed later.
  Entry shown = *automatic;
  RemoveAutomatic(*shown.liveEvent);
  return shown;
}

void LiveEventPopupsManager::QueuePopupNext(LiveEvent& liveEvent) {
  // OnMap is true only with screens bound, which is why _screens is used below without another
  // check.
  if (!OnMap() || !PopupOf(liveEvent)) return;
  _requested = &liveEvent;
  _screens->QueueLiveEventPopupNext();
}

void LiveEventPopupsManager::ShowPopup(LiveEvent& liveEvent) {
  if (!OnMap() || !PopupOf(liveEvent)) return;
  // The request is set before the screens are called, because the popup's handler reads it from
  // here.
  _requested = &liveEvent;
  _screens->ShowLiveEventPopup();
  // Having been opened by request, the popup gives up its automatic turn; otherwise the map would
  // show it again by itself.
  RemoveAutomatic(liveEvent);
}

// Asked for from the event's open popup, while the map shows that popup rather than idles: the map's side
// decides whether the map is there to show it.
void LiveEventPopupsManager::ShowInfoPopup(LiveEvent& liveEvent) {
  if (_screens == nullptr) return;
  // The event stays recorded until ReportInfoPopupShow clears it; a second call before that
  // replaces it.
  _infoPopupEvent = &liveEvent;
  _screens->ShowLiveEventInfoPopup();
}

}  // namespace tilvane::live_events
