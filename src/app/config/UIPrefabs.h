// The interface's object templates by resource path (307 of them).
#pragma once
#include <string>
#include <utility>

#include "platform/json/JsonRecord.h"

namespace tilvane::app {

// One resource path per popup, canvas, card, row or view template, named after it. The field list is the
// table below, so the record, its reader and its writer never disagree.
#define TILVANE_UI_PREFABS_FIELDS(X) \
  X(Loading) X(SceneLoading) X(tempSplash) X(matchMakeLoading) \
  X(rewardBox) X(rewardBoxResourceItem) X(prizeInBoxResourceItem) X(newMissionResourceItem) \
  X(purchaseRewardBox) X(purchaseReward) X(rewardBoxBadge) X(termsAndConditionPopup) \
  X(termsAndConditionAgreementPopup) X(cinematic) X(errorPopupSmall) X(errorPopupLarge) \
  X(errorPopupCat) X(emailInputPopupCanvas) X(MessagePopupCanvas) X(simpleMessagePopupCanvas) \
  X(ConfirmationPopupCanvas) X(ShopCanvas) X(GemPackage) X(MoreOffersCard) \
  X(OfferPackage) X(secondarySplash) X(LivesPopup) X(RatingPopup) \
  X(starterOfferItem) X(specialOfferItem) X(luckyWheelItem) X(luckyWheelGrandChest) \
  X(resourceItem) X(LevelStatusPopup) X(HardLevelStatusPopup) X(SuperHardLevelStatusPopup) \
  X(TargetIcon) X(SettingsPopup) X(aboutPopup) X(editProfilePopup) \
  X(saveProgressPopup) X(accountDeletionPopup) X(logoutConfirmationPopup) X(localeSelectionPopup) \
  X(localeSelectionEntry) X(Credit) X(NameInputPopup) X(ExitConfirmationPopup) \
  X(DailyRewardCanvas) X(RewardItem) X(PrizeInBoxRewardItem) X(PrizeInBoxRewardsCanvas) \
  X(NewPowerUpPopup) X(FreeLifeAdPopup) X(RainbowAdPopup) X(FreeGemAdPopup) \
  X(FreeResourceAdPopup) X(ParrotProgressionEvent) X(updatePopup) X(letterPopup) \
  X(updatePrompt) X(prizeInBoxPopup) X(prizeInBoxInfo) X(starInfoPopup) \
  X(mapPopup) X(mapLoading) X(AccountInvalidatedPopup) X(EmailSignInPopup) \
  X(medalRaceActivationPopup) X(medalRaceHint) X(medalRaceRestartPopup) X(medalRaceStartPopup) \
  X(medalRaceMainPopup) X(medalRaceNormalPreLevel) X(medalRaceHardPreLevel) X(medalRaceSuperHardPreLevel) \
  X(medalRaceWinPopup) X(medalRaceInfoPopup) X(medalRaceLeaderboardRecord) X(medalRacePreActive) \
  X(LevelTargetCanvas) X(catLevelTargetCanvas) X(WinPopup) X(HardLevelWinPopup) \
  X(SuperHardLevelWinPopup) X(LosePopup) X(HardLevelLosePopup) X(SuperHardLevelLosePopup) \
  X(catEventLevelLosePopup) X(RemainedTargetIcon) X(RemainedTargetIconWithTotalCount) X(RemainedTargetIconCross) \
  X(ItemBadge) X(PreRetryPopup) X(PreRetryHardPopup) X(PreRetrySuperHardPopup) \
  X(catEventPreRetryPopup) X(ExitPopup) X(catEventExitPopup) X(CoreRainbowAdPopup) \
  X(ExtraMovesAdPopup) X(ExtraGemAdPopup) X(BuyItemPopup) X(IslandTreasurePopup) \
  X(IslandTreasureRewards) X(ParrotProgressionEventEntranceAnimation) X(blackScreen) X(newDay) \
  X(objectVariations) X(objectVariationButton) X(ReferralPopup) X(EnterReferralCodePopup) \
  X(rewardEntity) X(ShareCodePopup) X(TaskList) X(TaskListEntity) \
  X(NotEnoughStars) X(newsFeedSummery) X(postButton) X(postPopup) \
  X(mainComment) X(sideComment) X(friendButton) X(mainDetail) \
  X(sideDetail) X(newTaskCanvas) X(tutorialCanvas) X(domesticDialogPanel) \
  X(foreignDialogPanel) X(catProgressionEvent) X(catSagaCanvas) X(catLevelPopup) \
  X(catFlowersPopup) X(seasonPassActivationPopup) X(seasonPassPopup) X(seasonPassPurchasePopup) \
  X(seasonPassStepNormalCard) X(seasonPassStepGoldenCard) X(seasonPassRewardCard) X(seasonPassCheckpoint) \
  X(seasonPassExtraMoveBoosterPopup) X(seasonPassLifeLimitIncreasePopup) X(seasonPassHintPage) X(seasonPassReadyRewardsPopup) \
  X(seasonPassFinishPopup) X(seasonPassStepGoldenSpecialCard) X(rewardPassActivationPopup) X(rewardPassPopup) \
  X(rewardPassStepNormalCard) X(rewardPassStepGoldenCard) X(rewardPassStepGoldenTripleCard) X(rewardPassHintPage) \
  X(rewardPassFinishPopup) X(rewardPassPurchasePopup) X(rewardPassCheckpoint) X(rewardPassReadyRewardsPopup) \
  X(rewardPassWarning) X(piggyBankPopup) X(piggyBankInfoPopup) X(piggyBankCoreGame) \
  X(welcomeBackPopup) X(luckyWheelPopUp) X(doubleCoinPopUp) X(endlessTreasurePopUp) \
  X(endlessTreasureCard) X(endlessTreasureResourceItem) X(luckyBetPopup) X(fashionGameActivationPopup) \
  X(fashionShop) X(fashionShopCard) X(fashionOfferPopup) X(missionsMainPopup) \
  X(missionsItem) X(chainOfferPopup) X(chainOfferResourceItem) X(rocketCannonPopup) \
  X(rocketCannonHelpPopup) X(nLMainScreen) X(nLLeaderboardLine) X(nLTicket) \
  X(nLInfoPopup) X(nLActivationPopup) X(nLChangedLevelPopup) X(nlPreLevelPopup) \
  X(nlHardPreLevelPopup) X(nlSuperHardPreLevelPopup) X(nlPreRetryPopup) X(nlPreRetryHardPopup) \
  X(nlPreRetrySuperHardPopup) X(nlLosePopup) X(nlHardLevelLosePopup) X(nlSuperHardLevelLosePopup) \
  X(nlLevelTargetCanvas) X(nlExitPopup) X(nlWinPopup) X(nLItem) \
  X(progressiveDiscountPopup) X(progressiveDiscountItem) X(clanPopup) X(clanChooseAvatarPopup) \
  X(clanDetailsPopup) X(clanDetailsBtn) X(myClanDetailsPopup) X(editMyClanDetailsPopup) \
  X(clanUtilityPopup) X(clanPreJoinPopup) X(clanHelpTeamMatePreLevelPopup) X(clanHelpTeamMateWinLevelPopup) \
  X(clanHelpTeamMateWinThanksPopup) X(clanHelpTeamMateLoseLevelPopup) X(clanHelpTeamMateInGameStatusPopup) X(clanHelpTeamMateLevelWonPopup) \
  X(clanHelpTeamMateIntroductionPopup) X(clanHelpTeamMateLevelExitPopup) X(clanTournamentPreJoinPopup) X(clanTournamentMainPopup) \
  X(clanTournamentInfoPopup) X(clanTournamentTopClansRewardInfoPopup) X(clanTournamentChangeClanPopup) X(addFriendPopup) \
  X(friendDetailsRow) X(friendInvitationDetailsRow) X(exchangeLifePopup) X(exchangeLifeRow) \
  X(sendLivesPopup) X(squidGamePopup) X(squidGameLeaderboardRecord) X(squidGameInfoPopup) \
  X(squidGameHintPopup) X(squidGameActivationPopup) X(squidGamePreActivationPopup) X(squidGameMissionCard) \
  X(newSquidGamePopup) X(newSquidGameLeaderboardRecord) X(newSquidGameInfoPopup) X(newSquidGameHintPopup) \
  X(newSquidGameActivationPopup) X(newSquidGamePreActivationPopup) X(newSquidGameMissionCard) X(newStaticSquidGameMissionCard) \
  X(wardrobePopup) X(wardrobeInfoPopup) X(wardrobeActivationPopup) X(wardrobeCharacterButton) \
  X(wardrobeOutfitButton) X(decorativeItemsOfferPopup) X(decorativeItemsPreview) X(decorativeItemCard) \
  X(levelsComingSoonPopup) X(fastForward) X(mapAreaCompletedPopup) X(mapItemPreviewController) \
  X(redesignCard) X(redesignFashionCard) X(profileAvatar) X(newProfileAvatarUnlockedPopup) \
  X(supportPopup) X(supportCategory) X(supportQuestionTitle) X(supportQuestion) \
  X(supportLink) X(supportImage) X(knightRaceActivationPopup) X(knightRaceMainPopup) \
  X(knightRaceInfoPopup) X(knightRaceChest) X(newMissionActivationPopup) X(newMissionRewardsPopup) \
  X(newMissionRewardCard) X(newMissionTargetItem) X(newMissionRewardItem) X(teamPreJoinPopup) \
  X(teamReceivedLifeRecord) X(otherGameButton) X(alternativePaymentNotif) X(bannedPopup) \
  X(teamChestRewardCanvas) X(instantShowDownMainPopup) X(instantShowDownInfoPopup) X(instantShowDownMessage) \
  X(instantShowDownRewardCanvas) X(miniGamePreLevelPopup) X(miniGameLosePopup) X(miniGameWinPopup) \
  X(videoPlayerPrefab) X(sponsoringMapObjectPrefab) X(luckyWheelRewardCanvas) X(warningItem) \
  X(seasonPassWarningPrefab) X(parrotEventWarningPrefab) X(luckyBetWarningPrefab) X(rocketCannonWarningPrefab) \
  X(medalRaceWarningPrefab) X(instantShowDownWarningPrefab) X(newMissionWarningPrefab) X(superBallWarningPrefab) \
  X(multipleWarningPrefab) X(coreLivesPopup) X(spaceRaceActivationPopup) X(spaceRaceMainPopup) \
  X(spaceRaceInfoPopup) X(spaceRaceChest) X(superBallActivationCanvas) X(lavaQuestUser) \
  X(hintUsePowerUpPopup) X(liveEventPopup) X(liveEventInfoPopup) X(liveEventLeaderboardRecord)

// The members come from expanding the field list, in the list's order. Adding X(foo) to the list
// creates both a string member foo and a JSON key "foo", with no other edit to the record.
// Renaming an entry renames both: code that uses the old member stops compiling, but data that
// still carries the old key gets no such warning from the compiler. Each path starts as an empty
// string, which is the state CheckRecord looks for in the templates that must be present.
struct UIPrefabs {
// Turns one list entry into one declaration: X(Loading) becomes std::string Loading;. The
// semicolon belongs in this macro because the list separates its entries with spaces only. The
// macro is undefined right after use, since macros ignore namespaces and class scope and would
// otherwise leak into whatever includes this header. An entry listed twice would declare the same
// member twice and fail to compile.
#define TILVANE_UI_PREFAB_FIELD(name) std::string name;
  // Passes the macro's name without parentheses, so it is not expanded yet. It takes the place of
  // X in the list, and expansion happens there, once an entry such as (Loading) follows it.
  TILVANE_UI_PREFABS_FIELDS(TILVANE_UI_PREFAB_FIELD)
#undef TILVANE_UI_PREFAB_FIELD

