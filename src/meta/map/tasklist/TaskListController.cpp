#include "meta/map/tasklist/TaskListController.h"

#include "app/config/LocalizationEntry.h"
#include "app/text/LocalizationHelper.h"
#include "app/text/LocalizedStringTable.h"
#include "meta/map/tasklist/ITaskListFlow.h"
#include "meta/map/tasklist/TaskListControllerParent.h"
#include "meta/map/tasks/DayManager.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"

namespace tilvane::meta {
namespace {

const std::vector<TaskListEntityController*> NoCards;

}  // namespace

void TaskListController::Inject(di::Injector& in) {
  in.Optional(_dayManager).Optional(_flow).Optional(_localizationHelper);
}

void TaskListController::Awake() {
  if (_dayManager == nullptr) return;
  const Day& day = _dayManager->CurrentDay;
  const auto text = [this](const std::string& key) {
    if (_localizationHelper == nullptr || key.empty()) return key;
    app::TableEntryReference entry;
    entry.key = key;
    std::string shown = _localizationHelper->GetText(entry, app::LocalizedStringTable{"TaskList"});
    return shown == app::LocalizationHelper::TextNotFound ? key : shown;
  };
  if (dayImage != nullptr && !day.sprite.empty()) dayImage->sprite = day.sprite;
  if (dayTitle != nullptr) dayTitle->SetText(text(day.title));
  if (dayDescription != nullptr) dayDescription->SetText(text(day.description));
}

void TaskListController::HandleTaskListTutorial() {
  if (_flow != nullptr && _flow->HasDoTaskButtonTutorial()) _flow->StartDoTaskButtonTutorial();
}

void TaskListController::OnReceiveRewardContextSpecific() {
  if (_dayManager != nullptr) _dayManager->ReceiveReward();
}

void TaskListController::ChangeStateToTaskList() {
  if (_flow != nullptr) _flow->ShowTaskList();
}

const std::vector<TaskListEntityController*>& TaskListController::Cards() const {
  return body != nullptr ? body->CurrentTasks() : NoCards;
}

}  // namespace tilvane::meta
