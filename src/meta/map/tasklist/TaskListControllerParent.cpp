/*
 * Fills the task list with cards, replaces finished ones with new ones after a pause, and runs the
 * opening of a reward box over the list. Awake builds the cards for finished and current tasks;
 * Start launches UpdateListEntities, which removes the finished cards and adds the new. The reward
 * path is separate: OpenReward moves the box to the centre, OpenRewardBox opens it and reveals the
 * claim button, and OnReceiveRewardClick sends the items off and closes the list through its host.
 * The box in progress is shared between these steps in _openingBox.
 */
#include "meta/map/tasklist/TaskListControllerParent.h"

#include <algorithm>
#include <utility>

#include "app/audio/UiSfxManager.h"
#include "app/config/UIAnimationsConfig.h"
#include "app/services/IGameStateManager.h"
#include "meta/map/tasklist/ITaskList.h"
#include "meta/map/tasklist/ITaskListFlow.h"
#include "meta/map/tasks/TaskData.h"
#include "meta/map/tasks/TaskManager.h"
#include "meta/map/tasks/TaskModel.h"
#include "platform/async/Waits.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Button.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetTweens.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"
#include "ui/kit/PopupUIController.h"
#include "ui/kit/RewardBoxController.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::meta {
namespace {

template <class T>
T* FindInParents(engine::Transform* from) {
  return from->gameObject().GetComponentInParent<T>();
}

}  // namespace

void TaskListControllerParent::Inject(di::Injector& in) {
  in(_taskData).WithId(TaskListEntityController::MetaId, _metaEntityFactory);
  in.OptionalWithId(FashionEntityId, _fashionEntityFactory);
  in.Optional(_uiSfxManager).Optional(_uiAnimationsConfig).Optional(_gameStateManager).Optional(_uiEventManager).Optional(_flow);
  in.Optional(_taskManager);
}

void TaskListControllerParent::Awake() {
  _host = FindInParents<ITaskList>(&transform());
  // The fashion card factory is used only when the game is in the fashion state and such a factory
  // is bound; otherwise the map's own factory serves.
  const bool inFashion =
      _gameStateManager != nullptr && _gameStateManager->CurrentState().Value() == app::GameState::FashionGame;
  _entityFactory = inFashion && _fashionEntityFactory != nullptr ? _fashionEntityFactory : _metaEntityFactory;
  if (rewardOpeningButton != nullptr) {
    // Kept hidden until the box has opened, when OpenRewardBox's callback shows it.
    rewardOpeningButton->gameObject().SetActive(false);
    if (_uiEventManager != nullptr)
      _uiEventManager->SetButtonListener(rewardOpeningButton, [this] { OnReceiveRewardClick(); }, true, 0.5f);
    else
      rewardOpeningButton->onClick.Add([this] { OnReceiveRewardClick(); });
  }
  if (rewardOpeningCanvasGroup != nullptr) rewardOpeningCanvasGroup->alpha = 0.0f;
  if (descriptionText != nullptr) descriptionText->color.a = 0.0f;
  // The balance shows from the start; a card's star flight counts it down from there.
  if (numberOfStarsText != nullptr && _taskManager != nullptr)
    numberOfStarsText->SetText(std::to_string(_taskManager->GetRelatedResourceCount()));
  GenerateTaskListEntities();
  SetupNoTaskAvailable();
}

void TaskListControllerParent::Start() {
  if (_uiSfxManager != nullptr) _uiSfxManager->PlayOpenTaskListSfx();
  _update = UpdateListEntities();
}

// Makes cards for finished tasks first, marked done, and then for current ones. New tasks get none
// here; they wait for UpdateListEntities.
void TaskListControllerParent::GenerateTaskListEntities() {
  TaskData& data = *_taskData;
  if (data.CurrentTasks.empty() && data.OldTasks.empty()) return;
  for (const TaskModel* model : data.OldTasks)
    if (model != nullptr && !model->hideInTaskList)
      if (TaskListEntityController* card = CreateTaskListEntity(*model, true)) _oldTasks.push_back(card);
  // Forgotten as soon as their cards exist, so a finished task is shown as done on one opening of
  // the list only. The cards themselves stay in _oldTasks until the update removes them.
  data.OldTasks.clear();
  for (const TaskModel* model : data.CurrentTasks)
    if (model != nullptr && !model->hideInTaskList)
      if (TaskListEntityController* card = CreateTaskListEntity(*model, false)) _currentTasks.push_back(card);
  SetSortingPriorities();
}

