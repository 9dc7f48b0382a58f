// The settings popup: a bar of six tab buttons over six tab contents, exactly one of them shown. The open
// tab's button is not interactable and wears the selected sprite and text colour; the others the plain
// ones. The Social tab does nothing in the iOS isolate mode; its first visit once the player reached the
// badge's task hides the social badge for good (here and on the map's settings button). The popup opens on
// the Main tab, or on the GiftCode tab while a gift-code notification waits. The foreign edition has no
// other-games tab. Made by its factory and shown by the map's popup queue; main thread only.
#pragma once
#include <array>
#include <string>

#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Math.h"
#include "platform/rx/Subscription.h"
#include "ui/kit/PopupController.h"
#include "ui/settings/SettingsTab.h"

namespace tilvane::app {
struct BuildConfigs;
class IsolateModeManager;
}  // namespace tilvane::app
namespace tilvane::analytics {
class NotificationMessageManager;
}
namespace tilvane::engine {
class GameObject;
}
namespace tilvane::gui {
class Button;
class Text;
}  // namespace tilvane::gui
namespace tilvane::server {
class ConfigsManager;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::ui {

class UIEventManager;

class SettingsController final : public PopupController, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<SettingsController*> {};

  // One tab: its content, its button and the button's label. Set by the template, by SettingsTab.
  struct TabView {
    engine::GameObject* content = nullptr;
    gui::Button* button = nullptr;
    gui::Text* label = nullptr;
  };
  std::array<TabView, SettingsTabCount> tabs{};
  engine::GameObject* socialTabBadge = nullptr;
  std::string _tabButtonSprite;
  std::string _selectedTabButtonSprite;
  engine::Color selectedTabButtonTextColor = engine::Color::White();
  engine::Color notSelectedTabButtonTextColor = engine::Color::White();

  void Inject(di::Injector& in) override;

  void OnTabButtonClicked(SettingsTab settingsTab);
  // Greys the account tab button and switches it off.
  void DisableAccountButton();
  void DisableOtherGamesTab();
  void CheckForGiftCodeNotification();

  SettingsTab OpenTab() const { return _openTab; }
  const TabView& Tab(SettingsTab tab) const { return tabs[static_cast<std::size_t>(tab)]; }

  void OnEnterComplete() override {}
  void OnClose() override {}
  void OnCloseComplete() override {}

 private:
  void SetupEvents();
  void RefreshSocialBadge();

  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  const app::BuildConfigs* _buildConfigs = nullptr;
  UIEventManager* _uiEventManager = nullptr;
  server::ConfigsManager* _configsManager = nullptr;
  app::IsolateModeManager* _isolateModeManager = nullptr;
  analytics::NotificationMessageManager* _notificationMessageManager = nullptr;
  rx::Subscription _socialBadgeSubscription;
  SettingsTab _openTab = SettingsTab::Main;
};

}  // namespace tilvane::ui
