// What the referral feature shows on the map: its messages, the loading overlay, reward screens and the
// referral story tasks. Bound in the map scene; it attaches itself to the referral managers while the map runs.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/di/Interfaces.h"
#include "platform/di/Lifecycle.h"
#include "social/FriendReferralManager.h"
#include "social/screens/IReferralTutorial.h"
#include "ui/kit/RewardsCanvasController.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::social {
class ReferralRewardClaimManager;
}
namespace tilvane::ui {
class UIEventManager;
class UIMessageManager;
}  // namespace tilvane::ui

namespace tilvane::meta {

class TaskManager;
class TutorialManager;

class ReferralMapScreens final : public social::IReferralScreens,
                                 public social::IReferralTutorial,
                                 public di::IInitializable,
                                 public di::IDisposable {
 public:
  using Interfaces = di::Interfaces<social::IReferralScreens, social::IReferralTutorial>;

  void Inject(di::Injector& in);
  void Initialize() override;
  void Dispose() override;

  void ShowAddFriendError(social::UseRefCodeFailureCause cause) override;
  void ShowLoading(bool shown) override;
  void ShowReward(const std::vector<app::ShopItem>& items, const std::string& description,
                  std::function<void()> onClosed) override;
  void ShowReferralCodeDemand(std::function<void()> onConfirm) override;
  void StartReferralScenario(int taskNumber) override;
  // The referral popup's tutorial, run by the map's tutorials.
  bool HasReferralTutorial() override;
  void StartReferralTutorial() override;
  void EndReferralTutorial() override;

 private:
  social::FriendReferralManager* _friendReferralManager = nullptr;
  social::ReferralRewardClaimManager* _claimManager = nullptr;
  ui::UIMessageManager* _messages = nullptr;
  ui::UIEventManager* _uiEventManager = nullptr;
  ui::RewardsCanvasController::Factory* _rewardsCanvasFactory = nullptr;
  TaskManager* _taskManager = nullptr;
  TutorialManager* _tutorialManager = nullptr;
};

}  // namespace tilvane::meta
