/*
 * Runs both sides of a referral: claiming another player's code, and paying this player when
 * others claim theirs. Socket events are posted to the main thread and lead to CheckForUsedCode,
 * which fills the lists of waiting, seen and claimer ids. GetReward then moves the first waiting
 * id to the paid list and pays one ladder step, and HasAnyNotif starts the backend deletion once
 * nothing waits. These lists live in memory only, while the ladder step and the popup flags go
 * through ReferralData. Inject must run before Initialize, and Dispose cuts the socket handlers
 * off.
 */
#include "social/FriendReferralManager.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "analytics/DesignEventEmitter.h"
#include "app/config/GroupFeatureConfig.h"
#include "app/config/ReferralConfig.h"
#include "app/services/CoreMetaData.h"
#include "app/services/TilvaneEventSystemManager.h"
#include "app/services/TilvaneGameEvents.h"
#include "economy/shop/ResourceManager.h"
#include "economy/shop/RewardManager.h"
#include "platform/async/Scheduler.h"
#include "platform/backend/IClient.h"
#include "platform/core/Log.h"
#include "platform/device/PlayerPrefs.h"
#include "platform/di/Injector.h"
#include "platform/json/Json.h"
#include "platform/json/JsonUtility.h"
#include "platform/text/Format.h"
#include "server/ServerData.h"
#include "storage/CoreGameData.h"
#include "storage/FileTime.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/ReferralData.h"
#include "social/ConfigTexts.h"

