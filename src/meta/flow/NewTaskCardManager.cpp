/*
 * Turns a task number into its card and hands the card the script's callback. A failure on the way
 * is logged and ends the request instead of reaching the caller, so the script is not left
 * waiting.
 */
#include "meta/flow/NewTaskCardManager.h"

#include <exception>
#include <memory>
#include <stdexcept>
#include <utility>

#include "app/services/LogHelper.h"
#include "meta/map/tasks/TaskManager.h"
#include "platform/di/Injector.h"

namespace tilvane::meta {

void NewTaskCardManager::Inject(di::Injector& in) { in.Optional(_taskManager).Optional(_newTaskCanvasFactory); }

void NewTaskCardManager::ShowTask(int taskNumber, std::function<void()> callback) {
  // Whoever ends the request, the card or a failure here, runs the script's callback, and only once.
  auto pending = std::make_shared<std::function<void()>>(std::move(callback));
  auto once = [pending] {
    // The shared function is emptied before it runs, so a second call, even from another copy of
    // once, finds null and does nothing.
    if (std::function<void()> run = std::exchange(*pending, nullptr)) run();
  };
  try {
    if (!_taskManager || !_newTaskCanvasFactory) throw std::logic_error("the map scene has no task manager or card");
    const TaskModel& model = _taskManager->GetTaskModel(taskNumber);
    _newTaskCanvasFactory->Create(&model, once);
  } catch (const std::exception&) {
    app::LogHelper::WriteError("Show task card step failed!");
    once();
  }
}

}  // namespace tilvane::meta
