/*
 * Runs both sides of a referral. Redeeming a code sends its owner a friend request and a
 * ReferralCodeUsed direct message; on the owner's side, AcceptRedeemers looks for that pair,
 * accepts the request and queues a reward. Back on the redeemer's side, FindAcceptances spots the
 * acceptance through its notification and the message sent earlier, and may queue a reward too.
 * Queued rewards live in an in-memory list and in the saved referral data, which have to change
 * together, and TryClaimOneReferralReward takes them out from the front.
 */
#include "social/ReferralManager.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "app/config/ReferralConfig.h"
#include "app/services/DateTime.h"
#include "economy/shop/RewardManager.h"
#include "platform/backend/ApiResponseException.h"
#include "platform/backend/IClient.h"
#include "platform/core/Log.h"
#include "platform/di/Injector.h"
#include "platform/text/Format.h"
#include "server/ServerData.h"
#include "social/ConfigTexts.h"
#include "social/ChatMessageManager.h"
#include "social/FriendManager.h"
#include "social/NakamaNotificationManager.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/ReferralData.h"

namespace tilvane::social {

namespace {

bool IsKnownCause(storage::ReferralRewardCause cause) {
  return cause == storage::ReferralRewardCause::MyReferralIsUsed ||
         cause == storage::ReferralRewardCause::SomeOneAcceptedMyRequest;
}

// One such message anywhere in the page that was read is enough; its position does not matter.
bool HoldsReferralCodeUsed(const std::vector<ApiChannelMessageAndDeserializedContent>& pairs) {
  return std::any_of(pairs.begin(), pairs.end(), [](const ApiChannelMessageAndDeserializedContent& p) {
    return p.deserializedContent.type == DirectMessageType::ReferralCodeUsed;
  });
}

}  // namespace

ReferralManager::~ReferralManager() = default;

void ReferralManager::Inject(di::Injector& in) {
  // Player preferences are the one required dependency. The others may stay null, which is why the
  // methods test them before starting their work.
  in(_playerPrefsManager)
      .Optional(_texts)
      .Optional(_serverData)
      .Optional(_chatMessageManager)
      .Optional(_friendManager)
      .Optional(_notificationManager)
      .Optional(_referralConfig)
      .Optional(_rewardManager)
      .Optional(_shareSheet);
  TakeSavedRewards();
}

void ReferralManager::TakeSavedRewards() {
  // The flag is set only once the referral data exists, so a call that comes too early does not
  // use up the single load. After that load the saved list is not copied again, which would
  // overwrite the list in memory.
  if (_tookSavedRewards || !_playerPrefsManager || !_playerPrefsManager->ReferralData) return;
  _tookSavedRewards = true;
  auto& saved = _playerPrefsManager->ReferralData->ClaimableRewards();
  // A saved reward of a cause this game does not know is dropped; the others stay in their order.
  const auto unknown = std::remove_if(saved.begin(), saved.end(), [](const storage::ReferralClaimableReward& r) {
    if (IsKnownCause(r.cause)) return false;
    core::Log::Warning("[ReferralManager]: dropped a saved referral reward of unknown cause " +
                       std::to_string(static_cast<int>(r.cause)) + " (claimableRewards)");
    return true;
  });
  // The data is written back only when something was dropped; an unchanged list costs no save.
  if (unknown != saved.end()) {
    saved.erase(unknown, saved.end());
    _playerPrefsManager->ReferralData->SaveJsonObject(false);
  }
  _claimableRewards = saved;
}

bool ReferralManager::HasInvitesReachedLimit() const {
  // Without a configuration the limit is 0, so even a count of 0 invites already reads as having
  // reached it.
  const int limit = _referralConfig ? _referralConfig->maxNumberOfInvites : 0;
  return _playerPrefsManager->ReferralData->NumberOfInvites() >= limit;
}

std::vector<storage::UsedReferralCodeAndStatus>& ReferralManager::GetUsedReferralCodesData() {
  return _playerPrefsManager->ReferralData->UsedReferralCodes();
}

void ReferralManager::UseReferralCode(std::string referralCode, std::function<void(std::string)> onSuccess,
                                      std::function<void(UseRefCodeFailureCause)> onFailure) {
  // The task is not awaited; the outcome arrives through one of the two callbacks. The arguments
  // are passed by value so that the coroutine owns them for as long as it runs.
  RedeemCode(std::move(referralCode), std::move(onSuccess), std::move(onFailure)).Forget();
}

async::Task<> ReferralManager::RedeemCode(std::string referralCode, std::function<void(std::string)> onSuccess,
                                          std::function<void(UseRefCodeFailureCause)> onFailure) {
  UseRefCodeFailureCause failure = UseRefCodeFailureCause::None;
  std::string displayName;
  try {
    if (!_friendManager || !_chatMessageManager) throw std::logic_error("no friends to redeem a code with");
    // The code is the owner's user name, the same text ShareReferralCode puts in the invitation,
    // so it can be checked against the friend list directly.
    auto inList = _friendManager->IsUserInMyFriendList(referralCode);
    if (co_await std::move(inList)) {
      failure = UseRefCodeFailureCause::AlreadyFriends;
    } else {
      auto add = _friendManager->AddUserToFriendListWithUsername(referralCode);
      co_await std::move(add);
      // The message needs the owner's id, while the code only gives the name. An unknown name
      // throws here and ends as UnexpectedError, because the exception is not an
      // ApiResponseException.
      auto lookUp = GetUserByItsUsername(referralCode);
      const backend::User owner = co_await std::move(lookUp);
      auto send = _chatMessageManager->SendDirectMsgToUser(owner.Id, {DirectMessageType::ReferralCodeUsed, std::nullopt});
      co_await std::move(send);
      auto refresh = _friendManager->UpdateFriendListFromServer(true);
      co_await std::move(refresh);
      // Recorded last: a throw in any earlier step skips this line, so a code counts as used only
      // after the request, the message and the refresh went through.
      _playerPrefsManager->ReferralData->AddNewUsedReferralCodeData(referralCode, owner.Id);
      displayName = owner.DisplayName;
    }
  } catch (const backend::ApiResponseException& e) {
    // A positive status means the backend answered and refused, which is reported as an invalid
    // code. Without one, as with a status of 0, the failure is reported as unexpected.
    failure = e.StatusCode > 0 ? UseRefCodeFailureCause::InvalidCode : UseRefCodeFailureCause::UnexpectedError;
    core::Log::Warning(std::string("[ReferralManager]: UseReferralCode: ") + e.what());
  } catch (const std::exception& e) {
    failure = UseRefCodeFailureCause::UnexpectedError;
    core::Log::Warning(std::string("[ReferralManager]: UseReferralCode: ") + e.what());
  }
  // The callbacks run outside the try block, so an exception thrown by one of them is not mistaken
  // for a failed redemption, and onFailure cannot follow onSuccess.
  if (failure != UseRefCodeFailureCause::None) {
    if (onFailure) onFailure(failure);
  } else if (onSuccess) {
    onSuccess(displayName);
  }
}

async::Task<backend::User> ReferralManager::GetUserByItsUsername(std::string userName) {
  auto get = _serverData->Client->GetUsersAsync(*_serverData->Session, {}, {std::move(userName)});
  const std::vector<backend::User> users = co_await std::move(get);
  if (users.empty()) throw std::runtime_error("no user has that name");
  co_return users.front();
}

async::Task<std::string> ReferralManager::GetUserDisplayName(std::string userId) {
  auto get = _serverData->Client->GetUsersAsync(*_serverData->Session, {std::move(userId)}, {});
  const std::vector<backend::User> users = co_await std::move(get);
  // Unlike the lookup by name, a missing user is no error here: the reward is still queued, with
  // an empty display name.
  co_return users.empty() ? std::string() : users.front().DisplayName;
}

async::Task<> ReferralManager::CheckIfAnyoneUsedMyReferralCode() {
  std::string error;
  try {
    auto run = AcceptRedeemers();
    // Awaiting inside the try brings any failure of the pass here, where it ends as a log entry;
    // the caller's await does not throw for it.
    co_await std::move(run);
  } catch (const std::exception& e) {
    error = e.what();
  }
  if (!error.empty())
    core::Log::Error("[ReferralManager]: CheckIfAnyoneUsedMyReferralCode encounters an error : " + error);
}

async::Task<> ReferralManager::AcceptRedeemers() {
  if (!_notificationManager || !_friendManager || !_chatMessageManager) co_return;
  auto refresh = _notificationManager->UpdateNotificationsFromServer();
  co_await std::move(refresh);
  std::vector<backend::Notification> requests;
  std::vector<backend::Notification> chats;
  // Copies are needed because ClearNotifs in the loop below refreshes the cached list that the
  // views read, and that would invalidate a running iteration.
  if (auto view = _notificationManager->GetCachedFriendRequestNotifs()) requests = view->ToVector();
  if (auto view = _notificationManager->GetCachedChatRequestNotifs()) chats = view->ToVector();
  for (const backend::Notification& chat : chats) {
    // A redeemer leaves two notifications, a chat and a friend request, and both must come from
    // the same sender. A chat from one user and a request from another do not match.
    const auto request = std::find_if(requests.begin(), requests.end(),
                                      [&](const backend::Notification& n) { return n.SenderId == chat.SenderId; });
    if (request == requests.end()) continue;
    const std::string sender = chat.SenderId;
    const std::string requestId = request->Id;
    auto list = _chatMessageManager->GetDirectChannelMessagesWithUser(sender, ChatMessageManager::ChannelReadLimit);
    const backend::ChannelMessageList messages = co_await std::move(list);
    // The two notifications alone could come from an ordinary friend, so the channel itself must
    // hold the ReferralCodeUsed message before the request is accepted.
    if (!HoldsReferralCodeUsed(_chatMessageManager->GetApiChannelMessageAndDeserializedContents(messages))) continue;
    auto accept = _friendManager->AddUserToFriendListWithUserId(sender);
    co_await std::move(accept);
    auto friends = _friendManager->UpdateFriendListFromServer(true);
    co_await std::move(friends);
    // Both notifications go together, so the next pass no longer finds the pair and does not
    // handle this sender again.
    auto clear = _notificationManager->ClearNotifs({chat.Id, requestId});
    co_await std::move(clear);
    _playerPrefsManager->ReferralData->SaveUserIdToUsersWhoUsedMyReferralCode(sender);
    auto name = GetUserDisplayName(sender);
    std::string displayName = co_await std::move(name);
    AddClaimableReward(storage::ReferralClaimableReward(_referralConfig ? _referralConfig->inviteReward : app::ShopItem{},
                                                        std::move(displayName),
                                                        storage::ReferralRewardCause::MyReferralIsUsed,
                                                        app::DateTime::UtcNow()));
  }
}

async::Task<> ReferralManager::CheckIfTheUserIUsedHerReferralCodeAcceptedMeOrNot() {
  std::string error;
  try {
    auto run = FindAcceptances();
    co_await std::move(run);
  } catch (const std::exception& e) {
    error = e.what();
  }
  if (!error.empty())
    core::Log::Error("[ReferralManager]: CheckIfTheUserIUsedHerReferralCodeAcceptedMeOrNot encounters an error : " +
                     error);
}

async::Task<> ReferralManager::FindAcceptances() {
  if (!_notificationManager || !_chatMessageManager) co_return;
  auto refresh = _notificationManager->UpdateNotificationsFromServer();
  co_await std::move(refresh);
  std::vector<backend::Notification> accepted;
  // Copied for the same reason as in AcceptRedeemers: the loop refreshes the cache while it runs.
  if (auto view = _notificationManager->GetCachedAcceptedFriendRequestNotifs()) accepted = view->ToVector();
  for (const backend::Notification& notification : accepted) {
    const std::string sender = notification.SenderId;
    auto list = _chatMessageManager->GetDirectChannelMessagesWithUser(sender, ChatMessageManager::ChannelReadLimit);
    const backend::ChannelMessageList messages = co_await std::move(list);
    const auto pairs = _chatMessageManager->GetApiChannelMessageAndDeserializedContents(messages);
    // The message must be the player's own. One sent by the other user means that they redeemed
    // this player's code, which AcceptRedeemers handles.
    const auto mine = std::find_if(pairs.begin(), pairs.end(), [&](const ApiChannelMessageAndDeserializedContent& p) {
      return _chatMessageManager->IsMessageSentByMe(*p.channelMessage) &&
             p.deserializedContent.type == DirectMessageType::ReferralCodeUsed;
    });
    if (mine == pairs.end()) continue;
    // The message is the evidence for this acceptance. Once it is deleted, a later pass finds no
    // match for the sender and skips it, unless another such message remains.
    auto remove = _chatMessageManager->DeleteDirectMessageSentToUser(sender, mine->channelMessage->MessageId);
    co_await std::move(remove);
    auto clear = _notificationManager->ClearNotifs({notification.Id});
    co_await std::move(clear);
    auto& used = _playerPrefsManager->ReferralData->UsedReferralCodes();
    // Only the first acceptance earns a reward. If codes of A and B were used and A accepts first,
    // A is rewarded and marked Accepted; when B accepts, the check is true and B is only marked.
    // The check therefore has to come before the status change at the end of the loop.
    const bool rewardedBefore = std::any_of(used.begin(), used.end(), [](const storage::UsedReferralCodeAndStatus& u) {
      return u.status == storage::UsedReferralCodeStatus::Accepted;
    });
    if (!rewardedBefore) {
      auto name = GetUserDisplayName(sender);
      std::string displayName = co_await std::move(name);
      AddClaimableReward(storage::ReferralClaimableReward(
          _referralConfig ? _referralConfig->inviteReward : app::ShopItem{}, std::move(displayName),
          storage::ReferralRewardCause::SomeOneAcceptedMyRequest, app::DateTime::UtcNow()));
    }
    _playerPrefsManager->ReferralData->SetUsedReferralStatusToAccepted(sender);
  }
}

void ReferralManager::AddClaimableReward(storage::ReferralClaimableReward reward) {
  // Compares with unclaimed rewards only, by name and cause. A second "Ann" for MyReferralIsUsed
  // is dropped while the first waits, but "Ann" for SomeOneAcceptedMyRequest is added.
  const bool known = std::any_of(_claimableRewards.begin(), _claimableRewards.end(), [&](const auto& r) {
    return r.userDisplayName == reward.userDisplayName && r.cause == reward.cause;
  });
  if (known) return;
  _claimableRewards.push_back(reward);
  _playerPrefsManager->ReferralData->AddClaimableReward(std::move(reward));
}

bool ReferralManager::TryClaimOneReferralReward(std::function<void(storage::ReferralClaimableReward)> onRewardClaimed) {
  if (_claimableRewards.empty()) return false;
  // A copy, because the erase below removes the element that front() refers to, while the date and
  // the callback still need the record.
  const storage::ReferralClaimableReward reward = _claimableRewards.front();
  if (_rewardManager) _rewardManager->GrantRewards({reward.rewardItem});
  // The record's identity is its date: every record of that date goes, here and in the saved data.
  std::erase_if(_claimableRewards, [&](const auto& r) { return r.addedDate == reward.addedDate; });
  auto& saved = _playerPrefsManager->ReferralData->ClaimableRewards();
  // The saved list must lose the record too, otherwise TakeSavedRewards would bring it back at the
  // next start.
  std::erase_if(saved, [&](const auto& r) { return r.addedDate == reward.addedDate; });
  _playerPrefsManager->ReferralData->SaveJsonObject(false);
  if (onRewardClaimed) onRewardClaimed(reward);
  return true;
}

void ReferralManager::ShareReferralCode(std::function<void()> onFailure, std::function<void()> onComplete) {
  if (!_shareSheet) {
    if (onFailure) onFailure();
    return;
  }
  // The player's own user name serves as the code, which is what RedeemCode looks up. It stays
  // empty without a session.
  const std::string code = _serverData && _serverData->Session ? _serverData->Session->Username : std::string();
  std::string subject, body, link;
  if (_referralConfig) {
    subject = TextOf(_texts, _referralConfig->shareSubject);
    // The reward count is the first format argument and the code the second, so the configured
    // text has to expect them in that order.
    body = text::Format(TextOf(_texts, _referralConfig->shareText), _referralConfig->inviteReward.Count, code);
    link = TextOf(_texts, _referralConfig->shareUrl);
  }
  // The callbacks are moved into the handler, which owns them however long the share sheet stays
  // open. Every result other than NotShared counts as complete.
  _shareSheet->Share(subject, body, link,
                     [onFailure = std::move(onFailure), onComplete = std::move(onComplete)](app::ShareResult result,
                                                                                            const std::string&) {
                       if (result == app::ShareResult::NotShared) {
                         if (onFailure) onFailure();
                       } else if (onComplete) {
                         onComplete();
                       }
                     });
}

}  // namespace tilvane::social
