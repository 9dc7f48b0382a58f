// The map's task list button: a press on the idle map (or over a popup) opens the task list. Its badge
// shows while tasks wait in the list, checked when it starts, when the task manager asks, and whenever
// the lists change under it.
#pragma once
#include "platform/engine/Component.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::engine {
class GameObject;
}
namespace tilvane::gui {
class Button;
}

namespace tilvane::meta {

class MetaGameStateManager;
class PopupManager;
class TaskData;

class TaskListButtonController final : public engine::Component {
 public:
  void Inject(di::Injector& in);

  // Set by the template.
  gui::Button* button = nullptr;
  engine::GameObject* notifBadge = nullptr;
  bool ignoreNotif = false;

  void Start() override;
  void Update() override;
  void CheckNotifBadge();
  void OnClick();
  bool IsShaking() const { return _shaking; }

 private:
  PopupManager* _popupManager = nullptr;
  MetaGameStateManager* _metaGameStateManager = nullptr;
  TaskData* _taskData = nullptr;
  bool _shaking = false;
  bool _wired = false;
};

}  // namespace tilvane::meta
