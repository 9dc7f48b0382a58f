/*
 * Runs a gift box from its closed pose to the hand-over of its rewards. Awake places the box, and
 * Start poses it and fills the bubble. After that the owner drives it: MoveBoxToCenter, then
 * OpenBox, then one of the two claims. OpenBox picks the rewards to show and passes them to
 * MakeBadges, possibly after a delay. MakeBadges fills _rewardBadges, the list that both claims
 * walk, so a claim made before the badges exist finds nothing to move. The clips share one
 * animation track, where Play replaces what is running and Queue adds to it.
 */
#include "ui/kit/RewardBoxController.h"

#include <memory>
#include <string>
#include <utility>

#include "app/audio/UiSfxManager.h"
#include "app/config/BuildConfigs.h"
#include "app/config/UIAnimationsConfig.h"
#include "app/services/CoroutineHandler.h"
#include "app/services/LogHelper.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Button.h"
#include "platform/gui/Graphic.h"
#include "platform/gui/GridLayoutGroup.h"
#include "platform/gui/WidgetTweens.h"
#include "platform/tween/Tweens.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::ui {
namespace {

// Scenarios are left out of the badges, and an oversized list is counted again without them.
bool IsScenario(const app::ShopItem& item) { return item.ResourceType == app::ResourceType::MapItemScenario; }

}  // namespace

// Everything but _data is optional and may stay null, so each use below checks its pointer first.
// A box without services still works, but with no sound, configured delays or badges.
void RewardBoxController::Inject(di::Injector& in) {
  in.Arg(_data);
  in.Optional(_rewardBadgeFactory)
      .Optional(_uiAnimationsConfig)
      .Optional(_uiSfxManager)
      .Optional(_coroutineHandler)
      .Optional(_uiEventManager)
      .Optional(_buildConfigs)
      .OptionalWithId(ResourceItemController::RewardBoxId, _resourceItemFactory);
  // The factory bound under RewardBoxId wins. The general one is asked for only when that binding
  // is absent.
  if (_resourceItemFactory == nullptr) in.Optional(_resourceItemFactory);
}

// The parent comes first, because a change of parent after SetPosition could shift the box away
// from startPosition.
void RewardBoxController::Awake() {
  if (_data.parent != nullptr) transform().SetParent(_data.parent, false);
  transform().SetLocalScale({_data.closedScale, _data.closedScale, _data.closedScale});
  transform().SetPosition(_data.startPosition);
}

void RewardBoxController::Start() {
  if (_data.isOpened) Play("opened", false);
  if (!_data.skin.empty() && skeletonGraphic != nullptr) skeletonGraphic->SetSkin(_data.skin);
  SetupRewardBubble();
}

// Starts the clip at once on track 0, dropping whatever was playing or queued there.
void RewardBoxController::Play(const char* animation, bool loop) {
  if (skeletonGraphic != nullptr) skeletonGraphic->GetAnimationState().SetAnimation(0, animation, loop);
}

// Appends to the same track 0, so the clip follows the one given to Play. On another track the two
// would run together.
void RewardBoxController::Queue(const char* animation, bool loop) {
  if (skeletonGraphic != nullptr) skeletonGraphic->GetAnimationState().AddAnimation(0, animation, loop, 0.0f);
}

