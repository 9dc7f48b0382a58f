// The device's local-notification service: one channel, a permission request, notifications posted for a
// moment, and the list of those still pending. This build has no system tray to post to; the service keeps
// the pending notifications in memory (headless runs, tools and tests read them back) and never shows them.
// Main thread only.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Clock.h"

namespace tilvane::services {

struct LocalNotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  bool showsBadge = false;
  bool vibrates = false;
  bool showsLight = false;
  bool highPriority = false;
  bool popUpStyle = false;
  bool publicOnLockScreen = false;
};

struct LocalNotification {
  int id = 0;
  std::string title;
  std::string body;
  std::string largeIcon;
  std::string smallIcon;
  std::string channelId;
  bool bigTextStyle = false;
  bool removedWhenTapped = false;
  core::TimePoint fireTime{};  // local time
};

struct PendingLocalNotification {
  int entry = 0;  // the service's own handle of this pending entry
  LocalNotification notification;
  bool repostWhenCleared = false;
};

class LocalNotificationService {
 public:
  enum class Permission { Pending, Granted, Denied };

  static LocalNotificationService& Instance();

  bool IsInitialized() const { return _initialized; }
  // Registers the channel; notifications go only to a registered channel.
  void Initialize(const LocalNotificationChannel& channel);
  const std::vector<LocalNotificationChannel>& Channels() const { return _channels; }

  // Asks the player for permission to post. The question stays pending for the first read of its state; a
  // later read (the asker polls once a frame) gives the answer.
  void RequestPermission();
  Permission PermissionState();
  int PermissionRequests() const { return _permissionRequests; }

  // Posts a notification for its fire time; returns the pending entry's handle. Throws std::runtime_error
  // for a channel that was never registered.
  int Schedule(const LocalNotification& notification);
  // Marks a pending entry to be posted again should the service drop pending entries (a return to the
  // foreground on some devices does).
  void RepostWhenCleared(int entry);
  void Cancel(int id);
  void CancelAll();
  // A copy: callers cancel while they walk it.
  std::vector<PendingLocalNotification> Pending() const { return _pending; }

  // The system dropping every pending entry; the ones marked to be reposted are posted again.
  void ClearPendingBySystem();
  // Tests and tools: the next answer to the permission question, and a failure raised by every call.
  void SetPermissionAnswer(Permission answer) { _permissionAnswer = answer; }
  void SetFailure(std::function<void()> failure) { _failure = std::move(failure); }
  // Tests: back to a fresh device.
  void Reset();

 private:
  void Fail() const {
    if (_failure) _failure();
  }

  bool _initialized = false;
  std::vector<LocalNotificationChannel> _channels;
  std::vector<PendingLocalNotification> _pending;
  int _nextEntry = 1;
  Permission _permission = Permission::Pending;
  Permission _permissionAnswer = Permission::Granted;
  bool _permissionAsked = false;
  int _permissionReads = 0;
  int _permissionRequests = 0;
  std::function<void()> _failure;
};

}  // namespace tilvane::services
