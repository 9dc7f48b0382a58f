/*
 * Fills the popup's content once, in Start: it finds the popup and the advert controller among its
 * parents, asks the popup for the level, then sets texts, goal icons and listeners from the
 * answer. A Play tap is passed to the popup, which decides what happens. The advert button has a
 * path of its own, from SetupAdButton through the advert controller to OnExtraMoveAdWatched.
 */
#include "level_scene/popups/PreLevelPopupMainViewController.h"

#include <string>

#include "analytics/AdNetworkEventEmitter.h"
#include "analytics/AnalyticsEventEmitter.h"
#include "app/config/NLConfigs.h"
#include "economy/screens/PreLevelPopupAdController.h"
#include "economy/shop/AdNetworkManager.h"
#include "level_scene/popups/IPowerUpTutorial.h"
#include "level_scene/popups/IPreLevelPopupController.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/Text.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::level {

using app::CoreLevelContext;

void PreLevelPopupMainViewController::Inject(di::Injector& in) {
  in(_uiEventManager)(_targetIconFactory)(_nlConfigs)(_tutorialManager)(_adNetworkManager)(_analyticsEventEmitter);
}

void PreLevelPopupMainViewController::Start() {
  _popup = gameObject().GetComponentInParent<IPreLevelPopupController>();
  _adController = gameObject().GetComponentInParent<economy::PreLevelPopupAdController>();
  // No popup, or a popup without a level, leaves this empty; the reward and the goals are then
  // skipped while the advert button is still set up.
  const auto level = _popup != nullptr ? _popup->GetLevelModel() : std::nullopt;

  if (coreLevelContext == CoreLevelContext::NL && nlRewardText != nullptr && level) {
    // Any difficulty other than Hard or SuperHard keeps this base reward.
    int reward = _nlConfigs->nLBaseCoinReward;
    if (level->difficulty == board::LevelDifficulty::Hard) reward = _nlConfigs->nLBaseCoinRewardHardLevel;
    if (level->difficulty == board::LevelDifficulty::SuperHard) reward = _nlConfigs->nLBaseCoinRewardSuperHardLevel;
    nlRewardText->SetText(std::to_string(reward));
    if (nlRewardFrame != nullptr) nlRewardFrame->SetActive(true);
  }
  if (levelNumberText != nullptr && _popup != nullptr) levelNumberText->SetText(_popup->GetVisualLevelNumber());

  if (level && goalsContainer != nullptr) {
    for (const board::TargetData& goal : level->targets) {
      TargetIconController* icon = _targetIconFactory->Create(goal);
      engine::Transform& t = icon->gameObject().transform();
      t.SetParent(goalsContainer, false);
      t.SetLocalScale(engine::Vector3::One());
      // Only z is flattened; x and y stay as they are after parenting.
      engine::Vector3 at = t.LocalPosition();
      at.z = 0;
      t.SetLocalPosition(at);
      _goalIcons.push_back(icon);
    }
  }

  if (playButton != nullptr && _popup != nullptr) {
    _uiEventManager->SetButtonListener(playButton, [popup = _popup] { popup->OnPlayButtonClick(); });
  }
  if (buttonsContainer != nullptr && _tutorialManager->HasPowerUpTutorial()) {
    _tutorialManager->StartPowerUpTutorial(*buttonsContainer, TutorialAnimation);
  }
  SetupAdButton();
}

void PreLevelPopupMainViewController::SetupAdButton() {
  if (adButton == nullptr) return;
  // Hidden before the offer is decided, so the badge is off even when no advert can play.
  if (extraMoveBadge != nullptr) extraMoveBadge->SetActive(false);
  // The controller is tested first because the listener below uses it without another check.
  const bool offered = _adController != nullptr &&
                       _adNetworkManager->HasAdCondition(storage::AdZone::PreLevelExtraMove, std::nullopt, coreLevelContext);
  adButton->gameObject().SetActive(offered);
  if (!offered) return;
  _uiEventManager->SetButtonListener(adButton, [this] {
    // The advert can end after this view is gone, so the callback holds a handle and tests it
    // instead of capturing this.
    _adController->OnExtraMoveAdButtonClick([handle = engine::Ref<PreLevelPopupMainViewController>(*this)] {
      if (handle) handle->OnExtraMoveAdWatched();
    });
  });
  // Reached only when the button is shown, so an advert that is not offered is not reported as
  // ready.
  _analyticsEventEmitter->AdNetwork().OnAdReady(storage::AdZone::PreLevelExtraMove);
}

void PreLevelPopupMainViewController::OnExtraMoveAdWatched() {
  if (adButton != nullptr) adButton->gameObject().SetActive(false);
  if (extraMoveBadge != nullptr) extraMoveBadge->SetActive(true);
}

}  // namespace tilvane::level
