// The popup where the player types another player's referral code. Without a backend connection it shows
// the no-connection message and stays open; otherwise it sends the code (FriendReferralManager) and closes.
#pragma once
#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "ui/kit/PopupController.h"

namespace tilvane::gui {
class Button;
class InputField;
}  // namespace tilvane::gui
namespace tilvane::server {
class ServerData;
}
namespace tilvane::ui {
class UIEventManager;
class UIMessageManager;
}  // namespace tilvane::ui

namespace tilvane::social {

class FriendReferralManager;

class ReferralEnterCodePopupController final : public ui::PopupController, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<ReferralEnterCodePopupController*> {};

  gui::Button* _EnterButton = nullptr;
  gui::InputField* code = nullptr;

  void Inject(di::Injector& in) override;
  void OnEnterComplete() override {}
  void OnClose() override {}
  void OnCloseComplete() override {}
  void OnCodeEnter();

 protected:
  void Start() override;

 private:
  FriendReferralManager* _friendReferralManager = nullptr;
  server::ServerData* _serverData = nullptr;
  ui::UIMessageManager* _uiMessageManager = nullptr;
  ui::UIEventManager* _uiEventManager = nullptr;
};

}  // namespace tilvane::social
