// The tournament's claim shown on the UI kit's rewards canvas (the one the map's settings bind for rewards);
// with none bound the prizes are granted without a screen.
#pragma once
#include "teams/ITeamsTournamentRewardsCanvas.h"
#include "ui/kit/RewardsCanvasController.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::teams {

class TeamsTournamentRewardsCanvas final : public ITeamsTournamentRewardsCanvas {
 public:
  void Inject(di::Injector& in);
  void ShowRewards(std::vector<app::ShopItem> items, std::function<void()> onClosed) override;

 private:
  ui::RewardsCanvasController::Factory* _rewardsCanvas = nullptr;
};

}  // namespace tilvane::teams
