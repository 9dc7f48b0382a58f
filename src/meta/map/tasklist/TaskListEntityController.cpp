/*
 * Builds one card of the task list and carries a press on it through to the start of the task.
 * Awake fills the widgets from the injected model and fades the card in. A press compares the
 * player's balance with the price of the part still to do: a free part starts at once, a paid one
 * first runs the star flight, and too small a balance leads to the shop or the not-enough-stars
 * popup. The flight and the free path both end in StartTask, which closes the list before it hands
 * the part to the task manager. The list removes a finished card through Destroy.
 */
#include "meta/map/tasklist/TaskListEntityController.h"

#include <algorithm>
#include <utility>

#include "analytics/AnalyticsEventEmitter.h"
#include "analytics/ResourceEventEmitter.h"
#include "app/audio/UiSfxManager.h"
#include "app/config/UIAnimationsConfig.h"
#include "app/services/IGameStateManager.h"
#include "app/text/LocalizationHelper.h"
#include "meta/map/tasks/TaskManager.h"
#include "meta/map/tasks/TaskModel.h"
#include "platform/async/Waits.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Button.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetTweens.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"
#include "side_games/fashion/FashionGameStateManager.h"
#include "ui/kit/BezierCurve.h"
#include "ui/kit/PopupUIController.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::meta {
namespace {

constexpr float ButtonShrinkDuration = 0.4f;
// Counted from the launch of the last star, not from its landing, so it has to cover that star's
// flight and the button's hit. Were it shorter, the hit would scale the button back up while it
// shrinks.
constexpr float AfterStarsWait = 1.0f;
constexpr float AfterShrinkWait = 1.0f;
constexpr float StarEndScale = 0.5f;
constexpr float ImpactScale = 1.15f;

}  // namespace

// The model and the card data are arguments given by whoever creates the card. The task manager is
// required and used without null checks; the optional services stay null when unbound, so each use
// of them is guarded.
void TaskListEntityController::Inject(di::Injector& in) {
  in.Arg(_taskModel).Arg(_data);
  in(_taskManager);
  in.Optional(_uiEventManager)
      .Optional(_uiSfxManager)
      .Optional(_localizationHelper)
      .Optional(_uiAnimationsConfig)
      .Optional(_analytics)
      .Optional(_gameStateManager)
      .Optional(_fashionGameStateManager)
      .Optional(_notEnoughStarsFactory);
}

// SetupUI reads the injected model and task manager, so injection has to come before Awake.
void TaskListEntityController::Awake() { SetupUI(); }

// The second part counts only for a double-part task whose first part is done. _isFirstPartDone is
// filled in by SetupUI, so before that the answer is the first part.
const TaskPart& TaskListEntityController::PartToDo() const {
  return _taskModel->isDoublePart && _isFirstPartDone ? _taskModel->secondPart : _taskModel->firstPart;
}

int TaskListEntityController::Price() const { return _taskModel ? PartToDo().stars : 0; }

// A coin reward wins over the price: a part with a coin reward and 2 stars is "rewarded", though
// Price still returns 2. SetupUI picks the visible button face by the same order.
std::string TaskListEntityController::Face() const {
  if (PartToDo().hasCoinReward) return "rewarded";
  return PartToDo().stars > 0 ? "paid" : "free";
}

