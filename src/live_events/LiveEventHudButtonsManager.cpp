/*
 * Keeps at most one button per event, matched by the event's address, and tells listeners after
 * the list has changed.
 */
#include "live_events/LiveEventHudButtonsManager.h"

#include <algorithm>

namespace tilvane::live_events {

void LiveEventHudButtonsManager::AddOrUpdateButton(LiveEvent& liveEvent, const LiveEventHudButtonData& button) {
  auto found = std::find_if(_buttons.begin(), _buttons.end(), [&](const Button& b) { return b.liveEvent == &liveEvent; });
  // An update replaces the data in place, so the button keeps its position.
  if (found == _buttons.end())
    _buttons.push_back({&liveEvent, button});
  else
    found->data = button;
  OnButtonsChanged.Invoke();
}

void LiveEventHudButtonsManager::RemoveButton(LiveEvent& liveEvent) {
  // Removing an event that has no button raises nothing.
  if (std::erase_if(_buttons, [&](const Button& b) { return b.liveEvent == &liveEvent; }) > 0) OnButtonsChanged.Invoke();
}

const LiveEventHudButtonsManager::Button* LiveEventHudButtonsManager::ButtonOf(const LiveEvent& liveEvent) const {
  for (const Button& button : _buttons)
    if (button.liveEvent == &liveEvent) return &button;
  // The returned pointer goes into the vector, so adding or removing a button can invalidate it.
  return nullptr;
}

}  // namespace tilvane::live_events
