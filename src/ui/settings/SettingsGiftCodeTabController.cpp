/*
 * Keeps the code to redeem in _giftCode, filled either from the input field or from a waiting
 * notification, and submits it on confirm. The gift code manager answers through one of two
 * callbacks, and each first takes down the loading overlay that the confirm put up. A success with
 * resources opens the rewards canvas; a failure shows a message with the error code.
 */
#include "ui/settings/SettingsGiftCodeTabController.h"

#include "analytics/NotificationMessageManager.h"
#include "app/config/LocalizationEntry.h"
#include "app/text/LocalizationHelper.h"
#include "app/text/LocalizedStringTable.h"
#include "platform/di/Injector.h"
#include "platform/gui/Button.h"
#include "platform/gui/InputField.h"
#include "platform/gui/Text.h"
#include "ui/kit/UIEventManager.h"
#include "ui/kit/UIMessageManager.h"
#include "ui/settings/GiftCodeManager.h"
#include "ui/settings/SettingsTemplates.h"

namespace tilvane::ui {

void SettingsGiftCodeTabController::Inject(di::Injector& in) {
  in(_uiEventManager)(_uiMessageManager)(_giftCodeManager)
      .Optional(_notificationMessageManager)
      .OptionalWithId(SettingsTemplates::GiftCodeRewardsId, _rewardsCanvasFactory)
      .Optional(_localization);
  if (_localization != nullptr) {
    app::TableEntryReference entry;
    entry.key = GiftCodeRewardTextKey;
    std::string text = _localization->GetText(entry, app::LocalizedStringTable{"Settings"});
    // The text set beforehand stays when the table has no entry: an empty result and the not-found
    // marker both count as missing.
    if (!text.empty() && text != app::LocalizationHelper::TextNotFound) giftCodeRewardText = std::move(text);
  }
  if (giftCodeInputField != nullptr) {
    giftCodeInputField->characterLimit = GiftCodeCharacterLimit;
    giftCodeInputField->onValueChanged.Add([this](const std::string& text) { OnGiftCodeChanged(text); });
  }
  _uiEventManager->SetButtonListener(giftCodeConfirmButton, [this] { OnConfirmClick(); }, true, 0.5f);
  CheckForSmartNotification();
}

void SettingsGiftCodeTabController::OnGiftCodeChanged(const std::string& text) {
  _giftCode = text;
  if (giftCodeValue != nullptr) giftCodeValue->SetText(text);
}

void SettingsGiftCodeTabController::CheckForSmartNotification() {
  if (_notificationMessageManager == nullptr ||
      !_notificationMessageManager->HasAnyNotifOfType(analytics::NotificationType::GiftCode))
    return;
  // Taken as a copy, because the notification is disposed of below.
  const std::string code = _notificationMessageManager->Notification.value;
  // Goes before the assignment to _giftCode: if SetText raises onValueChanged, OnGiftCodeChanged
  // stores "-" there, and the lines below then put the real code in place.
  if (giftCodeInputField != nullptr) giftCodeInputField->SetText("-");
  _giftCode = code;
  if (giftCodeValue != nullptr) giftCodeValue->SetText(code);
  _notificationMessageManager->DisposeNotifData();
}

void SettingsGiftCodeTabController::OnConfirmClick() {
  if (_giftCode.empty()) {
    _uiMessageManager->Show(UIMessage::ShowGiftCodeEmptyFieldError, nullptr);
    return;
  }
  // Put up before the request, so that even an immediate answer finds the overlay to take down.
  _uiEventManager->StartLoading();
  _giftCodeManager->CheckGiftCode(
      _giftCode, [this](const GiftCode& code) { OnGiftCodeSuccessful(code); },
      [this](const std::string& errorCode) { OnGiftCodeFailed(errorCode); });
}

void SettingsGiftCodeTabController::OnGiftCodeSuccessful(const GiftCode& giftCode) {
  _uiEventManager->FinishLoading();
  // Other gift types, and a tab without a rewards factory, end here with no rewards shown.
  if (giftCode.giftCodeType != GiftCodeType::Resource || _rewardsCanvasFactory == nullptr) return;
  if (RewardsCanvasController* rewards = _rewardsCanvasFactory->Create(giftCode.shopItems, nullptr))
    rewards->SetupDescription(giftCodeRewardText);
}

void SettingsGiftCodeTabController::OnGiftCodeFailed(const std::string& errorCode) {
  _uiEventManager->FinishLoading();
  _uiMessageManager->Show(UIMessage::ShowGiftCodeError, errorCode);
}

}  // namespace tilvane::ui
