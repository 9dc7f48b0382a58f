/*
 * Handles typing, redeeming and locking for the friend-code field. A press passes the typed text
 * to AddFriendWithCode, which starts the redemption and leaves the answer to the loading overlay
 * and the message manager. Locking takes another path: Start reads the stored state, and between
 * OnEnable and OnDisable a callback placed in ReferralData reports the change. Setup must be
 * called before the button does anything, as it makes the bindings.
 */
#include "social/screens/AddFriendCodeController.h"

#include <algorithm>
#include <cctype>

#include "social/ConfigTexts.h"
#include "app/config/Messages.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/gui/Button.h"
#include "platform/gui/InputField.h"
#include "platform/gui/Text.h"
#include "social/ReferralManager.h"
#include "social/screens/SocialScreenHelpers.h"
#include "social/screens/SpriteReplacer.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/ReferralData.h"
#include "ui/kit/UIEventManager.h"
#include "ui/kit/UIMessageManager.h"

namespace tilvane::social {
namespace {

// An empty text counts as blank, because all_of is true for an empty range. The parameter is an
// unsigned char because std::isspace is undefined for negative values, which bytes outside ASCII
// give where char is signed.
bool IsBlank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

}  // namespace

void AddFriendCodeController::Inject(di::Injector& in) {
  in.Optional(_referralManager).Optional(_uiEventManager).Optional(_uiMessageManager).Optional(_messages);
  in.Optional(_texts).Optional(_playerPrefsManager);
}

void AddFriendCodeController::Start() {
  // Covers a code that was recorded as used before this view started; the callback set in OnEnable
  // covers a change while the view is enabled.
  storage::ReferralData* data = _playerPrefsManager != nullptr ? _playerPrefsManager->ReferralData : nullptr;
  if (data != nullptr && data->IsCodeUsed())
    DisableAndSetTextToUsedCode(codeInputField != nullptr ? codeInputField->GetText() : std::string());
}

void AddFriendCodeController::OnEnable() {
  storage::ReferralData* data = _playerPrefsManager != nullptr ? _playerPrefsManager->ReferralData : nullptr;
  if (data == nullptr) return;
  const engine::Ref<AddFriendCodeController> self(this);
  // The callback is stored outside the view, so it holds a Ref and does nothing once the view is
  // gone.
  data->IsCodeUsedGotTrue = [self](bool used) {
    AddFriendCodeController* me = self.Get();
    if (me != nullptr && used) me->DisableAndSetTextToUsedCode(me->codeInputField ? me->codeInputField->GetText() : "");
  };
}

void AddFriendCodeController::OnDisable() {
  if (_playerPrefsManager != nullptr && _playerPrefsManager->ReferralData) _playerPrefsManager->ReferralData->IsCodeUsedGotTrue = nullptr;
}

void AddFriendCodeController::Setup(std::function<void()> shareCodeBtnExtraListener) {
  _extra = std::move(shareCodeBtnExtraListener);
  if (inputFieldPlaceHolder != nullptr && _messages != nullptr) {
    // Without stored data the player counts as not having redeemed yet, so the placeholder asks
    // for a referral code.
    const bool usedBefore = _playerPrefsManager != nullptr && _playerPrefsManager->ReferralData &&
                            _playerPrefsManager->ReferralData->DidIUsedReferralBefore();
    inputFieldPlaceHolder->SetText(MessageText(_texts, usedBefore ? _messages->enterFriendCode : _messages->enterReferralCode));
  }
  // Everything above is refreshed by each Setup, but the listeners are added once; binding again
  // would redeem the code twice for one press. The press looks up _extra through the view when it
  // happens, so a later Setup can swap the extra action without a new binding.
  if (_bound) return;
  _bound = true;
  const engine::Ref<AddFriendCodeController> self(this);
  BindPress(_uiEventManager, addFriendBtn, [self] {
    AddFriendCodeController* me = self.Get();
    if (me == nullptr || me->_locked) return;
    me->AddFriendWithCode(me->codeInputField != nullptr ? me->codeInputField->GetText() : std::string());
    // Does not wait for the redemption's answer, and runs after a blank code too.
    if (me->_extra) me->_extra();
  });
  if (codeInputField != nullptr)
    codeInputField->onValueChanged.Add([self](const std::string& text) {
      if (AddFriendCodeController* me = self.Get()) me->OnFieldChanged(text);
    });
}

void AddFriendCodeController::OnFieldChanged(const std::string& text) {
  // Text made only of spaces keeps the placeholder visible, by the same test that
  // AddFriendWithCode uses to turn a code down.
  if (inputFieldPlaceHolder != nullptr) inputFieldPlaceHolder->gameObject().SetActive(IsBlank(text));
}

void AddFriendCodeController::DisableAndSetTextToUsedCode(const std::string& usedCode) {
  // Nothing in this class clears the flag again. The press handler checks it as well as the button
  // being made non-interactable.
  _locked = true;
  if (addFriendBtn != nullptr) addFriendBtn->interactable = false;
  if (codeInputField != nullptr) {
    codeInputField->interactable = false;
    // Set without the change event, so OnFieldChanged does not run; the placeholder is therefore
    // hidden by hand below, even if usedCode is empty.
    codeInputField->SetTextWithoutNotify(usedCode);
  }
  if (inputFieldPlaceHolder != nullptr) inputFieldPlaceHolder->gameObject().SetActive(false);
  if (buttonText != nullptr && _messages != nullptr) buttonText->SetText(MessageText(_texts, _messages->codeUsedBeforeText));
  if (spriteReplacer != nullptr) spriteReplacer->ReplaceImageSpritesWithNewOnes();
}

void AddFriendCodeController::AddFriendWithCode(const std::string& friendCode) {
  if (IsBlank(friendCode)) {
    if (_uiMessageManager != nullptr) _uiMessageManager->Show(ui::UIMessage::ShowFriendCodeEmptyWarning);
    return;
  }
  // Has to come before StartLoading: the overlay is ended only by the two answer callbacks, and
  // without the manager neither would run.
  if (_referralManager == nullptr) return;
  if (_uiEventManager != nullptr) _uiEventManager->StartLoading();
  ui::UIEventManager* events = _uiEventManager;
  ui::UIMessageManager* messages = _uiMessageManager;
  // The managers are application-wide; the view may be gone when the answer comes.
  _referralManager->UseReferralCode(
      friendCode,
      [events, messages](std::string ownerName) {
        if (events != nullptr) events->FinishLoading();
        if (messages != nullptr) messages->Show(ui::UIMessage::ShowFriendCodeSent, std::move(ownerName));
      },
      [events, messages](UseRefCodeFailureCause cause) {
        if (events != nullptr) events->FinishLoading();
        if (messages != nullptr) messages->Show(ui::UIMessage::ShowAddFriendError, cause);
      });
}

}  // namespace tilvane::social
