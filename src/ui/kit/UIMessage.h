// The catalogue of the game's short messages, one row per operation:
//
//   X(Operation, Popup, Content, Parameters, Arguments, Buttons, ReturnsPopup)
//
// Popup      Error (small, or large when the content has an icon), Message, Confirmation, EmailInput, Cat.
// Content    the Messages key; "default|v:key|..." picks by the first parameter's value (others: default);
//            "a|b" picks a when the flag is true, or when the remaining time is under a day, else b.
// Parameters what the operation takes, in order: v a value (text or number), i an icon for this call only,
//            c a callback, f a flag, t a remaining time.
// Arguments  what fills the text's placeholders, in order: a digit is that value, s / r / w the season
//            pass's, reward pass's and wardrobe's opening level, T the remaining time (h:mm:ss under a
//            day, else the whole days). For a question, a value here is its one parameter.
// Buttons    which callback the first button runs (for a notice: its close), and which the second; - none.
//
// Notices run their close callback after the exit animation; a question's button starts the close and then
// runs its callback; the Back key and the backdrop close a question without running either.
#pragma once
#include <chrono>
#include <functional>
#include <string>
#include <vector>

// clang-format off
#define TILVANE_UI_MESSAGE_CATALOGUE(X) \
  X(ShowGeneralWaitingTimeoutMessage, Error, "waitingGeneralPopupTimeout", "", "", "--", false) \
  X(ShowIAPNotAvailable, Error, "iapNotAvailable", "c", "", "0-", false) \
  X(ShowBazaarNotAvailable, Error, "BazaarNotAvailable", "c", "", "0-", false) \
  X(ShowMyketNotAvailable, Error, "myketNotAvailable", "c", "", "0-", false) \
  X(ShowFailedPurchase, Error, "PurchaseError", "ic", "", "0-", false) \
  X(ShowFailedPurchaseVerification, Error, "verificationError", "c", "", "0-", false) \
  X(ShowFailedToJoinTeamsTournamentBecauseNotInAnyTeam, Error, "teamsTournamentJoinErrorNotInAnyTeam", "c", "", "0-", false) \
  X(ShowReferralUsersInvitedLimitError, Error, "referralUsersInvitedLimitReached", "c", "", "0-", false) \
  X(ShowAdRequestError, Error, "AdRequestError", "c", "", "0-", false) \
  X(ShowAdNotReady, Error, "adNotReadyError", "c", "", "0-", false) \
  X(ShowNoInternetConnectionGeneral, Error, "NoInternetConnectionError", "c", "", "0-", false) \
  X(ShowNetworkError, Error, "NoInternetConnectionError", "", "", "--", false) \
  X(ShowGiftCodeEmptyFieldError, Error, "giftCodeEmptyFieldError", "c", "", "0-", false) \
  X(ShowGiftCodeError, Error, "giftCodeGeneralError|10:giftCodeWrongCodeError|20:giftCodeExpiredError|30:giftCodeMaxUseError|40:giftCodeAlreadyUsedError", "v", "", "--", false) \
  X(ShowNLScoreSubmitFailed, Error, "nlScoreSubmitFailed", "c", "", "0-", false) \
  X(ShowGroupEditError, Error, "groupEditError", "c", "", "0-", false) \
  X(ShowNoFriendsSelected, Error, "noFriendsSelected", "c", "", "0-", false) \
  X(ShowGroupJoinLevelLimit, Error, "groupJoinLevelLimit", "v", "0", "--", false) \
  X(ShowTeamJoinLevelLimit, Error, "teamJoinLevelLimit", "", "", "--", false) \
  X(ShowGroupConnectionError, Error, "groupConnectionError", "", "", "--", false) \
  X(CantJoinBecauseGroupIsFullError, Error, "cantJoinBecauseGroupIsFullError", "", "", "--", false) \
  X(InvalidGroupSearchName, Error, "invalidGroupName", "", "", "--", false) \
  X(ShowGroupCreationError, Error, "teamCreationGeneralError", "", "", "--", false) \
  X(ShowGroupCreationUserIsInTeam, Error, "teamCreationUserAlreadyInTeam", "", "", "--", false) \
  X(ShowGroupCreationNameDuplicateError, Error, "teamCreationDuplicateNameError", "", "", "--", false) \
  X(ShowGroupEditTeamUserIsNotInTeam, Error, "GroupEditUserIsNotInTeam", "", "", "--", false) \
  X(ShowGroupEditTeamUserIsNotTeamLeader, Error, "GroupEditUserIsNotInLeader", "", "", "--", false) \
  X(ShowTeamDetailsFetchErrorInLeaderboard, Error, "teamFetchDetailsFailed", "", "", "--", false) \
  X(ShowHelpTeammateTwoRequestError, Error, "helpTeammateTwoRequestError", "", "", "--", false) \
  X(ShowGroupNotFound, Error, "groupNotFound", "", "", "--", false) \
  X(ShowFailedToFetchLeaderboard, Error, "teamFetchLeaderboardFailed", "", "", "--", false) \
  X(ShowFailedToFetchTeamMembers, Error, "teamFetchMembersFailed", "", "", "--", false) \
  X(ShowFailedToCollectSeasonPassReward, Error, "teamCollectSeasonPassRewardFailed", "", "", "--", false) \
  X(ShowFailedToSendLifeRequest, Error, "teamSendLifeRequestFailed", "", "", "--", false) \
  X(ShowFailedToDonateLife, Error, "teamLifeDonateFailed", "", "", "--", false) \
  X(ShowFailedToKickMember, Error, "teamKickMemberFailed", "", "", "--", false) \
  X(ShowGroupJoinMaxCapacityLimit, Error, "teamJoinMaxCapacity", "", "", "--", false) \
  X(ShowGroupJoinFailed, Error, "teamJoinFailed", "", "", "--", false) \
  X(ShowGroupNotEnoughCoinError, Error, "groupNotEnoughCoinError", "", "", "--", false) \
  X(ShowGroupUnknownError, Error, "groupUnknownError", "", "", "--", false) \
  X(ShowGroupWithThisNameNotFound, Error, "groupWithThisNameNotFound", "", "", "--", false) \
  X(ShowGroupUserNotFound, Error, "groupUserNotFound", "", "", "--", false) \
  X(ShowGroupSectionError, Error, "groupSectionError", "", "", "--", false) \
  X(ShowGroupLifeHelpError, Error, "groupLifeHelpError", "", "", "--", false) \
  X(ShowGroupDeleteError, Error, "groupDeleteError", "", "", "--", false) \
  X(ShowGroupAdminLeaveError, Error, "groupAdminLeaveError", "", "", "--", false) \
  X(ShowGroupLeaveError, Error, "groupLeaveError", "", "", "--", false) \
  X(ShowGroupHelpToThisUserError, Error, "groupHelpToThisUserError", "", "", "--", false) \
  X(ShowAddFriendError, Error, "addFriendGeneralError|1:addFriendAlreadyFriendsError|2:addFriendInvalidCodeError|4:addFriendOwnCodeError", "v", "", "--", false) \
  X(ShowReferralCodeShareFailureMessage, Error, "codeShareFailureError", "", "", "--", false) \
  X(ShowFailedToAcceptFriendTeamInvitationMessage, Error, "failedToAcceptFriendInvitation", "", "", "--", false) \
  X(ShowSquidGameShareInvitationMessageFailed, Error, "squidGameShareInvitationMessageFailed", "", "", "--", false) \
  X(ShowFailedToSendHeart, Error, "failedToSendHeart", "", "", "--", false) \
  X(ShowFailedToSendChatMessage, Error, "teamChatFailedToSend", "", "", "--", false) \
  X(ShowFailedToGoToChatPage, Error, "teamGoToChatPageFailed", "", "", "--", false) \
  X(ShowClaimableHeartIsNull, Error, "claimableHeartIsNull", "", "", "--", false) \
  X(ShowFailedToClaimHearts, Error, "failedToClaimHearts", "", "", "--", false) \
  X(ShowFailedToEnterTeamsTournament, Error, "teamsTournamentEnterTournamentFailed", "", "", "--", false) \
  X(ShowFailedToEnterTeamsTournamentNotEnoughMembers, Error, "teamsTournamentEnterTournamentFailedBecauseNotEnoughMembers", "", "", "--", false) \
  X(ShowFailedToReportTeam, Error, "teamReportTeamFailed", "", "", "--", false) \
  X(ShowUserAlreadyHasATeam, Error, "teamFailedToAcceptJoinRequestUserHasATeam", "", "", "--", false) \
  X(ShowAcceptRequestFailedBecauseTeamIsAtMaxCapacity, Error, "teamFailedToAcceptJoinRequestTeamMaxCapacity", "", "", "--", false) \
  X(ShowFailedToAcceptJoinRequestGeneral, Error, "teamFailedToAcceptJoinRequestGeneral", "", "", "--", false) \
  X(ShowFailedToDenyJoinRequest, Error, "teamFailedToDenyJoinRequest", "", "", "--", false) \
  X(ShowFailedToReportMessage, Error, "teamChatFailedToReportMessage", "", "", "--", false) \
  X(ShowFailedToStartKnightRace, Error, "failedToStartKnightRace", "", "", "--", false) \
  X(ShowOpponentNotFoundInInstantShowDown, Error, "opponentNotFoundInInstantShowDown", "", "", "--", false) \
  X(ShowAuthenticationWrongPassword, Error, "invalidCredential", "", "", "--", false) \
  X(ShowAuthenticationWrongEmailFormat, Error, "emailFormat", "", "", "--", false) \
  X(ShowAuthenticationShortPassword, Error, "passwordLength", "", "", "--", false) \
  X(ShowAuthenticationFillAllFields, Error, "fillAllFields", "", "", "--", false) \
  X(ShowForceUpdate, Message, "ForceUpdate", "vc", "", "0-", false) \
  X(ShowBuyTheFirstItemEndlessTreasure, Message, "getFirstCard", "c", "", "0-", false) \
  X(ShowGiftCodeSuccessful, Message, "giftCodeSuccessful", "vc", "0", "0-", true) \
  X(ShowCatEventPreActive, Message, "catEventPreActive", "vc", "0", "0-", true) \
  X(ShowSquidGamePreActive, Message, "squidGamePreActiveTime|squidGamePreActiveTimeDayMode", "vtc", "0T", "0-", true) \
  X(ShowSeasonPassPreActive, Message, "seasonPassPreActive", "c", "s", "0-", true) \
  X(ShowRewardPassPreActive, Message, "rewardPassPreActive", "c", "r", "0-", true) \
  X(ShowNLPreActive, Message, "nlPreActive", "c", "", "0-", true) \
  X(ShowWardrobePreActive, Message, "wardrobePreActive", "c", "w", "0-", true) \
  X(ShowUpdateReward, Message, "updateReward", "vc", "0", "0-", true) \
  X(ShowTeamPreActiveMessage, Message, "teamPreActivationMessage", "vc", "0", "0-", true) \
  X(ShowForceNameInput, Message, "forceNameInput", "c", "", "0-", true) \
  X(ShowGroupNameReportSuccessful, Message, "groupNameReportSuccessful", "", "", "--", true) \
  X(ShowGroupRepetitiveReport, Message, "groupRepetitiveReport", "", "", "--", true) \
  X(ShowGroupJoined, Message, "groupJoined", "vc", "0", "0-", true) \
  X(ShowGroupWaitForAdminToAcceptJoinRequest, Message, "groupWaitForAdminToAcceptJoinRequest", "", "", "--", true) \
  X(ShowGroupFriendsPartComingSoon, Message, "groupFriendsPartComingSoon", "", "", "--", true) \
  X(ShowGroupRatingPartComingSoon, Message, "groupRatingPartComingSoon", "", "", "--", true) \
  X(ShowGroupSectionNotAvailable, Message, "groupSectionNotAvailable", "", "", "--", true) \
  X(ShowGroupNameSelection, Message, "groupNameSelection", "", "", "--", true) \
  X(ShowGroupEditSuccessful, Message, "groupEditSuccessful", "c", "", "0-", true) \
  X(ShowGroupFullLives, Message, "groupFullLives", "", "", "--", true) \
  X(ShowGroupUserJoinedToAnotherTeam, Message, "groupUserJoinedToAnotherTeam", "", "", "--", true) \
  X(ShowGroupFeatureLevelLimit, Message, "groupFeatureLevelLimit", "v", "0", "--", true) \
  X(ShowGroupMinUsersConditionWarning, Message, "groupMinMembersErrorTemplate", "v", "0", "--", true) \
  X(ShowFriendCodeEmptyWarning, Message, "addFriendInvalidCodeError", "", "", "--", true) \
  X(ShowFriendCodeSent, Message, "friendCodeSent", "v", "0", "--", true) \
  X(ShowMedalRacePreActiveMessage, Message, "medalRacePreActive", "vvc", "01", "0-", true) \
  X(ShowMedalRacePreActiveTimeMessage, Message, "medalRacePreActiveTime|medalRacePreActiveTimeDayMode", "vtc", "0T", "0-", true) \
  X(ShowMedalRaceWinFirstThreeMessage, Message, "medalRaceFirstThreeWinMessage", "vvc", "01", "0-", true) \
  X(ShowMedalRaceLotteryDateMessage, Message, "medalRaceLotteryDateMessage", "vvc", "10", "0-", true) \
  X(ShowSquidGamePreActiveMessage, Message, "squidGamePreActive", "vvc", "01", "0-", true) \
  X(ShowSquidGameAllMissionsComplete, Message, "squidGameClaimAllMissionsReward", "vc", "0", "0-", true) \
  X(ShowSquidGameFinalRewardHelp, Message, "squidGameLotteryPrizeMessage|squidGameDefinitePrizeMessage", "fc", "", "0-", true) \
  X(ShowNewSquidGameFinalRewardHelp, Message, "newSquidGameLotteryPrizeMessage|newSquidGameDefinitePrizeMessage", "fc", "", "0-", true) \
  X(ShowAnotherHeartSentToThisFriendToday, Message, "anotherHeartSentToThisFriendToday", "", "", "--", false) \
  X(ShowHeartSentSuccessfully, Message, "heartSentSuccessfully", "c", "", "0-", false) \
  X(ShowCantClaimHeartCuzOfFullLives, Message, "cantClaimHeartCuzOfFullLives", "", "", "--", false) \
  X(ShowSuccessfullyClaimedHearts, Message, "successfullyClaimedHeart", "", "", "--", false) \
  X(ShowAccountRetrieved, Message, "accountRetrieved", "", "", "--", false) \
  X(ShowLivesSent, Message, "livesSent", "c", "", "0-", false) \
  X(ShowYouAreBannedMessage, Message, "userBanned", "c", "", "0-", false) \
  X(ShowLiveRequestsSent, Message, "liveRequestsSent", "c", "", "0-", false) \
  X(ShowReferralCodeDemand, Confirmation, "referralCodeDemand", "cc", "", "01", false) \
  X(ShowUpdate, Confirmation, "Update", "vcc", "", "01", false) \
  X(ShowTeamExitConfirmation, Confirmation, "teamEexitConfirmation", "cc", "", "10", true) \
  X(ShowKickUserConfirmation, Confirmation, "kickUserConfirmation", "ccv", "0", "10", true) \
  X(ShowTeamReportConfirmation, Confirmation, "teamReportConfirmation", "cc", "", "10", true) \
  X(ShowMedalRaceRestartConfirmation, Confirmation, "medalRaceRestartConfirmation", "cc", "", "10", true) \
  X(ShowMiniGameSkipConfirmation, Confirmation, "miniGameSkipConfirmation", "cc", "", "10", true) \
  X(ShowMiniGameExitConfirmation, Confirmation, "miniGameExitConfirmation", "cc", "", "10", true) \
  X(ShowNLError, Confirmation, "nlError", "cc", "", "01", true) \
  X(ShowMedalRaceButtonError, Confirmation, "medalRaceButtonError", "cc", "", "01", true) \
  X(ShowTeamsTournamentButtonError, Confirmation, "teamsTournamentButtonError", "cc", "", "01", true) \
  X(ShowSquidGameLeaderboardError, Confirmation, "squidGameLeaderboardError", "cc", "", "01", true) \
  X(ShowGroupNameReportConfirmation, Confirmation, "groupNameReportConfirmation", "c", "", "0-", true) \
  X(ShowLeaveGroupWarning, Confirmation, "groupLeaveWarning", "c", "", "0-", true) \
  X(ShowGroupLeaveConfirmation, Confirmation, "groupLeaveConfirmation", "c", "", "-0", true) \
  X(ShowGroupLeaveConfirmationWhenInTournament, Confirmation, "groupLeaveConfirmationInTournament", "c", "", "0-", true) \
  X(ShowEmailInputPopup, EmailInput, "", "c", "", "0-", false) \
  X(ShowCatNoInternetConnection, Cat, "", "", "", "--", false)
