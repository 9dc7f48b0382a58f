// The friend-code form of referral. A player's code is the player's backend user name. Redeeming another
// player's code sends its owner a friend request by that name and a direct message of kind ReferralCodeUsed;
// the owner's check accepts the request and queues a reward for each redeemer, and the redeemer's check sees
// the acceptance and queues one reward (for one code only). Queued rewards wait in ReferralData until claimed
// one at a time. It also shares the player's code through the share sheet and answers the invitation limit.
//
// Only the developer panel starts a redemption and the two checks. The owner's check takes any peer's word
// for a redemption: whoever brings it into play caps it with HasInvitesReachedLimit and counts each sender
// once. Application-wide, main thread only; every callback may be absent.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "app/services/IShareSheet.h"
#include "platform/async/Task.h"
#include "platform/backend/BackendTypes.h"
#include "social/UseRefCodeFailureCause.h"
#include "storage/ReferralDataModel.h"

namespace tilvane::app {
struct ReferralConfig;
}
namespace tilvane::di {
class Injector;
}
namespace tilvane::economy {
class RewardManager;
}
namespace tilvane::server {
class ServerData;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::social {

class ChatMessageManager;
class ConfigTexts;
class FriendManager;
class NakamaNotificationManager;

class ReferralManager {
 public:
  ~ReferralManager();
  void Inject(di::Injector& in);

  // A reward is waiting to be claimed.
  bool CanActiveReferralState() const { return !_claimableRewards.empty(); }
  void Setup(std::function<void()> onCompleted) {
    if (onCompleted) onCompleted();
  }
  // ReferralData.NumberOfInvites has reached ReferralConfig.maxNumberOfInvites.
  bool HasInvitesReachedLimit() const;
  std::vector<storage::UsedReferralCodeAndStatus>& GetUsedReferralCodesData();

  // onSuccess gets the owner's display name. A backend's refusal reports InvalidCode, any other failure
  // UnexpectedError; steps already done stay done.
  void UseReferralCode(std::string referralCode, std::function<void(std::string)> onSuccess,
                       std::function<void(UseRefCodeFailureCause)> onFailure);
  // Accepts the players who redeemed the player's code and queues one reward each. Failures are logged.
  async::Task<> CheckIfAnyoneUsedMyReferralCode();
  // Finds owners of redeemed codes who accepted the player and queues the redeemer's reward. Failures are logged.
  async::Task<> CheckIfTheUserIUsedHerReferralCodeAcceptedMeOrNot();
  // Grants the oldest waiting reward once and drops it; false when none waits.
  bool TryClaimOneReferralReward(std::function<void(storage::ReferralClaimableReward)> onRewardClaimed);
  // Subject, text (with the reward's count and the player's code) and link of the configuration.
  void ShareReferralCode(std::function<void()> onFailure, std::function<void()> onComplete);

  const std::vector<storage::ReferralClaimableReward>& ClaimableRewards() const { return _claimableRewards; }

 private:
  void TakeSavedRewards();
  async::Task<> RedeemCode(std::string referralCode, std::function<void(std::string)> onSuccess,
                           std::function<void(UseRefCodeFailureCause)> onFailure);
  async::Task<backend::User> GetUserByItsUsername(std::string userName);
  async::Task<std::string> GetUserDisplayName(std::string userId);
  async::Task<> AcceptRedeemers();
  async::Task<> FindAcceptances();
  void AddClaimableReward(storage::ReferralClaimableReward reward);

  server::ServerData* _serverData = nullptr;
  ChatMessageManager* _chatMessageManager = nullptr;
  FriendManager* _friendManager = nullptr;
  NakamaNotificationManager* _notificationManager = nullptr;
  const app::ReferralConfig* _referralConfig = nullptr;
  economy::RewardManager* _rewardManager = nullptr;
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  app::IShareSheet* _shareSheet = nullptr;
  const ConfigTexts* _texts = nullptr;
  std::vector<storage::ReferralClaimableReward> _claimableRewards;
  bool _tookSavedRewards = false;
};

}  // namespace tilvane::social
