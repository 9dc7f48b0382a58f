/*
 * Works through the waiting rewards as a loop built from callbacks: a successful claim hands the
 * reward to OnRewardClaimed, which opens the reward screen with a follow-up that claims again, and
 * the first claim that finds nothing runs the done action. The done action waits in a member,
 * since the claim callback receives only the reward, and is handed on from round to round. With no
 * screens attached the follow-up runs at once, so the rounds nest as recursion.
 */
#include "social/ReferralRewardClaimManager.h"

#include "app/config/Messages.h"
#include "app/services/TilvaneEventSystemManager.h"
#include "app/services/TilvaneGameEvents.h"
#include "platform/di/Injector.h"
#include "platform/text/Format.h"
#include "social/ConfigTexts.h"
#include "social/FriendReferralManager.h"
#include "social/ReferralManager.h"

namespace tilvane::social {

void ReferralRewardClaimManager::Inject(di::Injector& in) {
  in(_referralManager).Optional(_screens).Optional(_messages).Optional(_eventSystem).Optional(_texts);
}

void ReferralRewardClaimManager::TryClaimOneReward(std::function<void()> doneAction) {
  _doneAction = std::move(doneAction);
  const bool claimed = _referralManager->TryClaimOneReferralReward(
      [this](storage::ReferralClaimableReward reward) { OnRewardClaimed(reward); });
  // The action is moved out and the member cleared before the call, so a done action that starts a
  // new round can store its own without replacing the function that is still running.
  if (!claimed && _doneAction) {
    auto done = std::move(_doneAction);
    _doneAction = {};
    done();
  }
}

void ReferralRewardClaimManager::OnRewardClaimed(const storage::ReferralClaimableReward& reward) {
  if (reward.cause == storage::ReferralRewardCause::MyReferralIsUsed && _eventSystem)
    _eventSystem->FireEvent(app::ReferralCodeUsedByAnotherUserEvent());
  // Takes its own copy of the done action but holds the manager by plain pointer, so the manager
  // has to outlive an open reward screen.
  auto next = [this, done = _doneAction] { TryClaimOneReward(done); };
  if (_screens)
    _screens->ShowReward({reward.rewardItem}, GetDescription(reward.cause, reward.userDisplayName), std::move(next));
  else
    next();
}

std::string ReferralRewardClaimManager::GetDescription(storage::ReferralRewardCause cause,
                                                       const std::string& userDisplayName) const {
  if (_messages == nullptr) return "...";
  switch (cause) {
    case storage::ReferralRewardCause::MyReferralIsUsed:
      return text::Format(TextOf(_texts, _messages->someOneUsedMyReferral.localizedMessage), userDisplayName);
    case storage::ReferralRewardCause::SomeOneAcceptedMyRequest:
      return text::Format(TextOf(_texts, _messages->iUsedSomeonesReferral.localizedMessage), userDisplayName);
    default:
      return "...";
  }
}

}  // namespace tilvane::social
