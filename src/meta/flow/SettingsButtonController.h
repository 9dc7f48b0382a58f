// The map HUD's settings button: a tap asks the popup queue to show the settings popup at once; its badge
// follows the social badge rule (ui/settings/SettingsSocialBadge.h) while the button lives.
#pragma once
#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"
#include "platform/rx/Subscription.h"

namespace tilvane::engine {
class GameObject;
}
namespace tilvane::gui {
class Button;
}
namespace tilvane::server {
class ConfigsManager;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}
namespace tilvane::ui {
class UIEventManager;
}

namespace tilvane::meta {

class PopupManager;

class SettingsButtonController final : public engine::Component, public di::IInjectable {
 public:
  gui::Button* settingsButton = nullptr;
  engine::GameObject* badge = nullptr;

  void Inject(di::Injector& in) override;
  void OnSettingsClick();

 private:
  void RefreshBadge();

  ui::UIEventManager* _uiEventManager = nullptr;
  PopupManager* _popupManager = nullptr;
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  server::ConfigsManager* _configsManager = nullptr;
  rx::Subscription _badgeSubscription;
};

}  // namespace tilvane::meta
