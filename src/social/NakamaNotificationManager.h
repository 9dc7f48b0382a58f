// The player's notifications on the game backend: the last list read (one page of 50), views of it by
// the backend's own codes, and deletion. Application-wide, main thread only. Nothing is caught: a failed
// listing or deletion faults the operation and leaves the cached list as it was.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/async/Task.h"
#include "platform/backend/BackendTypes.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::server {
class ServerData;
}

namespace tilvane::social {

// The notifications of one code in a cached list, found when iterated: the view reads the list cached at
// that moment, so a later refresh shows through.
class NotificationView {
 public:
  NotificationView(const std::optional<backend::NotificationList>& source, int code) : _source(&source), _code(code) {}

  class Iterator {
   public:
    using value_type = backend::Notification;
    using difference_type = std::ptrdiff_t;
    Iterator() = default;
    Iterator(const std::vector<backend::Notification>* list, std::size_t at, int code);
    const backend::Notification& operator*() const { return (*_list)[_at]; }
    const backend::Notification* operator->() const { return &(*_list)[_at]; }
    Iterator& operator++();
    Iterator operator++(int) {
      Iterator before = *this;
      ++*this;
      return before;
    }
    bool operator==(const Iterator& other) const { return _at == other._at; }

   private:
    void Skip();
    const std::vector<backend::Notification>* _list = nullptr;
    std::size_t _at = 0;
    int _code = 0;
  };

  Iterator begin() const;
  Iterator end() const;
  // The notifications now in view, copied.
  std::vector<backend::Notification> ToVector() const;

 private:
  const std::optional<backend::NotificationList>* _source;
  int _code;
};

class NakamaNotificationManager {
 public:
  static constexpr int UserWantsToChatNotifCode = -1;
  static constexpr int UserWantsToAddYouAsFriendNotifCode = -2;
  static constexpr int UserAcceptedYourFriendInviteNotifCode = -3;
  static constexpr int NotificationLimit = 50;

  void Inject(di::Injector& in);

  // Reads the first page of the player's notifications, replaces the cache with it, logs each one and
  // returns the stored list.
  async::Task<backend::NotificationList> UpdateNotificationsFromServer();
  // Views of the cached list by code (-2, -1, -3); nothing before a list is cached.
  std::optional<NotificationView> GetCachedFriendRequestNotifs() const;
  std::optional<NotificationView> GetCachedChatRequestNotifs() const;
  std::optional<NotificationView> GetCachedAcceptedFriendRequestNotifs() const;
  // Deletes these notifications, then refreshes; a failed deletion refreshes nothing.
  async::Task<> ClearNotifs(std::vector<std::string> notifIds);
  // For testers: deletes every cached notification; the cache is not refreshed. No cache: nothing.
  void ClearAllNotifs();

  const std::optional<backend::NotificationList>& CachedNotifs() const { return _cachedNotifs; }

 private:
  std::optional<NotificationView> ViewOf(int code) const;

  server::ServerData* _serverData = nullptr;
  std::optional<backend::NotificationList> _cachedNotifs;
};

}  // namespace tilvane::social
