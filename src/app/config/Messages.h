// The contents of every message the message-popup catalogue and the team, friend and referral screens show.
#pragma once
#include <string>

#include "app/config/LocalizationEntry.h"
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

// Expands one list of names three times, so the fields, their checks and their JSON keys cannot
// drift apart. TILVANE_MESSAGES_FIELDS takes two macros, one for messages (M) and one for
// notifications (N), and applies them in list order. The first expansion declares the members, the
// second runs inside CheckRecord over a filled record, and the third hands each member to the JSON
// visitor. A new situation therefore needs just one new entry in the list, under M or N according
// to its type.
struct Messages {
// The type must offer localizedMessage, localizedConfirmButtonText and localizedCancelButtonText,
// because the check macro below names all three for every M entry.
#define TILVANE_MESSAGE_FIELD(name) UIMessageContent name;
#define TILVANE_NOTIFICATION_FIELD(name) NotificationOptions name;
  // No semicolon follows, since each field macro brings its own. The helper macros are undefined
  // straight afterwards, which keeps their names from leaking into files that include this header.
  TILVANE_MESSAGES_FIELDS(TILVANE_MESSAGE_FIELD, TILVANE_NOTIFICATION_FIELD)
#undef TILVANE_MESSAGE_FIELD
#undef TILVANE_NOTIFICATION_FIELD

  // Every message shows a text in both editions: the foreign one through its string-table entry, the
  // domestic one as written (defaultValue). A button label is optional, but once named it needs both.
  template <class Reader>
  friend void CheckRecord(Reader& reader, const Messages& messages) {
    // Shared by all the checks below. `at` is the path of the text inside the record, and the
    // failing half is appended to it, so an error points at one exact field.
    const auto check = [&](const std::string& at, const LocalizationEntry& text, bool required) {
      // An optional text with both halves empty counts as absent and passes. With only one half
      // filled it goes on to the tests below: a cancel label with a table entry but an empty
      // defaultValue is reported at ".defaultValue".
      if (!required && text.tableEntryReference.IsEmpty() && text.defaultValue.empty()) return;
      if (text.tableEntryReference.IsEmpty())
        reader.FailAt(at + ".tableEntryReference", "a message text has no string-table entry for the foreign edition");
      // Tested separately from the table entry, not as an else branch, because each edition
      // depends on its own half and either one can be absent alone.
      if (text.defaultValue.empty())
        reader.FailAt(at + ".defaultValue", "a message text has no text for the domestic edition");
    };
// `#name` turns the entry into a string literal that joins the literal after it, so PurchaseError
// gives the path "PurchaseError.localizedMessage". Only the message itself is required; the two
// labels may be absent.
#define TILVANE_CHECK_MESSAGE(name)                                                            \
  check(#name ".localizedMessage", messages.name.localizedMessage, true);                      \
  check(#name ".localizedConfirmButtonText", messages.name.localizedConfirmButtonText, false); \
  check(#name ".localizedCancelButtonText", messages.name.localizedCancelButtonText, false);
// Notifications have a title and a body in place of a message and buttons, and both are required.
// This difference is why the list keeps N apart from M.
#define TILVANE_CHECK_NOTIFICATION(name)                           \
  check(#name ".localizedTitle", messages.name.localizedTitle, true); \
  check(#name ".localizedBody", messages.name.localizedBody, true);
    // Runs three checks for each message and two for each notification, in list order.
    TILVANE_MESSAGES_FIELDS(TILVANE_CHECK_MESSAGE, TILVANE_CHECK_NOTIFICATION)
#undef TILVANE_CHECK_MESSAGE
#undef TILVANE_CHECK_NOTIFICATION
  }
};

// The JSON keys are the entry names exactly as spelled in the list, capitals included, so renaming
// an entry also renames the key that the config data must use.
TILVANE_JSON_RECORD(Messages) {
#define TILVANE_MESSAGE_VISIT(name) f(#name, r.name);
  // The same macro serves for M and N: a visit passes just the key and the member, and the
  // member's own type decides how it is handled.
  TILVANE_MESSAGES_FIELDS(TILVANE_MESSAGE_VISIT, TILVANE_MESSAGE_VISIT)
#undef TILVANE_MESSAGE_VISIT
}

}  // namespace tilvane::app