namespace tilvane::social {

namespace {

// Calling an empty std::function throws, so absent callbacks are skipped here.
void Call(const std::function<void()>& callback) {
  if (callback) callback();
}

// Drops repeats in place and keeps the order of first appearance: a, b, a becomes a, b. The order
// matters because waiting ids are paid from the front.
void KeepFirstOfEach(std::vector<std::string>& ids) {
  std::vector<std::string> kept;
  for (std::string& id : ids)
    if (std::find(kept.begin(), kept.end(), id) == kept.end()) kept.push_back(std::move(id));
  ids = std::move(kept);
}

}  // namespace

FriendReferralManager::~FriendReferralManager() { Dispose(); }

// The first two services are required and are used without a null test. The optional ones may stay
// null, so a method tests them before calling into them; _texts is only handed on to TextOf.
void FriendReferralManager::Inject(di::Injector& in) {
  in(_serverData)(_playerPrefsManager)
      .Optional(_texts)
      .Optional(_referralConfig)
      .Optional(_groupFeatureConfig)
      .Optional(_coreMetaData)
      .Optional(_eventSystem)
      .Optional(_rewardManager)
      .Optional(_resourceManager)
      .Optional(_designEvents)
      .Optional(_shareSheet)
      .Optional(_screens);
}

void FriendReferralManager::Initialize() {
  // Both events may come from the socket's thread: the check runs on the main thread.
  _connectHandler = _serverData->OnSocketInitialized.Add([this, alive = _alive] {
    // The posted task may run after this object is gone. The shared flag outlives it, so the task
    // reads *alive before it touches any member.
    async::Scheduler::Main().Post([this, alive] {
      // The flag is read and set only on the main thread, so it needs no lock, and later
      // reconnections start no further check.
      if (!*alive || _checkedOnConnection) return;
      _checkedOnConnection = true;
      CheckForUsedCode().Forget();
    });
  });
  _notificationHandler = _serverData->OnNotificationReceived.Add([this, alive = _alive](const backend::Notification&) {
    async::Scheduler::Main().Post([this, alive] {
      if (*alive) CheckForUsedCode().Forget();
    });
  });
}

// Lowers the shared flag first, so tasks already posted do nothing when they run. Zeroed handler
// ids leave a second call, such as the destructor's after an explicit Dispose, nothing to remove.
void FriendReferralManager::Dispose() {
  *_alive = false;
  if (_serverData) {
    if (_connectHandler) _serverData->OnSocketInitialized.Remove(_connectHandler);
    if (_notificationHandler) _serverData->OnNotificationReceived.Remove(_notificationHandler);
  }
  _connectHandler = 0;
  _notificationHandler = 0;
}

std::string FriendReferralManager::Username() const {
  return _serverData && _serverData->Session ? _serverData->Session->Username : std::string();
}

// Returns a reference, so a missing configuration needs an empty vector with static lifetime
// rather than a local one.
const std::vector<app::RewardContent>& FriendReferralManager::Ladder() const {
  static const std::vector<app::RewardContent> none;
  return _groupFeatureConfig ? _groupFeatureConfig->referralRewards : none;
}

bool FriendReferralManager::HasOnDemandEnterReferralCodePopup() const {
  const storage::ReferralData& data = *_playerPrefsManager->ReferralData;
  if (data.IsCodeUsed() || data.IsCodeDemandPopupShown()) return false;
  if (_coreMetaData && _coreMetaData->IsReferralRequestPopupShown) return false;
  if (!_groupFeatureConfig) return false;
  const auto& levels = _groupFeatureConfig->levelsInvitationCodeOnDemand;
  // The level must equal a listed one: with levels 10 and 20, a player at 11 is not asked until
  // 20.
  return std::find(levels.begin(), levels.end(), _playerPrefsManager->CoreGameData->CurrentLevel()) != levels.end();
}

void FriendReferralManager::ShowPopup(IReferralPopups& popups) {
  // An explicit request goes straight to the referral popup and leaves the demand flags alone, so
  // the demand to enter a code can still come at a later call.
  if (ShowPopupOnDemand) {
    popups.ShowReferralPopup();
  } else if (HasOnDemandEnterReferralCodePopup()) {
    // Both flags are set before the player answers, so a dismissed demand is not repeated. The
    // confirmation keeps a reference to popups, which must therefore live until the player has
    // answered.
    if (_coreMetaData) _coreMetaData->IsReferralRequestPopupShown = true;
    _playerPrefsManager->ReferralData->SetIsCodeDemandPopupShown(true);
    if (_screens) _screens->ShowReferralCodeDemand([&popups] { popups.ShowReferralEnterCodePopup(); });
  } else {
    popups.ShowReferralPopup();
  }
  ShowPopupOnDemand = false;
}

void FriendReferralManager::SendFriendRequest(std::string code) { ClaimCode(std::move(code)).Forget(); }

async::Task<> FriendReferralManager::ClaimCode(std::string code) {
  // Without a session Username() is empty, so a typed code passes this test and ends as
  // InvalidCode through the throw below.
  if (code == Username()) {
    if (_screens) _screens->ShowAddFriendError(UseRefCodeFailureCause::OwnCode);
    co_return;
  }
  if (_screens) _screens->ShowLoading(true);
  bool claimed = false;
  try {
    // Throwing sends a missing session down the same path as a refusal by the server, so the
    // loading overlay is lifted in both cases.
    if (!_serverData->Client || !_serverData->Session) throw std::runtime_error("no session to claim a code with");
    // The backend client's JSON writer makes the payload, so any text the player typed stays one string.
    auto rpc = _serverData->Client->RpcAsync(*_serverData->Session, "claim_code",
                                             json::Dump(json::Json{{"username", code}}));
    co_await std::move(rpc);
    claimed = true;
  } catch (const std::exception& e) {
    core::Log::Warning(std::string("[FriendReferralManager]: claim_code: ") + e.what());
  }
  if (_screens) _screens->ShowLoading(false);
  if (!claimed) {
    if (_screens) _screens->ShowAddFriendError(UseRefCodeFailureCause::InvalidCode);
    co_return;
  }
  // Stored before the friend request is tried, so a failure there cannot make the demand popup
  // come up again for a code already claimed.
  _playerPrefsManager->ReferralData->SetIsCodeUsed(true);
  bool requested = false;
  try {
    auto add = _serverData->Client->AddFriendsAsync(*_serverData->Session, {}, {code});
    co_await std::move(add);
    requested = true;
  } catch (const std::exception& e) {
    core::Log::Warning(std::string("[FriendReferralManager]: friend request: ") + e.what());
  }
  // The server has taken the claim: its reward is paid whatever the friend request does.
  const app::ShopItem coins{app::ResourceType::Coin, CodeEnteredCoins};
  if (_rewardManager) _rewardManager->GrantRewards({coins});
  if (_screens) _screens->ShowReward({coins}, _referralConfig ? TextOf(_texts, _referralConfig->codeEntered) : "", {});
  if (_designEvents) _designEvents->OnEnterInvitationCode();
  if (!requested && _screens) _screens->ShowAddFriendError(UseRefCodeFailureCause::None);
}

async::Task<> FriendReferralManager::CheckForUsedCode() {
  if (!_serverData->Client || !_serverData->Session) co_return;
  backend::NotificationList list;
  try {
    auto listing = _serverData->Client->ListNotificationsAsync(*_serverData->Session, NotificationCheckLimit, "");
    list = co_await std::move(listing);
  } catch (const std::exception& e) {
    core::Log::Warning(std::string("[FriendReferralManager]: listing notifications: ") + e.what());
    co_return;
  }
  // Claimers are gathered whether or not their notification is already paid, and are kept for
  // later calls: a claimer sends the friend request after the claim, so it may arrive later than
  // the notification.
  for (const backend::Notification& n : list.Notifications)
    if (n.Code == CodeClaimedNotifCode) _codeClaimerIds.push_back(n.SenderId);
  KeepFirstOfEach(_codeClaimerIds);
  OnNotificationListReceived(list);
  // Comes after the waiting ids are stored, so a failure to accept friends costs no reward.
  try {
    auto accept = AcceptCodeClaimers();
    co_await std::move(accept);
  } catch (const std::exception& e) {
    core::Log::Warning(std::string("[FriendReferralManager]: accepting friend requests: ") + e.what());
  }
}

async::Task<> FriendReferralManager::AcceptCodeClaimers() {
  if (_codeClaimerIds.empty() || !_serverData->Client || !_serverData->Session) co_return;
  // A copy, because another check may add to or replace _codeClaimerIds while this coroutine is
  // suspended.
  const std::vector<std::string> senders = _codeClaimerIds;
  auto listing = _serverData->Client->ListFriendsAsync(*_serverData->Session, ReceivedFriendRequestState,
                                                       FriendRequestsLimit, "");
  const backend::FriendList requests = co_await std::move(listing);
  for (const backend::Friend& request : requests.Friends) {
    // Only a player who claimed the code gets a friend of the player: no stranger's request is accepted.
    if (std::find(senders.begin(), senders.end(), request.User.Id) == senders.end()) continue;
    auto add = _serverData->Client->AddFriendsAsync(*_serverData->Session, {request.User.Id}, {});
    co_await std::move(add);
  }
}

void FriendReferralManager::OnNotificationListReceived(const backend::NotificationList& list) {
  if (!list.Notifications.empty()) {
    for (const backend::Notification& n : list.Notifications) {
      if (n.Code != CodeClaimedNotifCode) continue;
      // Paid ids are noted here too, so a notification listed again is still deleted, though it no
      // longer waits for a reward.
      _notificationIds.push_back(n.Id);
      if (std::find(_paidNotificationIds.begin(), _paidNotificationIds.end(), n.Id) == _paidNotificationIds.end())
        _cachedNotificationIds.push_back(n.Id);
    }
    KeepFirstOfEach(_cachedNotificationIds);
    KeepFirstOfEach(_notificationIds);
    if (!_cachedNotificationIds.empty()) {
      _hasNewNotif = true;
      return;
    }
  }
  _hasNewNotif = false;
}

// Not a plain query: deletion starts only when no id waits, since an unpaid notification deleted
// on the backend could not be listed again after a restart.
bool FriendReferralManager::HasAnyNotif() {
  if (!_cachedNotificationIds.empty()) return true;
  DeleteNotification().Forget();
  return false;
}

void FriendReferralManager::RemoveFirstCachedNotifId() {
  if (_cachedNotificationIds.empty()) return;
  _paidNotificationIds.push_back(_cachedNotificationIds.front());
  _cachedNotificationIds.erase(_cachedNotificationIds.begin());
}

async::Task<> FriendReferralManager::DeleteNotification() {
  // _deleting keeps a second call from sending the same ids while the first is still suspended.
  if (_notificationIds.empty() || _deleting || !_serverData->Client || !_serverData->Session) co_return;
  _deleting = true;
  const std::vector<std::string> ids = _notificationIds;
  try {
    auto remove = _serverData->Client->DeleteNotificationsAsync(*_serverData->Session, ids);
    co_await std::move(remove);
    // Removes just the ids that were sent. If a and b were sent and c was added during the wait, c
    // stays for the next deletion. After a failure all of them stay and are tried again.
    std::erase_if(_notificationIds,
                  [&](const std::string& id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); });
  } catch (const std::exception& e) {
    core::Log::Warning(std::string("[FriendReferralManager]: deleting notifications: ") + e.what());
  }
  _deleting = false;
}

