/*
 * Subscribes to two server events and keeps their ids so that Dispose can detach the handlers
 * again.
 */
#include "teams/network/requests/TeamNotificationManager.h"

#include "app/services/LogHelper.h"
#include "platform/di/Injector.h"
#include "server/ServerData.h"
#include "teams/network/requests/NotificationCodes.h"

namespace tilvane::teams {

void TeamNotificationManager::Inject(di::Injector& in) { in(_serverData); }

// Needs _serverData from Inject. Call Dispose before a second Initialize, since new ids overwrite
// the old ones, which are needed to remove the first handlers.
void TeamNotificationManager::Initialize() {
  _onConnect = _serverData->OnConnect.Add([] {});
  _onNotification = _serverData->OnNotificationReceived.Add([](const backend::Notification& notification) {
    if (notification.Code != NotificationCodes::UserKickedNotification)
      app::LogHelper::WriteLog("Team: notification code wasn't recognized.");
  });
}

void TeamNotificationManager::Dispose() {
  if (_onConnect) _serverData->OnConnect.Remove(_onConnect);
  if (_onNotification) _serverData->OnNotificationReceived.Remove(_onNotification);
  // Zero marks both as detached, so a repeated Dispose removes nothing.
  _onConnect = _onNotification = 0;
}

}  // namespace tilvane::teams
