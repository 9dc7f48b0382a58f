/*
 * Shows one social network's row and handles its click. Inject stores the services, draws the row
 * and subscribes to the network's reward flag, so that a change of the flag redraws the row
 * through SetupContent. A click grants the reward if it is still due, marks it received, opens the
 * page and then reports the follow. The type must be set before Inject, because the first drawing
 * already throws on an unknown one.
 */
#include "ui/settings/SettingsSocialEntryController.h"

#include <stdexcept>

#include "analytics/DesignEventEmitter.h"
#include "app/config/BuildConfigs.h"
#include "app/config/DesignConfigs.h"
#include "economy/shop/RewardManager.h"
#include "platform/device/Application.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"
#include "server/ConfigsManager.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/RewardData.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::ui {
namespace {

// Being noreturn, it lets the switches that return a value end in a default without a return after
// it.
[[noreturn]] void NoSuchNetwork(SocialType type) {
  throw std::out_of_range("SettingsSocialEntryController: no social network of type " +
                          std::to_string(static_cast<int>(type)));
}

}  // namespace

void SettingsSocialEntryController::Inject(di::Injector& in) {
  in(_uiEventManager)(_playerPrefsManager)(_rewardManager)
      .Optional(_designEventEmitter)
      .Optional(_buildConfigs)
      .Optional(_configsManager);
  _uiEventManager->SetButtonListener(_button, [this] { OnSocialButtonClick(); }, true, 0.5f);
  // Set only once the services are there: an OnEnable that comes earlier skips Subscribe, which
  // would otherwise go through a null _playerPrefsManager. The Subscribe below makes up for that
  // skipped call.
  _injected = true;
  SetupContent();
  Subscribe();
}

bool SettingsSocialEntryController::HasReceivedReward() const {
  const storage::RewardData& reward = *_playerPrefsManager->RewardData;
  switch (_type) {
    case SocialType::Instagram: return reward.HasReceivedInstagramReward();
    case SocialType::Telegram: return reward.HasReceivedTelegramReward();
    case SocialType::Facebook: return reward.HasReceivedFacebookReward();
    case SocialType::Rubika: return reward.HasReceivedRubikaReward();
    default: NoSuchNetwork(_type);
  }
}

void SettingsSocialEntryController::SetupContent() {
  // Without a configs manager the amount reads 0; the row is still drawn.
  const int reward = _configsManager ? _configsManager->GetConfigOfType<app::DesignConfigs>().followingReward : 0;
  if (rewardAmountText) rewardAmountText->SetText(std::to_string(reward));
  // Asked before the icon is touched, so a wrong type throws even when the entry has no icon
  // image.
  const bool received = HasReceivedReward();
  if (rewardContent) rewardContent->SetActive(!received);
  if (nonRewardContent) nonRewardContent->SetActive(received);
  if (iconImage == nullptr) return;
  switch (_type) {
    case SocialType::Instagram: iconImage->sprite = instagramIcon; break;
    case SocialType::Telegram: iconImage->sprite = telegramIcon; break;
    case SocialType::Facebook: iconImage->sprite = facebookIcon; break;
    case SocialType::Rubika: iconImage->sprite = rubikaIcon; break;
    default: NoSuchNetwork(_type);
  }
}

void SettingsSocialEntryController::OnEnable() {
  if (_injected) Subscribe();
}

// Can be called again on each enabling: an active subscription or a nonzero handler is left alone,
// so one change of the flag does not redraw the row twice.
void SettingsSocialEntryController::Subscribe() {
  storage::RewardData& reward = *_playerPrefsManager->RewardData;
  const auto refresh = [this](const bool&) { SetupContent(); };
  switch (_type) {
    // The three observable flags are followed for the entry's lifetime, from its first enabling.
    case SocialType::Instagram:
      if (!_flagSubscription.IsActive()) _flagSubscription = reward.HasReceivedInstagramRewardRx.SubscribeToChanges(refresh);
      break;
    case SocialType::Telegram:
      if (!_flagSubscription.IsActive()) _flagSubscription = reward.HasReceivedTelegramRewardRx.SubscribeToChanges(refresh);
      break;
    case SocialType::Facebook:
      if (!_flagSubscription.IsActive()) _flagSubscription = reward.HasReceivedFacebookRewardRx.SubscribeToChanges(refresh);
      break;
    case SocialType::Rubika:
      // Rubika has a plain event in place of an observable flag, so its handler is kept by number,
      // with 0 meaning not subscribed.
      if (_rubikaHandler == 0) _rubikaHandler = reward.OnReceivedRubikaReward.Add([this] { SetupContent(); });
      break;
    default: break;
  }
}

// Removes the Rubika handler only, and resets it to 0 so that the next OnEnable adds it again.
void SettingsSocialEntryController::OnDisable() {
  if (_rubikaHandler != 0 && _playerPrefsManager != nullptr) {
    _playerPrefsManager->RewardData->OnReceivedRubikaReward.Remove(_rubikaHandler);
    _rubikaHandler = 0;
  }
}

void SettingsSocialEntryController::OnSocialButtonClick() {
  storage::RewardData& reward = *_playerPrefsManager->RewardData;
  // Read before the switch: an unknown type throws here, before a reward is granted or a page
  // opened.
  const bool received = HasReceivedReward();
  std::string page;
  switch (_type) {
    case SocialType::Instagram:
      if (!received) {
        // The grant goes before the mark, so a grant that throws leaves the reward still due. The
        // other networks keep the same order.
        _rewardManager->GrantInstagramReward();
        reward.SetHasReceivedInstagramReward(true);
      }
      if (_buildConfigs) page = _buildConfigs->instagramLink;
      break;
    case SocialType::Telegram:
      if (!received) {
        _rewardManager->GrantTelegramReward();
        reward.SetHasReceivedTelegramReward(true);
      }
      if (_buildConfigs) page = _buildConfigs->telegramLink;
      break;
    case SocialType::Facebook:
      if (!received) {
        _rewardManager->GrantFacebookReward();
        reward.SetHasReceivedFacebookReward(true);
      }
      if (_buildConfigs) page = _buildConfigs->facebookLink;
      break;
    case SocialType::Rubika:
      if (!received) {
        _rewardManager->GrantRubikaReward();
        reward.SetHasReceivedRubikaReward(true);
      }
      if (_buildConfigs) page = _buildConfigs->rubikaLink;
      break;
    default: NoSuchNetwork(_type);
  }
  // Only http, https and mailto pass the device's open-URL.
  if (!page.empty()) device::Application::OpenURL(page);
  // Reporting is optional and comes last; without an emitter the reward and the page have already
  // been dealt with.
  if (_designEventEmitter == nullptr) return;
  switch (_type) {
    case SocialType::Instagram: _designEventEmitter->OnFollowInstagram(); break;
    case SocialType::Telegram: _designEventEmitter->OnFollowTelegram(); break;
    case SocialType::Facebook: _designEventEmitter->OnFollowFacebook(); break;
    // Only Rubika can reach this default, since other values have thrown above.
    default: _designEventEmitter->OnFollowRubika(); break;
  }
}

}  // namespace tilvane::ui
