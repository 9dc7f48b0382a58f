/*
 * Gives the boxes, the reward slots and the leaving dialog their small behaviours, while the rules
 * of the round stay with the popup. A box reports the end of an animation through a callback, a
 * slot keeps its count and label in step, and the dialog turns the state from SetupPopup into the
 * list passed to onLeave. Parts set by the template are checked before use.
 */
#include "live_events/screens/PrizeInBoxViews.h"

#include <string>

#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/TrackEntry.h"
#include "platform/di/Injector.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"
#include "ui/kit/ResourceItemController.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::live_events {

void PrizeInBoxRewardBoxController::ShowButton(bool shown) {
  if (_boxButton) _boxButton->gameObject().SetActive(shown);
}

void PrizeInBoxRewardBoxController::Play(const char* animation, bool loop, std::function<void()> onComplete) {
  // Without a skeleton the callback runs before Play returns, so the round still moves on. Callers
  // must have their state ready beforehand.
  if (skeleton == nullptr) {
    if (onComplete) onComplete();
    return;
  }
  anim::TrackEntry* entry = skeleton->GetAnimationState().SetAnimation(0, animation, loop);
  if (!onComplete) return;
  if (entry == nullptr) {
    onComplete();
    return;
  }
  // Once only, also for a looping animation's first end.
  auto once = std::make_shared<std::function<void()>>(std::move(onComplete));
  entry->Complete.Add([once](anim::TrackEntry&) {
    if (!*once) return;
    // Taken out and cleared before it runs, so an action that starts another animation cannot be
    // run a second time.
    auto action = std::move(*once);
    *once = nullptr;
    action();
  });
}

void PrizeInBoxRewardBoxController::DropReward() {
  if (reward) engine::Destroy(reward->gameObject());
  reward = nullptr;
}

void PrizeInBoxRewardBoxController::ShowJester(bool shown) {
  isJester = shown;
  // With no sprite name for the wanted look the picture stays as it is, but `isJester` has already
  // changed.
  if (image && !(shown ? jesterSprite : closedSprite).empty()) image->sprite = shown ? jesterSprite : closedSprite;
}

void PrizeInBoxRewardContainerController::Take(const app::ShopItem& item) {
  resourceType = item;
  isActive = true;
  gameObject().SetActive(true);
  if (countText) countText->SetText(std::to_string(item.Count));
}

void PrizeInBoxRewardContainerController::Add(int count) {
  // The type is not compared: the caller picks the slot that matches. A slot of 50 given 30 shows
  // 80.
  resourceType.Count += count;
  if (countText) countText->SetText(std::to_string(resourceType.Count));
}

void PrizeInBoxRewardContainerController::ShowCross(bool shown) {
  if (cross) cross->gameObject().SetActive(shown);
}

void PrizeInBoxLeavePopupController::Inject(di::Injector& in) { in.Optional(_uiEventManager); }

void PrizeInBoxLeavePopupController::SetupPopup(std::vector<app::ShopItem> items, bool jester, bool started) {
  _items = std::move(items);
  _jester = jester;
  _started = started;
}

void PrizeInBoxLeavePopupController::Start() {
  // A second run would add the listeners again, and one press would act twice.
  if (_wired) return;
  _wired = true;
  auto bind = [this](gui::Button* button, std::function<void()> action) {
    if (button == nullptr) return;
    if (_uiEventManager)
      _uiEventManager->SetButtonListener(button, std::move(action));
    else
      button->onClick.Add(std::move(action));
  };
  auto stay = [this] {
    if (onStay) onStay();
  };
  bind(stayButton, stay);
  bind(closeButton, stay);
  bind(leaveButton, [this] {
    // Walking away on a jester forfeits what the round collected.
    const std::vector<app::ShopItem> granted = _started && !_jester ? _items : std::vector<app::ShopItem>{};
    // Called even when nothing is granted: an unstarted round or a jester passes an empty list.
    if (onLeave) onLeave(granted);
  });
}

}  // namespace tilvane::live_events