void TaskListControllerParent::SetupNoTaskAvailable() {
  // Reads the task data, not the cards, because new tasks have no cards yet at this point but must
  // still keep the "no task" text away.
  const bool none = _taskData->CurrentTasks.empty() && _taskData->NewTasks.empty();
  if (noTaskAvailableText != nullptr) {
    noTaskAvailableText->gameObject().SetActive(none);
    if (none) {
      noTaskAvailableText->color.a = 0.0f;
      gui::DOFade(*noTaskAvailableText, 1.0f, NoTaskFadeDuration);
    }
  }
  if (parentTasksContainer != nullptr) parentTasksContainer->SetActive(!none);
}

void TaskListControllerParent::SetSortingPriorities() {
  // Stable: of several cards marked to go last, the last in the list ends last.
  std::stable_partition(_currentTasks.begin(), _currentTasks.end(),
                        [](TaskListEntityController* card) { return !card->Model()->isTheLastOneInTheList; });
  // The partition orders only the vector; the order on screen follows the siblings, so marked
  // cards are moved there too. Taken in vector order, X and Y marked among X, A, Y end as A, X, Y.
  // It has to run again after new cards are added, since those are attached behind the marked
  // ones.
  for (TaskListEntityController* card : _currentTasks)
    if (card->Model()->isTheLastOneInTheList) card->transform().SetAsLastSibling();
}

// Returns null only when there is no factory, and callers then skip the card.
TaskListEntityController* TaskListControllerParent::CreateTaskListEntity(const TaskModel& taskModel, bool isDone) {
  if (_entityFactory == nullptr) return nullptr;
  TaskListEntityData data;
  data.IsDone = isDone;
  // Captures the host rather than this component, so the card's closing action does not depend on
  // this object.
  data.CloseTaskListAction = [host = _host] {
    if (host != nullptr) host->ClosePopup();
  };
  data.StarPrefab = starPrefab;
  data.StarInitialPosition = starInitialPosition;
  data.StarParent = starParent;
  data.BlockOverlay = blockOverlay;
  data.NumberOfStarsText = numberOfStarsText;
  data.PopupController = FindInParents<ui::PopupUIController>(&transform());
  TaskListEntityController* card = _entityFactory->Create(&taskModel, std::move(data));
  // Named for its task, so a script finds a task's card by path.
  card->gameObject().SetName("Task" + std::to_string(taskModel.number));
  if (taskEntitiesContainer != nullptr) card->transform().SetParent(taskEntitiesContainer, false);
  // Scale and position are reset after the card has its parent, so nothing carried over from its
  // creation shifts or resizes it in the container.
  card->transform().SetLocalScale(engine::Vector3::One());
  card->transform().SetLocalPosition(engine::Vector3::Zero());
  return card;
}

// Leaves the finished cards visible for the first delay, removes them, and waits again before the
// new cards come in. Without the animation settings both delays are zero, but the order of the
// steps stays the same.
async::Task<> TaskListControllerParent::UpdateListEntities() {
  const float first = _uiAnimationsConfig != nullptr ? _uiAnimationsConfig->taskListUpdateDelay : 0.0f;
  const float second = _uiAnimationsConfig != nullptr ? _uiAnimationsConfig->taskListUpdateDelay2 : 0.0f;
  co_await async::Delay(first);
  for (TaskListEntityController* card : _oldTasks) card->Destroy();
  _oldTasks.clear();
  co_await async::Delay(second);
  if (_host != nullptr) _host->HandleTaskListTutorial();
  TaskData& data = *_taskData;
  // There is deliberately no test of hideInTaskList, unlike for current tasks: a hidden task is
  // listed on the visit it becomes new, and GenerateTaskListEntities leaves it out later.
  for (const TaskModel* model : data.NewTasks)
    if (model != nullptr)
      if (TaskListEntityController* card = CreateTaskListEntity(*model, false)) _currentTasks.push_back(card);
  if (_flow != nullptr) _flow->OnTaskListEntitiesUpdated();
  SetSortingPriorities();
  // The new tasks become current only after their cards have been made. Until then NewTasks is
  // untouched, so they still count as new; clearing it afterwards keeps them from being added
  // twice.
  data.CurrentTasks.insert(data.CurrentTasks.end(), data.NewTasks.begin(), data.NewTasks.end());
  data.NewTasks.clear();
  _updated = true;
}

