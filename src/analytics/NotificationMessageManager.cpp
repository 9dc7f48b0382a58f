/*
 * Logs each incoming push message and stores it as a freshly built model, so no field of the
 * previous message survives; an update also opens the market page if an update manager is bound.
 */
#include "analytics/NotificationMessageManager.h"

#include "app/services/LogHelper.h"
#include "app/services/UpdateManager.h"
#include "platform/di/Injector.h"

namespace tilvane::analytics {

void NotificationMessageManager::Inject(di::Injector& in) { in.Optional(_updateManager); }

void NotificationMessageManager::OnMessageReceived(const void*, const services::PushMessage& e) {
  app::LogHelper::WriteLog("Received FCM message from: " + e.from);
  app::LogHelper::WriteLog("Message ID: " + e.messageId);
  if (const auto type = e.data.find(TypeFieldKey); type != e.data.end())
    app::LogHelper::WriteLog("Message content : " + type->second);

  NotificationDataModel model;
  // Only these two exact words set a type. With another word or no type field the model stays
  // None, yet it still replaces the stored message.
  if (const auto type = e.data.find(TypeFieldKey); type != e.data.end()) {
    if (type->second == "GiftCode") model.type = NotificationType::GiftCode;
    else if (type->second == "Update") model.type = NotificationType::Update;
  }
  if (const auto value = e.data.find(ValueFieldKey); value != e.data.end()) model.value = value->second;
  Notification = std::move(model);
  if (Notification.type == NotificationType::Update && _updateManager != nullptr) _updateManager->OpenAppPageInMarket();
}

}  // namespace tilvane::analytics
