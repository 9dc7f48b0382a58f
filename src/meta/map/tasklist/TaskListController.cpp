/*
 * Builds the popup's cards once from the shared task data and updates that data as it goes. Build
 * gathers the tasks to show, orders them, makes a card for each, and then moves the new tasks
 * among the current ones. Start and Cards both lead to it, so whichever comes first does the work.
 */
#include "meta/map/tasklist/TaskListController.h"

#include <algorithm>
#include <string>

#include "app/text/LocalizationHelper.h"
#include "meta/map/tasklist/TaskListEntityController.h"
#include "meta/map/tasks/TaskData.h"
#include "meta/map/tasks/TaskManager.h"
#include "meta/map/tasks/TaskModel.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetBuilder.h"

namespace tilvane::meta {
namespace {

// Cards are placed by hand at this spacing, downwards from FirstCardY: the first three sit at y
// 230, 60 and -110.
constexpr float CardHeight = 170.0f;
constexpr float FirstCardY = 230.0f;

}  // namespace

void TaskListController::Inject(di::Injector& in) {
  in(_taskData)(_taskManager);
  in.WithId(TaskListEntityController::MetaId, _entityFactory);
  in.Optional(_localizationHelper);
}

void TaskListController::Start() { Build(); }

const std::vector<TaskListEntityController*>& TaskListController::Cards() {
  Build();
  return _cards;
}

void TaskListController::Build() {
  if (_built) return;
  // Set before the work begins, because building also changes the task data and must happen only
  // once for each popup.
  _built = true;
  using namespace gui::widgets;
  engine::Transform* panelTransform = gameObject().transform().Find("Panel");
  engine::GameObject& panel = panelTransform ? panelTransform->gameObject() : gameObject();
  engine::GameObject& container = Child(panel, "Cards");
  Place(container, {800, 900}, {0, -40});

  // Finished tasks are only ticked off by the full list; here they are simply no longer offered.
  _taskData->OldTasks.clear();
  std::vector<const TaskModel*> shown;
  for (const TaskModel* model : _taskData->CurrentTasks)
    if (model && !model->hideInTaskList) shown.push_back(model);
  // A task is listed in the visit it becomes available, even one hidden from the list.
  for (const TaskModel* model : _taskData->NewTasks)
    if (model) shown.push_back(model);
  // Moves the tasks marked as last to the end while keeping the order within both groups: with B
  // marked, A, B, C becomes A, C, B.
  std::stable_partition(shown.begin(), shown.end(), [](const TaskModel* model) { return !model->isTheLastOneInTheList; });
  for (std::size_t i = 0; i < shown.size(); ++i) AddCard(container, *shown[i], FirstCardY - CardHeight * static_cast<float>(i));
  // Done only after the new tasks have been gathered. A hidden task among them therefore gets its
  // card this once and is filtered out with the current tasks the next time.
  _taskData->CurrentTasks.insert(_taskData->CurrentTasks.end(), _taskData->NewTasks.begin(), _taskData->NewTasks.end());
  _taskData->NewTasks.clear();

  _noTaskAvailable = &Child(panel, "NoTaskAvailable");
  Place(*_noTaskAvailable, {760, 200}, {0, 0});
  Label(*_noTaskAvailable, "Text", 52, {760, 200}, {}).SetText("No new tasks for now. Play levels to earn stars!");
  // Judged by the cards made, not by the task data, so the text also appears when each current
  // task is hidden and nothing is new.
  _noTaskAvailable->SetActive(_cards.empty());
  container.SetActive(!_cards.empty());
}

void TaskListController::AddCard(engine::GameObject& container, const TaskModel& model, float y) {
  TaskListEntityController& card = *_entityFactory->Create();
  engine::GameObject& cardObject = card.gameObject();
  cardObject.SetName("Task" + std::to_string(model.number));
  cardObject.transform().SetParent(&container.transform(), false);
  gui::RectTransform::Of(cardObject).anchoredPosition = {0, y};
  // Without a localization helper the title falls back to the entry's default value.
  const std::string title =
      _localizationHelper ? _localizationHelper->GetTaskTitle(model.titleLocalizationEntry) : model.titleLocalizationEntry.defaultValue;
  card.Setup(model, *_taskManager, title, [this] { ClosePopup(); });
  _cards.push_back(&card);
}

}  // namespace tilvane::meta
