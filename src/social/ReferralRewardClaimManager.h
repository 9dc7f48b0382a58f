// Shows the player's waiting friend-code rewards one after another: each is granted once, its reward screen
// opens, and closing it claims the next; when none is left the done action runs. The map starts it from a
// state that runs before the map takes input. Application-wide, main thread only.
#pragma once
#include <functional>
#include <string>

#include "storage/ReferralDataModel.h"

namespace tilvane::app {
struct Messages;
class TilvaneEventSystemManager;
}  // namespace tilvane::app
namespace tilvane::di {
class Injector;
}

namespace tilvane::social {

class ConfigTexts;
class IReferralScreens;
class ReferralManager;

class ReferralRewardClaimManager {
 public:
  void Inject(di::Injector& in);
  void AttachScreens(IReferralScreens* screens) { _screens = screens; }
  void DetachScreens(IReferralScreens* screens) {
    if (_screens == screens) _screens = nullptr;
  }

  // Claims the oldest waiting reward; with none, runs doneAction (when present).
  void TryClaimOneReward(std::function<void()> doneAction);
  // The text under a reward: who redeemed the player's code, or whose code accepted the player; "..." else.
  std::string GetDescription(storage::ReferralRewardCause cause, const std::string& userDisplayName) const;

 private:
  void OnRewardClaimed(const storage::ReferralClaimableReward& reward);

  ReferralManager* _referralManager = nullptr;
  IReferralScreens* _screens = nullptr;
  const app::Messages* _messages = nullptr;
  const ConfigTexts* _texts = nullptr;
  app::TilvaneEventSystemManager* _eventSystem = nullptr;
  std::function<void()> _doneAction;
};

}  // namespace tilvane::social
