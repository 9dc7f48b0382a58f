// Badge look-ups of the team screens: the sprites of a badge id, with the catalogue's default badge (logged)
// for an id the catalogue lacks, so a team written by an older or broken client still shows a badge.
#pragma once
#include <string_view>

#include "teams/screens/TeamBadgePopUpController.h"

namespace tilvane::teams {

struct TeamAvatarsConfig;

TeamBadgeModel BadgeOf(const TeamAvatarsConfig& config, int avatarId);
// A badge id as a team record writes it ("3").
TeamBadgeModel BadgeOfText(const TeamAvatarsConfig& config, std::string_view avatarUrl);

}  // namespace tilvane::teams
