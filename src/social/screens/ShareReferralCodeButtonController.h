// A button that shows the player's code (the session's user name; nothing without a session) and opens the
// platform's share sheet with it; a share reported as not done shows "codeShareFailureError".
#pragma once
#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"

namespace tilvane::gui {
class Button;
class Text;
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

class ShareReferralCodeButtonController final : public engine::Component, public di::IInjectable {
 public:
  gui::Text* referralCode = nullptr;
  gui::Button* btn = nullptr;

  void Inject(di::Injector& in) override;

 private:
  FriendReferralManager* _friendReferralManager = nullptr;
  server::ServerData* _serverData = nullptr;
  ui::UIEventManager* _uiEventManager = nullptr;
  ui::UIMessageManager* _uiMessageManager = nullptr;
};

}  // namespace tilvane::social
