// What the live events' managers ask of the screens above them (the popup queue, the map's states), bound
// in the composition. Without a binding the map counts as not shown: nothing is queued or opened.
#pragma once
#include <functional>
#include <vector>

#include "app/config/ShopItem.h"

namespace tilvane::live_events {

class ILiveEventScreens {
 public:
  virtual ~ILiveEventScreens() = default;
  // The game is on the map, in its default state.
  virtual bool IsInMapState() const = 0;
  // Opens the live-event popup (its handler reads the popup to show from LiveEventPopupsManager).
  virtual void ShowLiveEventPopup() = 0;
  // Puts the live-event popup's handler next in the popup queue.
  virtual void QueueLiveEventPopupNext() = 0;
  virtual void ShowLiveEventInfoPopup() = 0;
  // Plays a map task as a scenario; `onDone` runs once when it has played (at once when it cannot play).
  virtual void PlayScenarioTask(int taskNumber, std::function<void()> onDone) = 0;
  // Plays a decoration task of the missions event the same way. Without a map player it ends at once.
  virtual void PlayMissionScenarioTask(int taskNumber, std::function<void()> onDone) {
    (void)taskNumber;
    if (onDone) onDone();
  }
  // The missions event's popup may show by itself once more in this run of the app (a new step was reached).
  virtual void LiftMissionsPopupSessionLimit() {}
  // Puts the map back in its default state.
  virtual void SetMapDefaultState() = 0;
  // Shows `items` on the rewards screen; `onCollected` runs once, when the player has collected them (at
  // once when no rewards screen can be made).
  virtual void ShowRewards(std::vector<app::ShopItem> items, std::function<void()> onCollected) {
    (void)items;
    if (onCollected) onCollected();
  }
};

}  // namespace tilvane::live_events
