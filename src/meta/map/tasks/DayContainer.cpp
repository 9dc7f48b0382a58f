/*
 * Goes through the authored days and their reward boxes and throws at the first broken rule,
 * naming the field by its full path, such as dayCohorts[0].days[2].firstTask.
 */
#include "meta/map/tasks/DayContainer.h"

#include <string>

#include "app/config/ConfigLoadError.h"

namespace tilvane::meta {

// Changes nothing in the container. Days are compared only within their own cohort, so two cohorts
// may use the same task numbers.
void ValidateDayContainer(const DayContainer& container, const std::string& sourceName) {
  for (std::size_t c = 0; c < container.dayCohorts.size(); ++c) {
    const std::vector<Day>& days = container.dayCohorts[c].days;
    for (std::size_t d = 0; d < days.size(); ++d) {
      const Day& day = days[d];
      const std::string at = "dayCohorts[" + std::to_string(c) + "].days[" + std::to_string(d) + "].";
      if (day.firstTask > day.lastTask)
        throw app::ConfigLoadError(sourceName, at + "firstTask",
                                   "task " + std::to_string(day.firstTask) + " is after the last task " +
                                       std::to_string(day.lastTask));
      // Looking at earlier days only checks each pair once, and the error names the later day.
      // Both ends count: 1 to 5 and 5 to 8 share task 5 and fail, while 1 to 5 and 6 to 8 pass.
      for (std::size_t o = 0; o < d; ++o) {
        const Day& other = days[o];
        if (day.firstTask <= other.lastTask && other.firstTask <= day.lastTask)
          throw app::ConfigLoadError(sourceName, at + "firstTask",
                                     "the day shares tasks with days[" + std::to_string(o) + "]");
      }
      for (std::size_t r = 0; r < day.rewards.size(); ++r) {
        const std::vector<DayReward>& boxes = day.rewards[r].dayRewards;
        for (std::size_t b = 0; b < boxes.size(); ++b) {
          const DayReward& box = boxes[b];
          const std::string boxAt = at + "rewards[" + std::to_string(r) + "].dayRewards[" + std::to_string(b) + "].";
          // An equal number passes: a box needing 30 of 30 stars opens when the bar is full.
          if (box.requiredStars > day.totalStars)
            throw app::ConfigLoadError(sourceName, boxAt + "requiredStars",
                                       "needs " + std::to_string(box.requiredStars) + " of the day's " +
                                           std::to_string(day.totalStars) + " stars");
          // Counted as the box counts before it opens: past its places the map item scenarios (which show no
          // badge) are left out.
          int shown = static_cast<int>(box.rewardItems.size());
          // With 16 items, 3 of them map item scenarios, 13 remain and the box passes. With 15
          // items that are all scenarios none remain, and it fails as a box with nothing to show.
          if (shown > DayContainer::MaxBoxItems) {
            shown = 0;
            for (const app::ShopItem& item : box.rewardItems)
              shown += item.ResourceType != app::ResourceType::MapItemScenario;
          }
          if (shown == 0 || shown > DayContainer::MaxBoxItems)
            throw app::ConfigLoadError(sourceName, boxAt + "rewardItems",
                                       shown == 0 ? std::string("the box has no items it can show")
                                                  : std::to_string(shown) + " items are more than a box shows (" +
                                                        std::to_string(DayContainer::MaxBoxItems) + ")");
        }
      }
    }
  }
}

}  // namespace tilvane::meta
