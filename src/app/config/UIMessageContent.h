// One message of the message-popup catalogue.
#pragma once
#include <string>

#include "app/config/LocalizedFields.h"
#include "app/config/TimeStruct.h"
#include "platform/json/JsonRecord.h"

namespace tilvane::app {

enum class UIMessageType { Default = 0, Success = 1, Error = 2, NotAvailable = 3 };

// When the caller passes a parameter it fills the text's first placeholder; a button label that cannot be
// resolved falls back to the popup's own.
struct UIMessageContent {
  UIMessageType messageType = UIMessageType::Default;
  LocalizationEntry localizedMessage;
  std::string Icon;  // shown by the error popup
  std::string confirmButtonText;
  std::string cancelButtonText;
  LocalizationEntry localizedConfirmButtonText;
  LocalizationEntry localizedCancelButtonText;
};

TILVANE_JSON_RECORD(UIMessageContent) {
  f("messageType", r.messageType);
  f("localizedMessage", r.localizedMessage);
  f("Icon", r.Icon);
  f("confirmButtonText", r.confirmButtonText);
  f("cancelButtonText", r.cancelButtonText);
  f("localizedConfirmButtonText", r.localizedConfirmButtonText);
  f("localizedCancelButtonText", r.localizedCancelButtonText);
}

// A notification carried by the message catalogue; notifications are planned from NotificationsConfig.
struct NotificationOptions {
  int Id = 0;
  LocalizationEntry localizedTitle;
  LocalizationEntry localizedBody;
  std::string LargeIcon;
  std::string SmallIcon;
  TimeStruct DeliveryTime;
};

TILVANE_JSON_RECORD(NotificationOptions) {
  f("Id", r.Id);
  f("localizedTitle", r.localizedTitle);
  f("localizedBody", r.localizedBody);
  f("LargeIcon", r.LargeIcon);
  f("SmallIcon", r.SmallIcon);
  f("DeliveryTime", r.DeliveryTime);
}

}  // namespace tilvane::app

TILVANE_JSON_ENUM_RANGE(tilvane::app::UIMessageType, 0, 3)
