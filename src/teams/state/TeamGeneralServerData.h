// The player's private team record on the server (collection "team", key "general_data"): when the player
// last asked the team for lives, the lives teammates gave that wait to be claimed, and the teams the player
// reported. Written with the field names as keys in this order; a list missing when read is empty.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/json/JsonRecord.h"

namespace tilvane::teams {

struct Donator {
  std::string avatarUrl;  // the donor's profile avatar
  bool operator==(const Donator&) const = default;
};
TILVANE_JSON_FIELDS(Donator, avatarUrl)

struct DonatedLifeRecordData {
  int donatedCount = 0;
  std::vector<Donator> donators;
  bool operator==(const DonatedLifeRecordData&) const = default;
};
TILVANE_JSON_FIELDS(DonatedLifeRecordData, donatedCount, donators)

struct TeamGeneralServerData {
  std::int64_t lastRequestTime = 0;  // seconds since 1970 (UTC) of the player's last request for lives
  std::vector<DonatedLifeRecordData> donatedLives;
  std::vector<std::string> reportedTeams;
  bool operator==(const TeamGeneralServerData&) const = default;
};
TILVANE_JSON_FIELDS(TeamGeneralServerData, lastRequestTime, donatedLives, reportedTeams)

}  // namespace tilvane::teams
