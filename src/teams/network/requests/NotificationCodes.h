// Backend notification codes the team feature declares. Nothing in the game acts on them yet.
#pragma once

namespace tilvane::teams {

struct NotificationCodes {
  static constexpr int UserKickedNotification = 100;
};

}  // namespace tilvane::teams
