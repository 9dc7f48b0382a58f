// One entry of the settings' Social tab: the game's page on one network. Until its first visit it offers
// the following reward; the first click grants those coins and marks the network, every click opens the
// page and reports the follow. An entry whose type is not one of the four networks is an error.
#pragma once
#include <cstdint>
#include <string>

#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"
#include "platform/rx/Subscription.h"

namespace tilvane::analytics {
class DesignEventEmitter;
}
namespace tilvane::app {
struct BuildConfigs;
}
namespace tilvane::economy {
class RewardManager;
}
namespace tilvane::engine {
class GameObject;
}
namespace tilvane::gui {
class Button;
class Image;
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

enum class SocialType : std::int32_t { None = 0, Instagram = 1, Telegram = 2, Facebook = 3, Rubika = 4 };

class SettingsSocialEntryController final : public engine::Component, public di::IInjectable {
 public:
  SocialType _type = SocialType::None;
  gui::Button* _button = nullptr;
  engine::GameObject* rewardContent = nullptr;
  engine::GameObject* nonRewardContent = nullptr;
  gui::Text* rewardAmountText = nullptr;
  gui::Image* iconImage = nullptr;
  std::string instagramIcon;
  std::string telegramIcon;
  std::string facebookIcon;
  std::string rubikaIcon;

  void Inject(di::Injector& in) override;
  void SetupContent();
  void OnSocialButtonClick();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool HasReceivedReward() const;
  void Subscribe();

  UIEventManager* _uiEventManager = nullptr;
  analytics::DesignEventEmitter* _designEventEmitter = nullptr;
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  economy::RewardManager* _rewardManager = nullptr;
  const app::BuildConfigs* _buildConfigs = nullptr;
  server::ConfigsManager* _configsManager = nullptr;
  rx::Subscription _flagSubscription;
  std::uint64_t _rubikaHandler = 0;
  bool _injected = false;
};

}  // namespace tilvane::ui
