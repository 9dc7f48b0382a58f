// Team state kept on the device only: scores, the ban flag, the cache of special chat messages, the teams
// tournament and the team chest. Its saves never reach the server, and the store's server passes skip it.
// Record and list getters return the model's own value: a change made through them is stored by the next
// save.
#pragma once
#include <utility>
#include <vector>

#include "storage/DatabaseModel.h"
#include "storage/TeamDataModel.h"

namespace tilvane::storage {

class TeamData final : public DatabaseModel<TeamDataModel> {
 public:
  using DatabaseModel::DatabaseModel;
  using ServerData = live_events::LiveEventServerData;
  using ClientData = live_events::LiveEventClientData;

  // Appends a copy of the message and saves; the cache has no size limit.
  void CacheChatMessage(const teams::ChatMessage& chatMessage);
  // Removes the first cached message equal to it in every field, and saves also when none was.
  void RemoveChatMessage(const teams::ChatMessage& chatMessage);
  // Empties the cache and saves.
  void ClearAllCachedChatMessages();

  int CachedPlayerScore() const { return DataModel.cachedPlayerScore; }
  void SetCachedPlayerScore(int value) { Set(DataModel.cachedPlayerScore, value); }
  bool IsPlayerBanned() const { return DataModel.isPlayerBanned; }
  void SetIsPlayerBanned(bool value) { Set(DataModel.isPlayerBanned, value); }
  int CachedTeamScore() const { return DataModel.cachedTeamScore; }
  void SetCachedTeamScore(int value) { Set(DataModel.cachedTeamScore, value); }
  std::vector<teams::ChatMessage>& CachedChatMessages() { return DataModel.cachedChatMessages; }
  // Stores without saving: the next save takes it along.
  void SetCachedChatMessages(std::vector<teams::ChatMessage> value) { DataModel.cachedChatMessages = std::move(value); }
  ServerData& TeamsTournamentLiveEventServerData() { return DataModel.teamsTournamentLiveEventServerData; }
  void SetTeamsTournamentLiveEventServerData(ServerData value) {
    Set(DataModel.teamsTournamentLiveEventServerData, std::move(value));
  }
  ClientData& TeamsTournamentLiveEventClientData() { return DataModel.teamsTournamentLiveEventClientData; }
  void SetTeamsTournamentLiveEventClientData(ClientData value) {
    Set(DataModel.teamsTournamentLiveEventClientData, std::move(value));
  }
  bool HasEnteredTeamsTournament() const { return DataModel.hasEnteredTeamsTournament; }
  void SetHasEnteredTeamsTournament(bool value) { Set(DataModel.hasEnteredTeamsTournament, value); }
  bool IsTeamsTournamentTutorialDone() const { return DataModel.isTeamsTournamentTutorialDone; }
  void SetIsTeamsTournamentTutorialDone(bool value) { Set(DataModel.isTeamsTournamentTutorialDone, value); }
  int CachedCrowns() const { return DataModel.cachedCrowns; }
  void SetCachedCrowns(int value) { Set(DataModel.cachedCrowns, value); }
  bool HasClaimedPrize() const { return DataModel.hasClaimedPrize; }
  void SetHasClaimedPrize(bool value) { Set(DataModel.hasClaimedPrize, value); }
  int TournamentSize() const { return DataModel.tournamentSize; }
  void SetTournamentSize(int value) { Set(DataModel.tournamentSize, value); }
  bool StartCaching() const { return DataModel.startCaching; }
  void SetStartCaching(bool value) { Set(DataModel.startCaching, value); }
  ServerData& TeamChestLiveEventServerData() { return DataModel.teamChestLiveEventServerData; }
  void SetTeamChestLiveEventServerData(ServerData value) {
    Set(DataModel.teamChestLiveEventServerData, std::move(value));
  }
  ClientData& TeamChestLiveEventClientData() { return DataModel.teamChestLiveEventClientData; }
  void SetTeamChestLiveEventClientData(ClientData value) {
    Set(DataModel.teamChestLiveEventClientData, std::move(value));
  }
  int CachedKeysAmount() const { return DataModel.cachedKeysAmount; }
  void SetCachedKeysAmount(int value) { Set(DataModel.cachedKeysAmount, value); }
  int CachedKeysHud() const { return DataModel.cachedKeysHud; }
  void SetCachedKeysHud(int value) { Set(DataModel.cachedKeysHud, value); }
  int LastSeenKeys() const { return DataModel.lastSeenKeys; }
  void SetLastSeenKeys(int value) { Set(DataModel.lastSeenKeys, value); }
  bool HasEnteredTeamChest() const { return DataModel.hasEnteredTeamChest; }
  void SetHasEnteredTeamChest(bool value) { Set(DataModel.hasEnteredTeamChest, value); }
  bool CanReceiveChest() const { return DataModel.canReceiveChest; }
  void SetCanReceiveChest(bool value) { Set(DataModel.canReceiveChest, value); }
  bool HasReceivedTeamChest() const { return DataModel.hasReceivedTeamChest; }
  void SetHasReceivedTeamChest(bool value) { Set(DataModel.hasReceivedTeamChest, value); }
  bool IsCaching() const { return DataModel.isCaching; }
  void SetIsCaching(bool value) { Set(DataModel.isCaching, value); }
};

}  // namespace tilvane::storage