void FriendReferralManager::GetReward(const std::vector<app::RewardContent>& rewards,
                                      std::function<void()> onItemRewardClaimed,
                                      std::function<void()> onDecorativeItemRewardClaimed) {
  // The id is taken before the ladder is looked at, so an empty ladder uses up the notification as
  // well.
  RemoveFirstCachedNotifId();
  storage::ReferralData& data = *_playerPrefsManager->ReferralData;
  // A ladder of no steps pays nothing and counts nothing.
  if (rewards.empty()) return;
  const int steps = static_cast<int>(rewards.size());
  // Past its end the ladder repeats its last step. With 3 steps and a stored step of 3, the step
  // becomes 2, rewards[2] is paid, and the increment below stores 3 again.
  if (data.ReferralRewardStep() >= steps) data.SetReferralRewardStep(steps - 1);
  const app::RewardContent& step = rewards[static_cast<std::size_t>(std::max(0, data.ReferralRewardStep()))];
  const std::string codeUsed = _referralConfig ? TextOf(_texts, _referralConfig->codeUsed) : std::string();
  bool paid = true;
  switch (step.rewardType) {
    case app::RewardType::Resource: {
      const app::ShopItem item{step.resourceType, step.amount};
      if (_resourceManager) _resourceManager->GrantItem(item);
      if (_screens) _screens->ShowReward({item}, codeUsed, std::move(onItemRewardClaimed));
      break;
    }
    case app::RewardType::Scenario:
      if (_screens) _screens->StartReferralScenario(step.scenarioNumber);
      // Called at once, without waiting for the scenario to finish.
      Call(onDecorativeItemRewardClaimed);
      break;
    case app::RewardType::Chest:
      if (_resourceManager) {
        _resourceManager->GrantItems(step.chestItems);
        _resourceManager->GrantItem(app::ShopItem{step.resourceType, step.amount});
      }
      if (_screens) _screens->ShowReward(step.chestItems, "", std::move(onItemRewardClaimed));
      break;
    case app::RewardType::LifeLimitIncrease:
      paid = false;
      break;
  }
  if (paid) {
    _hasNewNotif = false;
    // The manager is passed as a parameter, not captured: captures live in the temporary lambda,
    // which is gone once this statement ends, while parameters are kept in the coroutine's frame.
    [](FriendReferralManager& self) -> async::Task<> {
      try {
        auto accept = self.AcceptCodeClaimers();
        co_await std::move(accept);
      } catch (const std::exception& e) {
        core::Log::Warning(std::string("[FriendReferralManager]: accepting friend requests: ") + e.what());
      }
    }(*this)
        .Forget();
  }
  // Fired before the two counters rise, so a listener that reads them during the event sees the
  // old values.
  if (_eventSystem) _eventSystem->FireEvent(app::ReferralCodeUsedByAnotherUserEvent());
  data.SetReferralRewardStep(data.ReferralRewardStep() + 1);
  data.SetNumberOfInvites(data.NumberOfInvites() + 1);
}

