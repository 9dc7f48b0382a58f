// The task list popup on the map: one card per task on offer, the tasks already listed first and the tasks
// that became available since after them (which are then listed for good). Tasks hidden from the list are
// left out unless they are new. Tasks finished since the list last showed are forgotten here. A card's
// do-task button closes the list and starts its task. Cards come from the map's card factory.
#pragma once
#include <vector>

#include "meta/map/tasklist/TaskListEntityController.h"
#include "platform/di/PlaceholderFactory.h"
#include "ui/kit/PopupController.h"

namespace tilvane::app {
class LocalizationHelper;
}
namespace tilvane::di {
class Injector;
}
namespace tilvane::engine {
class GameObject;
}

namespace tilvane::meta {

struct TaskModel;
class TaskData;
class TaskManager;

class TaskListController final : public ui::PopupController {
 public:
  class Factory : public di::PlaceholderFactory<TaskListController*> {};

  void Inject(di::Injector& in);
  void Start() override;

  void OnEnterComplete() override {}
  void OnClose() override {}
  void OnCloseComplete() override {}

  // The cards in the order shown; built on the first frame, or when first asked.
  const std::vector<TaskListEntityController*>& Cards();
  // The text shown when nothing is on offer.
  engine::GameObject* NoTaskAvailable() const { return _noTaskAvailable; }

 private:
  void Build();
  void AddCard(engine::GameObject& container, const TaskModel& model, float y);

  TaskData* _taskData = nullptr;
  TaskManager* _taskManager = nullptr;
  app::LocalizationHelper* _localizationHelper = nullptr;
  TaskListEntityController::Factory* _entityFactory = nullptr;
  std::vector<TaskListEntityController*> _cards;
  engine::GameObject* _noTaskAvailable = nullptr;
  bool _built = false;
};

}  // namespace tilvane::meta
