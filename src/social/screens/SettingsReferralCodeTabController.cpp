#include "social/screens/SettingsReferralCodeTabController.h"

#include "app/config/Messages.h"
#include "app/config/ReferralConfig.h"
#include "platform/di/Injector.h"
#include "platform/gui/Text.h"
#include "platform/text/Format.h"
#include "social/ConfigTexts.h"
#include "social/screens/AddFriendCodeController.h"
#include "social/screens/ShareReferralCodeBtnController.h"
#include "social/screens/SocialScreenHelpers.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/ReferralData.h"

namespace tilvane::social {

void SettingsReferralCodeTabController::Inject(di::Injector& in) {
  in.Optional(_messages).Optional(_referralConfig).Optional(_texts).Optional(_playerPrefsManager);
}

void SettingsReferralCodeTabController::Awake() {
  if (referralShareCodeBtnController != nullptr) referralShareCodeBtnController->Setup();
  storage::ReferralData* data = _playerPrefsManager != nullptr ? _playerPrefsManager->ReferralData : nullptr;
  if (data != nullptr && !data->UsedReferralCodes().empty()) {
    if (addFriendCodeController != nullptr)
      addFriendCodeController->DisableAndSetTextToUsedCode(data->UsedReferralCodes().front().refCode);
    if (titleText != nullptr && _messages != nullptr)
      titleText->SetText(MessageText(_texts, _messages->referralCodeUsedBeforeText));
    return;
  }
  if (addFriendCodeController != nullptr) addFriendCodeController->Setup(nullptr);
  if (titleText != nullptr && _messages != nullptr)
    titleText->SetText(text::Format(MessageText(_texts, _messages->settingsReferralTabInviteTitleText),
                                    _referralConfig != nullptr ? _referralConfig->inviteReward.Count : 0));
}

}  // namespace tilvane::social