std::string FriendReferralManager::ShareBody() const {
  if (!_referralConfig) return {};
  // The arguments are the reward count, the user name and the link, in that order, which the
  // configured text must follow.
  return text::Format(TextOf(_texts, _referralConfig->shareText), _referralConfig->inviteReward.Count, Username(),
                      TextOf(_texts, _referralConfig->shareUrl));
}

void FriendReferralManager::ShareCodeWithApp(const ShareTarget& shareTarget) {
  _shareData = ShareData{"", "", ShareBody()};
  _shareTarget = shareTarget;
  // An application's share reports to nobody.
  if (_shareSheet) SocialSharing::Share(*_shareSheet, _shareData, &_shareTarget, {});
}

void SocialSharing::Share(app::IShareSheet& sheet, const ShareData& data, const ShareTarget* target,
                          app::IShareSheet::Callback callback) {
  // Written before the sheet opens, so a share the player cancels counts as well.
  if (device::PlayerPrefs::IsOpen())
    device::PlayerPrefs::SetString(LastShareTimeKey, std::to_string(storage::FileTime::UtcNow()));
  // The sheet takes a subject and a text; a title, when given, leads the subject.
  const std::string subject = !data.subject.empty() ? data.subject : data.title;
  // A target without a package name falls back to the general sheet.
  if (target != nullptr && !target->packageName.empty())
    sheet.ShareToApp(subject, data.description, "", *target, std::move(callback));
  else
    sheet.Share(subject, data.description, "", std::move(callback));
}

// Goes to the sheet directly, so unlike SocialSharing::Share it leaves the last share time
// unchanged.
void FriendReferralManager::ShareWithOtherOptions(std::function<void()> onFailure, std::function<void()> onComplete) {
  if (!_shareSheet) {
    Call(onFailure);
    return;
  }
  const std::string subject = _referralConfig ? TextOf(_texts, _referralConfig->shareSubject) : std::string();
  _shareSheet->Share(subject, ShareBody(), "",
                     [onFailure = std::move(onFailure), onComplete = std::move(onComplete)](app::ShareResult result,
                                                                                            const std::string&) {
                       // Only NotShared counts as a failure; any other result completes.
                       Call(result == app::ShareResult::NotShared ? onFailure : onComplete);
                     });
}

}  // namespace tilvane::social
