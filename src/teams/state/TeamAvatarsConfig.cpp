/*
 * Searches the badge list by id and turns a team record's badge text into an id that the list is
 * known to hold.
 */
#include "teams/state/TeamAvatarsConfig.h"

#include <charconv>
#include <stdexcept>

#include "app/services/LogHelper.h"

namespace tilvane::teams {

// The reference points into teamAvatars, so it lasts only until that list is changed or destroyed.
const TeamAvatar& TeamAvatarsConfig::GetAvatarInfo(int id) const {
  for (const TeamAvatar& avatar : teamAvatars)
    if (avatar.id == id) return avatar;
  throw std::out_of_range("no team avatar with id " + std::to_string(id));
}

bool TeamAvatarsConfig::Contains(int id) const {
  for (const TeamAvatar& avatar : teamAvatars)
    if (avatar.id == id) return true;
  return false;
}

AvatarID TeamAvatarsConfig::FromServerText(std::string_view text) const {
  int id = 0;
  // from_chars takes no leading space or plus sign and reports a number too large for int as an
  // error. Since end must also reach the end of the text, "3" passes if badge 3 exists, while
  // "3x", " 3" and "+3" give the default badge.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
  if (!text.empty() && error == std::errc() && end == text.data() + text.size() && Contains(id)) return AvatarID{id};
  app::LogHelper::WriteWarning("[TeamAvatarsConfig]: badge \"" + std::string(text) +
                               "\" is not in the catalogue; showing the default badge.");
  return AvatarID{defaultAvatarId};
}

}  // namespace tilvane::teams
