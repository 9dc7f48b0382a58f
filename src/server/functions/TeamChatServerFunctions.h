// The game server's check of what members write into their team's chat channel. The client is trusted with
// nothing it writes: only typed messages (kind 1) and pass gifts (kinds 6 and 8) may be written; the sender's
// name and avatar are taken from the account; the text is at most MaxTextUnits UTF-16 units and the content at
// most MaxContentBytes; a member writes at most MaxWrites times in WriteWindowSeconds; a gift names only its
// sender in `userNames`, and a member posts one gift per kind and pass deadline. The fields the server or the
// reader sets (removed, reported, the ids, the join request's user) are written fresh. A refused write
// answers 400 (or 429 for too many writes) and nothing is stored.
//
// The server writes the rest of the chat itself: a member who joined, left or was removed (kinds 3, 4, 5),
// and the requests for lives (kind 7). The chat's functions act for the session's user in the user's own
// team's channel; replies carry the envelope {"success","code"}, "1" for a payload that is not the record
// named, "4" when the caller has no team or the channel holds no such message:
//   "request heart" {}: posts a life request as the caller (name and avatar from the account, no donors,
//     expiring after LifeRequestIntervalSeconds) and sets `lastRequestTime` in the caller's private
//     "team"/"general_data"; "5" while the last request's interval runs.
//   "donate heart" {messageId, senderId}: adds the caller's user name to the request's `userNames`, one life
//     with the caller's avatar to the requester's `donatedLives` and a heart to the team's `weeklyHearts`;
//     answers {"message":{"content":...}}, the updated request. "5" the caller's own request or not a request,
//     "6" the caller helped already, "7" expired or removed, "8" full (MaxLifeDonationCount).
//   "expire heart request" {messageId, senderId}: marks an expired request removed; {"messageId"}. "5" not
//     expired or not a request.
//   "edit chat" {content, messageId, channelId, teamId, senderId}: a gift (kinds 6, 8) the caller did not send
//     and has not collected takes the caller's user name in `userNames`; an expired gift may be marked removed.
//     Nothing else of the stored content changes. {"message":{"content":...}}; "5" any other edit.
//   "report chat" {channelId, messageId}: the caller's user name added to the message's `reportedList`; {}.
//     "5" no such message, "6" removed, "7" reported by the caller before.
#pragma once
#include <cstddef>
#include <string>

namespace tilvane::backend {
class EmbeddedBackend;
}

namespace tilvane::server {

class TeamChatServerFunctions {
 public:
  static constexpr std::size_t MaxContentBytes = 4096;
  static constexpr int MaxTextUnits = 200;
  static constexpr int MaxWrites = 5;
  static constexpr int WriteWindowSeconds = 10;
  // As the game's team configuration has them.
  static constexpr int LifeRequestIntervalSeconds = 4 * 3600;
  static constexpr int MaxLifeDonationCount = 5;

  // The gifts posted, one server-owned storage object per member, kind and pass deadline, unreadable by clients.
  static constexpr const char* PostedGiftsCollection = "chat_posted_gifts";

  static constexpr const char* RequestHeartRpc = "request heart";
  static constexpr const char* DonateHeartRpc = "donate heart";
  static constexpr const char* ExpireHeartRequestRpc = "expire heart request";
  static constexpr const char* EditChatRpc = "edit chat";
  static constexpr const char* ReportChatRpc = "report chat";

  // The kinds of the member posts.
  static constexpr int Joined = 3;
  static constexpr int Left = 4;
  static constexpr int Kick = 5;

  static void Install(backend::EmbeddedBackend& backend);
  // Announces in the team's channel that the user joined, left or was removed (`kind`), with the user's name
  // and avatar. A team without a channel yet gets the post all the same: its history holds it.
  static void PostMemberMessage(backend::EmbeddedBackend& backend, const std::string& teamId, const std::string& userId,
                                int kind);
};

}  // namespace tilvane::server
