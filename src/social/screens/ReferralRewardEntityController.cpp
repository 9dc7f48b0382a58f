/*
 * Fills one ladder row from its reward and its place in the ladder. Setup keeps the chosen icon
 * and description in _icon and desc, and ShowHint passes them to the shared hint panel on a press.
 */
#include "social/screens/ReferralRewardEntityController.h"

#include "social/ConfigTexts.h"
#include "app/config/GroupFeatureConfig.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"
#include "social/screens/ReferralRewardHintController.h"
#include "social/screens/SocialScreenHelpers.h"
#include "ui/kit/UIEventManager.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/ReferralData.h"
#include "ui/kit/UIHelper.h"

namespace tilvane::social {

void ReferralRewardEntityController::Inject(di::Injector& in) {
  in.Optional(_groupFeatureConfig).Optional(_texts).Optional(_playerPrefsManager).Optional(_uiEventManager).Optional(_uiHelper);
}

// The first match wins: the reward's own icon, then the chest picture, then the resource's sprite.
// An empty result tells Setup to leave the image as it is.
std::string ReferralRewardEntityController::IconOf(const app::RewardContent& reward) const {
  if (!reward.scenarioIcon.empty()) return reward.scenarioIcon;
  if (reward.rewardType == app::RewardType::Chest) return "LuckyWheel/GrandChest";
  if (_uiHelper != nullptr && reward.resourceType != app::ResourceType::None)
    return _uiHelper->GetResourceTypeSprite(reward.resourceType);
  return {};
}

void ReferralRewardEntityController::Setup(int num, const app::RewardContent& reward) {
  _index = num - 1;
  _icon = IconOf(reward);
  if (icon != nullptr && !_icon.empty()) icon->sprite = _icon;
  if (numberText != nullptr) numberText->SetText(std::to_string(num));
  // The description list may be shorter than the ladder, so the index is checked; step 3 reads
  // entry 2, and a step without an entry keeps its current desc.
  if (_groupFeatureConfig != nullptr && _index >= 0 &&
      _index < static_cast<int>(_groupFeatureConfig->referralRewardsInfo.size()))
    desc = TextOf(_texts, _groupFeatureConfig->referralRewardsInfo[static_cast<std::size_t>(_index)]);
  // Setup can run again on the same row without binding a second press handler.
  if (!_bound) {
    _bound = true;
    const engine::Ref<ReferralRewardEntityController> self(this);
    BindPress(_uiEventManager, _btn, [self] {
      if (ReferralRewardEntityController* me = self.Get()) me->ShowHint();
    });
  }
  CheckForDone(num);
}

// A plain threshold test: Setup passes the number counted from 1, while ReferralController passes
// the row's index from 0 just before a payment.
void ReferralRewardEntityController::CheckForDone(int num) {
  if (tick == nullptr || _playerPrefsManager == nullptr || _playerPrefsManager->ReferralData == nullptr) return;
  if (_playerPrefsManager->ReferralData->ReferralRewardStep() >= num) tick->SetActive(true);
}

void ReferralRewardEntityController::ShowHint() {
  if (hint != nullptr) hint->SetupSingleReward(_icon, desc);
}

}  // namespace tilvane::social
