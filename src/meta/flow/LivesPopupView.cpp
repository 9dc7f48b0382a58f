/*
 * Fills the lives popup when it starts and keeps its texts current afterwards. Start reads the
 * lives once to choose which parts show, then subscribes to the life count and the two countdowns.
 * Those subscriptions change texts only, so the choice of visible parts stays as it was at the
 * start. Buy and play clicks go to the controller, while the free-lives click reads the lives
 * afresh and opens the task list or the team chat.
 */
#include "meta/flow/LivesPopupView.h"

#include <cstdio>

#include "app/services/IsolateModeManager.h"
#include "economy/shop/LifeManager.h"
#include "app/config/CoreLevelContext.h"
#include "live_events/season_pass/RewardPassManager.h"
#include "live_events/season_pass/SeasonPassManager.h"
#include "meta/flow/LivesPopupController.h"
#include "meta/flow/PopupManager.h"
#include "meta/flow/TaskListPopupHandler.h"
#include "meta/map/tasks/TaskListData.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/gui/Button.h"
#include "platform/gui/Text.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/ResourcesData.h"
#include "teams/screens/TeamPanelManager.h"
#include "teams/state/TeamGeneralData.h"
#include "teams/state/TeamTab.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::meta {

namespace {

void Show(engine::GameObject* object, bool shown) {
  if (object != nullptr) object->SetActive(shown);
}

}  // namespace

void LivesPopupView::Inject(di::Injector& in) {
  in.Optional(_uiEventManager)
      .Optional(_playerPrefsManager)
      .Optional(_lifeManager)
      .Optional(_seasonPassManager)
      .Optional(_rewardPassManager)
      .Optional(_popupManager)
      .Optional(_taskListData)
      .Optional(_teamGeneralData)
      .Optional(_teamPanelManager)
      .Optional(_isolateModeManager);
}

std::string LivesPopupView::ChargeText(std::chrono::seconds left) {
  // A negative time counts as 0. Minutes do not roll over into hours: 125 s gives "02:05" and 3700
  // s gives "61:40".
  const long long total = left.count() < 0 ? 0 : left.count();
  char text[32];
  std::snprintf(text, sizeof text, "%02lld:%02lld", total / 60, total % 60);
  return text;
}

std::string LivesPopupView::InfiniteText(std::chrono::seconds left) {
  const long long total = left.count() < 0 ? 0 : left.count();
  // The middle part takes the whole hours out of the minutes: 7449 s is 124 minutes, and 124 % 60
  // leaves 4, for "2:4:9". Hours do not roll over into days.
  return std::to_string(total / 3600) + ":" + std::to_string(total / 60 % 60) + ":" + std::to_string(total % 60);
}

void LivesPopupView::Wire(gui::Button* button, void (LivesPopupView::*action)()) {
  if (button == nullptr) return;
  // The click holds a Ref instead of this, so one that arrives after the view is gone finds no
  // view and does nothing.
  const engine::Ref<LivesPopupView> self(this);
  auto click = [self, action] {
    if (LivesPopupView* view = self.Get()) (view->*action)();
  };
  if (_uiEventManager != nullptr) _uiEventManager->SetButtonListener(button, click, true, 0.5f);
  else button->onClick.Add(click);
}

void LivesPopupView::OnBuy() {
  if (controller != nullptr) controller->OnBuyClick();
}

void LivesPopupView::OnPlay() {
  if (controller != nullptr) controller->OnPlayClick();
}

