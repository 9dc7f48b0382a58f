// The map's task list button: a press on the idle map (or over a popup) opens the task list; in the fashion
// game it opens that game's list. While tasks wait in the list its badge shows and it shakes, a rotation
// shake repeated forever a second apart; when none wait the shake stops at rotation 0. Checked when it
// starts, when the task manager asks, and whenever the lists change under it.
#pragma once
#include "board/model/data/AnimationConfig.h"
#include "platform/engine/Component.h"
#include "platform/tween/Tween.h"

namespace tilvane::app {
class IGameStateManager;
}
namespace tilvane::di {
class Injector;
}
namespace tilvane::engine {
class GameObject;
class Transform;
}  // namespace tilvane::engine
namespace tilvane::gui {
class Button;
}
namespace tilvane::side_games {
class FashionGameStateManager;
}

namespace tilvane::meta {

class MetaGameStateManager;
class PopupManager;
class TaskData;

class TaskListButtonController final : public engine::Component {
 public:
  static constexpr float ShakeLoopDelay = 1.0f;

  void Inject(di::Injector& in);

  // Set by the template.
  gui::Button* button = nullptr;
  engine::GameObject* notifBadge = nullptr;
  bool ignoreNotif = false;
  board::AnimationConfig shakeAnimation{0.6f, 0.0f, 12.0f, tween::Ease::Linear};
  engine::Transform* shakerTransform = nullptr;

  void Start() override;
  void Update() override;
  void CheckNotifBadge();
  void OnClick();
  bool IsShaking() const { return _shaking; }

 protected:
  void OnDestroy() override;

 private:
  engine::Transform& Shaker();

  PopupManager* _popupManager = nullptr;
  MetaGameStateManager* _metaGameStateManager = nullptr;
  TaskData* _taskData = nullptr;
  app::IGameStateManager* _gameStateManager = nullptr;
  side_games::FashionGameStateManager* _fashionGameStateManager = nullptr;
  tween::Tween _shake;
  bool _shaking = false;
  bool _wired = false;
};

}  // namespace tilvane::meta
