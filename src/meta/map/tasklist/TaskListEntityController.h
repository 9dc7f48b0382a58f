// One card of the task list: the task's title and icon, and the stars of the part the player would play
// next (the second part of a double-part task whose first part is done). Its do-task button takes presses
// only while the balance covers that price; a press closes the list and starts the task, which takes the
// stars when its part ends. One card starts its task at most once. The map makes cards from their template
// through the factory bound under MetaId.
#pragma once
#include <functional>
#include <string>

#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"

namespace tilvane::gui {
class Button;
class Image;
class Text;
}  // namespace tilvane::gui

namespace tilvane::meta {

struct TaskModel;
struct TaskPart;
class TaskManager;

class TaskListEntityController final : public engine::Component {
 public:
  static constexpr const char* MetaId = "Meta";
  class Factory : public di::PlaceholderFactory<TaskListEntityController*> {};

  // Set by the list that builds the card.
  gui::Text* nameText = nullptr;
  gui::Image* icon = nullptr;
  gui::Text* stars = nullptr;
  gui::Button* button = nullptr;

  void Setup(const TaskModel& taskModel, TaskManager& taskManager, std::string title, std::function<void()> closeTaskList);

  const TaskModel* Model() const { return _taskModel; }
  // The part a press would play, and its price.
  const TaskPart& PartToDo() const;
  int Price() const;
  bool IsFirstPartDone() const { return _isFirstPartDone; }
  bool CanAfford() const;
  // Brings the button in line with the balance.
  void Refresh();
  void OnClick();

 private:
  const TaskModel* _taskModel = nullptr;
  TaskManager* _taskManager = nullptr;
  std::function<void()> _closeTaskList;
  bool _isFirstPartDone = false;
  bool _started = false;
};

}  // namespace tilvane::meta