void LivesPopupView::Start() {
  // Without a life manager the player counts as having 0 of 0 lives and no infinite ones, so the
  // refill button shows and the next-life countdown does not.
  const int lives = _lifeManager != nullptr ? _lifeManager->GetCurrentLives() : 0;
  const int max = _lifeManager != nullptr ? _lifeManager->GetMaximumLife() : 0;
  const bool infinite = _lifeManager != nullptr && _lifeManager->HasInfiniteLife.Value();
  if (livesCount != nullptr) livesCount->SetText(std::to_string(lives));
  // The price the refill charges: a discounted offer shows its discount price.
  if (price != nullptr && controller != nullptr) price->SetText(std::to_string(controller->ChargedPrice()));

  Wire(buyButton, &LivesPopupView::OnBuy);
  Wire(playButton, &LivesPopupView::OnPlay);
  if (!IsLevelView()) {
    Wire(getFreeLivesButton, &LivesPopupView::OnFreeLivesClick);
    Wire(getFreeLivesButtonDownPage, &LivesPopupView::OnFreeLivesClick);
  }
  // Both go off first, in a level too, so that at most one is on after the choice below.
  if (getFreeLivesButton != nullptr) getFreeLivesButton->gameObject().SetActive(false);
  if (getFreeLivesButtonDownPage != nullptr) getFreeLivesButtonDownPage->gameObject().SetActive(false);
  if (!IsLevelView()) {
    gui::Button* freeLives = lives > 0 || infinite ? getFreeLivesButtonDownPage : getFreeLivesButton;
    if (freeLives != nullptr) freeLives->gameObject().SetActive(true);
  }

  Show(livesCountGameObject, !infinite);
  Show(infiniteLifeIcon, infinite);
  Show(infiniteLifeTimer, infinite);
  Show(defaultLifeTimer, !infinite && lives < max);
  // The refill is offered only at exactly 0 lives: with 1 of 5 the button stays hidden, while the
  // countdown above still shows.
  if (buyButton != nullptr) buyButton->gameObject().SetActive(!infinite && lives == 0);
  Show(fullLivesText, IsLevelView() ? !infinite && lives >= max : !infinite && lives > 0);
  const bool seasonPassSells = _seasonPassManager != nullptr && _seasonPassManager->CanShowPurchasePopups();
  Show(seasonPassPopupAddition, seasonPassSells);
  Show(rewardPassPopupAddition,
       !seasonPassSells && _rewardPassManager != nullptr && _rewardPassManager->CanShowPurchasePopups());

  const engine::Ref<LivesPopupView> self(this);
  if (_playerPrefsManager != nullptr && _playerPrefsManager->ResourcesData != nullptr)
    _subscriptions.Add(_playerPrefsManager->ResourcesData->LivesRx.SubscribeToChanges([self](const int&) {
      LivesPopupView* view = self.Get();
      // The changed value is ignored and GetCurrentLives read again, so the text keeps the same
      // source as the one set at the start.
      if (view != nullptr && view->livesCount != nullptr && view->_lifeManager != nullptr)
        view->livesCount->SetText(std::to_string(view->_lifeManager->GetCurrentLives()));
    }));
  // Start sets no text for the two countdowns itself; they are filled only through these
  // subscriptions.
  if (_lifeManager != nullptr) {
    _subscriptions.Add(_lifeManager->ChargeRemainingTime.Subscribe([self](const std::chrono::seconds& left) {
      LivesPopupView* view = self.Get();
      if (view != nullptr && view->chargeRemainingTime != nullptr) view->chargeRemainingTime->SetText(ChargeText(left));
    }));
    _subscriptions.Add(_lifeManager->InfiniteLifeRemainingTime.Subscribe([self](const std::chrono::seconds& left) {
      LivesPopupView* view = self.Get();
      if (view != nullptr && view->infiniteLifeRemainingTime != nullptr) view->infiniteLifeRemainingTime->SetText(InfiniteText(left));
    }));
  }
}

// Ends the subscriptions with the view, so they do not stay on their sources with nothing left to
// update.
void LivesPopupView::OnDestroy() { _subscriptions.Dispose(); }

void LivesPopupView::OnFreeLivesClick() {
  const int lives = _lifeManager != nullptr ? _lifeManager->GetCurrentLives() : 0;
  const int max = _lifeManager != nullptr ? _lifeManager->GetMaximumLife() : 0;
  const bool infinite = _lifeManager != nullptr && _lifeManager->HasInfiniteLife.Value();
  const bool inTeam = _teamGeneralData != nullptr && _teamGeneralData->IsInTeam();
  // Only a team member with full or infinite lives gets past this to the team chat. With 4 of 5
  // lives, or without a team, the click leads to the task list.
  if ((!infinite && lives < max) || !inTeam) {
    if (_popupManager == nullptr) return;
    // In this mode the click just closes the popups, and the inbox request below is not made.
    if (_isolateModeManager != nullptr && _isolateModeManager->IsIOSIsolateModeActive()) {
      _popupManager->ClosePopups(false);
      return;
    }
    // Set before ShowPopup, so the request is already there when the task list opens.
    if (_taskListData != nullptr) _taskListData->ShouldOpenInboxTab = true;
    _popupManager->ShowPopup<TaskListPopupHandler>();
    return;
  }
  if (_teamPanelManager != nullptr) _teamPanelManager->CheckAndOpenTeamPanel(teams::TeamTab::Chat, teams::TeamTab::None);
}

}  // namespace tilvane::meta
