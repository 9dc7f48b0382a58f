/*
 * Holds channels, pending notifications and the permission question in memory. A notification is
 * accepted only after Initialize has registered its channel, and then stays pending until it is
 * cancelled or cleared. Calls that can fail run the injected failure first, so a throw from it
 * leaves the state unchanged.
 */
#include "platform/services/LocalNotificationService.h"

#include <algorithm>
#include <stdexcept>

namespace tilvane::services {

LocalNotificationService& LocalNotificationService::Instance() {
  static LocalNotificationService service;
  return service;
}

void LocalNotificationService::Initialize(const LocalNotificationChannel& channel) {
  Fail();
  const auto same = [&](const LocalNotificationChannel& c) { return c.id == channel.id; };
  // Registering an id again replaces the earlier channel instead of adding a second one.
  std::erase_if(_channels, same);
  _channels.push_back(channel);
  _initialized = true;
}

void LocalNotificationService::RequestPermission() {
  Fail();
  ++_permissionRequests;
  if (_permission == Permission::Pending) {
    _permissionAsked = true;
    _permissionReads = 0;
  }
}

LocalNotificationService::Permission LocalNotificationService::PermissionState() {
  // After a request, the first read finds the count at 0 and returns Pending; the second finds 1
  // and adopts the answer. Reads with no open question are not counted.
  if (_permissionAsked && _permissionReads++ > 0) {
    _permissionAsked = false;
    _permission = _permissionAnswer;
  }
  return _permission;
}

int LocalNotificationService::Schedule(const LocalNotification& notification) {
  Fail();
  const bool known = std::any_of(_channels.begin(), _channels.end(),
                                 [&](const LocalNotificationChannel& c) { return c.id == notification.channelId; });
  if (!known) throw std::runtime_error("no notification channel \"" + notification.channelId + "\"");
  // Entries may share a notification id, and Cancel then removes them all; the handle, counted up
  // from 1, stays unique until Reset.
  _pending.push_back({_nextEntry, notification, false});
  return _nextEntry++;
}

void LocalNotificationService::RepostWhenCleared(int entry) {
  for (PendingLocalNotification& pending : _pending)
    if (pending.entry == entry) pending.repostWhenCleared = true;
}

void LocalNotificationService::Cancel(int id) {
  Fail();
  std::erase_if(_pending, [id](const PendingLocalNotification& p) { return p.notification.id == id; });
}

void LocalNotificationService::CancelAll() {
  Fail();
  _pending.clear();
}

void LocalNotificationService::ClearPendingBySystem() {
  std::erase_if(_pending, [](const PendingLocalNotification& p) { return !p.repostWhenCleared; });
}

void LocalNotificationService::Reset() { *this = LocalNotificationService(); }

}  // namespace tilvane::services
