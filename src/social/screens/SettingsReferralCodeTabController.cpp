/*
 * Sets up the referral tab once, in Awake, choosing between two states by whether a code was
 * already used. Both states send their title through ShowTitle, which sets the reading direction
 * from the text itself.
 */
#include "social/screens/SettingsReferralCodeTabController.h"

#include <string>
#include <string_view>

#include "app/config/Messages.h"
#include "app/config/ReferralConfig.h"
#include "platform/di/Injector.h"
#include "platform/gui/Text.h"
#include "platform/text/Format.h"
#include "platform/text/Utf8.h"
#include "social/ConfigTexts.h"
#include "social/screens/AddFriendCodeController.h"
#include "social/screens/ShareReferralCodeBtnController.h"
#include "social/screens/SocialScreenHelpers.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/ReferralData.h"

namespace tilvane::social {
namespace {

// The title's first letter tells its reading direction, so that the reward's number keeps its place in a
// Persian sentence.
bool StartsRightToLeft(std::string_view line) {
  // Digits, spaces and other characters outside the tested ranges are skipped until a letter
  // decides: "50 coins" passes over "50 " and stops at "c", giving false. Next moves the position
  // forward, which ends the loop.
  std::size_t at = 0;
  while (at < line.size()) {
    const char32_t c = text::Utf8::Next(line, at);
    if ((c >= 0x0600 && c <= 0x06FF) || (c >= 0xFB50 && c <= 0xFEFC)) return true;
    if ((c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z')) return false;
  }
  // A line with no deciding letter, such as "100", reads left to right.
  return false;
}

void ShowTitle(gui::Text& title, const std::string& line) {
  title.rightToLeft = StartsRightToLeft(line);
  title.SetText(line);
}

}  // namespace

void SettingsReferralCodeTabController::Inject(di::Injector& in) {
  in.Optional(_messages).Optional(_referralConfig).Optional(_texts).Optional(_playerPrefsManager);
}

void SettingsReferralCodeTabController::Awake() {
  // Done before the branch, because sharing stays available after a code was used.
  if (referralShareCodeBtnController != nullptr) referralShareCodeBtnController->Setup();
  storage::ReferralData* data = _playerPrefsManager != nullptr ? _playerPrefsManager->ReferralData : nullptr;
  if (data != nullptr && !data->UsedReferralCodes().empty()) {
    if (addFriendCodeController != nullptr)
      addFriendCodeController->DisableAndSetTextToUsedCode(data->UsedReferralCodes().front().refCode);
    if (titleText != nullptr && _messages != nullptr)
      ShowTitle(*titleText, MessageText(_texts, _messages->referralCodeUsedBeforeText));
    // Leaving here keeps Setup below from running on the field that was just disabled.
    return;
  }
  if (addFriendCodeController != nullptr) addFriendCodeController->Setup(nullptr);
  // The reward count fills the placeholder before ShowTitle looks for the first letter; without a
  // config it is 0.
  if (titleText != nullptr && _messages != nullptr)
    ShowTitle(*titleText, text::Format(MessageText(_texts, _messages->settingsReferralTabInviteTitleText),
                                       _referralConfig != nullptr ? _referralConfig->inviteReward.Count : 0));
}

}  // namespace tilvane::social
