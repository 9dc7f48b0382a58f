// The team chest as the last full fetch left it (application scope, never stored): the manager fills it, the
// chest's screens read it. The leaderboard renumbers the entries of PlayersRecords in place, so the rank the
// main popup writes is the one the rewards read. Main thread only.
#pragma once
#include <optional>
#include <vector>

#include "platform/core/Event.h"
#include "teams/TeamChestRecords.h"
#include "teams/network/TeamPayloads.h"

namespace tilvane::teams {

class TeamChestData {
 public:
  // A contributor row's hint bubble is open.
  bool IsShowingHint = false;
  std::vector<TeamChestLeaderboardUserData> PlayersRecords;
  // The team total, capped at the configuration's maxKeysNeeded.
  int TotalKeysCollected = 0;
  std::string TeamName;
  std::string TeamAvatar;  // decimal text of a badge id
  // The player's own entry of PlayersRecords, or null.
  TeamChestLeaderboardUserData* SelfPlayerRecord() {
    for (auto& record : PlayersRecords)
      if (record.IsOwnerRecord) return &record;
    return nullptr;
  }
  const TeamChestLeaderboardUserData* SelfPlayerRecord() const {
    return const_cast<TeamChestData*>(this)->SelfPlayerRecord();
  }
  // The player's own server record from the last fetch that found one.
  std::optional<TeamChestUserData> SelfPlayerDataFetched;
  // A full fetch has saved its result (stays set).
  bool HasSavedData = false;

  core::Event<> OnIncreaseButtonClicked;
  void InvokeIncreaseButtonClicked() { OnIncreaseButtonClicked.Invoke(); }
};

}  // namespace tilvane::teams