  // Without these no message, question or loading overlay could ever be shown.
  template <class Reader>
  friend void CheckRecord(Reader& reader, const UIPrefabs& prefabs) {
    // Each row pairs the name to report with a pointer to the member, so no path is copied; the
    // pointers are used only during this call, while the record is alive. The two halves are
    // written by hand. A misspelled member does not compile, but a misspelled name does, and would
    // send the reader of the failure to the wrong field. When an entry in the field list is
    // renamed, change both halves here. The array takes its size from its rows, so a further
    // required template needs just one more row.
    const std::pair<const char*, const std::string*> required[] = {
        {"Loading", &prefabs.Loading},
        {"matchMakeLoading", &prefabs.matchMakeLoading},
        {"MessagePopupCanvas", &prefabs.MessagePopupCanvas},
        {"simpleMessagePopupCanvas", &prefabs.simpleMessagePopupCanvas},
        {"ConfirmationPopupCanvas", &prefabs.ConfirmationPopupCanvas},
        {"errorPopupSmall", &prefabs.errorPopupSmall},
        {"errorPopupLarge", &prefabs.errorPopupLarge},
        {"errorPopupCat", &prefabs.errorPopupCat},
        {"emailInputPopupCanvas", &prefabs.emailInputPopupCanvas}};
    // Tests for an empty path only; whether a template exists at that path is not looked at here.
    // With errorPopupCat empty, the failure is reported at errorPopupCat. Templates outside the
    // table may stay empty without failing this check, so one that the interface cannot do without
    // has to be added to it.
    for (const auto& [field, path] : required)
      if (path->empty()) reader.FailAt(field, "no template path");
  }
};

// Expands the same list as the struct, so the visiting order is the member order. No range check
// is passed for any entry; the paths that must not be empty are left to CheckRecord.
TILVANE_JSON_RECORD(UIPrefabs) {
// The # operator turns the entry's name into the key text, so X(nLTicket) becomes f("nLTicket",
// r.nLTicket);. The key keeps the exact letter case of the entry, which matters because the list
// holds both nL and nl prefixes, as in nLItem and nlWinPopup. The names f and r are the ones the
// record macro gives to the callback and the record.
#define TILVANE_UI_PREFAB_VISIT(name) f(#name, r.name);
  // Becomes one statement per entry, each handing over a string member. Nothing is written by hand
  // here, so a template added to the list is visited without touching this function.
  TILVANE_UI_PREFABS_FIELDS(TILVANE_UI_PREFAB_VISIT)
#undef TILVANE_UI_PREFAB_VISIT
}

}  // namespace tilvane::app
