// The friend-code field with its button, used in the friends page, the add-friend popup and the settings'
// referral tab. Its button redeems the typed code through ReferralManager and then runs the extra action the
// caller gave (the add-friend popup closes itself with it). Once the player's code use is recorded
// (ReferralData.IsCodeUsed) the field is locked for good: it shows the used code and takes no input.
#pragma once
#include <functional>
#include <string>

#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"
#include "social/UseRefCodeFailureCause.h"

namespace tilvane::app {
struct Messages;
}
namespace tilvane::gui {
class Button;
class InputField;
class Text;
}  // namespace tilvane::gui
namespace tilvane::storage {
class PlayerPrefsManager;
}
namespace tilvane::ui {
class UIEventManager;
class UIMessageManager;
}  // namespace tilvane::ui

namespace tilvane::social {

class ConfigTexts;
class ReferralManager;
class SpriteReplacer;

class AddFriendCodeController final : public engine::Component, public di::IInjectable {
 public:
  gui::InputField* codeInputField = nullptr;
  gui::Text* inputFieldPlaceHolder = nullptr;
  gui::Button* addFriendBtn = nullptr;
  gui::Text* buttonText = nullptr;
  SpriteReplacer* spriteReplacer = nullptr;  // its pictures once the field is locked; may be absent

  void Inject(di::Injector& in) override;
  // The placeholder invites a friend's code once the player has redeemed one, a referral code before; a
  // press redeems the typed code, then runs `shareCodeBtnExtraListener` (may be absent).
  void Setup(std::function<void()> shareCodeBtnExtraListener);
  void DisableAndSetTextToUsedCode(const std::string& usedCode);
  // A blank code shows "addFriendInvalidCodeError"; otherwise the loading overlay while the code is redeemed,
  // then "friendCodeSent" with the owner's name or the error of the failure's cause.
  void AddFriendWithCode(const std::string& friendCode);
  bool IsLocked() const { return _locked; }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnFieldChanged(const std::string& text);

  ReferralManager* _referralManager = nullptr;
  ui::UIEventManager* _uiEventManager = nullptr;
  ui::UIMessageManager* _uiMessageManager = nullptr;
  const app::Messages* _messages = nullptr;
  const ConfigTexts* _texts = nullptr;
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  std::function<void()> _extra;
  bool _bound = false;
  bool _locked = false;
};

}  // namespace tilvane::social
