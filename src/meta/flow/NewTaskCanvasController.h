// The card that announces a task a script has just made available: the card with the task's icon and title
// slides in from the left with an image of the task list button, flies to its target shrinking away, the
// button image shakes and slides out, and then the screen is destroyed and the completion action runs, once.
// Made by its factory from the task and the completion action.
#pragma once
#include <functional>

#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/tween/Ease.h"

namespace tilvane::app {
class LocalizationHelper;
class UiSfxManager;
struct UIAnimationsConfig;
}  // namespace tilvane::app
namespace tilvane::di {
class Injector;
}
namespace tilvane::gui {
class Image;
class RectTransform;
class Text;
}  // namespace tilvane::gui

namespace tilvane::meta {

struct TaskModel;

class NewTaskCanvasController final : public engine::Component {
 public:
  using Action = std::function<void()>;
  class Factory : public di::PlaceholderFactory<NewTaskCanvasController*, const TaskModel*, Action> {};

  // How far left of their places the card and the button wait before they slide in.
  static constexpr float OutsideOffset = 500.0f;

  void Inject(di::Injector& in);

  // Set by the template; the card, the button and the target are required, the texts and icons may be absent.
  gui::RectTransform* taskCard = nullptr;
  gui::RectTransform* taskListButton = nullptr;
  gui::Text* taskNameText = nullptr;
  gui::Image* taskIcon = nullptr;
  gui::Image* taskSecondIcon = nullptr;
  gui::RectTransform* cardMovementTarget = nullptr;
  float cardMovementTime = 0.6f;
  float cardMovementDelay = 0.8f;
  tween::Ease cardMovementEase = tween::Ease::InBack;

  engine::Vector2 CardInsidePosition() const { return _cardInside; }
  engine::Vector2 ButtonInsidePosition() const { return _buttonInside; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  void OnCardArrived();
  void FlyCard();
  void ShakeButton();
  void SlideButtonOut();
  void Finish(bool immediately);
  // The target's centre in the card's anchored coordinates.
  engine::Vector2 TargetPosition() const;

  const TaskModel* _taskModel = nullptr;
  Action _onComplete;
  const app::UIAnimationsConfig* _uiAnimationsConfig = nullptr;
  app::UiSfxManager* _uiSfxManager = nullptr;
  app::LocalizationHelper* _localizationHelper = nullptr;
  engine::Vector2 _cardInside;
  engine::Vector2 _cardOutside;
  engine::Vector2 _buttonInside;
  engine::Vector2 _buttonOutside;
  bool _finished = false;
};

}  // namespace tilvane::meta
