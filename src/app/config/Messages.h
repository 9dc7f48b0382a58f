// The contents of every message the message-popup catalogue and the team, friend and referral screens show.
#pragma once
#include "app/config/UIMessageContent.h"
#include "platform/json/JsonRecord.h"

namespace tilvane::app {

// One message per situation; the seven notification entries sit between the messages, in declared order.
#define TILVANE_MESSAGES_FIELDS(M, N) \
  M(waitingAdPopupTimeout) M(waitingGeneralPopupTimeout) M(PurchaseError) M(verificationError) \
  M(BazaarNotAvailable) M(myketNotAvailable) M(iapNotAvailable) \
  M(AdRequestError) M(adNotReadyError) M(getFirstCard) \
  M(referralCodeDemand) M(referralUsersInvitedLimitReached) M(accountRetrieved) \
  M(Update) M(ForceUpdate) M(updateReward) \
  M(catEventPreActive) M(seasonPassPreActive) M(rewardPassPreActive) \
  M(nlPreActive) M(wardrobePreActive) M(squidGamePreActive) \
  M(squidGamePreActiveTime) M(squidGamePreActiveTimeDayMode) M(squidGameLeaderboardError) \
  M(squidGameShareInvitationMessageFailed) M(squidGameClaimAllMissionsReward) M(squidGameLotteryPrizeMessage) \
  M(squidGameDefinitePrizeMessage) M(newSquidGameLotteryPrizeMessage) M(newSquidGameDefinitePrizeMessage) \
  M(medalRacePreActive) M(medalRacePreActiveTime) M(medalRacePreActiveTimeDayMode) \
  M(medalRaceFirstThreeWinMessage) M(medalRaceLotteryDateMessage) M(medalRaceButtonError) \
  M(medalRaceRestartConfirmation) M(giftCodeSuccessful) M(giftCodeEmptyFieldError) \
  M(giftCodeWrongCodeError) M(giftCodeExpiredError) M(giftCodeMaxUseError) \
  M(giftCodeAlreadyUsedError) M(giftCodeGeneralError) M(groupConnectionError) \
  M(cantJoinBecauseGroupIsFullError) M(GroupCreationNameDuplicateError) M(GroupCreationNameDuplicateUserIsInError) \
  M(GroupEditUserIsNotInTeam) M(GroupEditUserIsNotInLeader) M(groupCreationError) \
  M(helpTeammateTwoRequestError) M(groupNameReportSuccessful) M(groupNotFound) \
  M(groupRepetitiveReport) M(groupJoined) M(groupWaitForAdminToAcceptJoinRequest) \
  M(groupJoinLevelLimit) M(groupNameReportConfirmation) M(groupFriendsPartComingSoon) \
  M(groupRatingPartComingSoon) M(groupSectionNotAvailable) M(groupNotEnoughCoinError) \
  M(groupNameSelection) M(groupEditSuccessful) M(groupEditError) \
  M(groupUnknownError) M(groupFullLives) M(groupWithThisNameNotFound) \
  M(groupUserNotFound) M(groupUserJoinedToAnotherTeam) M(groupSectionError) \
  M(groupFeatureLevelLimit) M(groupLifeHelpError) M(groupDeleteError) \
  M(groupAdminLeaveError) M(groupLeaveError) M(groupLeaveConfirmation) \
  M(groupLeaveConfirmationInTournament) M(groupHelpToThisUserError) M(groupLeaveWarning) \
  M(groupMinMembersErrorTemplate) M(failedToAcceptFriendInvitation) M(invalidGroupName) \
  M(teamEexitConfirmation) M(teamReportConfirmation) M(kickUserConfirmation) \
  M(teamPreActivationMessage) M(teamChatFailedToSend) M(teamChatFailedToReportMessage) \
  M(teamJoinLevelLimit) M(teamJoinMaxCapacity) M(teamJoinFailed) \
  M(teamFailedToAcceptJoinRequestUserHasATeam) M(teamFailedToAcceptJoinRequestGeneral) M(teamFailedToAcceptJoinRequestTeamMaxCapacity) \
  M(teamFailedToDenyJoinRequest) M(teamFetchDetailsFailed) M(teamFetchLeaderboardFailed) \
  M(teamKickMemberFailed) M(teamFetchMembersFailed) M(teamCollectSeasonPassRewardFailed) \
  M(teamSendLifeRequestFailed) M(teamLifeDonateFailed) M(teamGoToChatPageFailed) \
  M(teamReportTeamFailed) M(teamCreationUserAlreadyInTeam) M(teamCreationDuplicateNameError) \
  M(teamCreationGeneralError) M(teamsTournamentEnterTournamentFailed) M(teamsTournamentEnterTournamentFailedBecauseNotEnoughMembers) \
  M(teamsTournamentButtonError) M(teamsTournamentJoinErrorNotInAnyTeam) M(friendCodeSent) \
  M(addFriendGeneralError) M(addFriendAlreadyFriendsError) M(addFriendInvalidCodeError) \
  M(addFriendOwnCodeError) M(codeShareFailureError) M(codeUsedBeforeText) \
  M(referralCodeUsedBeforeText) M(settingsReferralTabInviteTitleText) M(enterReferralCode) \
  M(enterFriendCode) M(someOneUsedMyReferral) M(iUsedSomeonesReferral) \
  M(anotherHeartSentToThisFriendToday) M(heartSentSuccessfully) M(failedToSendHeart) \
  M(claimableHeartIsNull) M(cantClaimHeartCuzOfFullLives) M(successfullyClaimedHeart) \
  M(failedToClaimHearts) M(livesSent) M(liveRequestsSent) \
  M(noFriendsSelected) M(userBanned) M(failedToStartKnightRace) \
  M(opponentNotFoundInInstantShowDown) N(LifeNotification) N(RetentionNotification3) \
  N(RetentionNotification7) N(DailyRewardNotification1) N(DailyRewardNotification2) \
  N(SpecialOfferNotification) N(LuckyWheelNotification) M(miniGameSkipConfirmation) \
  M(miniGameExitConfirmation) M(NoInternetConnectionError) M(nlError) \
  M(nlScoreSubmitFailed) M(forceNameInput) M(invalidCredential) \
  M(emailFormat) M(passwordLength) M(fillAllFields)

struct Messages {
#define TILVANE_MESSAGE_FIELD(name) UIMessageContent name;
#define TILVANE_NOTIFICATION_FIELD(name) NotificationOptions name;
  TILVANE_MESSAGES_FIELDS(TILVANE_MESSAGE_FIELD, TILVANE_NOTIFICATION_FIELD)
#undef TILVANE_MESSAGE_FIELD
#undef TILVANE_NOTIFICATION_FIELD
};

TILVANE_JSON_RECORD(Messages) {
#define TILVANE_MESSAGE_VISIT(name) f(#name, r.name);
  TILVANE_MESSAGES_FIELDS(TILVANE_MESSAGE_VISIT, TILVANE_MESSAGE_VISIT)
#undef TILVANE_MESSAGE_VISIT
}

}  // namespace tilvane::app