void TaskListEntityController::SetupUI() {
  if (_taskModel == nullptr) return;
  const TaskModel& model = *_taskModel;
  if (button != nullptr) {
    if (_uiEventManager != nullptr)
      _uiEventManager->SetButtonListener(button, [this] { OnClick(); }, true, 0.5f);
    else
      button->onClick.Add([this] { OnClick(); });
  }
  if (canvasGroup != nullptr) canvasGroup->alpha = 0.0f;
  if (nameText != nullptr)
    nameText->SetText(_localizationHelper != nullptr ? _localizationHelper->GetTaskTitle(model.titleLocalizationEntry)
                                                     : model.titleLocalizationEntry.defaultValue);
  if (icon != nullptr && !model.iconSprite.empty()) icon->sprite = model.iconSprite;
  if (secondIcon != nullptr) {
    secondIcon->gameObject().SetActive(!model.secondIconSprite.empty());
    if (!model.secondIconSprite.empty()) secondIcon->sprite = model.secondIconSprite;
  }

  // This has to be settled before PartToDo is asked below, or a half-finished task would show the
  // price and reward of its first part again.
  const std::vector<int>& incomplete = _taskManager->GetInCompleteDoublePartTasks();
  _isFirstPartDone = std::find(incomplete.begin(), incomplete.end(), model.number) != incomplete.end();
  if (multiPartIndicator != nullptr) multiPartIndicator->SetActive(model.isDoublePart);
  // The counter reads 0/2 for an untouched task, 1/2 once the first part is done and 2/2 on a
  // finished card. IsDone is tested first, so a finished card ticks both parts whatever the
  // incomplete list says.
  if (model.isDoublePart) {
    int doneParts = 0;
    if (_data.IsDone) {
      doneParts = 2;
      if (firstPart != nullptr) firstPart->sprite = donePartSprite;
      if (secondPart != nullptr) secondPart->sprite = donePartSprite;
    } else if (_isFirstPartDone) {
      doneParts = 1;
      if (firstPart != nullptr) firstPart->sprite = donePartSprite;
    }
    if (partsText != nullptr) partsText->SetText(std::to_string(doneParts) + "/2");
  }
  if (nameText != nullptr)
    if (auto* rect = nameText->gameObject().GetComponent<gui::RectTransform>())
      rect->sizeDelta = {NameWidth, model.isDoublePart ? 50.0f : 100.0f};

  const TaskPart& part = PartToDo();
  // A finished card has nothing left to press; it is shown only until the list removes it.
  if (button != nullptr) button->gameObject().SetActive(!_data.IsDone);
  if (rewardedTaskButton != nullptr) rewardedTaskButton->SetActive(part.hasCoinReward);
  if (freeTaskButton != nullptr) freeTaskButton->SetActive(!part.hasCoinReward && part.stars == 0);
  if (paidTaskButton != nullptr) paidTaskButton->SetActive(!part.hasCoinReward && part.stars > 0);
  if (stars != nullptr) stars->SetText(std::to_string(part.stars));
  if (coinReward != nullptr) coinReward->SetText(std::to_string(part.coinReward));

  const float fade = _uiAnimationsConfig != nullptr ? _uiAnimationsConfig->taskListEntityUpdateAnimation.Duration : 0.0f;
  // The tick appears only once the card has faded in, and at once when there is no canvas group.
  // The fade may outlast the card, so the callback holds a Ref and checks it.
  auto shown = [alive = engine::Ref<TaskListEntityController>(this)] {
    if (alive && alive->checkmark != nullptr) alive->checkmark->SetActive(alive->_data.IsDone);
  };
  if (canvasGroup != nullptr)
    gui::DOFade(*canvasGroup, 1.0f, fade).OnComplete(shown);
  else
    shown();
  engine::Vector3 p = transform().Position();
  p.z = 0.0f;
  transform().SetPosition(p);
}

// With a balance of 3, a price of 3 passes; with 1 star the card is 2 short, and that difference
// is what gets reported and offered.
void TaskListEntityController::OnClick() {
  if (_started || _taskModel == nullptr) return;
  const int balance = _taskManager->GetRelatedResourceCount();
  const int price = Price();
  if (balance >= price) {
    // Set before the flight begins, so a second press while stars are in the air can't start
    // another flight or the task twice. The branches for a short balance leave it false, and the
    // card can be pressed again.
    _started = true;
    if (_uiSfxManager != nullptr) _uiSfxManager->PlayDoTaskButtonSfx();
    if (price < 1) {
      StartTask();
      return;
    }
    _starRoutine = ShowStar(price, balance);
    return;
  }
  const bool inFashion = _gameStateManager != nullptr &&
                         _gameStateManager->CurrentState().Value() == app::GameState::FashionGame;
  // In the fashion game a shortage closes the list and moves that game to its shop state, with no
  // analytics event and no popup.
  if (inFashion) {
    if (_data.CloseTaskListAction) _data.CloseTaskListAction();
    if (_fashionGameStateManager != nullptr) _fashionGameStateManager->ChangeState(side_games::FashionState::Shop);
    return;
  }
  if (_analytics != nullptr) _analytics->Resource().InventoryFailed("Task", price - balance, 0);
  if (_notEnoughStarsFactory != nullptr) _notEnoughStarsFactory->Create(price - balance, _data.CloseTaskListAction);
}

void TaskListEntityController::StartTask() {
  // The list closes first: the task's state must not find a popup still open.
  TaskManager& manager = *_taskManager;
  // The manager, the model and the part are read before the list closes, so nothing after the
  // close action reads this card's fields.
  const TaskModel& model = *_taskModel;
  const bool isFirstPart = !_isFirstPartDone;
  if (_data.CloseTaskListAction) _data.CloseTaskListAction();
  manager.DoTask(model, isFirstPart, nullptr);
}

