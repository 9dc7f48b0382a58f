/*
 * Runs the calendar popup from set-up to payout. Awake wires the two buttons and hides what
 * belongs to the opened state, and Start sets up the cards. From then on the taps drive it: open
 * hands today's card a callback that reveals the continue button, and continue hands it one that
 * grants and closes. The cards do their waiting in tasks, which are kept in _routines.
 */
#include "meta/flow/DailyRewardController.h"

#include "app/audio/UiSfxManager.h"
#include "app/config/UIAnimationsConfig.h"
#include "economy/shop/DailyRewardManager.h"
#include "meta/flow/DayCardController.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/gui/Button.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/WidgetTweens.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/RewardData.h"

namespace tilvane::meta {

void DailyRewardController::Inject(di::Injector& in) {
  in.Optional(_playerPrefsManager).Optional(_dailyRewardManager).Optional(_uiSfxManager).Optional(_uiAnimationsConfig);
}

void DailyRewardController::Awake() {
  // Plain listeners: the calendar's two buttons take no shared click delay.
  const engine::Ref<DailyRewardController> self(this);
  // The listener holds a Ref and looks the popup up at each tap, so a tap after the popup is gone
  // does nothing.
  if (openButton != nullptr) openButton->onClick.Add([self] {
      if (DailyRewardController* popup = self.Get()) popup->OnOpenClicked();
    });
  if (continueButton != nullptr) {
    continueButton->onClick.Add([self] {
      if (DailyRewardController* popup = self.Get()) popup->OnContinueClicked();
    });
    continueButton->gameObject().SetActive(false);
  }
  if (blurOverlay != nullptr) blurOverlay->SetActive(false);
  if (continueCanvas != nullptr) continueCanvas->SetActive(false);
}

void DailyRewardController::Start() {
  // A card's day is its place plus one: index 0 is day 1, index 6 is day 7. A null slot is skipped
  // but keeps its number, so later days don't shift.
  for (std::size_t k = 0; k < dayCardControllers.size(); ++k)
    if (dayCardControllers[k] != nullptr) _routines.push_back(dayCardControllers[k]->SetupCard(static_cast<int>(k) + 1));
  if (decorations != nullptr) decorations->GetAnimationState().SetAnimation(0, "daily_start", false);
  if (_uiSfxManager != nullptr) _uiSfxManager->PlayDailyRewardSfx();
}

DayCardController* DailyRewardController::TodayCard() const {
  const int streak = _playerPrefsManager != nullptr && _playerPrefsManager->RewardData != nullptr
                         ? _playerPrefsManager->RewardData->DailyRewardDaysInARow()
                         : 0;
  // Today counts from 1 and the vector from 0: a streak of 3 gives day 4 and index 3. Without save
  // data the streak is 0, which is the first card.
  const auto index = static_cast<std::size_t>(DayCardController::Today(streak) - 1);
  return index < dayCardControllers.size() ? dayCardControllers[index] : nullptr;
}

void DailyRewardController::OnOpenClicked() {
  if (_opened) return;
  _opened = true;
  if (openButton != nullptr) openButton->gameObject().SetActive(false);
  if (blurOverlay != nullptr) blurOverlay->SetActive(true);
  // The layer is turned on before OpenBox, which moves the box under it. The continue button
  // inside stays off until the callback.
  if (continueCanvas != nullptr) continueCanvas->SetActive(true);
  DayCardController* today = TodayCard();
  if (today == nullptr) return;
  const engine::Ref<DailyRewardController> self(this);
  _routines.push_back(today->OpenBox([self] {
    DailyRewardController* popup = self.Get();
    if (popup != nullptr && popup->continueButton != nullptr) popup->continueButton->gameObject().SetActive(true);
  }));
  for (DayCardController* card : dayCardControllers)
    if (card != nullptr && card != today && _uiAnimationsConfig != nullptr) card->FadeOut(_uiAnimationsConfig->DailyRewardCardFadeOutAnimation);
}

void DailyRewardController::OnContinueClicked() {
  if (_continued) return;
  _continued = true;
  if (continueButton != nullptr) continueButton->interactable = false;
  for (gui::CanvasGroup* group : canvasGroups)
    if (group != nullptr) gui::DOFade(*group, 0.0f, ContinueFadeSeconds);
  // Looked up before the grant: the grant advances the streak, after which TodayCard would no
  // longer give the card that was opened.
  DayCardController* today = TodayCard();
  const engine::Ref<DailyRewardController> self(this);
  auto grant = [self] {
    DailyRewardController* popup = self.Get();
    if (popup == nullptr) return;
    if (popup->_dailyRewardManager != nullptr) popup->_dailyRewardManager->GrantDailyReward();
    popup->ClosePopup();
  };
  // Without a card nothing can fly, so the grant runs at once.
  if (today != nullptr) today->MoveItemsToTarget(grant);
  else grant();
}

}  // namespace tilvane::meta
