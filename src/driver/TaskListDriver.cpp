/*
 * Publishes the story day and the open task list as two state sections, read from live scene
 * objects each time the state is asked for. The day comes from the map scene's container, while
 * the list is found by searching the engine for its controller. Nothing is cached here, so a
 * closed list or a left map turns the section to null on the next read.
 */
#include "driver/TaskListDriver.h"

#include <nlohmann/json.hpp>

#include "driver/ScriptDriver.h"
#include "meta/map/tasklist/TaskListController.h"
#include "meta/map/tasklist/TaskListControllerParent.h"
#include "meta/map/tasklist/TaskListEntityController.h"
#include "meta/map/tasklist/TaskListProgressbarController.h"
#include "meta/map/tasklist/TaskListTabsController.h"
#include "meta/map/tasks/DayManager.h"
#include "meta/map/tasks/TaskModel.h"
#include "platform/di/Context.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Slider.h"
#include "platform/gui/Text.h"
#include "ui/kit/RewardBoxController.h"

namespace tilvane::driver {
namespace {

using Json = nlohmann::json;

Json DayState(di::Context& scene) {
  auto* days = scene.Container().TryResolve<meta::DayManager>();
  if (days == nullptr) return nullptr;
  return {{"number", days->GetCurrentDayNumber()},
          {"totalStars", days->CurrentDay.totalStars},
          {"earned", days->DayEarnedStars},
          {"lastShown", days->LastStarsCount},
          {"boxToOpen", days->RewardBoxToOpen}};
}

// A list being destroyed can still be found by the search, so those are skipped; if several live
// ones exist, the last found wins. The keys "tab", "bar" and "boxes" are left out when their
// component is missing, but "cards" is always set, if only to an empty array.
Json TaskListState() {
  meta::TaskListController* list = nullptr;
  for (auto* candidate : engine::Engine::Current().FindObjectsOfType<meta::TaskListController>())
    if (!candidate->gameObject().IsDestroying()) list = candidate;
  if (list == nullptr) return nullptr;
  Json state;
  if (auto* tabs = list->gameObject().GetComponentInChildren<meta::TaskListTabsController>(true))
    state["tab"] = static_cast<int>(tabs->CurrentTab());
  Json cards = Json::array();
  if (list->body != nullptr) {
    const auto add = [&cards](const meta::TaskListEntityController* card) {
      cards.push_back({{"number", card->Model()->number},
                       {"done", card->Data().IsDone},
                       {"face", card->Face()},
                       {"price", card->Price()},
                       {"parts", card->partsText != nullptr && card->Model()->isDoublePart ? card->partsText->GetText() : ""}});
    };
    // Old tasks come before current ones, so a card's position in the array is not its task
    // number.
    for (const meta::TaskListEntityController* card : list->body->OldTasks()) add(card);
    for (const meta::TaskListEntityController* card : list->body->CurrentTasks()) add(card);
  }
  state["cards"] = std::move(cards);
  if (auto* bar = list->gameObject().GetComponentInChildren<meta::TaskListProgressbarController>(true)) {
    state["bar"] = {{"value", bar->slider != nullptr ? bar->slider->Value() : 0.0f},
                    {"percentage", bar->progressPercentage != nullptr ? bar->progressPercentage->GetText() : ""}};
    Json boxes = Json::array();
    // Boxes and required stars are matched by index, so RequiredStars must have an entry for each
    // box.
    for (std::size_t i = 0; i < bar->RewardBoxes().size(); ++i) {
      const ui::RewardBoxController* box = bar->RewardBoxes()[i];
      // A box counts as opened when its data says so or when it already holds reward badges.
      boxes.push_back({{"requiredStars", bar->RequiredStars()[i]},
                       {"opened", box->Data().isOpened || !box->RewardBadges().empty()}});
    }
    state["boxes"] = std::move(boxes);
  }
  return state;
}

}  // namespace

void AddTaskListState(ScriptDriver& driver, std::function<di::Context*()> mapScene) {
  driver.AddStateSection("day", [mapScene]() -> Json {
    di::Context* scene = mapScene();
    return scene != nullptr ? DayState(*scene) : Json(nullptr);
  });
  driver.AddStateSection("taskList", [mapScene]() -> Json {
    // The scene is not handed on; it only decides whether the search is worth making.
    return mapScene() != nullptr ? TaskListState() : Json(nullptr);
  });
}

}  // namespace tilvane::driver