// Fills and wires the bubble once, from Start. A box that is not clickable hides the whole
// container and returns before any view is created or any button gets a listener.
void RewardBoxController::SetupRewardBubble() {
  if (!_data.isClickable) {
    if (rewardPresentationContainer != nullptr) rewardPresentationContainer->gameObject().SetActive(false);
    return;
  }
  if (rewardsBubbleCloseButton != nullptr) rewardsBubbleCloseButton->gameObject().SetActive(false);
  const bool downward = _data.showRewardsBubbleDownward;
  if (rewardPresentationContainer != nullptr) {
    rewardPresentationContainer->gameObject().SetActive(true);
    float x = 1.0f;
    // The flip counts only for a downward bubble. Domestic gives x = -1, and 1 when flipped;
    // foreign gives 1, and -1 when flipped. Without _buildConfigs the box counts as domestic. An
    // upward bubble keeps (1, 1, 1).
    if (downward) {
      const bool foreign = _buildConfigs != nullptr && _buildConfigs->isForeign;
      x = foreign ? 1.0f : -1.0f;
      if (_data.flipRewardsXWise) x = -x;
    }
    rewardPresentationContainer->SetLocalScale({x, downward ? -1.0f : 1.0f, 1.0f});
  }
  if (rewardsBubbleButton != nullptr) rewardsBubbleButton->gameObject().SetActive(true);
  if (rewardsBubble != nullptr && _resourceItemFactory != nullptr) {
    for (const app::ShopItem& item : _data.rewards) {
      ResourceItemController* view = _resourceItemFactory->Create(item.ResourceType, item.Count, true);
      view->transform().SetParent(rewardsBubble, false);
      // Turned about x and y so that it reads upright in the mirrored bubble; the plane keeps no such turn,
      // so the mirror is undone by the item's own scale.
      if (downward) {
        // Copying the container's scale works because its factors are 1 or -1, and each times
        // itself is 1: a container at (-1, -1) with an item at (-1, -1) shows the item at (1, 1).
        // Any other factor would be squared, so scale the container by nothing else.
        const engine::Vector3 parentScale = rewardPresentationContainer != nullptr
                                                ? rewardPresentationContainer->LocalScale()
                                                : engine::Vector3::One();
        view->transform().SetLocalScale({parentScale.x, parentScale.y, 1.0f});
      }
    }
  }
  // The mirror moves the grid's corners too. At (-1, -1) the lower right cell appears at the upper
  // left, so the first reward is still read first.
  if (gridLayoutGroup != nullptr)
    if (auto* grid = gridLayoutGroup->gameObject().GetComponent<gui::GridLayoutGroup>())
      grid->startCorner = downward ? gui::GridLayoutGroup::Corner::LowerRight : gui::GridLayoutGroup::Corner::UpperLeft;
  if (rewardsBubble != nullptr) rewardsBubble->gameObject().SetActive(false);
  // Both buttons go through the event manager when there is one; otherwise the action is added
  // straight to onClick.
  auto wire = [this](gui::Button* button, std::function<void()> action) {
    if (button == nullptr) return;
    if (_uiEventManager != nullptr)
      _uiEventManager->SetButtonListener(button, std::move(action), true, 0.5f);
    else
      button->onClick.Add(std::move(action));
  };
  wire(rewardsBubbleButton, [this] { OpenRewardBubblePopup(); });
  wire(rewardsBubbleCloseButton, [this] { CloseRewardBubblePopup(); });
}

// The close button appears only together with the bubble. Left active, it would lie over the box
// and take its taps.
void RewardBoxController::OpenRewardBubblePopup() {
  if (rewardsBubble != nullptr) rewardsBubble->gameObject().SetActive(true);
  if (rewardsBubbleCloseButton != nullptr) rewardsBubbleCloseButton->gameObject().SetActive(true);
}

void RewardBoxController::CloseRewardBubblePopup() {
  if (rewardsBubble != nullptr) rewardsBubble->gameObject().SetActive(false);
  if (rewardsBubbleCloseButton != nullptr) rewardsBubbleCloseButton->gameObject().SetActive(false);
}

// The scale and the move share duration, delay and easing, so they end together, and the callback
// hangs on the move alone. The override is copied before the tweens start, so its pointer need
// only be valid during the call.
void RewardBoxController::MoveBoxToCenter(std::function<void()> callback, const engine::Vector3* targetPositionOverride) {
  Play("opening_step1_move", false);
  Queue("opening_step2_wait_for_tap", true);
  const board::AnimationConfig a =
      _uiAnimationsConfig != nullptr ? _uiAnimationsConfig->rewardBoxMoveAnimation : board::AnimationConfig{};
  const engine::Vector3 target = targetPositionOverride != nullptr ? *targetPositionOverride : _data.targetPosition;
  gui::DOScale(transform(), _data.openedScale, a.Duration).SetDelay(a.Delay).SetEase(a.Easing);
  gui::DOMove(transform(), target, a.Duration).SetDelay(a.Delay).SetEase(a.Easing).OnComplete([done = std::move(callback)] {
    if (done) done();
  });
}

