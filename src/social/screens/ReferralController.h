// The referral popup: the player's code, the share button, the enter-code button, the reward ladder with its
// progress bar, and the payment of waiting ladder steps.
//
// Each waiting code-1 notification (FriendReferralManager) pays one step, one at a time: the bar first runs
// from the previous mark to the next (0.01 a frame), then the step is paid and its reward screen shown;
// closing a resource or chest screen checks for the next waiting step, and a story step closes the popup.
// Once the player has reached the invitation limit every waiting notification is dropped with the limit
// message and nothing is paid. Closing the popup mid-run stops before the payment; the notification waits for
// the next opening.
#pragma once
#include <vector>

#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "social/screens/ReferralRewardEntityController.h"
#include "social/screens/ReferralSharePopupController.h"
#include "ui/kit/PopupController.h"

namespace tilvane::app {
struct GroupFeatureConfig;
struct ReferralConfig;
}  // namespace tilvane::app
namespace tilvane::engine {
class GameObject;
}
namespace tilvane::gui {
class Button;
class Slider;
class Text;
}  // namespace tilvane::gui
namespace tilvane::storage {
class PlayerPrefsManager;
}
namespace tilvane::ui {
class UIEventManager;
class UIMessageManager;
}  // namespace tilvane::ui

namespace tilvane::social {

class FriendReferralManager;
class IReferralTutorial;

class ReferralController final : public ui::PopupController, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<ReferralController*> {};

  // The bar's speed: one mark per 100 frames.
  static constexpr float ProgressPerFrame = 0.01f;

  engine::GameObject* rewardEntityParent = nullptr;
  gui::Slider* progressBar = nullptr;
  gui::Text* codeText = nullptr;
  gui::Button* codeInputBtn = nullptr;
  gui::Button* shareCodeBtn = nullptr;
  ReferralRewardHintController* hint = nullptr;

  void Inject(di::Injector& in) override;
  void OnEnterComplete() override {}
  void OnClose() override;
  void OnCloseComplete() override {}
  void ClosePopUp() { ClosePopup(); }

  void CheckForNewReward();
  const std::vector<ReferralRewardEntityController*>& RewardEntities() const { return _rewardEntityList; }
  bool IsAnimating() const { return _animating; }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void SetProgressBar();
  void UpdateProgress();
  void PayStep();
  int StepCount() const;
  int RewardStep() const;

  FriendReferralManager* _friendReferralManager = nullptr;
  const app::GroupFeatureConfig* _groupFeatureConfig = nullptr;
  const app::ReferralConfig* _referralConfig = nullptr;
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  IReferralTutorial* _tutorial = nullptr;
  bool _tutorialStarted = false;
  ui::UIMessageManager* _uiMessageManager = nullptr;
  ui::UIEventManager* _uiEventManager = nullptr;
  ReferralRewardEntityController::Factory* _entityFactory = nullptr;
  ReferralSharePopupController::Factory* _sharePopupFactory = nullptr;
  std::vector<ReferralRewardEntityController*> _rewardEntityList;
  bool _animating = false;
  float _animatedValue = 0.0f;
};

}  // namespace tilvane::social
