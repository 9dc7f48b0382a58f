/*
 * Lays out the pass's track once, then moves the lock and the scroll along it. Build makes a free
 * and a golden card for each reward step, sizes the rows, adds the checkpoints, shine, lock and
 * final chest, and scrolls to the current step. Later changes come through GoToNextStep,
 * GoToCurrentStep and DestroyLock, which animate the lock and refresh the cards from the pass
 * data. Step, clamped to the built cards, drives both the lock's place and the scroll.
 */
#include "live_events/screens/SeasonPassPopupItemsController.h"

#include "economy/screens/IOfferShineTiming.h"
#include "economy/screens/ShopShineEffect.h"

#include <algorithm>
#include <utility>

#include "app/config/SeasonPassBaseConfigs.h"
#include "live_events/screens/BaseSeasonPassFinalChestController.h"
#include "live_events/screens/BaseSeasonPassPopupController.h"
#include "live_events/screens/BaseSeasonPassStepCardController.h"
#include "live_events/screens/SeasonPassTrackViews.h"
#include "live_events/season_pass/BaseSeasonPassManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/ScrollRect.h"
#include "platform/gui/WidgetTweens.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"
#include "storage/SeasonPassBaseData.h"

namespace tilvane::live_events {
namespace {

// Moves the view only when it is not already under the parent, but resets its scale either way.
void PlaceUnder(engine::Component& view, gui::RectTransform* parent) {
  engine::Transform& transform = view.transform();
  if (parent && transform.Parent() != &parent->transform()) transform.SetParent(&parent->transform(), false);
  transform.SetLocalScale({1, 1, 1});
}

}  // namespace

void SeasonPassPopupItemsController::Build() {
  // The flag is set before the checks below, so Build makes one attempt per controller, even when
  // it stops early for lack of a reward list, factory or data.
  if (_built || !baseSeasonPassPopupController) return;
  _built = true;
  BaseSeasonPassPopupController& popup = *baseSeasonPassPopupController;
  BaseSeasonPassManager& pass = popup.GetManager();
  _data = pass.GetData();
  _currentPackNumber = pass.GetCurrentPackIndex();
  const app::RewardList* list = pass.GetRewardList();
  auto* factory = popup.GetCardFactory();
  if (!list || !factory || !_data) return;
  const int count = static_cast<int>(list->reward.size());
  _normalStepCards.reserve(count);
  _goldenStepCards.reserve(count);
  for (int i = 0; i < count; ++i) {
    const app::StepReward& reward = list->reward[i];
    BaseSeasonPassStepCardModel model{false, reward.normalReward, i, normalCardsContainer, &popup, previewController,
                                      hintController};
    if (auto* card = factory->Create(popup.GetNormalCardFactoryPath(), model)) {
      PlaceUnder(*card, normalCardsContainer);
      _normalStepCards.push_back(card);
    }
    // The configuration's load check gives every step a golden reward per pack.
    const app::RewardContent& golden = reward.goldenRewards.at(static_cast<std::size_t>(_currentPackNumber));
    // The same model serves both cards of a step: the index, popup, preview and hint stay, and
    // only these three fields change.
    model.isGoldenTicket = true;
    model.reward = golden;
    model.parent = goldenCardsContainer;
    if (auto* card = factory->Create(popup.GetGoldenCardFactoryPath(golden.rewardType), model)) {
      PlaceUnder(*card, goldenCardsContainer);
      _goldenStepCards.push_back(card);
    }
  }
  if (scrollRect && scrollRect->content) {
    // The rows and the scrolled content must share one width or the cards and checkpoints would
    // drift apart: with a columnWidth of 200, 30 steps make 6000.
    const float width = columnWidth * static_cast<float>(count);
    scrollRect->content->sizeDelta.x = width;
    for (gui::RectTransform* row : {normalCardsContainer, goldenCardsContainer, checkPointsContainer})
      if (row) row->sizeDelta.x = width;
  }
  // This is the raw saved step, not Step(): a finished track may lie past the last card, and the
  // checkpoints are given that value unclamped.
  const int step = _data->SeasonPassStep();
  for (int i = 0; i < count; ++i) {
    if (auto* checkpoint = popup.CreateCheckPoint(i)) {
      PlaceUnder(*checkpoint, checkPointsContainer);
      checkpoint->SetCollectedState(step);
      _checkPointsList.push_back(checkpoint);
    }
  }
  // One shine group per step, free card then golden card, so the sweeps run along the track.
  if (economy::IOfferShineTiming* timing = popup.GetShineTiming()) {
    // The groups are sized by the step count up front, so a step whose cards have no shine keeps
    // its slot as an empty group.
    std::vector<std::vector<economy::ShopShineEffect*>> groups(static_cast<std::size_t>(count));
    for (const auto* row : {&_normalStepCards, &_goldenStepCards})
      for (std::size_t i = 0; i < row->size() && i < groups.size(); ++i)
        if (economy::ShopShineEffect* shine = (*row)[i]->shine) groups[i].push_back(shine);
    timing->SetupShineTimings(popup.gameObject(), groups);
  }
  // The cards must already be in their rows: Step() clamps to the number of cards built, and
  // PlaceLock to the number of siblings.
  PlaceLock(Step() + 1);
  if (lockContainer) lockContainer->gameObject().SetActive(!_data->IsAllSeasonPassItemsCollected());
  if (finalChestController) finalChestController->SetupCardState();
  // A duration of 0 does not mean a jump: SetScrollViewPosition then uses the configured
  // scrollAnimation.Duration.
  SetScrollViewPosition(Step(), scrollAnimation.Delay, 0.0f, {});
}

// The scroll tween and the lock sequences all have this object as target, and their callbacks use
// its members, so they must not run on after it.
void SeasonPassPopupItemsController::OnDestroy() { tween::TweenManager::Instance().KillTarget(this); }

int SeasonPassPopupItemsController::Count() const { return static_cast<int>(_normalStepCards.size()); }

int SeasonPassPopupItemsController::Step() const {
  if (!_data) return 0;
  // A saved step past the track shows the last step.
  return std::clamp(_data->SeasonPassStep(), 0, std::max(0, Count() - 1));
}

// The index is clamped to the parent's last child. With 30 cards and the lock under one parent,
// the last index is 30, so a request for 31 puts the lock at the end.
void SeasonPassPopupItemsController::PlaceLock(int siblingIndex) {
  if (!lockContainer) return;
  engine::Transform& lock = lockContainer->transform();
  const engine::Transform* parent = lock.Parent();
  const int last = parent ? static_cast<int>(parent->ChildCount()) - 1 : 0;
  lock.SetSiblingIndex(std::clamp(siblingIndex, 0, std::max(0, last)));
}

// Gives -1 when there is no lock or it has been hidden.
int SeasonPassPopupItemsController::LockIndex() const {
  if (!lockContainer || !lockContainer->gameObject().ActiveSelf()) return -1;
  return lockContainer->transform().GetSiblingIndex();
}

// Maps a card to a scroll position from 0 to 1. Cards past the middle count one further, so that
// the last one reaches the end. With 30 cards, card 10 gives 10/30 or about 0.33, card 15 gives
// 0.5, card 16 gives 17/30 or about 0.57, and card 29 gives 1. The cast to float comes first, as
// integer division would give 0 for nearly every card.
float SeasonPassPopupItemsController::ScrollPositionOf(int cardIndex, int count) {
  if (count <= 0) return 0.0f;
  const float n = static_cast<float>(count);
  const float position = cardIndex > count / 2 ? (cardIndex + 1) / n : cardIndex / n;
  return std::clamp(position, 0.0f, 1.0f);
}

void SeasonPassPopupItemsController::SetScrollViewPosition(int cardIndex, float delay, float duration,
                                                           std::function<void()> onComplete) {
  BaseSeasonPassPopupController* popup = baseSeasonPassPopupController;
  // The blocker is lifted before the caller's callback, so a callback that raises it again keeps
  // it raised.
  auto finish = [popup, onComplete = std::move(onComplete)] {
    if (popup) popup->SetBlocker(false);
    if (onComplete) onComplete();
  };
  if (!scrollRect) {
    finish();
    return;
  }
  if (popup) popup->SetBlocker(true);
  const float target = ScrollPositionOf(cardIndex, Count());
  gui::ScrollRect& scroll = *scrollRect;
  tween::To<float>([&scroll] { return scroll.HorizontalNormalizedPosition(); },
                   [&scroll](float value) { scroll.SetHorizontalNormalizedPosition(value); }, target,
                   duration > 0.0f ? duration : scrollAnimation.Duration)
      .SetDelay(delay)
      .SetEase(scrollAnimation.Easing)
      .SetTarget(this)
      .OnComplete(std::move(finish));
}

// Fades the lock out, moves it while it is invisible, and fades it back in. For a next step it
// also fires the particles and turns the icon. Without a lock the end step runs at once, so the
// caller's callback is still called.
void SeasonPassPopupItemsController::RunLockSequence(bool nextStep, std::function<void()> onComplete) {
  const float duration = lockFadeAnimation.Duration;
  // The caller's callback runs before the refresh, so a step it advances in the data is what the
  // cards then show and the scroll goes to. For example, at step 4 the lock moves to index 6; once
  // the callback has made the step 5, that equals Step() + 1, the same place Build would choose.
  auto end = [this, onComplete = std::move(onComplete)] {
    if (lockParticle) lockParticle->StopParticles();
    if (onComplete) onComplete();
    UpdateItemsState();
    SetScrollViewPosition(Step(), 0.0f, 0.0f, {});
  };
  if (!lockContainer) {
    end();
    return;
  }
  gui::CanvasGroup& lock = *lockContainer;
  // The lock may have been hidden by Build or DestroyLock, and a fade alone would not bring it
  // back.
  lock.gameObject().SetActive(true);
  tween::Sequence sequence = tween::NewSequence();
  sequence.SetTarget(this);
  sequence.Append(gui::DOFade(lock, 0.0f, duration)).AppendCallback([this, nextStep] {
    // The data has not passed the step yet: the lock goes after the next step's card.
    PlaceLock(Step() + (nextStep ? 2 : 1));
    if (!nextStep) return;
    if (lockParticle) lockParticle->BurstParticles();
    // The icon is turned while the lock is invisible; the rotation queued at the end of the
    // sequence brings it back to 0.
    if (lockIcon) lockIcon->transform().SetLocalRotation(180.0f);
  });
  // The configured delay is the pause between the fades, during which the lock stays invisible at
  // its new place.
  sequence.AppendInterval(lockFadeAnimation.Delay).Append(gui::DOFade(lock, 1.0f, duration));
  if (nextStep && lockIcon) sequence.Append(gui::DOLocalRotate(lockIcon->transform(), 0.0f, 2.0f * duration));
  sequence.AppendCallback(std::move(end));
}

void SeasonPassPopupItemsController::GoToNextStep(std::function<void()> onComplete) {
  RunLockSequence(true, std::move(onComplete));
}

void SeasonPassPopupItemsController::GoToCurrentStep(std::function<void()> onComplete) {
  RunLockSequence(false, std::move(onComplete));
}

// Fades the lock out for good. Unlike in RunLockSequence, the cards are refreshed before the
// caller's callback, so a step the callback changes is not shown by this refresh.
void SeasonPassPopupItemsController::DestroyLock(std::function<void()> onComplete) {
  auto end = [this, onComplete = std::move(onComplete)] {
    if (lockContainer) lockContainer->gameObject().SetActive(false);
    UpdateItemsState();
    if (onComplete) onComplete();
  };
  if (!lockContainer) {
    end();
    return;
  }
  tween::NewSequence()
      .Append(gui::DOFade(*lockContainer, 0.0f, lockFadeAnimation.Duration))
      .AppendCallback(std::move(end))
      .SetTarget(this);
}

// Everything is read afresh from the data, so this has to follow any change of step.
void SeasonPassPopupItemsController::UpdateItemsState() {
  for (auto* card : _normalStepCards) card->SetupCardState();
  for (auto* card : _goldenStepCards) card->SetupCardState();
  const int step = _data ? _data->SeasonPassStep() : 0;
  for (auto* checkpoint : _checkPointsList) checkpoint->SetCollectedState(step);
  if (finalChestController) finalChestController->SetupCardState();
}

// An index outside the row gives the first card, not null: with 30 cards, both -1 and 30 return
// card 0. Null means that the row has no cards.
BaseSeasonPassStepCardController* SeasonPassPopupItemsController::GetItem(int index, bool isGoldenTicketReward) {
  const auto& row = isGoldenTicketReward ? _goldenStepCards : _normalStepCards;
  if (row.empty()) return nullptr;
  if (index < 0 || index >= static_cast<int>(row.size())) return row.front();
  return row[static_cast<std::size_t>(index)];
}

}  // namespace tilvane::live_events
