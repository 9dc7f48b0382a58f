// The HUD's referral button. The HUD shows it from level 4 on, decided when the HUD is built; its tap asks the
// referral feature to open what the player's referral state needs, on demand.
#pragma once
#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"

namespace tilvane::gui {
class Button;
}
namespace tilvane::social {
class FriendReferralManager;
class IReferralPopups;
}  // namespace tilvane::social
namespace tilvane::ui {
class UIEventManager;
}

namespace tilvane::meta {

class ReferralButtonController final : public engine::Component, public di::IInjectable {
 public:
  gui::Button* button = nullptr;

  void Inject(di::Injector& in) override;
  void OnClick();

 protected:
  void Start() override;

 private:
  social::FriendReferralManager* _friendReferralManager = nullptr;
  social::IReferralPopups* _referralPopups = nullptr;
  ui::UIEventManager* _uiEventManager = nullptr;
};

}  // namespace tilvane::meta
