#include "teams/screens/TeamBadges.h"

#include <string>

#include "app/services/LogHelper.h"
#include "teams/state/TeamAvatarsConfig.h"

namespace tilvane::teams {

TeamBadgeModel BadgeOf(const TeamAvatarsConfig& config, int avatarId) {
  // The catalogue's ids are unique, so its first and last entry of an id are one.
  int id = avatarId;
  if (!config.Contains(id)) {
    app::LogHelper::WriteWarning("[TeamBadges]: badge " + std::to_string(avatarId) +
                                 " is not in the catalogue; showing the default badge.");
    id = config.defaultAvatarId;
  }
  if (!config.Contains(id)) return {};
  const TeamAvatar& avatar = config.GetAvatarInfo(id);
  return {avatar.background, avatar.icon};
}

TeamBadgeModel BadgeOfText(const TeamAvatarsConfig& config, std::string_view avatarUrl) {
  return BadgeOf(config, config.FromServerText(avatarUrl).ID);
}

}  // namespace tilvane::teams
