/*
 * Connects the referral managers to the map's messages, loading sign, reward canvas, tutorial and
 * tasks. Initialize attaches this object to both managers as their screens, and Dispose detaches
 * it. Each dependency is optional: without it a call does nothing, a question answers false, and a
 * reward counts as closed.
 */
#include "meta/flow/ReferralMapScreens.h"

#include "meta/flow/TutorialManager.h"
#include "meta/map/tasks/TaskManager.h"
#include "platform/di/Injector.h"
#include "social/ReferralRewardClaimManager.h"
#include "ui/kit/UIEventManager.h"
#include "ui/kit/UIMessageManager.h"

namespace tilvane::meta {

void ReferralMapScreens::Inject(di::Injector& in) {
  in.Optional(_friendReferralManager)
      .Optional(_claimManager)
      .Optional(_messages)
      .Optional(_uiEventManager)
      .Optional(_rewardsCanvasFactory)
      .Optional(_taskManager)
      .Optional(_tutorialManager);
}

bool ReferralMapScreens::HasReferralTutorial() { return _tutorialManager != nullptr && _tutorialManager->HasReferralTutorial(); }

void ReferralMapScreens::StartReferralTutorial() {
  if (_tutorialManager != nullptr) _tutorialManager->StartReferralTutorial();
}

void ReferralMapScreens::EndReferralTutorial() {
  if (_tutorialManager != nullptr) _tutorialManager->EndReferralTutorial();
}

void ReferralMapScreens::Initialize() {
  if (_friendReferralManager) _friendReferralManager->AttachScreens(this);
  if (_claimManager) _claimManager->AttachScreens(this);
}

// The managers were given a bare this, so it has to run before the object is destroyed.
void ReferralMapScreens::Dispose() {
  if (_friendReferralManager) _friendReferralManager->DetachScreens(this);
  if (_claimManager) _claimManager->DetachScreens(this);
}

void ReferralMapScreens::ShowAddFriendError(social::UseRefCodeFailureCause cause) {
  // The cause travels as a plain int, so whoever handles the message must read it as the same
  // enum.
  if (_messages) _messages->Show(ui::UIMessage::ShowAddFriendError, static_cast<int>(cause));
}

void ReferralMapScreens::ShowLoading(bool shown) {
  if (!_uiEventManager) return;
  if (shown)
    _uiEventManager->StartLoading();
  else
    _uiEventManager->FinishLoading();
}

// onClosed runs on the path without a canvas too, because a caller waiting for it to go on would
// otherwise hang.
void ReferralMapScreens::ShowReward(const std::vector<app::ShopItem>& items, const std::string& description,
                                    std::function<void()> onClosed) {
  if (!_rewardsCanvasFactory || !_rewardsCanvasFactory->CanCreate()) {
    // Without a canvas (tools, narrow tests) the rewards count as seen.
    if (onClosed) onClosed();
    return;
  }
  ui::RewardsCanvasController* canvas = _rewardsCanvasFactory->Create(items, std::move(onClosed));
  // Create may return null, and an empty description leaves the canvas as it was made.
  if (canvas && !description.empty()) canvas->SetupDescription(description);
}

void ReferralMapScreens::ShowReferralCodeDemand(std::function<void()> onConfirm) {
  if (_messages) _messages->Show(ui::UIMessage::ShowReferralCodeDemand, std::move(onConfirm), std::function<void()>());
}

void ReferralMapScreens::StartReferralScenario(int taskNumber) {
  if (_taskManager) _taskManager->DoTask(taskNumber, TaskContext::ReferralScenario, nullptr);
}

}  // namespace tilvane::meta
