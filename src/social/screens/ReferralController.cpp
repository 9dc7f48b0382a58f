/*
 * Builds the reward ladder when the popup starts, then pays waiting steps in a loop spread over
 * frames. CheckForNewReward leads to UpdateProgress, which drops the notification, pays at once
 * through PayStep, or sets _animating so that Update runs the bar and pays when it arrives. The
 * first callback given to GetReward comes back to CheckForNewReward, and the loop ends when no
 * notification is left. The number of paid steps is read afresh from ReferralData, while
 * _animatedValue holds just the bar's position during a run.
 */
#include "social/screens/ReferralController.h"

#include "app/config/GroupFeatureConfig.h"
#include "app/config/ReferralConfig.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Button.h"
#include "platform/gui/Slider.h"
#include "platform/gui/Text.h"
#include "social/FriendReferralManager.h"
#include "social/screens/IReferralTutorial.h"
#include "social/screens/SocialScreenHelpers.h"
#include "ui/kit/UIEventManager.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/ReferralData.h"
#include "storage/UserData.h"
#include "ui/kit/UIMessageManager.h"

namespace tilvane::social {

void ReferralController::Inject(di::Injector& in) {
  in.Optional(_friendReferralManager).Optional(_groupFeatureConfig).Optional(_referralConfig).Optional(_playerPrefsManager);
  in.Optional(_tutorial).Optional(_uiMessageManager).Optional(_uiEventManager).Optional(_entityFactory).Optional(_sharePopupFactory);
}

int ReferralController::StepCount() const {
  return _groupFeatureConfig != nullptr ? static_cast<int>(_groupFeatureConfig->referralRewards.size()) : 0;
}

int ReferralController::RewardStep() const {
  return _playerPrefsManager != nullptr && _playerPrefsManager->ReferralData != nullptr
             ? _playerPrefsManager->ReferralData->ReferralRewardStep()
             : 0;
}

void ReferralController::OnClose() {
  // _tutorialStarted limits this to a tutorial begun by this popup, and clearing it keeps a second
  // OnClose from ending it again.
  if (_tutorial != nullptr && _tutorialStarted) _tutorial->EndReferralTutorial();
  _tutorialStarted = false;
}

void ReferralController::Start() {
  if (_tutorial != nullptr && _tutorial->HasReferralTutorial()) {
    _tutorialStarted = true;
    _tutorial->StartReferralTutorial();
  }
  // The handler captures the factory pointer instead of this, so it needs no Ref to the popup.
  ReferralSharePopupController::Factory* share = _sharePopupFactory;
  BindPress(_uiEventManager, shareCodeBtn, [share] {
    if (share != nullptr) share->Create();
  });
  storage::ReferralData* data = _playerPrefsManager != nullptr ? _playerPrefsManager->ReferralData : nullptr;
  // Missing referral data leaves the button enabled; the handler set in OnEnable updates it later.
  if (codeInputBtn != nullptr) codeInputBtn->interactable = data == nullptr || !data->IsCodeUsed();
  // The player's code is the player's user name.
  if (codeText != nullptr && _playerPrefsManager != nullptr && _playerPrefsManager->UserData != nullptr)
    codeText->SetPlainText(_playerPrefsManager->UserData->Username());
  if (_groupFeatureConfig != nullptr && _entityFactory != nullptr && rewardEntityParent != nullptr) {
    const auto& ladder = _groupFeatureConfig->referralRewards;
    for (std::size_t i = 0; i < ladder.size(); ++i) {
      ReferralRewardEntityController* step = _entityFactory->Create();
      AdoptRow(*step, *rewardEntityParent);
      step->hint = hint;
      _rewardEntityList.push_back(step);
      step->Setup(static_cast<int>(i) + 1, ladder[i]);
    }
  }
  SetProgressBar();
  CheckForNewReward();
}

void ReferralController::OnEnable() {
  if (_playerPrefsManager == nullptr || _playerPrefsManager->ReferralData == nullptr) return;
  // The handler is stored outside the popup, so it holds a Ref and checks it before touching the
  // button.
  const engine::Ref<ReferralController> self(this);
  _playerPrefsManager->ReferralData->IsCodeUsedGotTrue = [self](bool used) {
    ReferralController* me = self.Get();
    if (me != nullptr && me->codeInputBtn != nullptr) me->codeInputBtn->interactable = !used;
  };
}

void ReferralController::OnDisable() {
  // Ending the run here keeps Update from going on to PayStep.
  _animating = false;
  if (_playerPrefsManager != nullptr && _playerPrefsManager->ReferralData != nullptr)
    _playerPrefsManager->ReferralData->IsCodeUsedGotTrue = nullptr;
}

void ReferralController::SetProgressBar() {
  if (progressBar == nullptr) return;
  // The bar counts marks from 0 and the ladder counts steps from 1: with 5 steps and 3 paid, the
  // range ends at 4 and the value is 2.
  progressBar->maxValue = static_cast<float>(StepCount() - 1);
  progressBar->SetValue(static_cast<float>(RewardStep() - 1));
}

void ReferralController::CheckForNewReward() {
  if (_friendReferralManager == nullptr || !_friendReferralManager->HasAnyNotif()) return;
  SetProgressBar();
  UpdateProgress();
}

void ReferralController::UpdateProgress() {
  storage::ReferralData* data = _playerPrefsManager != nullptr ? _playerPrefsManager->ReferralData : nullptr;
  if (data == nullptr) return;
  // Without a referral config the limit is 0, so an invite count of 0 already reaches it.
  const int limit = _referralConfig != nullptr ? _referralConfig->maxNumberOfInvites : 0;
  if (data->NumberOfInvites() >= limit) {
    _friendReferralManager->RemoveFirstCachedNotifId();
    _friendReferralManager->FalseHasNewNotifValue();
    if (_uiMessageManager != nullptr) _uiMessageManager->Show(ui::UIMessage::ShowReferralUsersInvitedLimitError, nullptr);
    // The removal above must come first: this call repeats the whole check and stops only when
    // HasAnyNotif turns false.
    CheckForNewReward();
    return;
  }
  const int step = data->ReferralRewardStep();
  // With 2 steps paid the bar runs from 1 to 2. Step 0 would start it at -1 and a full ladder has
  // no further mark, so both go straight to PayStep.
  if (step != StepCount() && step >= 1) {
    _animatedValue = static_cast<float>(step - 1);
    _animating = true;
    return;
  }
  PayStep();
}

void ReferralController::Update() {
  if (!_animating) return;
  if (_animatedValue <= static_cast<float>(RewardStep())) {
    if (progressBar != nullptr) progressBar->SetValue(_animatedValue);
    _animatedValue += ProgressPerFrame;
    return;
  }
  _animating = false;
  PayStep();
}

void ReferralController::PayStep() {
  // The index is passed, not the step number, so the row about to be paid is ticked too: with 2
  // steps paid, indexes 0 to 2 pass, which are rows 1 to 3.
  for (std::size_t i = 0; i < _rewardEntityList.size(); ++i) _rewardEntityList[i]->CheckForDone(static_cast<int>(i));
  if (_friendReferralManager == nullptr || _groupFeatureConfig == nullptr) return;
  const engine::Ref<ReferralController> self(this);
  _friendReferralManager->GetReward(
      _groupFeatureConfig->referralRewards,
      [self] {
        if (ReferralController* me = self.Get()) me->CheckForNewReward();
      },
      [self] {
        if (ReferralController* me = self.Get()) me->ClosePopUp();
      });
}

}  // namespace tilvane::social
