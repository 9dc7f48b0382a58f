/*
 * Holds the last notification list read from the backend and hands out filtered views of it. A
 * refresh replaces the cached list as a whole, and the views walk that cache without copying, so a
 * loop that awaits a refresh has to work on ToVector's copy. Listing and deleting both need a
 * client and a session.
 */
#include "social/NakamaNotificationManager.h"

#include <stdexcept>

#include "platform/backend/IClient.h"
#include "platform/core/Log.h"
#include "platform/di/Injector.h"
#include "server/ServerData.h"

namespace tilvane::social {

NotificationView::Iterator::Iterator(const std::vector<backend::Notification>* list, std::size_t at, int code)
    : _list(list), _at(at), _code(code) {
  Skip();
}

// Stops at the next entry with the wanted code or at the list's size. With codes -1, -2, -1 and a
// wanted -1, the positions visited are 0 and 2, then 3, which equals end().
void NotificationView::Iterator::Skip() {
  while (_list && _at < _list->size() && (*_list)[_at].Code != _code) ++_at;
}

NotificationView::Iterator& NotificationView::Iterator::operator++() {
  ++_at;
  Skip();
  return *this;
}

NotificationView::Iterator NotificationView::begin() const {
  // With nothing cached, begin and end are both default iterators at position 0, so they compare
  // equal and the loop body never runs.
  if (!*_source) return {};
  return {&(*_source)->Notifications, 0, _code};
}

NotificationView::Iterator NotificationView::end() const {
  if (!*_source) return {};
  return {&(*_source)->Notifications, (*_source)->Notifications.size(), _code};
}

std::vector<backend::Notification> NotificationView::ToVector() const { return {begin(), end()}; }

void NakamaNotificationManager::Inject(di::Injector& in) { in(_serverData); }

async::Task<backend::NotificationList> NakamaNotificationManager::UpdateNotificationsFromServer() {
  if (!_serverData->Client || !_serverData->Session)
    throw std::runtime_error("[NakamaNotificationManager]: no session to list notifications with");
  auto list = _serverData->Client->ListNotificationsAsync(*_serverData->Session, NotificationLimit, "");
  backend::NotificationList notifications = co_await std::move(list);
  // Reached only when the listing succeeded, so a throw above leaves the previous list in place.
  _cachedNotifs = std::move(notifications);
  for (const backend::Notification& n : _cachedNotifs->Notifications)
    core::Log::Info("[NakamaNotificationManager]: notification " + n.Id + " code " + std::to_string(n.Code) +
                    " from " + n.SenderId + ": " + n.Subject);
  co_return *_cachedNotifs;
}

std::optional<NotificationView> NakamaNotificationManager::ViewOf(int code) const {
  if (!_cachedNotifs) return std::nullopt;
  return NotificationView(_cachedNotifs, code);
}

std::optional<NotificationView> NakamaNotificationManager::GetCachedFriendRequestNotifs() const {
  return ViewOf(UserWantsToAddYouAsFriendNotifCode);
}

std::optional<NotificationView> NakamaNotificationManager::GetCachedChatRequestNotifs() const {
  return ViewOf(UserWantsToChatNotifCode);
}

std::optional<NotificationView> NakamaNotificationManager::GetCachedAcceptedFriendRequestNotifs() const {
  return ViewOf(UserAcceptedYourFriendInviteNotifCode);
}

async::Task<> NakamaNotificationManager::ClearNotifs(std::vector<std::string> notifIds) {
  if (!_serverData->Client || !_serverData->Session)
    throw std::runtime_error("[NakamaNotificationManager]: no session to delete notifications with");
  auto remove = _serverData->Client->DeleteNotificationsAsync(*_serverData->Session, std::move(notifIds));
  co_await std::move(remove);
  auto refresh = UpdateNotificationsFromServer();
  co_await std::move(refresh);
}

void NakamaNotificationManager::ClearAllNotifs() {
  if (!_cachedNotifs || !_serverData->Client || !_serverData->Session) return;
  std::vector<std::string> ids;
  for (const backend::Notification& n : _cachedNotifs->Notifications) ids.push_back(n.Id);
  // The lambda captures nothing: client, session and ids are parameters, which the coroutine keeps
  // in its own frame after this method has returned. Nobody awaits the task, so a failure is
  // logged here.
  [](std::shared_ptr<backend::IClient> client, backend::Session session, std::vector<std::string> ids) -> async::Task<> {
    try {
      auto remove = client->DeleteNotificationsAsync(std::move(session), std::move(ids));
      co_await std::move(remove);
    } catch (const std::exception& e) {
      core::Log::Warning(std::string("[NakamaNotificationManager/ClearAllNotifs]: ") + e.what());
    }
  }(_serverData->Client, *_serverData->Session, std::move(ids))
      .Forget();
}

}  // namespace tilvane::social
