// The settings popup's referral tab: the share button of the player's own code, and the field for a friend's
// code, which takes input only while the player has used none. Once a code is used the field shows it,
// locked, under the code-used-before title; before, the title invites friends with the invitation's reward.
// Set up once, when the tab is first shown; main thread only.
#pragma once
#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"

namespace tilvane::app {
struct Messages;
struct ReferralConfig;
}  // namespace tilvane::app
namespace tilvane::gui {
class Text;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::social {

class AddFriendCodeController;
class ConfigTexts;
class ShareReferralCodeBtnController;

class SettingsReferralCodeTabController final : public engine::Component, public di::IInjectable {
 public:
  gui::Text* titleText = nullptr;
  AddFriendCodeController* addFriendCodeController = nullptr;
  ShareReferralCodeBtnController* referralShareCodeBtnController = nullptr;

  void Inject(di::Injector& in) override;

 protected:
  // After every component of the tab is injected, so the field and the button have their services.
  void Awake() override;

 private:
  const app::Messages* _messages = nullptr;
  const app::ReferralConfig* _referralConfig = nullptr;
  const ConfigTexts* _texts = nullptr;
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
};

}  // namespace tilvane::social