// Stages the payment and then starts the task. Only the displayed balance drops here; the task
// manager's count isn't touched by this method. The overlay and the disabled Back button keep the
// popup as it is while the stars fly, and neither is restored here, as the list closes at the end.
async::Task<> TaskListEntityController::ShowStar(int price, int balance) {
  _flying = true;
  if (_data.BlockOverlay != nullptr) _data.BlockOverlay->SetActive(true);
  if (_data.PopupController != nullptr) _data.PopupController->DisableBackButton();
  if (_data.NumberOfStarsText != nullptr) _data.NumberOfStarsText->SetText(std::to_string(balance - price));
  if (_uiSfxManager != nullptr) _uiSfxManager->PlayStarSfx();
  // Taken before the first star lands, because ScaleButtonOnImpact both measures its bounce from
  // this scale and returns to it.
  if (button != nullptr) _buttonScale = button->transform().LocalScale();

  // A price up to MaxStarsToShow sends one star per star paid; a higher one sends a single star
  // for the whole sum. A price of 3 within the limit gives three launches with two short gaps,
  // then the longer wait after the last.
  const int count = price <= MaxStarsToShow ? price : 1;
  for (int i = 0; i < count; ++i) {
    engine::Transform* parent = _data.StarParent;
    engine::GameObject* star =
        _data.StarPrefab.empty() ? nullptr : engine::Resources::TryInstantiate(_data.StarPrefab, parent);
    if (star != nullptr) {
      if (_data.StarInitialPosition != nullptr) star->transform().SetPosition(_data.StarInitialPosition->Position());
      star->transform().SetLocalRotation(0.0f);
      PlayStarMoveAnimation(star->transform(), TaskStarAnimDuration);
    } else {
      // Without a star to show the button still takes its hit when a star would have landed.
      tween::DelayedCall(TaskStarAnimDuration, [alive = engine::Ref<TaskListEntityController>(this)] {
        if (alive) alive->ScaleButtonOnImpact();
      }).SetTarget(this);
    }
    co_await async::Delay(i + 1 < count ? DelayBetweenStars : AfterStarsWait);
  }
  if (button != nullptr)
    gui::DOScale(button->transform(), 0.0f, ButtonShrinkDuration).SetEase(tween::Ease::InBack);
  // The wait of 0.4 + 1.0 = 1.4 covers the shrink and a pause after it, so the list doesn't close
  // on a button still in motion.
  co_await async::Delay(ButtonShrinkDuration + AfterShrinkWait);
  _flying = false;
  StartTask();
}

void TaskListEntityController::PlayStarMoveAnimation(engine::Transform& star, float duration) {
  const engine::Vector3 start = _data.StarInitialPosition != nullptr ? _data.StarInitialPosition->Position() : star.Position();
  const engine::Vector3 end = buttonStar != nullptr ? buttonStar->Position() : transform().Position();
  const float direction = end.x - start.x >= 0.0f ? 1.0f : -1.0f;
  // The third point lies 5 units beyond the target on the side the star flies to, at half height.
  // From (0, 0) to (10, 4) it is (15, 2), so the path bends out past the button; flying left
  // mirrors it.
  const ui::BezierCurve curve(start, end, {end.x + 5.0f * direction, (start.y + end.y) / 2.0f, 0.0f});
  engine::Transform* s = &star;
  tween::Path<engine::Vector3>([s] { return s->Position(); }, [s](engine::Vector3 p) { s->SetPosition(p); },
                               curve.GetPointsOnCurve(4), duration, tween::PathType::CatmullRom, 10)
      .SetEase(tween::Ease::InQuad)
      .SetTarget(s);
  gui::DOScale(star, StarEndScale, duration).SetEase(tween::Ease::InExpo);
  gui::DOLocalRotate(star, -360.0f * direction, duration).SetEase(tween::Ease::Linear);
  engine::Ref<engine::GameObject> flying(&star.gameObject());
  // The landing is timed by a separate call of the same duration as the path. Card and star are
  // checked apart, since either may be gone by then.
  tween::DelayedCall(duration, [alive = engine::Ref<TaskListEntityController>(this), flying] {
    if (alive) alive->ScaleButtonOnImpact();
    if (engine::GameObject* landed = flying.Get()) engine::Destroy(*landed);
  }).SetTarget(this);
}

// Both steps aim at fixed scales, not at multiples of the current one: from 1 to 1.15 and back to
// 1. Stars landing close together therefore can't make the button grow step by step.
void TaskListEntityController::ScaleButtonOnImpact() {
  if (button == nullptr) return;
  engine::Transform& t = button->transform();
  const float half = ButtonImpactScalingDuration / 2.0f;
  tween::NewSequence()
      .Append(gui::DOScale(t, _buttonScale * ImpactScale, half).SetEase(tween::Ease::OutBack))
      .Append(gui::DOScale(t, _buttonScale, half).SetEase(tween::Ease::InBack))
      .SetTarget(&t);
}

void TaskListEntityController::Destroy() {
  const float fade = _uiAnimationsConfig != nullptr ? _uiAnimationsConfig->taskListEntityUpdateAnimation.Duration : 0.0f;
  // Holds the card's object, not the component, because the whole object is removed once the fade
  // ends.
  auto remove = [alive = engine::Ref<engine::GameObject>(&gameObject())] {
    if (engine::GameObject* card = alive.Get()) engine::Destroy(*card);
  };
  if (canvasGroup != nullptr)
    gui::DOFade(*canvasGroup, 0.0f, fade).OnComplete(remove);
  else
    remove();
}

}  // namespace tilvane::meta
