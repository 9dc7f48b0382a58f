// The player's friends on the game backend and the team invitations exchanged with them.
//
// The friend list is a cached copy of the backend's (every state, at most 1000 entries), fresh for one
// minute of the local clock and kept as it is while the session is not connected. Team invitations and
// their rejections are direct messages in the channel with each accepted friend: a reading of all those
// channels rebuilds the lists of invitations and rejections once, matches each of the player's rejections
// to the invitations of its own channel, and removes the player's rejections that no invitation of the
// other side needs any more. Application-wide, main thread only; callbacks may be absent.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/async/Task.h"
#include "platform/backend/BackendTypes.h"
#include "platform/core/Clock.h"
#include "social/ChatMessageManager.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::server {
class ServerData;
}
namespace tilvane::teams {
class TeamGeneralData;
}

namespace tilvane::social {

// A friend's standing toward the player's team, as the friends tab shows it.
enum class InvitationStatus : std::int32_t {
  None = 0,
  CanInvite = 1,
  CantInviteCauseOfNoGroups = 2,
  CantInviteCauseYourGroupCapIsFull = 3,
  InvitedAndWaiting = 4,
  AcceptedToJoinPublicGroup = 5,
  AcceptedAndWaitingForTheAdminCauseTheGroupIsPrivate = 6,
  Rejected = 7,
  AlreadyInSameGroups = 8,
};

class FriendManager {
 public:
  static constexpr int AcceptedFriendsState = 0;
  static constexpr int PendingFriendState = 2;
  static constexpr int FriendListLimit = 1000;
  static constexpr int PendingRequestsPrintLimit = 10;
  static constexpr std::chrono::seconds CacheLifetime{60};

  using Pair = ApiChannelMessageAndDeserializedContent;
  using Callback = std::function<void()>;

  void Inject(di::Injector& in);

  // The friend list as last read; none until the first successful read. Written only here.
  std::optional<backend::FriendList> CachedFriendList;

  // With `useCache`, a list read less than a minute ago is kept. While the session is not connected the
  // list is kept too. A failed listing faults and leaves the list and its time as they were.
  async::Task<> UpdateFriendListFromServer(bool useCache);
  // Refreshes (the cache allowed), then hands over the users of the accepted friends in list order; a
  // failed refresh ends without calling back.
  void GetAcceptedFriendsFromCachedList(std::function<void(std::vector<backend::User>)> onCompleted);
  // Ask the backend to add one friend; the cache is not refreshed. A refusal faults.
  async::Task<> AddUserToFriendListWithUsername(std::string username);
  async::Task<> AddUserToFriendListWithUserId(std::string userId);
  // Whether any cached friend, of any state, has exactly this user name (refreshed first when none is cached).
  async::Task<bool> IsUserInMyFriendList(std::string userName);
  // For testers: removes every cached friend on the backend, then refreshes.
  void DeleteAllFriends();
  // For testers: logs the user name and state of at most 10 received friend requests.
  void PrintPendingFriendRequests();

  // Sends an invitation to the player's team; with no team, or a blank team name, calls onNoGroups and
  // sends nothing.
  void SendGroupInvitationMessageToUser(std::string userId, Callback onNoGroups, Callback onSuccess,
                                        Callback onFailure);
  // Reads the channels with every accepted friend, one after the other, and rebuilds the invitation and
  // rejection lists. A failure stops the reading at that channel and is logged; onCompleted always runs.
  void OpenChannelWithAllAcceptedFriendsAndCacheInvitationsList(Callback onCompleted);
  // The cached invitations from others that are not to the player's own team (with no team, all of them).
  std::vector<Pair> GetInvitationsSentForMe() const;
  std::vector<Pair> GetInvitationsSentFromMe() const;
  // Answers an invitation with a rejection to its sender; on success the invitation leaves the cache.
  void RejectInvitation(const Pair& message, Callback onSuccess, Callback onFailure);
  // Joining through an invitation is not offered: does nothing and calls nothing.
  void AcceptGroupInvitation(const Pair& message, Callback onTargetGroupNull,
                             std::function<void(int)> onMinLevelNotReached,
                             std::function<void(bool, std::string)> onSuccess, Callback onFailure);
  // Not offered either: answers None and touches no channel.
  async::Task<InvitationStatus> GetInvitationStatusAndDeleteCorrespondingMessagesForUser(std::string userId);
  // For testers: removes every message the player sent in the channels with all accepted friends.
  async::Task<> CleanAllMessagesFromAllChannels();

  const std::vector<Pair>& CachedInvitations() const { return _cachedInvitations; }
  const std::vector<Pair>& RejectedRequests() const { return _rejectedRequests; }

 private:
  std::optional<std::string> CurrentTeamName() const;
  std::vector<backend::User> AcceptedFriends() const;
  async::Task<> ReadAllChannels(Callback onCompleted);
  async::Task<> ReadChannel(backend::User friendUser);
  async::Task<> SendInvitation(std::string userId, std::string teamName, Callback onSuccess, Callback onFailure);
  async::Task<> SendRejection(Pair message, Callback onSuccess, Callback onFailure);

  server::ServerData* _serverData = nullptr;
  teams::TeamGeneralData* _teamGeneralData = nullptr;
  ChatMessageManager* _chatMessageManager = nullptr;
  core::TimePoint _cachedTime{};
  std::vector<Pair> _cachedInvitations;
  std::vector<Pair> _rejectedRequests;
};

}  // namespace tilvane::social
