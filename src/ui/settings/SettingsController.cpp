/*
 * Wires the tab bar, keeps one tab open and keeps the social badge current. Each tab switch,
 * whether from a button, the opening or a waiting notification, goes through OnTabButtonClicked,
 * which redraws the whole bar from the chosen index. The badge is redrawn at set-up and again when
 * its flag in the settings data changes, and visiting the Social tab while the badge is due sets
 * that flag.
 */
#include "ui/settings/SettingsController.h"

#include <stdexcept>

#include "analytics/NotificationMessageManager.h"
#include "app/config/BuildConfigs.h"
#include "app/config/DesignConfigs.h"
#include "app/services/IsolateModeManager.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"
#include "server/ConfigsManager.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/SettingsData.h"
#include "ui/kit/UIEventManager.h"
#include "ui/settings/SettingsSocialBadge.h"

namespace tilvane::ui {
namespace {

constexpr float TabButtonDelay = 0.5f;

// Null when there is no configs manager; otherwise it points at the configs object the manager
// hands out by reference, fetched again on each use.
const app::DesignConfigs* Design(server::ConfigsManager* configs) {
  return configs ? &configs->GetConfigOfType<app::DesignConfigs>() : nullptr;
}

}  // namespace

void SettingsController::Inject(di::Injector& in) {
  in(_uiEventManager)
      .Optional(_playerPrefsManager)
      .Optional(_buildConfigs)
      .Optional(_configsManager)
      .Optional(_isolateModeManager)
      .Optional(_notificationMessageManager);
  if (_buildConfigs != nullptr && _buildConfigs->isForeign) DisableOtherGamesTab();
  for (int i = 0; i < SettingsTabCount; ++i) {
    const auto tab = static_cast<SettingsTab>(i);
    _uiEventManager->SetButtonListener(tabs[static_cast<std::size_t>(i)].button, [this, tab] { OnTabButtonClicked(tab); },
                                       true, TabButtonDelay);
  }
  SetupEvents();
  OnTabButtonClicked(SettingsTab::Main);
  // Comes after opening Main because the later call wins: a waiting gift code replaces Main.
  CheckForGiftCodeNotification();
}

void SettingsController::SetupEvents() {
  RefreshSocialBadge();
  if (_playerPrefsManager != nullptr && _playerPrefsManager->SettingsData != nullptr)
    _socialBadgeSubscription = _playerPrefsManager->SettingsData->IsSettingsSocialBadgeShownRx.SubscribeToChanges(
        [this](const bool&) { RefreshSocialBadge(); });
}

void SettingsController::RefreshSocialBadge() {
  if (socialTabBadge != nullptr)
    socialTabBadge->SetActive(ShouldShowSettingsSocialBadge(_playerPrefsManager, Design(_configsManager)));
}

void SettingsController::OnTabButtonClicked(SettingsTab settingsTab) {
  const int chosen = static_cast<int>(settingsTab);
  // Checked before anything changes, and before the tab array is touched.
  if (chosen < 0 || chosen >= SettingsTabCount) throw std::out_of_range("SettingsController: no such tab");
  // Leaves before _openTab is set, so the tab that was open stays open.
  if (settingsTab == SettingsTab::Social && _isolateModeManager != nullptr && _isolateModeManager->IsIOSIsolateModeActive())
    return;
  _openTab = settingsTab;
  for (int i = 0; i < SettingsTabCount; ++i) {
    TabView& view = tabs[static_cast<std::size_t>(i)];
    const bool selected = i == chosen;
    if (view.content != nullptr) view.content->SetActive(selected);
    if (view.button != nullptr) {
      view.button->interactable = !selected;
      if (auto* image = view.button->gameObject().GetComponent<gui::Image>())
        image->sprite = selected ? _selectedTabButtonSprite : _tabButtonSprite;
    }
    if (view.label != nullptr) view.label->color = selected ? selectedTabButtonTextColor : notSelectedTabButtonTextColor;
  }
  // The badge condition is checked before the flag is set; the change then reaches
  // RefreshSocialBadge through the subscription.
  if (settingsTab == SettingsTab::Social && ShouldShowSettingsSocialBadge(_playerPrefsManager, Design(_configsManager)))
    _playerPrefsManager->SettingsData->SetIsSettingsSocialBadgeShown(true);
}

void SettingsController::DisableAccountButton() {
  gui::Button* button = Tab(SettingsTab::Account).button;
  if (button == nullptr) return;
  for (gui::Image* image : button->gameObject().GetComponentsInChildren<gui::Image>(true))
    image->color = engine::Color{0.5f, 0.5f, 0.5f, 1.0f};
  // Disabled as a component rather than through interactable, which OnTabButtonClicked rewrites on
  // each tab switch and would turn back on. The grey of the images stays too, since a switch
  // changes only the sprite.
  button->SetEnabled(false);
}

void SettingsController::DisableOtherGamesTab() {
  if (gui::Button* button = Tab(SettingsTab::OtherGames).button) button->gameObject().SetActive(false);
}

void SettingsController::CheckForGiftCodeNotification() {
  // Only looks at the notification; the gift code tab's controller is the one that reads its value
  // and disposes of it.
  if (_notificationMessageManager != nullptr &&
      _notificationMessageManager->HasAnyNotifOfType(analytics::NotificationType::GiftCode))
    OnTabButtonClicked(SettingsTab::GiftCode);
}

}  // namespace tilvane::ui
