// The settings popup's GiftCode tab: the player types a code (or a gift-code notification brings one) and
// confirms; an empty code is refused here, any other goes to the server with the loading overlay up. A
// resource code opens the rewards window with its items; a progression code shows nothing, as the game is
// about to reload. A refused code shows the message for the server's error code, and the tab keeps the code.
// The code is never logged. Its input and button are wired when it is made; main thread only.
#pragma once
#include <string>

#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"
#include "ui/kit/RewardsCanvasController.h"

namespace tilvane::app {
class LocalizationHelper;
}
namespace tilvane::analytics {
class NotificationMessageManager;
}
namespace tilvane::gui {
class Button;
class InputField;
class Text;
}  // namespace tilvane::gui

namespace tilvane::ui {

class GiftCodeManager;
class UIEventManager;
class UIMessageManager;
struct GiftCode;

class SettingsGiftCodeTabController final : public engine::Component, public di::IInjectable {
 public:
  // The longest code the input takes.
  static constexpr int GiftCodeCharacterLimit = 64;

  // Set by the template.
  gui::Text* giftCodeValue = nullptr;
  gui::InputField* giftCodeInputField = nullptr;
  gui::Button* giftCodeConfirmButton = nullptr;
  // The rewards window's description: the English text, replaced by the settings table's text of
  // GiftCodeRewardTextKey when a localization is bound.
  std::string giftCodeRewardText;
  static constexpr const char* GiftCodeRewardTextKey = "settings.giftCodeRewardText";

  void Inject(di::Injector& in) override;

  void OnConfirmClick();
  const std::string& GiftCodeText() const { return _giftCode; }

 private:
  void CheckForSmartNotification();
  void OnGiftCodeChanged(const std::string& text);
  void OnGiftCodeSuccessful(const GiftCode& giftCode);
  void OnGiftCodeFailed(const std::string& errorCode);

  UIEventManager* _uiEventManager = nullptr;
  UIMessageManager* _uiMessageManager = nullptr;
  analytics::NotificationMessageManager* _notificationMessageManager = nullptr;
  GiftCodeManager* _giftCodeManager = nullptr;
  const app::LocalizationHelper* _localization = nullptr;
  RewardsCanvasController::Factory* _rewardsCanvasFactory = nullptr;
  std::string _giftCode;
};

}  // namespace tilvane::ui
