// One card of the task list: the task's title and icons, the stars of the part the player would play next
// (the second part of a double-part task whose first part is done) and, for double-part tasks, how many parts
// are done. A card of a task finished since the list last showed is ticked and then removed.
//
// Its do-task button: when the balance covers the price, the stars fly from the balance to the button (at
// most MaxStarsToShow; one for a larger price), the balance shows what remains at once, and once the last has
// landed and the button has shrunk the list closes and the task starts (the task takes the stars when its part
// ends). A price of 0 starts at once. When the balance falls short, the not-enough-stars popup opens on the
// map (with an inventory-failed report) or the fashion game's shop opens. One card starts its task at most
// once; the flight ends with the card, so a list closed mid-flight starts nothing.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "meta/map/tasklist/NotEnoughStarsController.h"
#include "meta/map/tasklist/TaskListEntityData.h"
#include "platform/async/Task.h"
#include "platform/di/IInjectable.h"
#include "platform/di/Injector.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace tilvane::analytics {
class AnalyticsEventEmitter;
}
namespace tilvane::app {
class IGameStateManager;
class LocalizationHelper;
class UiSfxManager;
struct UIAnimationsConfig;
}  // namespace tilvane::app
namespace tilvane::engine {
class GameObject;
class Transform;
}  // namespace tilvane::engine
namespace tilvane::gui {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace tilvane::gui
namespace tilvane::side_games {
class FashionGameStateManager;
}
namespace tilvane::ui {
class UIEventManager;
}

namespace tilvane::meta {

struct TaskModel;
struct TaskPart;
class TaskManager;

class TaskListEntityController : public engine::Component, public di::IInjectable {
 public:
  // The map's cards are made from their template through the factory bound under MetaId.
  static constexpr const char* MetaId = "Meta";
  class Factory : public di::PlaceholderFactory<TaskListEntityController*, const TaskModel*, TaskListEntityData> {};

  static constexpr int MaxStarsToShow = 10;
  static constexpr float TaskStarAnimDuration = 1.0f;
  static constexpr float DelayBetweenStars = 0.2f;
  static constexpr float ButtonImpactScalingDuration = 0.2f;
  static constexpr float NameWidth = 302.17f;

  // Set by the template; each may be missing.
  gui::CanvasGroup* canvasGroup = nullptr;
  gui::Button* button = nullptr;
  gui::Image* icon = nullptr;
  gui::Image* secondIcon = nullptr;
  gui::Text* nameText = nullptr;
  gui::Text* stars = nullptr;
  gui::Text* coinReward = nullptr;
  engine::GameObject* checkmark = nullptr;
  engine::GameObject* freeTaskButton = nullptr;
  engine::GameObject* paidTaskButton = nullptr;
  engine::GameObject* rewardedTaskButton = nullptr;
  engine::Transform* buttonStar = nullptr;
  engine::GameObject* multiPartIndicator = nullptr;
  gui::Image* firstPart = nullptr;
  gui::Image* secondPart = nullptr;
  gui::Text* partsText = nullptr;
  std::string donePartSprite;

  void Inject(di::Injector& in) override;

  const TaskModel* Model() const { return _taskModel; }
  const TaskListEntityData& Data() const { return _data; }
  // The part a press would play, and its price.
  const TaskPart& PartToDo() const;
  int Price() const;
  bool IsFirstPartDone() const { return _isFirstPartDone; }
  bool IsFlying() const { return _flying; }
  // The face the button shows: "free", "paid" or "rewarded".
  std::string Face() const;
  void OnClick();
  // Fades the card out, then removes it.
  void Destroy();

 protected:
  void Awake() override;

 private:
  void SetupUI();
  async::Task<> ShowStar(int price, int balance);
  void PlayStarMoveAnimation(engine::Transform& star, float duration);
  void ScaleButtonOnImpact();
  void StartTask();

  const TaskModel* _taskModel = nullptr;
  TaskListEntityData _data;
  TaskManager* _taskManager = nullptr;
  ui::UIEventManager* _uiEventManager = nullptr;
  app::UiSfxManager* _uiSfxManager = nullptr;
  app::LocalizationHelper* _localizationHelper = nullptr;
  const app::UIAnimationsConfig* _uiAnimationsConfig = nullptr;
  analytics::AnalyticsEventEmitter* _analytics = nullptr;
  app::IGameStateManager* _gameStateManager = nullptr;
  side_games::FashionGameStateManager* _fashionGameStateManager = nullptr;
  NotEnoughStarsController::Factory* _notEnoughStarsFactory = nullptr;
  engine::Vector3 _buttonScale = engine::Vector3::One();
  bool _isFirstPartDone = false;
  bool _started = false;
  bool _flying = false;
  async::Task<> _starRoutine;
};

}  // namespace tilvane::meta
