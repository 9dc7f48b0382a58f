/*
 * Appends the player's id to the caller's ban list when the ban rules hold; without a
 * BanUsersManager the list stays unchanged.
 */
#include "live_events/BannedUsersManager.h"

#include "live_events/BanUsersManager.h"
#include "platform/di/Injector.h"

namespace tilvane::live_events {

void BannedUsersManager::Inject(di::Injector& in) { in.Optional(_banUsersManager); }

bool BannedUsersManager::IsOwnBanned() const { return _banUsersManager && _banUsersManager->IsUserBanned(); }

void BannedUsersManager::AddCustomBannedUsers(BannedUsers& bannedUsers, const std::string& ownUserId) const {
  // Contains keeps the id single when the list already names the player.
  if (ownUserId.empty() || !IsOwnBanned() || bannedUsers.Contains(ownUserId)) return;
  bannedUsers.bannedUsersIds.push_back(ownUserId);
}

}  // namespace tilvane::live_events
