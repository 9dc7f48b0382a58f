// The medal race's and the NL event's ways up (live_events::IMedalRaceScreens, INLScreens, INLLevelSource):
// the UI kit's messages, loading overlay and rewards canvas, and the level scene's level index.
// Application-wide; main thread only.
#pragma once
#include "live_events/medal_race/IMedalRaceScreens.h"
#include "live_events/ticket_leaderboard/INLLevelSource.h"
#include "live_events/ticket_leaderboard/INLMapScreens.h"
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

class MedalRaceScreens final : public live_events::IMedalRaceScreens {
 public:
  using Interfaces = di::Interfaces<live_events::IMedalRaceScreens>;
  void Inject(di::Injector& in);

  void ShowMedalRaceWinFirstThreeMessage(const std::string& title, const std::string& place) override;
  void ShowMedalRaceLotteryDateMessage(const std::string& lotteryDate, const std::string& tickets,
                                       std::function<void()> onClose) override;
  void ShowRewards(const std::vector<ShopItem>& items, std::function<void()> onClose) override;
  void ShowLoading() override;
  void HideLoading() override;

 private:
  ui::UIMessageManager* _messages = nullptr;
  ui::UIEventManager* _uiEventManager = nullptr;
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

// The map's part of opening NL: the UI kit's messages and loading overlay. The NL main popup and the name
// prompt arrive with the event's screens; until then the prompt counts as closed at once.
class NLMapScreens final : public live_events::INLMapScreens {
 public:
  using Interfaces = di::Interfaces<live_events::INLMapScreens>;
  void Inject(di::Injector& in);
  void ShowNLPreActive() override;
  void ShowNLError(std::function<void()> retry) override;
  void ShowNameInput(std::function<void()> onClose) override;
  bool IsLiveEventPopupOnScreen() const override { return false; }
  void ShowNLMainPopup() override {}
  bool IsNLPopupShown() const override { return false; }
  void ShowLoading() override;
  void HideLoading() override;
  void MoveCamera(engine::Vector2 position, float zoom, float duration) override;

 private:
  ui::UIMessageManager* _messages = nullptr;
  ui::UIEventManager* _uiEventManager = nullptr;
  bool _nameInputPending = false;
};

class NLLevelSource final : public live_events::INLLevelSource {
 public:
  using Interfaces = di::Interfaces<live_events::INLLevelSource>;
  void Inject(di::Injector& in);
  std::vector<live_events::NLLevelCandidate> GetLevels(int lastLevelLimit) override;

 private:
  level::LevelModelManager* _levelModelManager = nullptr;
};

}  // namespace tilvane::app
