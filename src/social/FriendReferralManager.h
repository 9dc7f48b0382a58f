// The server-checked form of referral. A player claims another player's code (a user name) through the
// server function "claim_code"; the server records the claim and sends the code's owner a notification of
// code 1. The owner's client counts each such notification as one invitation and pays one step of the reward
// ladder (GroupFeatureConfig.referralRewards) per notification, through the referral popup. The claimer gets
// 200 coins and a friend request to the owner.
//
// The map asks whether the referral feature has something to show and lets it open what the player's state
// needs through its popups (IReferralPopups, which the map implements); messages, the loading overlay, reward
// screens and the referral story scenario go through IReferralScreens, which the screens implement (both bound
// in the composition; without them nothing is shown).
//
// Each paid notification id is kept for the run, so a notification listed again before its deletion on the
// backend pays no second step. Only senders of code-1 notifications get their friend requests accepted.
// Application-wide, main thread only.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/config/RewardContent.h"
#include "app/config/ShopItem.h"
#include "app/services/IShareSheet.h"
#include "platform/async/Task.h"
#include "platform/backend/BackendTypes.h"
#include "platform/di/Lifecycle.h"
#include "social/UseRefCodeFailureCause.h"

namespace tilvane::analytics {
class DesignEventEmitter;
}
namespace tilvane::app {
class CoreMetaData;
struct GroupFeatureConfig;
struct ReferralConfig;
class TilvaneEventSystemManager;
}  // namespace tilvane::app
namespace tilvane::di {
class Injector;
}
namespace tilvane::economy {
class ResourceManager;
class RewardManager;
}  // namespace tilvane::economy
namespace tilvane::server {
class ServerData;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::social {

class ConfigTexts;

// The map's referral popups, as the referral feature opens them.
class IReferralPopups {
 public:
  virtual ~IReferralPopups() = default;
  virtual void ShowReferralPopup() = 0;
  virtual void ShowReferralEnterCodePopup() {}
};

// What the referral feature shows and starts above it.
class IReferralScreens {
 public:
  virtual ~IReferralScreens() = default;
  virtual void ShowAddFriendError(UseRefCodeFailureCause cause) = 0;
  virtual void ShowLoading(bool shown) = 0;
  // A reward screen of the items with the description (may be empty); onClosed when the player closes it.
  virtual void ShowReward(const std::vector<app::ShopItem>& items, const std::string& description,
                          std::function<void()> onClosed) = 0;
  // The confirmation "referralCodeDemand"; onConfirm when confirmed.
  virtual void ShowReferralCodeDemand(std::function<void()> onConfirm) = 0;
  // Plays the story task in the referral scenario's context.
  virtual void StartReferralScenario(int taskNumber) = 0;
};

using ShareTarget = app::ShareTarget;

// A message shared to an application.
struct ShareData {
  std::string subject;
  std::string title;
  std::string description;
};

// The platform's share: it stores "LastShareTime" (universal file time, decimal text) in the device's
// preferences, then shares the text, title and subject (each only when not empty), to the target alone when
// one is given.
class SocialSharing {
 public:
  static constexpr const char* LastShareTimeKey = "LastShareTime";
  static void Share(app::IShareSheet& sheet, const ShareData& data, const ShareTarget* target,
                    app::IShareSheet::Callback callback);
};

class FriendReferralManager : public di::IInitializable, public di::IDisposable {
 public:
  static constexpr int CodeClaimedNotifCode = 1;
  static constexpr int CodeEnteredCoins = 200;
  static constexpr int NotificationCheckLimit = 10;
  static constexpr int FriendRequestsLimit = 1000;
  static constexpr int ReceivedFriendRequestState = 2;

  ~FriendReferralManager() override;
  void Inject(di::Injector& in);
  // Runs the code-claimed check on the first connection and on every notification the socket delivers.
  void Initialize() override;
  void Dispose() override;

  // The map's screens while a map runs; detaching other screens than the attached ones changes nothing.
  void AttachScreens(IReferralScreens* screens) { _screens = screens; }
  void DetachScreens(IReferralScreens* screens) {
    if (_screens == screens) _screens = nullptr;
  }

  bool CanReferralStateBeActivated() const { return IsReferralStateReady || _hasNewNotif || HasOnDemandEnterReferralCodePopup(); }
  bool HasOnDemandEnterReferralCodePopup() const;
  void ShowPopup(IReferralPopups& popups);
  // Claims a code: the player's own name (exactly) is refused at once; any failure of the server's claim is
  // an invalid code. After the claim is accepted the 200 coins and the analytics event always follow; a
  // failing friend request then shows the general error.
  void SendFriendRequest(std::string code);
  async::Task<> ClaimCode(std::string code);
  // Lists the player's notifications and takes the code-1 ids not paid in this run.
  async::Task<> CheckForUsedCode();
  // Whether a step waits to be paid; with none it starts deleting the seen notifications.
  bool HasAnyNotif();
  void RemoveFirstCachedNotifId();
  void FalseHasNewNotifValue() { _hasNewNotif = false; }
  // Pays one step of the ladder for the first waiting notification.
  void GetReward(const std::vector<app::RewardContent>& rewards, std::function<void()> onItemRewardClaimed,
                 std::function<void()> onDecorativeItemRewardClaimed);
  void ShareCodeWithApp(const ShareTarget& shareTarget);
  void ShareWithOtherOptions(std::function<void()> onFailure, std::function<void()> onComplete);
  // The shared text: the configuration's share text with the reward's count, the player's code and the link.
  std::string ShareBody() const;

  bool ShowPopupOnDemand = false;
  // For tests and tools: the referral state counts as ready.
  bool IsReferralStateReady = false;
  // For the cheat panel and tests: a code-1 notification waits to be paid, as a check would have found it.
  void AddWaitingNotificationId(std::string id) {
    _cachedNotificationIds.push_back(std::move(id));
    _hasNewNotif = true;
  }
  const std::vector<std::string>& CachedNotificationIds() const { return _cachedNotificationIds; }
  const ShareData& LastShareData() const { return _shareData; }
  const ShareTarget& LastShareTarget() const { return _shareTarget; }
  bool HasNewNotif() const { return _hasNewNotif; }

 private:
  async::Task<> AcceptCodeClaimers();
  void OnNotificationListReceived(const backend::NotificationList& list);
  async::Task<> DeleteNotification();
  const std::vector<app::RewardContent>& Ladder() const;
  std::string Username() const;

  server::ServerData* _serverData = nullptr;
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  const app::ReferralConfig* _referralConfig = nullptr;
  const app::GroupFeatureConfig* _groupFeatureConfig = nullptr;
  app::CoreMetaData* _coreMetaData = nullptr;
  app::TilvaneEventSystemManager* _eventSystem = nullptr;
  economy::RewardManager* _rewardManager = nullptr;
  economy::ResourceManager* _resourceManager = nullptr;
  analytics::DesignEventEmitter* _designEvents = nullptr;
  app::IShareSheet* _shareSheet = nullptr;
  IReferralScreens* _screens = nullptr;
  const ConfigTexts* _texts = nullptr;

  std::uint64_t _connectHandler = 0;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
  std::uint64_t _notificationHandler = 0;
  bool _checkedOnConnection = false;
  std::vector<std::string> _cachedNotificationIds;
  std::vector<std::string> _notificationIds;
  std::vector<std::string> _paidNotificationIds;
  std::vector<std::string> _codeClaimerIds;
  bool _hasNewNotif = false;
  bool _deleting = false;
  ShareData _shareData;
  ShareTarget _shareTarget;
};

}  // namespace tilvane::social
