// What a task list card receives from the list that makes it: whether it shows a task finished since the
// list last showed (ticked, then removed), how to close the list, and the popup's pieces the star flight
// uses: the star template, where stars start and under which object they fly, the input-blocking overlay,
// the star balance text and the popup's controller (whose Back key the flight turns off).
#pragma once
#include <functional>
#include <string>

namespace tilvane::engine {
class GameObject;
class Transform;
}  // namespace tilvane::engine
namespace tilvane::gui {
class Text;
}
namespace tilvane::ui {
class PopupUIController;
}

namespace tilvane::meta {

struct TaskListEntityData {
  bool IsDone = false;
  std::function<void()> CloseTaskListAction;
  std::string StarPrefab;  // template path
  engine::Transform* StarInitialPosition = nullptr;
  engine::Transform* StarParent = nullptr;
  engine::GameObject* BlockOverlay = nullptr;
  gui::Text* NumberOfStarsText = nullptr;
  ui::PopupUIController* PopupController = nullptr;
};

}  // namespace tilvane::meta
