/*
 * Plays animations and switches objects when the level raises its game-over or tutorial event.
 * Subscriptions last from OnEnable to OnDisable, and a zero _handler means there is none, so
 * levelData has to be injected before enabling. The OnGameOver methods choose between win and lose
 * settings by the flag they receive.
 */
#include "side_games/pin_puzzle/scene/GameOverPresenters.h"

#include "platform/anim/AnimationState.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "side_games/pin_puzzle/LevelData.h"

namespace tilvane::side_games::pin_puzzle {

void GameOverPresenter::Inject(di::Injector& in) { in(levelData); }

void GameOverPresenter::OnEnable() {
  if (levelData == nullptr) return;
  // Won() is read when the event fires, not on subscribing, so the result must be settled before
  // the event is raised.
  _handler = levelData->OnGameOver.Add([this] { OnGameOver(levelData->Won()); });
}

void GameOverPresenter::OnDisable() {
  if (levelData != nullptr && _handler != 0) levelData->OnGameOver.Remove(_handler);
  _handler = 0;
}

void GameOverAnimationController::OnGameOver(bool won) {
  for (const Target& target : won ? winTargets : loseTargets) {
    if (target.targetAnimation == nullptr) continue;
    if (target.clipName.empty()) target.targetAnimation->Play();
    else target.targetAnimation->Play(target.clipName);
  }
}

void GameOverObjectActivationSetter::OnGameOver(bool won) {
  for (const ActivationTarget& target : won ? winTargets : loseTargets) target.Apply();
}

void GameOverObjectActivator::OnGameOver(bool won) {
  if (engine::GameObject* target = won ? winActivationTarget : loseActivationTarget) target->SetActive(true);
}

void GameOverSpineController::OnGameOver(bool won) {
  const std::string& name = won ? winAnimation : loseAnimation;
  // An empty name means no animation for this result. A skeleton that is inactive at this moment
  // is skipped, and nothing here retries later.
  if (skeletonAnimation == nullptr || name.empty() || !skeletonAnimation->IsActiveAndEnabled()) return;
  // Track 0, not looped.
  skeletonAnimation->GetAnimationState().SetAnimation(0, name, false);
}

const char* HandActionAnimation(HandAction action) {
  switch (action) {
    case HandAction::Click: return "click";
    case HandAction::DoubleClick: return "double_click";
    case HandAction::SwipeLeft: return "swipe_left";
    case HandAction::SwipeRight: return "swipe_right";
    case HandAction::SwipeDown: return "swipe_down";
    case HandAction::SwipeUp: return "swipe_up";
    case HandAction::None: break;
  }
  // HandAction::None ends up here; Show takes the empty name as no gesture and returns before
  // activating anything.
  return "";
}

void HandTutorialController::Inject(di::Injector& in) { in(levelData); }

void HandTutorialController::OnEnable() {
  if (levelData != nullptr) _handler = levelData->OnTutorial.Add([this] { Show(); });
}

void HandTutorialController::OnDisable() {
  if (levelData != nullptr && _handler != 0) levelData->OnTutorial.Remove(_handler);
  _handler = 0;
}

void HandTutorialController::Show() {
  const std::string animation = HandActionAnimation(handAction);
  if (animation.empty() || skeletonAnimation == nullptr) return;
  skeletonAnimation->gameObject().SetActive(true);
  // The object is activated first, then checked: an uninitialized skeleton gets no animation from
  // this call, though _lastAnimation still records the name.
  if (skeletonAnimation->IsInitialized()) skeletonAnimation->GetAnimationState().SetAnimation(0, animation, false);
  _lastAnimation = animation;
}

}  // namespace tilvane::side_games::pin_puzzle
