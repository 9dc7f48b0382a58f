// The share popup of the referral popup: one button per messaging app and one for the platform's share sheet.
// An app share reports to nobody; a share-sheet share reported as not done shows "codeShareFailureError".
#pragma once
#include "app/services/IShareSheet.h"
#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "ui/kit/PopupController.h"

namespace tilvane::gui {
class Button;
}
namespace tilvane::ui {
class UIEventManager;
class UIMessageManager;
}  // namespace tilvane::ui

namespace tilvane::social {

class FriendReferralManager;

class ReferralSharePopupController final : public ui::PopupController, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<ReferralSharePopupController*> {};

  static const app::ShareTarget WhatsApp;
  static const app::ShareTarget Telegram;
  static const app::ShareTarget Instagram;

  gui::Button* whatsappBtn = nullptr;
  gui::Button* telegramBtn = nullptr;
  gui::Button* instagramBtn = nullptr;
  gui::Button* moreOptionsBtn = nullptr;

  void Inject(di::Injector& in) override;
  void OnEnterComplete() override {}
  void OnClose() override {}
  void OnCloseComplete() override {}

 protected:
  void Start() override;

 private:
  FriendReferralManager* _friendReferralManager = nullptr;
  ui::UIEventManager* _uiEventManager = nullptr;
  ui::UIMessageManager* _uiMessageManager = nullptr;
};

}  // namespace tilvane::social
