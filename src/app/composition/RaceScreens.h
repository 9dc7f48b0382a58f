// The way of the races, the lava quest and the instant showdown to the screens
// (live_events::IRaceScreens): the UI kit's rewards canvas and messages. Application-wide; main thread only.
#pragma once
#include "live_events/races/IRaceScreens.h"
#include "platform/di/Interfaces.h"
#include "ui/kit/RewardsCanvasController.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::ui {
class UIMessageManager;
}

namespace tilvane::app {

class RaceScreens final : public live_events::IRaceScreens {
 public:
  using Interfaces = di::Interfaces<live_events::IRaceScreens>;
  void Inject(di::Injector& in);

  void ShowRewards(const std::vector<ShopItem>& items, std::function<void()> onClosed) override;
  void ShowCatNoInternetConnection() override;
  void ShowOpponentNotFoundInInstantShowDown() override;

 private:
  ui::UIMessageManager* _messages = nullptr;
  ui::RewardsCanvasController::Factory* _rewardsCanvas = nullptr;
};

}  // namespace tilvane::app
