/*
 * Keeps the referral state of the stored model. Each method changes the model in memory and then
 * saves, even when a search found nothing to change.
 */
#include "storage/ReferralData.h"

#include <algorithm>

#include "storage/DatabaseModelImpl.h"

namespace tilvane::storage {

template class DatabaseModel<ReferralDataModel>;

void ReferralData::SetIsCodeUsed(bool value) {
  DataModel.isCodeUsed = value;
  // Runs on each assignment of true, even a repeated one, and before the save; false tells nobody.
  if (value && IsCodeUsedGotTrue) IsCodeUsedGotTrue(true);
  SaveJsonObject(false);
}

void ReferralData::AddNewUsedReferralCodeData(std::string refCode, std::string userId) {
  DataModel.usedReferralCodes.push_back(UsedReferralCodeAndStatus{std::move(refCode), std::move(userId),
                                                                  UsedReferralCodeStatus::WaitingForInviterToAccept});
  SaveJsonObject(false);
}

void ReferralData::SetUsedReferralStatusToAccepted(const std::string& ownerUserId) {
  auto& codes = DataModel.usedReferralCodes;
  // Stops at the first entry of this user: with two entries for one user, the later one keeps its
  // status.
  const auto found = std::find_if(codes.begin(), codes.end(), [&ownerUserId](const UsedReferralCodeAndStatus& code) {
    return code.userId == ownerUserId;
  });
  if (found != codes.end()) found->status = UsedReferralCodeStatus::Accepted;
  SaveJsonObject(false);
}

void ReferralData::SaveUserIdToUsersWhoUsedMyReferralCode(std::string userId) {
  DataModel.usersWhoUsedMyReferralCode.push_back(std::move(userId));
  SaveJsonObject(false);
}

void ReferralData::AddClaimableReward(ReferralClaimableReward claimableReward) {
  DataModel.claimableRewards.push_back(std::move(claimableReward));
  SaveJsonObject(false);
}

void ReferralData::RemoveClaimableReward(const ReferralClaimableReward& claimableReward) {
  // Only this reward goes: others added at the same instant (two players using the code at once) stay.
  auto& rewards = DataModel.claimableRewards;
  // Compares by value and takes out one match, so of two equal rewards one stays. The argument may
  // be an element of this very list: it is not read after the erase, which moves later elements
  // into its place.
  const auto found = std::find(rewards.begin(), rewards.end(), claimableReward);
  if (found != rewards.end()) rewards.erase(found);
  SaveJsonObject(false);
}

}  // namespace tilvane::storage
