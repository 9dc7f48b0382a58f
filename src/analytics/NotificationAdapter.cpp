/*
 * Posts and cancels device notifications through one LocalNotificationService. The public cancel
 * and schedule operations run Initialize first, which does its work only while the service is not
 * yet initialized. Scheduling cancels a pending notification with the same id, picks a content
 * variation, resolves its texts and hands the result to the service. These service calls run
 * inside Guarded, so an error ends the step and the caller goes on.
 */
#include "analytics/NotificationAdapter.h"

#include <exception>
#include <vector>

#include "app/services/CoroutineHandler.h"
#include "app/services/IsolateModeManager.h"
#include "app/services/LogHelper.h"
#include "app/text/StringDatabase.h"
#include "platform/async/Waits.h"
#include "platform/di/Injector.h"
#include "platform/services/LocalNotificationService.h"
#include "platform/text/Format.h"

namespace tilvane::analytics {
namespace {

// Asks for the permission to post and waits, frame by frame, while the question is open.
async::Task<> RequestPermission(services::LocalNotificationService& service) {
  service.RequestPermission();
  while (service.PermissionState() == services::LocalNotificationService::Permission::Pending) co_await async::NextFrame();
}

}  // namespace

services::LocalNotificationChannel NotificationAdapter::DefaultChannel() {
  services::LocalNotificationChannel channel;
  channel.id = channel.name = channel.description = ChannelId;
  channel.showsBadge = true;
  channel.vibrates = true;
  channel.showsLight = false;
  channel.highPriority = false;
  channel.popUpStyle = true;
  channel.publicOnLockScreen = true;
  return channel;
}

void NotificationAdapter::Inject(di::Injector& in) {
  // These three may stay null and are checked before use; the service pointer is not, so Inject
  // must come first.
  in.Optional(_coroutineHandler).Optional(_isolateModeManager).Optional(_strings);
  _service = &services::LocalNotificationService::Instance();
}

// Catches only exceptions derived from std::exception; others reach the caller.
template <class Call>
void NotificationAdapter::Guarded(Call&& call) {
  try {
    call();
  } catch (const std::exception& error) {
    app::LogHelper::WriteWarning(std::string("[NotificationAdapter]: ") + error.what());
  }
}

void NotificationAdapter::Initialize() {
  Guarded([this] {
    if (_service->IsInitialized()) return;
    // Not awaited, so setup goes on while the question may still be open. Without a coroutine
    // handler no permission is asked for here.
    if (_coroutineHandler != nullptr) _coroutineHandler->FireCoroutine(RequestPermission(*_service));
    _service->Initialize(DefaultChannel());
    _service->CancelAll();
  });
}

void NotificationAdapter::CancelAllNotifications() {
  Initialize();
  Guarded([this] { _service->CancelAll(); });
}

void NotificationAdapter::CancelNotification(int id) {
  Initialize();
  Guarded([this, id] { CancelNotificationUnguarded(id); });
}

void NotificationAdapter::CancelNotificationUnguarded(int id) {
  for (const services::PendingLocalNotification& pending : _service->Pending()) {
    if (pending.notification.id != id) continue;
    _service->Cancel(id);
    app::LogHelper::WriteLog("[NotificationAdapter]: Cleared! " + pending.notification.body);
  }
}

std::string NotificationAdapter::Text(const app::LocalizationEntry& entry, const NotificationInfo& info) const {
  std::string pattern = entry.defaultValue;
  if (_strings != nullptr && !entry.tableEntryReference.IsEmpty()) {
    // A missing translation leaves the entry's default text in place.
    if (std::optional<std::string> localized = _strings->GetLocalizedString(Table, entry.tableEntryReference))
      pattern = std::move(*localized);
  }
  // With no arguments the text skips formatting, so braces in it stay as written; with the
  // argument "12", "Level {0}" becomes "Level 12".
  if (info.textArguments.empty()) return pattern;
  const std::vector<text::FormatArg> arguments(info.textArguments.begin(), info.textArguments.end());
  return text::FormatList(pattern, arguments);
}

void NotificationAdapter::ScheduleNotification(const NotificationInfo& notificationInfo, app::NotificationInstant time) {
  if (_isolateModeManager != nullptr && _isolateModeManager->IsIOSIsolateModeActive()) return;
  const app::NotificationConfig& config = *notificationInfo.config;
  if (config.contentVariations.empty()) {
    app::LogHelper::WriteLog("[NotificationAdapter]: Notification with id=" + std::to_string(config.id) +
                             " ignored for lack of content.");
    return;
  }
  // Comes after the two early returns, so a notification dropped there triggers no permission
  // question.
  Initialize();
  Guarded([&] {
    // The unguarded form lets an error here end the whole block, so nothing is posted; a nested
    // guard would swallow it and go on to schedule.
    CancelNotificationUnguarded(config.id);
    // With 3 variations the valid picks are 0 to 2, so Range must exclude its upper limit; the
    // empty case has already returned.
    const int pick = _random.Range(0, static_cast<int>(config.contentVariations.size()));
    const app::NotificationContent& content = config.contentVariations[static_cast<std::size_t>(pick)];
    services::LocalNotification notification;
    notification.id = config.id;
    notification.title = Text(content.title, notificationInfo);
    if (notification.title.empty()) notification.title = "Notification";
    notification.body = Text(content.body, notificationInfo);
    notification.largeIcon = content.largeIcon;
    notification.smallIcon = content.smallIcon;
    notification.channelId = ChannelId;
    notification.bigTextStyle = true;
    notification.removedWhenTapped = true;
    // Keeps the same offset from the epoch; no time-zone conversion happens here.
    notification.fireTime = core::TimePoint(time.time_since_epoch());
    _service->RepostWhenCleared(_service->Schedule(notification));
  });
}

}  // namespace tilvane::analytics