// clang-format on

namespace tilvane::ui {

// The enumerators are numbered from zero in the order of the catalogue's rows:
// ShowGeneralWaitingTimeoutMessage is 0, ShowIAPNotAvailable 1, ShowBazaarNotAvailable 2. The
// entry table in UIMessageCatalogue.cpp is expanded from the same rows in the same order, and
// UIMessageCatalogue::Get relies on this when it uses the enumerator as an index. So an operation
// is added or moved in the catalogue, not here. A new row in the middle shifts the later numbers;
// enum and table shift together, but a number stored outside the program would then name a
// different operation.
enum class UIMessage {
// Keeps the first column of a row and lets the variadic part swallow the other six, so one row
// becomes one enumerator and a comma. A change to the other columns leaves the enum as it is,
// while the macro that fills the entry table names all seven and has to change with them. A name
// used by two rows would give two equal enumerators and stop the build, which keeps operation
// names unique.
#define TILVANE_UI_MESSAGE_ENUM(name, ...) name,
  // The code that reads a row expects this of it. Popup has to be an enumerator of MessagePopup,
  // because the entry macro writes that scope in front of it. Buttons needs two characters, since
  // ButtonCallback indexes them directly. When Content has alternatives, the second one decides
  // how they are read: with a colon they are matched against the first value, without one they are
  // a choice of two. Such a choice needs an f or a t in Parameters; with neither, the remaining
  // time stays zero and the first is picked.
  TILVANE_UI_MESSAGE_CATALOGUE(TILVANE_UI_MESSAGE_ENUM)
#undef TILVANE_UI_MESSAGE_ENUM
};

// The parameters of one call, sorted by kind; `kinds` spells them in the order they were given.
struct MessageCall {
  // One letter per parameter. UIMessageEntry::Accepts compares it letter by letter with the row's
  // Parameters and refuses another length or order: where the row has "vc", a call spelled "cv" or
  // "v" does not pass. An icon has no letter of its own here: ShowFailedPurchase has "ic" and
  // accepts a call spelled "vc", whose first value is then the icon. The lists below do not record
  // how their items were interleaved, so only this string tells that a "ccv" call gave its
  // callbacks before its value.
  std::string kinds;
  // Holds the v parameters and the icons as text, without gaps for parameters of other kinds. A
  // digit in a row's Arguments counts within this list and not within Parameters:
  // ShowKickUserConfirmation takes "ccv", and its 0 is still the first value.
  // ShowMedalRaceLotteryDateMessage has "10", so the second value fills the first placeholder. The
  // first value also selects among keyed contents by exact text: for ShowGiftCodeError "20" gives
  // giftCodeExpiredError, while "50" or "020" gives the default giftCodeGeneralError.
  std::vector<std::string> values;
  // The digits in a row's Buttons are positions in this list. ShowUpdate, with "01", runs the
  // first callback from the first button and the second from the second. ShowTeamExitConfirmation,
  // with "10", has them crossed over. ShowGroupLeaveConfirmation, with "-0", gives its single
  // callback to the second button and nothing to the first. An item may be an empty function, as
  // in the calls EmptyCall makes; invoking one throws std::bad_function_call, so it has to be
  // tested before use.
  std::vector<std::function<void()>> callbacks;
  // Read only for a two-way content whose row has an f in Parameters, and there it alone decides:
  // for ShowSquidGameFinalRewardHelp true gives squidGameLotteryPrizeMessage and false
  // squidGameDefinitePrizeMessage. There is room for one flag, so a row with two f letters could
  // not tell them apart. A call that was given no flag looks the same here as one given false; the
  // f in kinds makes the difference.
  bool flag = false;
  // Chooses between the two contents of a row with t and also supplies its T argument, both by the
  // same test against 24 hours, so the sentence and its number change at the same second. For
  // ShowSquidGamePreActive 86399 seconds gives squidGamePreActiveTime with 23:59:59, and 86400
  // gives squidGamePreActiveTimeDayMode with 1. Days are rounded down, so 172799 seconds, one
  // short of two days, still reads 1. A negative time counts as under a day and reads 00:00:00.
  std::chrono::seconds remainedTime{0};
};

}  // namespace tilvane::ui
