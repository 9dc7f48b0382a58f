// Referral codes the player used, the players who used the player's own code, and referral rewards waiting
// to be claimed. Mirrored to the server, not for guest accounts. The two lists are the model's own: a
// change made through them is stored by the next save.
#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "storage/DatabaseModel.h"
#include "storage/ReferralDataModel.h"

namespace tilvane::storage {

class ReferralData final : public DatabaseModel<ReferralDataModel> {
 public:
  using DatabaseModel::DatabaseModel;

  // Called with true when the code becomes used; not saved.
  std::function<void(bool)> IsCodeUsedGotTrue;

  bool DidIUsedReferralBefore() const { return !DataModel.usedReferralCodes.empty(); }
  // Stores; when set to true, calls IsCodeUsedGotTrue (when set) with true; saves.
  void SetIsCodeUsed(bool value);

  // Appends the code as waiting for its owner to accept, and saves.
  void AddNewUsedReferralCodeData(std::string refCode, std::string userId);
  // Marks the first used code whose owner has this user id (the sender of the acceptance) accepted; saves
  // whether or not one was found.
  void SetUsedReferralStatusToAccepted(const std::string& ownerUserId);
  // Appends the user id (no duplicate test) and saves.
  void SaveUserIdToUsersWhoUsedMyReferralCode(std::string userId);
  // Appends the reward and saves.
  void AddClaimableReward(ReferralClaimableReward claimableReward);
  // Removes the first reward equal to it in every field, keeping the others in their order, and saves.
  void RemoveClaimableReward(const ReferralClaimableReward& claimableReward);

  std::vector<UsedReferralCodeAndStatus>& UsedReferralCodes() { return DataModel.usedReferralCodes; }
  std::vector<ReferralClaimableReward>& ClaimableRewards() { return DataModel.claimableRewards; }
  bool IsCodeUsed() const { return DataModel.isCodeUsed; }
  bool IsCodeDemandPopupShown() const { return DataModel.isCodeDemandPopupShown; }
  void SetIsCodeDemandPopupShown(bool value) { Set(DataModel.isCodeDemandPopupShown, value); }
  bool IsTutorialShown() const { return DataModel.isTutorialShown; }
  void SetIsTutorialShown(bool value) { Set(DataModel.isTutorialShown, value); }
  int ReferralRewardStep() const { return DataModel.referralRewardStep; }
  void SetReferralRewardStep(int value) { Set(DataModel.referralRewardStep, value); }
  bool IsMetaTutorialShown() const { return DataModel.isMetaTutorialShown; }
  void SetIsMetaTutorialShown(bool value) { Set(DataModel.isMetaTutorialShown, value); }
  int NumberOfInvites() const { return DataModel.numberOfInvites; }
  void SetNumberOfInvites(int value) { Set(DataModel.numberOfInvites, value); }
};

}  // namespace tilvane::storage
