/*
 * Connects the settings button to the popup queue and keeps its badge up to date. Inject does all
 * the setup: it registers the click, sets the badge once, then subscribes to changes of the stored
 * badge flag.
 */
#include "meta/flow/SettingsButtonController.h"

#include "app/config/DesignConfigs.h"
#include "meta/flow/CorePopupHandlers.h"
#include "meta/flow/PopupManager.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "server/ConfigsManager.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/SettingsData.h"
#include "ui/kit/UIEventManager.h"
#include "ui/settings/SettingsSocialBadge.h"

namespace tilvane::meta {

void SettingsButtonController::Inject(di::Injector& in) {
  // The event and popup managers are required because they are used without a check; the other two
  // may be null.
  in(_uiEventManager)(_popupManager).Optional(_playerPrefsManager).Optional(_configsManager);
  _uiEventManager->SetButtonListener(settingsButton, [this] { OnSettingsClick(); }, true, 0.5f);
  // Sets the starting state explicitly, since the subscription below is for later changes.
  RefreshBadge();
  if (_playerPrefsManager != nullptr && _playerPrefsManager->SettingsData != nullptr)
    _badgeSubscription = _playerPrefsManager->SettingsData->IsSettingsSocialBadgeShownRx.SubscribeToChanges(
        [this](const bool&) { RefreshBadge(); });
}

void SettingsButtonController::OnSettingsClick() { _popupManager->ShowPopup<SettingsPopupHandler>(); }

void SettingsButtonController::RefreshBadge() {
  // Without a configs manager the badge rule receives a null design config.
  const app::DesignConfigs* design = _configsManager ? &_configsManager->GetConfigOfType<app::DesignConfigs>() : nullptr;
  if (badge != nullptr) badge->SetActive(ui::ShouldShowSettingsSocialBadge(_playerPrefsManager, design));
}

}  // namespace tilvane::meta