void TaskListControllerParent::SetBlockerOverlay(bool isActive) {
  if (blockOverlay != nullptr) blockOverlay->SetActive(isActive);
}

void TaskListControllerParent::OpenReward(ui::RewardBoxController& rewardBoxController,
                                          const std::vector<app::ShopItem>& items, engine::Vector3 targetBoxPosition) {
  const board::AnimationConfig a =
      _uiAnimationsConfig != nullptr ? _uiAnimationsConfig->taskListRewardCanvasAnimation : board::AnimationConfig{};
  if (popupCanvasGroup != nullptr) gui::DOFade(*popupCanvasGroup, 0.0f, a.Duration);
  if (rewardOpeningCanvasGroup != nullptr)
    gui::DOFade(*rewardOpeningCanvasGroup, 1.0f, a.Duration).SetDelay(a.Delay).SetEase(a.Easing);
  // Has to be set before the box starts moving, because OpenRewardBox takes the box from here. It
  // is a checked reference, so a box destroyed on the way is noticed and not used.
  _openingBox = engine::Ref<ui::RewardBoxController>(&rewardBoxController);
  // The box goes under the reward canvas because the popup's own group is fading out. Passing true
  // keeps its place in the world, so it does not jump before its move to the centre.
  if (rewardOpeningCanvasGroup != nullptr) rewardBoxController.transform().SetParent(&rewardOpeningCanvasGroup->transform(), true);
  rewardBoxController.MoveBoxToCenter(
      [alive = engine::Ref<TaskListControllerParent>(this), items] {
        if (alive) alive->OpenRewardBox(items);
      },
      &targetBoxPosition);
}

void TaskListControllerParent::OpenRewardBox(const std::vector<app::ShopItem>& items) {
  ui::RewardBoxController* box = _openingBox.Get();
  // If the box has gone in the meantime nothing opens, and the claim button stays hidden.
  if (box == nullptr) return;
  box->OpenBox(items,
               [alive = engine::Ref<TaskListControllerParent>(this)] {
                 if (!alive) return;
                 TaskListControllerParent& body = *alive;
                 // Coin, life and core rewards are all given the same target, so they fly to one
                 // place when claimed. This must be done before the claim button appears below, as
                 // a claim starts that flight.
                 if (ui::RewardBoxController* opened = body._openingBox.Get())
                   for (ui::RewardBoxBadgeController* badge : opened->RewardBadges())
                     badge->_coinRewardTarget = badge->_lifeRewardTarget = badge->_coreRewardTarget = body.rewardTarget;
                 if (body.descriptionText != nullptr) gui::DOFade(*body.descriptionText, 1.0f, DescriptionFadeDuration);
                 if (body.rewardOpeningButton != nullptr) body.rewardOpeningButton->gameObject().SetActive(true);
                 body.SetBlockerOverlay(false);
               },
               ui::SourceOrigin::None);
}

void TaskListControllerParent::OnReceiveRewardClick() {
  ui::RewardBoxController* box = _openingBox.Get();
  // Lets a single claim through: the flag stops a second press even if the button's listener fires
  // again. A press with no box leaves the flag unset.
  if (_rewardTaken || box == nullptr) return;
  _rewardTaken = true;
  if (rewardOpeningButton != nullptr) rewardOpeningButton->interactable = false;
  for (gui::CanvasGroup* group : canvasGroups)
    if (group != nullptr) gui::DOFade(*group, 0.0f, ClaimFadeDuration);
  // The host is told only after the items have been moved: first the reward hook, then the
  // closing, then the change of state. Nothing happens if this component or its host is absent by
  // then.
  box->MoveItemsToTarget([alive = engine::Ref<TaskListControllerParent>(this)] {
    if (!alive || alive->_host == nullptr) return;
    ITaskList& host = *alive->_host;
    host.OnReceiveRewardContextSpecific();
    host.ClosePopup();
    host.ChangeStateToTaskList();
  });
}

}  // namespace tilvane::meta
