// The catalogue of team badges, authored in assets/config/teams/TeamAvatarsConfig.json: each badge a
// background and an icon sprite under an id. The ids are 0, 1, 2, ... in list order and defaultAvatarId (the
// badge of a player without a team) is one of them; TeamConfigAssets refuses a file that breaks either.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/JsonRecord.h"
#include "teams/state/TeamSignals.h"

namespace tilvane::teams {

struct TeamAvatar {
  TeamAvatar() = default;
  TeamAvatar(int id, std::string background, std::string icon)
      : id(id), background(std::move(background)), icon(std::move(icon)) {}

  int id = 0;
  std::string background;  // sprite name
  std::string icon;        // sprite name

  int ID() const { return id; }
  const std::string& Background() const { return background; }
  const std::string& Icon() const { return icon; }
};
TILVANE_JSON_FIELDS(TeamAvatar, id, background, icon)

struct TeamAvatarsConfig {
  std::vector<TeamAvatar> teamAvatars;
  int defaultAvatarId = -1;  // -1: not written, which the loader refuses

  const std::vector<TeamAvatar>& TeamAvatars() const { return teamAvatars; }
  int DefaultAvatarId() const { return defaultAvatarId; }

  // The first badge of that id; an id not in the catalogue throws std::out_of_range.
  const TeamAvatar& GetAvatarInfo(AvatarID id) const { return GetAvatarInfo(id.ID); }
  const TeamAvatar& GetAvatarInfo(int id) const;
  bool Contains(int id) const;

  // The badge a team record's badge text names ("3"); text that is not a decimal id of the catalogue gives
  // defaultAvatarId, logged, so a team written by an older or broken client still shows a badge.
  AvatarID FromServerText(std::string_view text) const;
};
TILVANE_JSON_FIELDS(TeamAvatarsConfig, teamAvatars, defaultAvatarId)

}  // namespace tilvane::teams
