// The stored shape of the team state kept on the device: scores, the ban flag, the cache of special chat
// messages, the teams tournament and the team chest.
#pragma once
#include <vector>

#include "storage/LiveEventClientData.h"
#include "storage/LiveEventServerData.h"
#include "storage/ChatMessage.h"

namespace tilvane::storage {

// A plain value whose defaults are the state of a device with nothing stored: zero scores and
// counts, an empty message cache and, but for isCaching, flags that are false.
struct TeamDataModel {
  int cachedPlayerScore = 0;
  bool isPlayerBanned = false;
  int cachedTeamScore = 0;
  std::vector<teams::ChatMessage> cachedChatMessages;
  // The tournament and the chest each have a server record and a client record of the same two
  // types. The compiler therefore accepts one event's record where the other's is meant, so check
  // the name when copying or setting them.
  live_events::LiveEventServerData teamsTournamentLiveEventServerData;
  live_events::LiveEventClientData teamsTournamentLiveEventClientData;
  bool hasEnteredTeamsTournament = false;
  bool isTeamsTournamentTutorialDone = false;
  int cachedCrowns = 0;
  bool hasClaimedPrize = false;
  int tournamentSize = 0;
  bool startCaching = false;
  live_events::LiveEventServerData teamChestLiveEventServerData;
  live_events::LiveEventClientData teamChestLiveEventClientData;
  int cachedKeysAmount = 0;
  int cachedKeysHud = 0;
  int lastSeenKeys = 0;
  bool hasEnteredTeamChest = false;
  bool canReceiveChest = false;
  bool hasReceivedTeamChest = false;
  // Unlike the other flags this one starts true, so a fresh model has isCaching set while
  // startCaching is not.
  bool isCaching = true;

  // Hands each member to the visitor under its quoted name, by reference, so a visitor given a
  // mutable model can write to it. The visitor must accept ints, bools, the message list and both
  // event record types. A member left out here would keep its default when a model is filled
  // through this list.
  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("cachedPlayerScore", self.cachedPlayerScore);
    field("isPlayerBanned", self.isPlayerBanned);
    field("cachedTeamScore", self.cachedTeamScore);
    field("cachedChatMessages", self.cachedChatMessages);
    field("teamsTournamentLiveEventServerData", self.teamsTournamentLiveEventServerData);
    field("teamsTournamentLiveEventClientData", self.teamsTournamentLiveEventClientData);
    field("hasEnteredTeamsTournament", self.hasEnteredTeamsTournament);
    field("isTeamsTournamentTutorialDone", self.isTeamsTournamentTutorialDone);
    field("cachedCrowns", self.cachedCrowns);
    field("hasClaimedPrize", self.hasClaimedPrize);
    field("tournamentSize", self.tournamentSize);
    field("startCaching", self.startCaching);
    field("teamChestLiveEventServerData", self.teamChestLiveEventServerData);
    field("teamChestLiveEventClientData", self.teamChestLiveEventClientData);
    field("cachedKeysAmount", self.cachedKeysAmount);
    field("cachedKeysHud", self.cachedKeysHud);
    field("lastSeenKeys", self.lastSeenKeys);
    field("hasEnteredTeamChest", self.hasEnteredTeamChest);
    field("canReceiveChest", self.canReceiveChest);
    field("hasReceivedTeamChest", self.hasReceivedTeamChest);
    field("isCaching", self.isCaching);
  }
};

}  // namespace tilvane::storage