// Checks the number of rewards, plays the opening clips and reserves a place for each badge;
// MakeBadges does the rest. The callback runs once the badges are made, not when the clips end.
// Without a coroutine handler or a positive delay, that happens before OpenBox returns.
void RewardBoxController::OpenBox(const std::vector<app::ShopItem>& items, std::function<void()> callback,
                                  SourceOrigin origin) {
  if (rewardsBubbleButton != nullptr) rewardsBubbleButton->gameObject().SetActive(false);
  int count = static_cast<int>(items.size());
  // Scenarios are discounted only when the full list is too long. Sixteen items with three
  // scenarios count as 13 and open; with one scenario they count as 15 and are refused. A short
  // list of nothing but scenarios passes, makes no badge and still calls back.
  if (count > MaxRewards) {
    count = 0;
    for (const app::ShopItem& item : items) count += !IsScenario(item);
  }
  if (count == 0 || count > MaxRewards) {
    app::LogHelper::WriteError("Invalid number of rewards: " + std::to_string(count));
    return;
  }
  if (_uiSfxManager != nullptr) _uiSfxManager->PlayGiftBoxSfx();
  Play("opening_step3_tap", false);
  Queue("opening_step4_opened", true);

  // Parallel lists: slots[i] is the place of shown[i], so both must grow in the same step.
  std::vector<app::ShopItem> shown;
  std::vector<engine::Transform*> slots;
  for (const app::ShopItem& item : items) {
    if (IsScenario(item)) continue;
    // Indexed by the rewards shown so far, not by the position in items, so a skipped scenario
    // leaves no gap. Past the last place the slot is null.
    engine::Transform* slot =
        shown.size() < badgeTargetPositions.size() ? badgeTargetPositions[shown.size()] : nullptr;
    if (slot != nullptr) slot->gameObject().SetActive(true);
    shown.push_back(item);
    slots.push_back(slot);
  }
  const float delay = _uiAnimationsConfig != nullptr ? _uiAnimationsConfig->rewardBoxBadgeCreationDelay : 0.0f;
  // The Ref lets the delayed call notice that the box has gone; then neither the badges nor the
  // callback follow. The lists and the callback are moved out on the call, so make can run only
  // once.
  auto make = [alive = engine::Ref<RewardBoxController>(this), shown = std::move(shown), slots = std::move(slots), origin,
               done = std::move(callback)]() mutable {
    if (alive) alive->MakeBadges(std::move(shown), std::move(slots), origin, std::move(done));
  };
  if (_coroutineHandler == nullptr || delay <= 0.0f)
    make();
  else
    _coroutineHandler->ActionAfterDelay(delay, std::move(make));
}

// Positions are read here, after OpenBox has activated all the places, because each further active
// place shifts its row. A badge without a slot targets the box's own position. With no badge
// factory the loop is skipped, yet the callback runs.
void RewardBoxController::MakeBadges(std::vector<app::ShopItem> shown, std::vector<engine::Transform*> slots,
                                     SourceOrigin origin, std::function<void()> callback) {
  const float scale = _uiAnimationsConfig != nullptr ? _uiAnimationsConfig->taskListRewardBoxItemBadgeScale : 1.0f;
  for (std::size_t i = 0; i < shown.size() && _rewardBadgeFactory != nullptr; ++i) {
    RewardBoxBadgeData data;
    data.shopItem = shown[i];
    data.scale = scale;
    data.targetPosition = slots[i] != nullptr ? slots[i]->Position() : transform().Position();
    data.startPosition = transform().Position();
    data.parent = &transform();
    data.parentSkeletonGraphic = boxGraphic;
    data.hideBadge = _data.hideBadge;
    data.sourceOrigin = origin;
    data.staticResourceItemScale = _data.staticItemScale;
    _rewardBadges.push_back(_rewardBadgeFactory->Create(data));
  }
  if (callback) callback();
}

// The skeleton and graphic go off after SkeletonOffDelay, even when there are no badges to move.
void RewardBoxController::OnRewardsClaimed(std::function<void()> onAnimationsDone) {
  tween::DelayedCall(SkeletonOffDelay, [this] {
    if (skeletonGraphic != nullptr) skeletonGraphic->SetEnabled(false);
    if (boxGraphic != nullptr) boxGraphic->gameObject().SetActive(false);
  }).SetTarget(this);
  if (_rewardBadges.empty()) return;
  // One counter and one callback shared by all the badges, which may finish in any order. The
  // callback is emptied before it is called, so it cannot run twice.
  auto state = std::make_shared<std::pair<std::size_t, std::function<void()>>>(0, std::move(onAnimationsDone));
  const std::size_t total = _rewardBadges.size();
  for (std::size_t i = 0; i < total; ++i) {
    _rewardBadges[i]->MoveRewardWithAnimation(
        [state, total] {
          if (++state->first == total && state->second) std::exchange(state->second, nullptr)();
        },
        itemMoveBaseDelay * static_cast<float>(i));
  }
}

// No stagger and no counting here: only the last badge in the list triggers the callback, whether
// or not the others have arrived.
void RewardBoxController::MoveItemsToTarget(std::function<void()> callback) {
  if (_rewardBadges.empty()) return;
  auto done = std::make_shared<std::function<void()>>(std::move(callback));
  for (std::size_t i = 0; i < _rewardBadges.size(); ++i) {
    const bool last = i + 1 == _rewardBadges.size();
    _rewardBadges[i]->MoveRewardToTarget([done, last] {
      if (last && *done) std::exchange(*done, nullptr)();
    });
  }
}

}  // namespace tilvane::ui
