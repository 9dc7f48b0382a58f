// The two mission leagues' way to the screens (live_events::IMissionLeagueScreens): the session lifts of their
// automatic map actions, the UI kit's messages and the rewards canvas. Application-wide; main thread only.
#pragma once
#include "live_events/IMissionLeagueScreens.h"
#include "platform/di/Interfaces.h"
#include "ui/kit/RewardsCanvasController.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::ui {
class UIMessageManager;
}

namespace tilvane::app {

class CoreMetaData;

class MissionLeagueScreens final : public live_events::IMissionLeagueScreens {
 public:
  using Interfaces = di::Interfaces<live_events::IMissionLeagueScreens>;
  void Inject(di::Injector& in);

  void LiftActionSessionLimit(live_events::MissionLeagueGeneration generation) override;
  void ShowShareInvitationMessageFailed() override;
  void ShowReferralCodeShareFailureMessage() override;
  void ShowAllMissionsComplete(int score, std::function<void()> onClose) override;
  void ShowFinalRewardHelp(live_events::MissionLeagueGeneration generation, bool hasLotteryPrize,
                           std::function<void()> onClose) override;
  void ShowRewards(const std::vector<ShopItem>& items, std::function<void()> onClose) override;

 private:
  CoreMetaData* _coreMetaData = nullptr;
  ui::UIMessageManager* _messages = nullptr;
  ui::RewardsCanvasController::Factory* _rewardsCanvas = nullptr;
};

}  // namespace tilvane::app
