// The team feature's limits and the referral rewards.
#pragma once
#include <vector>

#include "app/config/LocalizedFields.h"
#include "app/config/RewardContent.h"
#include "app/config/ShopItem.h"
#include "platform/json/JsonRecord.h"

namespace tilvane::app {

// Holds the numeric limits, time spans and rewards of the team feature and maps each to a JSON
// key. Every plain number is declared NonNegative, so 0 is accepted and is also the value before
// loading; the lists start empty. There is no logic here: the code that uses a limit has to decide
// what 0 means for it.
struct GroupFeatureConfig {
  int teamNameMaxCharCount = 0;
  int teamDescriptionMaxCharCount = 0;
  // Separate from minRequiredLevelToJoinTeam and not ordered against it here, so the icon and
  // joining can open at different levels.
  int minRequiredLevelToShowIcon = 0;
  int minRequiredLevelToJoinTeam = 0;
  int requiredLevelStep = 0;
  int requiredCoinsToCreateGroup = 0;
  int groupMaxMemberCount = 0;
  std::vector<LocalizationEntry> referralRewardsInfo;
  std::vector<RewardContent> referralRewards;
  std::vector<int> levelsInvitationCodeOnDemand;
  std::vector<int> winLevelShareCode;
  // In seconds, while the help and resource request timeouts below are in hours; convert before
  // comparing or adding them.
  int helpTeammateStatusPopupShowTimeInSeconds = 0;
  // A plain coin amount kept beside the helperRewards item list; the two are loaded independently,
  // so either can be empty or 0 while the other is set.
  int helperCoinRewardAmount = 0;
  std::vector<ShopItem> helperRewards;
  // The member name and the key string in the visitor are spelled alike. The key has to match the
  // incoming JSON, so renaming the member must leave that string as it is.
  int helpTeammateTimoutInHours = 0;
  int maxPlayersToPlayHelpTeammateRequest = 0;
  int resourceRequestTimeOutInHours = 0;
  int coinRewardAmountForHeartDonation = 0;
  int resourceRequestAmount = 0;
  int numberOfReportsToDeleteMsg = 0;
  // Counted in hours from the close or the timeout of a request, so it is a further span and not
  // part of resourceRequestTimeOutInHours.
  int hoursToDeleteResourceRequestFromGroupMetaDataAfterCloseOrTimeout = 0;
  int numberOfReportsToHideGroupName = 0;
  int numberOfGroupsToBeListedInJoinTab = 0;
};

TILVANE_JSON_RECORD(GroupFeatureConfig) {
  f("teamNameMaxCharCount", r.teamNameMaxCharCount, json::Check::NonNegative);
  f("teamDescriptionMaxCharCount", r.teamDescriptionMaxCharCount, json::Check::NonNegative);
  f("minRequiredLevelToShowIcon", r.minRequiredLevelToShowIcon, json::Check::NonNegative);
  f("minRequiredLevelToJoinTeam", r.minRequiredLevelToJoinTeam, json::Check::NonNegative);
  f("requiredLevelStep", r.requiredLevelStep, json::Check::NonNegative);
  f("requiredCoinsToCreateGroup", r.requiredCoinsToCreateGroup, json::Check::NonNegative);
  f("groupMaxMemberCount", r.groupMaxMemberCount, json::Check::NonNegative);
  // This list and the other lists are passed without a Check; no rule on their length or entries
  // is set in this visitor.
  f("referralRewardsInfo", r.referralRewardsInfo);
  f("referralRewards", r.referralRewards);
  f("levelsInvitationCodeOnDemand", r.levelsInvitationCodeOnDemand);
  f("winLevelShareCode", r.winLevelShareCode);
  f("helpTeammateStatusPopupShowTimeInSeconds", r.helpTeammateStatusPopupShowTimeInSeconds, json::Check::NonNegative);
  f("helperCoinRewardAmount", r.helperCoinRewardAmount, json::Check::NonNegative);
  f("helperRewards", r.helperRewards);
  f("helpTeammateTimoutInHours", r.helpTeammateTimoutInHours, json::Check::NonNegative);
  f("maxPlayersToPlayHelpTeammateRequest", r.maxPlayersToPlayHelpTeammateRequest, json::Check::NonNegative);
  f("resourceRequestTimeOutInHours", r.resourceRequestTimeOutInHours, json::Check::NonNegative);
  f("coinRewardAmountForHeartDonation", r.coinRewardAmountForHeartDonation, json::Check::NonNegative);
  f("resourceRequestAmount", r.resourceRequestAmount, json::Check::NonNegative);
  f("numberOfReportsToDeleteMsg", r.numberOfReportsToDeleteMsg, json::Check::NonNegative);
  f("hoursToDeleteResourceRequestFromGroupMetaDataAfterCloseOrTimeout", r.hoursToDeleteResourceRequestFromGroupMetaDataAfterCloseOrTimeout, json::Check::NonNegative);
  f("numberOfReportsToHideGroupName", r.numberOfReportsToHideGroupName, json::Check::NonNegative);
  f("numberOfGroupsToBeListedInJoinTab", r.numberOfGroupsToBeListedInJoinTab, json::Check::NonNegative);
}

}  // namespace tilvane::app
