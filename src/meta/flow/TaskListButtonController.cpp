/*
 * Opens a task list on a press and keeps the badge and the looping shake in step with TaskData.
 * Update compares the lists with _shaking and calls CheckNotifBadge on a mismatch, which rebuilds
 * the shake and stores the new state. Inject has to come before the first press; until _taskData
 * is set, the badge checks do nothing.
 */
#include "meta/flow/TaskListButtonController.h"

#include "app/services/IGameStateManager.h"
#include "meta/flow/MetaGameStateManager.h"
#include "meta/flow/PopupManager.h"
#include "meta/flow/TaskListPopupHandler.h"
#include "meta/map/tasks/TaskData.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Button.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"
#include "side_games/fashion/FashionGameStateManager.h"

namespace tilvane::meta {

void TaskListButtonController::Inject(di::Injector& in) {
  in(_popupManager)(_metaGameStateManager)(_taskData);
  in.Optional(_gameStateManager).Optional(_fashionGameStateManager);
}

engine::Transform& TaskListButtonController::Shaker() { return shakerTransform != nullptr ? *shakerTransform : transform(); }

void TaskListButtonController::Start() {
  // _wired keeps a second Start from adding a second listener, which would handle each press
  // twice.
  if (button && !_wired) {
    _wired = true;
    button->onClick.Add([this] { OnClick(); });
  }
  CheckNotifBadge();
}

void TaskListButtonController::Update() {
  if (ignoreNotif || _taskData == nullptr) return;
  const bool waiting = !_taskData->CurrentTasks.empty() || !_taskData->NewTasks.empty();
  // Only a change between no tasks and some gets through: going from one task to two leaves the
  // running shake alone.
  if (waiting != _shaking) CheckNotifBadge();
}

void TaskListButtonController::CheckNotifBadge() {
  if (ignoreNotif || _taskData == nullptr) return;
  // Killed before the reset to 0, or the old shake could write its angle again and the new one
  // would start from a tilted button.
  _shake.Kill();
  engine::Transform& shaker = Shaker();
  shaker.SetLocalRotation(0.0f);
  _shaking = !_taskData->CurrentTasks.empty() || !_taskData->NewTasks.empty();
  if (notifBadge) notifBadge->SetActive(_shaking);
  if (!_shaking) return;
  engine::Transform* t = &shaker;
  const float degree = shakeAnimation.Degree;
  tween::Tween rotate = tween::Shake<engine::Vector3>([t] { return engine::Vector3{0, 0, t->LocalRotation()}; },
                                                      [t](engine::Vector3 r) { t->SetLocalRotation(r.z); },
                                                      shakeAnimation.Duration, {0, 0, degree}, 10, 90.0f, true)
                            .SetEase(shakeAnimation.Easing)
                            .SetDelay(shakeAnimation.Delay);
  // With the default shakeAnimation a cycle takes 1.6 seconds: 0.6 of shaking, no delay, 1.0 of
  // pause. It loops until killed.
  _shake = tween::NewSequence()
               .Append(rotate)
               .AppendInterval(ShakeLoopDelay)
               .SetLoops(-1, tween::LoopType::Restart)
               .OnStepComplete([t] { t->SetLocalRotation(0.0f); })
               .SetTarget(this);
}

// The endless loop writes through a raw Transform pointer, so it must not outlive the button.
void TaskListButtonController::OnDestroy() { _shake.Kill(); }

void TaskListButtonController::OnClick() {
  if (_gameStateManager != nullptr && _gameStateManager->CurrentState().Value() == app::GameState::FashionGame) {
    if (_fashionGameStateManager != nullptr) _fashionGameStateManager->ChangeState(side_games::FashionState::TaskList);
    return;
  }
  // A task's script, a level's start or the splash keep the map busy: the list waits for them.
  const MetaSceneState state = _metaGameStateManager->CurrentState();
  if (state != MetaSceneState::Default && state != MetaSceneState::Popup) return;
  _popupManager->ShowPopup<TaskListPopupHandler>();
}

}  // namespace tilvane::meta
