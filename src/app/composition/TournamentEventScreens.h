// The medal race's and the NL event's ways up (live_events::IMedalRaceScreens, INLScreens, INLLevelSource):
// the UI kit's messages, loading overlay and rewards canvas, and the level scene's level index.
// Application-wide; main thread only.
#pragma once
#include "live_events/medal_race/IMedalRaceScreens.h"
#include "live_events/ticket_leaderboard/INLLevelSource.h"
#include "live_events/ticket_leaderboard/INLScreens.h"
#include "platform/di/Interfaces.h"
#include "ui/kit/RewardsCanvasController.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::ui {
class UIEventManager;
class UIMessageManager;
}  // namespace tilvane::ui
namespace tilvane::level {
class LevelModelManager;
}

namespace tilvane::app {

// Holds nothing between calls beyond its injected pointers, so pairing ShowLoading with
// HideLoading is the caller's task.
class MedalRaceScreens final : public live_events::IMedalRaceScreens {
 public:
  using Interfaces = di::Interfaces<live_events::IMedalRaceScreens>;
  void Inject(di::Injector& in);

  // Takes no callback, so the caller isn't told when the message closes.
  void ShowMedalRaceWinFirstThreeMessage(const std::string& title, const std::string& place) override;
  // onClose may be empty, and it runs before this returns when there is no message manager.
  void ShowMedalRaceLotteryDateMessage(const std::string& lotteryDate, const std::string& tickets,
                                       std::function<void()> onClose) override;
  void ShowRewards(const std::vector<ShopItem>& items, std::function<void()> onClose) override;
  void ShowLoading() override;
  void HideLoading() override;

 private:
  // Not owned; each of these is null when the container has no binding for it.
  ui::UIMessageManager* _messages = nullptr;
  ui::UIEventManager* _uiEventManager = nullptr;
  // A factory, so each ShowRewards call makes a canvas of its own.
  ui::RewardsCanvasController::Factory* _rewardsCanvas = nullptr;
};

class NLScreens final : public live_events::INLScreens {
 public:
  using Interfaces = di::Interfaces<live_events::INLScreens>;
  void Inject(di::Injector& in);
  void ShowRewards(const std::vector<ShopItem>& items, std::function<void()> onClose) override;

 private:
  ui::RewardsCanvasController::Factory* _rewardsCanvas = nullptr;
};

class NLLevelSource final : public live_events::INLLevelSource {
 public:
  using Interfaces = di::Interfaces<live_events::INLLevelSource>;
  void Inject(di::Injector& in);
  // Returns the candidates in the index's order, not sorted by number.
  std::vector<live_events::NLLevelCandidate> GetLevels(int lastLevelLimit) override;

 private:
  // Null gives an empty level list, which looks the same to the caller as no level within the
  // limit.
  level::LevelModelManager* _levelModelManager = nullptr;
};

}  // namespace tilvane::app
