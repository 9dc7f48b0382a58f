// What the pass events ask of the map scene: its default state, the pass popups of the map's queue, the map
// tasks of the pass's scenarios and the rewards canvas. The map scene implements it and attaches itself to
// both passes for its lifetime (see BaseSeasonPassManager::AttachMap); while none is attached the game is not
// on the map: nothing is queued or shown and no task is played.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "app/config/ShopItem.h"
#include "live_events/framework/LiveEventType.h"

namespace tilvane::live_events {

class IPassTaskModel;

class IPassMap {
 public:
  virtual ~IPassMap() = default;
  // The map scene is in its default state (no popup, task or tutorial running).
  virtual bool IsMapInDefaultState() const = 0;
  // Queues the finish popup of the pass (its handler shows it when its turn comes).
  virtual void QueueFinishPopup(LiveEventType pass) = 0;
  // Plays the map task of the pass's scenario (task context SeasonPass); `onComplete` runs once when it has
  // played, at once when it cannot play.
  virtual void DoSeasonPassTask(int taskNumber, std::function<void()> onComplete) = 0;
  virtual bool IsTaskDone(int taskNumber) const = 0;
  // Marks the map task of the scenario done without playing it (a reward given after its event).
  virtual void MarkSeasonPassTaskDone(int taskNumber) = 0;
  // The map task of that number in task context SeasonPass; null when the map has none.
  virtual const IPassTaskModel* GetSeasonPassTaskModel(int taskNumber) = 0;
  // The map's item preview of the tasks' decorations under `title`; the objects of `blinkTaskNumber` blink
  // when it is not negative. `onFinish` runs once when the preview ends, at once when nothing can be shown.
  virtual void PreviewTasks(const std::vector<const IPassTaskModel*>& tasks, const std::string& title,
                            int blinkTaskNumber, std::function<void()> onFinish) = 0;
  // Resets the map tasks of task context SeasonPass: the pass's decorations leave the map. A map without
  // pass tasks has nothing to reset.
  virtual void ResetSeasonPassTasks() {}
  // Shows the items in the rewards canvas; `onClose` runs once when the player closes it.
  virtual void ShowRewards(const std::vector<app::ShopItem>& items, std::function<void()> onClose) = 0;
};

}  // namespace tilvane::live_events
