/*
 * Connects each interface sound to its entry in the uiSfx part of the catalogue and passes it to
 * AudioManager. Three sounds also have a stop method, which finds its target by looking up the
 * same entry again rather than by keeping a handle from the start. The class holds no record of
 * what is playing; its only state is the two injected pointers, so Inject must come before the
 * first sound.
 */
#include "app/audio/UiSfxManager.h"

#include "app/audio/AudioItems.h"
#include "app/audio/AudioManager.h"
#include "platform/di/Injector.h"

namespace tilvane::app {

// Fills both pointers, which start as null and are dereferenced by every method below without a
// check.
void UiSfxManager::Inject(di::Injector& in) { in(_audioManager)(_audioItems); }

// The pattern for all the play methods: read the entry now, turn it into an item with ItemOf, and
// hand it over through PlayUiSfx. Nothing is returned, so a caller cannot tell from here whether a
// sound started.
void UiSfxManager::PlayClickSfx() { _audioManager->PlayUiSfx(ItemOf(_audioItems->uiSfx.click)); }
void UiSfxManager::PlayChestSfx() { _audioManager->PlayUiSfx(ItemOf(_audioItems->uiSfx.chest)); }
void UiSfxManager::PlayCoinSfx() { _audioManager->PlayUiSfx(ItemOf(_audioItems->uiSfx.coin)); }
void UiSfxManager::PlayDailyRewardSfx() { _audioManager->PlayUiSfx(ItemOf(_audioItems->uiSfx.dailyReward)); }
void UiSfxManager::PlayGiftBoxSfx() { _audioManager->PlayUiSfx(ItemOf(_audioItems->uiSfx.giftBox)); }
// Has no entry of its own, so replacing the giftBox item changes this sound and PlayGiftBoxSfx
// together.
void UiSfxManager::PlayPopupSfx() { _audioManager->PlayUiSfx(ItemOf(_audioItems->uiSfx.giftBox)); }
void UiSfxManager::PlayRewardSfx() { _audioManager->PlayUiSfx(ItemOf(_audioItems->uiSfx.reward)); }
void UiSfxManager::PlayGrantRewardsSfx() { _audioManager->PlayUiSfx(ItemOf(_audioItems->uiSfx.grantReward)); }
void UiSfxManager::PlayYouAreDoneSfx() { _audioManager->PlayUiSfx(ItemOf(_audioItems->uiSfx.youAreDone)); }
void UiSfxManager::PlayWinSfx() { _audioManager->PlayUiSfx(ItemOf(_audioItems->uiSfx.win)); }
void UiSfxManager::PlayLoseSfx() { _audioManager->PlayUiSfx(ItemOf(_audioItems->uiSfx.lose)); }
void UiSfxManager::PlayClapSfx() { _audioManager->PlayUiSfx(ItemOf(_audioItems->uiSfx.clap)); }
void UiSfxManager::PlayPiggyBankCoinSfx() { _audioManager->PlayUiSfx(ItemOf(_audioItems->uiSfx.piggyBankCoin)); }
void UiSfxManager::PlayPiggyBankInfoPopupSfx() { _audioManager->PlayUiSfx(ItemOf(_audioItems->uiSfx.piggyBankInfo)); }
void UiSfxManager::PlayPreloadCoreSfx() { _audioManager->PlayUiSfx(ItemOf(_audioItems->uiSfx.preloadCore)); }
void UiSfxManager::PlayPreloadMetaSfx() { _audioManager->PlayUiSfx(ItemOf(_audioItems->uiSfx.preloadMeta)); }
void UiSfxManager::PlayDoTaskButtonSfx() { _audioManager->PlayUiSfx(ItemOf(_audioItems->uiSfx.doTaskButton)); }
// Paired with StopHoldItemSfx; both must name the same entry, or the stop would address a
// different sound.
void UiSfxManager::PlayHoldItemSfx() { _audioManager->PlayUiSfx(ItemOf(_audioItems->uiSfx.holdItem)); }
void UiSfxManager::PlayItemTransformSfx() { _audioManager->PlayUiSfx(ItemOf(_audioItems->uiSfx.itemTransform)); }
void UiSfxManager::PlayNewTaskSfx() { _audioManager->PlayUiSfx(ItemOf(_audioItems->uiSfx.newTask)); }
void UiSfxManager::PlayStarSfx() { _audioManager->PlayUiSfx(ItemOf(_audioItems->uiSfx.star)); }
void UiSfxManager::PlayCashSfx() { _audioManager->PlayUiSfx(ItemOf(_audioItems->uiSfx.cash)); }
void UiSfxManager::PlayOpenTaskListSfx() { _audioManager->PlayUiSfx(ItemOf(_audioItems->uiSfx.openTaskList)); }
void UiSfxManager::PlayOpenNLPopupSfx() { _audioManager->PlayUiSfx(ItemOf(_audioItems->uiSfx.nLPopup)); }
void UiSfxManager::PlayRewardBoxOpenSfx() { _audioManager->PlayUiSfx(ItemOf(_audioItems->uiSfx.rewardBoxOpen)); }
void UiSfxManager::PlayRewardItemMoveSfx() { _audioManager->PlayUiSfx(ItemOf(_audioItems->uiSfx.rewardItemMove)); }
void UiSfxManager::PlayLetterSfx() { _audioManager->PlayUiSfx(ItemOf(_audioItems->uiSfx.letter)); }
void UiSfxManager::PlayPrizeInBoxCoinSfx() { _audioManager->PlayUiSfx(ItemOf(_audioItems->uiSfx.prizeInBoxCoin)); }
void UiSfxManager::PlayJokerOpenedSfx() { _audioManager->PlayUiSfx(ItemOf(_audioItems->uiSfx.jokerOpened)); }
void UiSfxManager::PlayPrizeInBoxGrandPrizeSfx() { _audioManager->PlayUiSfx(ItemOf(_audioItems->uiSfx.prizeInBoxGrandPrize)); }
void UiSfxManager::PlayPrizeInBoxOpenedSfx() { _audioManager->PlayUiSfx(ItemOf(_audioItems->uiSfx.prizeInBoxOpened)); }
// StopPrizeInBoxEnterPopupSfx ends this one, for a popup that closes before the sound is over.
void UiSfxManager::PlayPrizeInBoxEnterPopupSfx() { _audioManager->PlayUiSfx(ItemOf(_audioItems->uiSfx.prizeInBoxEnterPopup)); }
// Started like the other sounds, with no loop flag or duration passed here;
// StopShowDownMatchmakeLoopSfx is the matching way to end it.
void UiSfxManager::PlayShowDownMatchmakeLoopSfx() { _audioManager->PlayUiSfx(ItemOf(_audioItems->uiSfx.showDownMatchmakeLoop)); }
void UiSfxManager::PlayShowDownChestClickSfx() { _audioManager->PlayUiSfx(ItemOf(_audioItems->uiSfx.showDownChestClick)); }
void UiSfxManager::PlayShowDownFoundOpponentSfx() { _audioManager->PlayUiSfx(ItemOf(_audioItems->uiSfx.showDownFoundOpponent)); }
// The showdown results have their own entries, apart from the win and lose entries that PlayWinSfx
// and PlayLoseSfx use.
void UiSfxManager::PlayShowDownLoseSfx() { _audioManager->PlayUiSfx(ItemOf(_audioItems->uiSfx.showDownLose)); }
void UiSfxManager::PlayShowDownWinSfx() { _audioManager->PlayUiSfx(ItemOf(_audioItems->uiSfx.showDownWin)); }
void UiSfxManager::PlayShowDownRewardChestGrantedSfx() { _audioManager->PlayUiSfx(ItemOf(_audioItems->uiSfx.showDownRewardChestGranted)); }
void UiSfxManager::PlayShowDownWhistleSfx() { _audioManager->PlayUiSfx(ItemOf(_audioItems->uiSfx.showDownWhistle)); }
// The stop methods go through StopAudio with the item as the key, so they take no argument and
// need no earlier result from the play call.
void UiSfxManager::StopHoldItemSfx() { _audioManager->StopAudio(ItemOf(_audioItems->uiSfx.holdItem)); }
void UiSfxManager::StopPrizeInBoxEnterPopupSfx() { _audioManager->StopAudio(ItemOf(_audioItems->uiSfx.prizeInBoxEnterPopup)); }
void UiSfxManager::StopShowDownMatchmakeLoopSfx() { _audioManager->StopAudio(ItemOf(_audioItems->uiSfx.showDownMatchmakeLoop)); }

}  // namespace tilvane::app
