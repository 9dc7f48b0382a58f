// Adds the player to the leaderboards' ban list when the authored ban rules hold (BanUsersManager): the
// tournament handlers read the public ban document and pass their list here before they use it, so the
// player's own line is hidden and their ban flag set like a listed player's. Nothing is written to the
// server. Main thread only.
#pragma once
#include <string>

#include "live_events/framework/BannedUsers.h"
#include "platform/di/Lifecycle.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::live_events {

class BanUsersManager;

class BannedUsersManager : public di::IInitializable {
 public:
  void Inject(di::Injector& in);
  void Initialize() override {}

  // Adds `ownUserId` (once) when the ban rules hold; an empty id is never added.
  void AddCustomBannedUsers(BannedUsers& bannedUsers, const std::string& ownUserId) const;
  bool IsOwnBanned() const;

  void Set(const BanUsersManager* banUsersManager) { _banUsersManager = banUsersManager; }

 private:
  const BanUsersManager* _banUsersManager = nullptr;
};

}  // namespace tilvane::live_events
