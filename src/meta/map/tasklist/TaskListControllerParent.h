// The body of a task list, shared by the map's list and the fashion game's: it finds its host (ITaskList)
// among its parents and builds one card per task: first the tasks finished since the list last showed
// (ticked, then removed), then the open tasks, tasks hidden from the list left out; a task marked to go last
// goes to the end. When it starts it plays the list's sound and runs its update: after taskListUpdateDelay
// the finished cards fade out, after taskListUpdateDelay2 the host may start its tutorial, and the tasks that
// became available since are added (hidden ones too, in the visit they appear) and listed for good.
//
// The star balance beside the tabs shows the player's stars (the task manager's count) from the start.
//
// It also opens a day box on the bar's request: the list fades out for the reward canvas, the box flies to
// its opening place and opens, and a press on the reward button sends the badges on; then the host receives
// the reward, closes and shows the list again. Routines and tweens end with the body: nothing touches a card
// or a box that is gone.
#pragma once
#include <string>
#include <vector>

#include "app/config/ShopItem.h"
#include "meta/map/tasklist/TaskListEntityController.h"
#include "platform/async/Task.h"
#include "platform/di/IInjectable.h"
#include "platform/di/Injector.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace tilvane::app {
class IGameStateManager;
class UiSfxManager;
struct UIAnimationsConfig;
}  // namespace tilvane::app
namespace tilvane::gui {
class Button;
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace tilvane::gui
namespace tilvane::ui {
class RewardBoxController;
class UIEventManager;
}  // namespace tilvane::ui

namespace tilvane::meta {

class ITaskList;
class ITaskListFlow;
class TaskData;
class TaskManager;

class TaskListControllerParent : public engine::Component, public di::IInjectable {
 public:
  static constexpr const char* FashionEntityId = "Fashion";
  static constexpr float NoTaskFadeDuration = 1.0f;
  static constexpr float DescriptionFadeDuration = 0.5f;
  static constexpr float ClaimFadeDuration = 0.2f;

  // Set by the template.
  gui::Text* noTaskAvailableText = nullptr;
  engine::GameObject* parentTasksContainer = nullptr;
  engine::GameObject* blockOverlay = nullptr;
  engine::Transform* taskEntitiesContainer = nullptr;
  gui::CanvasGroup* popupCanvasGroup = nullptr;
  gui::CanvasGroup* rewardOpeningCanvasGroup = nullptr;
  gui::Text* descriptionText = nullptr;
  gui::Button* rewardOpeningButton = nullptr;
  std::vector<gui::CanvasGroup*> canvasGroups;
  gui::Text* numberOfStarsText = nullptr;
  std::string starPrefab;
  engine::Transform* starInitialPosition = nullptr;
  engine::Transform* starParent = nullptr;
  gui::RectTransform* rewardTarget = nullptr;  // where the opened box's badges fly on a claim

  void Inject(di::Injector& in) override;

  TaskListEntityController* CreateTaskListEntity(const TaskModel& taskModel, bool isDone);
  void OpenReward(ui::RewardBoxController& rewardBoxController, const std::vector<app::ShopItem>& items,
                  engine::Vector3 targetBoxPosition);
  void SetBlockerOverlay(bool isActive);
  void OnReceiveRewardClick();

  // The open cards in the order shown, then (until the update removes them) the finished ones.
  const std::vector<TaskListEntityController*>& CurrentTasks() const { return _currentTasks; }
  const std::vector<TaskListEntityController*>& OldTasks() const { return _oldTasks; }
  ui::RewardBoxController* OpeningBox() const { return _openingBox.Get(); }
  bool IsUpdated() const { return _updated; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  void GenerateTaskListEntities();
  void SetupNoTaskAvailable();
  void SetSortingPriorities();
  void OpenRewardBox(const std::vector<app::ShopItem>& items);
  async::Task<> UpdateListEntities();

  TaskData* _taskData = nullptr;
  TaskListEntityController::Factory* _metaEntityFactory = nullptr;
  TaskListEntityController::Factory* _fashionEntityFactory = nullptr;
  TaskListEntityController::Factory* _entityFactory = nullptr;
  app::UiSfxManager* _uiSfxManager = nullptr;
  const app::UIAnimationsConfig* _uiAnimationsConfig = nullptr;
  app::IGameStateManager* _gameStateManager = nullptr;
  ui::UIEventManager* _uiEventManager = nullptr;
  ITaskListFlow* _flow = nullptr;
  TaskManager* _taskManager = nullptr;
  ITaskList* _host = nullptr;
  std::vector<TaskListEntityController*> _oldTasks;
  std::vector<TaskListEntityController*> _currentTasks;
  engine::Ref<ui::RewardBoxController> _openingBox;
  bool _rewardTaken = false;
  bool _updated = false;
  async::Task<> _update;
};

}  // namespace tilvane::meta
