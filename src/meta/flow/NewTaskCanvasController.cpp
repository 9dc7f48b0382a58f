/*
 * Plays the announcement as a chain in which the end of one tween or delay starts the next step,
 * from the slide in through the flight and the shake to Finish. Awake has to run before Start,
 * because it records the resting places and moves the parts off them. The callbacks hold an
 * engine::Ref instead of a bare this, so a step whose controller is gone does nothing.
 */
#include "meta/flow/NewTaskCanvasController.h"

#include <exception>
#include <string>
#include <utility>

#include "app/audio/UiSfxManager.h"
#include "app/config/UIAnimationsConfig.h"
#include "app/services/LogHelper.h"
#include "app/text/LocalizationHelper.h"
#include "meta/map/tasks/TaskModel.h"
#include "platform/di/Injector.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/tween/Tweens.h"

namespace tilvane::meta {

namespace {

// The slide in and the slide out both read this, so they share a duration and easing; without a
// config a fixed OutBack slide is used.
board::AnimationConfig SlideOf(const app::UIAnimationsConfig* config) {
  return config ? config->newTaskCardAnimation : board::AnimationConfig{0.5f, 0.0f, 0.0f, tween::Ease::OutBack};
}

// The tween may outlive the rect, so it holds a Ref: once the rect is gone, reads give zero and
// writes do nothing. The tween is returned so that the caller can add easing and a completion.
tween::Tween MoveAnchored(gui::RectTransform* rect, engine::Vector2 to, float duration) {
  const engine::Ref<gui::RectTransform> target(rect);
  return tween::To<engine::Vector2>(
      [target] { return target ? target->anchoredPosition : engine::Vector2{}; },
      [target](engine::Vector2 at) {
        if (gui::RectTransform* r = target.Get()) r->anchoredPosition = at;
      },
      to, duration);
}

}  // namespace

void NewTaskCanvasController::Inject(di::Injector& in) {
  in.Arg(_taskModel).Arg(_onComplete);
  in.Optional(_uiAnimationsConfig).Optional(_uiSfxManager).Optional(_localizationHelper);
}

void NewTaskCanvasController::Awake() {
  // Hidden first, so it stays hidden when there is no task or the task has no second icon.
  if (taskSecondIcon) taskSecondIcon->gameObject().SetActive(false);
  if (_taskModel) {
    if (taskIcon) taskIcon->sprite = _taskModel->iconSprite;
    if (taskSecondIcon && !_taskModel->secondIconSprite.empty()) {
      taskSecondIcon->sprite = _taskModel->secondIconSprite;
      taskSecondIcon->gameObject().SetActive(true);
    }
  }
  if (taskCard) {
    // The template's position is the resting place. A card laid out at x = 40 waits at 40 - 500 =
    // -460, on the same y.
    _cardInside = taskCard->anchoredPosition;
    _cardOutside = {_cardInside.x - OutsideOffset, _cardInside.y};
    taskCard->anchoredPosition = _cardOutside;
  }
  if (taskListButton) {
    _buttonInside = taskListButton->anchoredPosition;
    _buttonOutside = {_buttonInside.x - OutsideOffset, _buttonInside.y};
    taskListButton->anchoredPosition = _buttonOutside;
  }
}

void NewTaskCanvasController::Start() {
  if (taskNameText && _taskModel && _localizationHelper)
    taskNameText->SetText(_localizationHelper->GetTaskTitle(_taskModel->titleLocalizationEntry));
  // The later steps use the card and the button without testing them, so this check must stay
  // ahead of them. The movement target is not tested here, since TargetPosition copes without it.
  if (!taskCard || !taskListButton) {
    // A card without its parts cannot play; the script must still go on.
    Finish(false);
    return;
  }
  const board::AnimationConfig slide = SlideOf(_uiAnimationsConfig);
  // Both slides take the same time, and only the card's carries the completion, so the chain goes
  // on once.
  MoveAnchored(taskListButton, _buttonInside, slide.Duration).SetEase(slide.Easing);
  const engine::Ref<NewTaskCanvasController> self(this);
  MoveAnchored(taskCard, _cardInside, slide.Duration).SetEase(slide.Easing).OnComplete([self] {
    if (NewTaskCanvasController* card = self.Get()) card->OnCardArrived();
  });
}

void NewTaskCanvasController::OnCardArrived() {
  // A missing sound must not hold the card, nor the script waiting for it.
  try {
    if (_uiSfxManager) _uiSfxManager->PlayNewTaskSfx();
  } catch (const std::exception& e) {
    app::LogHelper::WriteError(std::string("[NewTaskCanvas]: ") + e.what());
  }
  const engine::Ref<NewTaskCanvasController> self(this);
  // The card rests in its place for this long before it flies.
  tween::Delay(cardMovementDelay, [self] {
    if (NewTaskCanvasController* card = self.Get()) card->FlyCard();
  });
}

engine::Vector2 NewTaskCanvasController::TargetPosition() const {
  // With no target, or no parent rect to measure in, the card shrinks where it stands.
  if (!cardMovementTarget) return _cardInside;
  const engine::Transform* parent = taskCard->transform().Parent();
  const gui::RectTransform* parentRect = parent ? parent->gameObject().GetComponent<gui::RectTransform>() : nullptr;
  if (!parentRect) return _cardInside;
  // The target's centre in the parent's space, measured from the card's anchor.
  const engine::Vector2 local = parentRect->ScreenToLocalPoint(cardMovementTarget->ScreenCenter());
  // anchoredPosition counts from the anchor, while the local point counts from the parent's
  // origin, so the anchor's own place is subtracted. With a parent area from x = -400, 800 wide,
  // and anchorMin.x = 0.5, the anchor is at 0 and a target at local x 300 gives 300; with
  // anchorMin.x = 0 the anchor is at -400 and the result is 700.
  const engine::Rect area = parentRect->GetRect();
  const engine::Vector2 anchor{area.x + area.width * taskCard->anchorMin.x, area.y + area.height * taskCard->anchorMin.y};
  return {local.x - anchor.x, local.y - anchor.y};
}

void NewTaskCanvasController::FlyCard() {
  const engine::Ref<engine::Transform> card(&taskCard->transform());
  // Runs beside the shrinking below with the same time and easing; the shrinking alone carries the
  // completion.
  MoveAnchored(taskCard, TargetPosition(), cardMovementTime).SetEase(cardMovementEase);
  const engine::Ref<NewTaskCanvasController> self(this);
  tween::To<engine::Vector3>([card] { return card ? card->LocalScale() : engine::Vector3{}; },
                             [card](engine::Vector3 scale) {
                               if (engine::Transform* t = card.Get()) t->SetLocalScale(scale);
                             },
                             engine::Vector3{0, 0, 0}, cardMovementTime)
      .SetEase(cardMovementEase)
      .OnComplete([self] {
        if (NewTaskCanvasController* controller = self.Get()) controller->ShakeButton();
      });
}

void NewTaskCanvasController::ShakeButton() {
  // The button is held apart from the controller, as the shake reads and writes its scale each
  // step; a button that is gone reads as unit scale.
  const engine::Ref<engine::Transform> button(&taskListButton->transform());
  const engine::Ref<NewTaskCanvasController> self(this);
  tween::Shake<engine::Vector3>([button] { return button ? button->LocalScale() : engine::Vector3{1, 1, 1}; },
                                [button](engine::Vector3 scale) {
                                  if (engine::Transform* t = button.Get()) t->SetLocalScale(scale);
                                },
                                0.5f, engine::Vector3{0.2f, 0.2f, 0.2f}, 10, 90.0f, true)
      .OnComplete([self] {
        if (NewTaskCanvasController* controller = self.Get()) controller->SlideButtonOut();
      });
}

void NewTaskCanvasController::SlideButtonOut() {
  const board::AnimationConfig slide = SlideOf(_uiAnimationsConfig);
  const engine::Ref<NewTaskCanvasController> self(this);
  // The card has shrunk to nothing by now, so only the button has to leave.
  MoveAnchored(taskListButton, _buttonOutside, slide.Duration).SetEase(slide.Easing).OnComplete([self] {
    if (NewTaskCanvasController* controller = self.Get()) controller->Finish(true);
  });
}

void NewTaskCanvasController::Finish(bool immediately) {
  // Guards the completion action and the destruction against a second call.
  if (_finished) return;
  _finished = true;
  // Taken out of the member first: DestroyImmediate may end this object, so nothing after it may
  // touch a member.
  Action onComplete = std::move(_onComplete);
  if (engine::Engine::HasCurrent() && !gameObject().IsDestroying()) {
    // Inside the engine's own start-up pass the object can only go at the end of the frame.
    if (immediately) engine::Engine::Current().DestroyImmediate(gameObject());
    else engine::Engine::Current().Destroy(gameObject());
  }
  // The card is gone before the script goes on.
  if (onComplete) onComplete();
}

}  // namespace tilvane::meta
