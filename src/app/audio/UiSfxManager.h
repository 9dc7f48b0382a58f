// Plays the interface's sounds, one operation per sound, each through AudioManager at once. The popup sound
// is the gift-box item; the fast-forward sounds are played by the task screen's own controller.
#pragma once

namespace tilvane::di {
class Injector;
}

namespace tilvane::app {

class AudioManager;
struct AudioItems;

class UiSfxManager {
 public:
  virtual ~UiSfxManager() = default;
  void Inject(di::Injector& in);

  void PlayClickSfx();
  void PlayChestSfx();
  void PlayCoinSfx();
  void PlayDailyRewardSfx();
  void PlayGiftBoxSfx();
  void PlayPopupSfx();
  void PlayRewardSfx();
  void PlayGrantRewardsSfx();
  void PlayYouAreDoneSfx();
  void PlayWinSfx();
  void PlayLoseSfx();
  void PlayClapSfx();
  void PlayPiggyBankCoinSfx();
  void PlayPiggyBankInfoPopupSfx();
  void PlayPreloadCoreSfx();
  void PlayPreloadMetaSfx();
  void PlayDoTaskButtonSfx();
  void PlayHoldItemSfx();
  void PlayItemTransformSfx();
  void PlayNewTaskSfx();
  void PlayStarSfx();
  void PlayCashSfx();
  void PlayOpenTaskListSfx();
  void PlayOpenNLPopupSfx();
  void PlayRewardBoxOpenSfx();
  void PlayRewardItemMoveSfx();
  void PlayLetterSfx();
  void PlayPrizeInBoxCoinSfx();
  void PlayJokerOpenedSfx();
  void PlayPrizeInBoxGrandPrizeSfx();
  void PlayPrizeInBoxOpenedSfx();
  void PlayPrizeInBoxEnterPopupSfx();
  void PlayShowDownMatchmakeLoopSfx();
  void PlayShowDownChestClickSfx();
  void PlayShowDownFoundOpponentSfx();
  void PlayShowDownLoseSfx();
  void PlayShowDownWinSfx();
  void PlayShowDownRewardChestGrantedSfx();
  void PlayShowDownWhistleSfx();
  // Fade out.
  void StopHoldItemSfx();
  void StopPrizeInBoxEnterPopupSfx();
  void StopShowDownMatchmakeLoopSfx();

 private:
  AudioManager* _audioManager = nullptr;
  AudioItems* _audioItems = nullptr;
};

}  // namespace tilvane::app
