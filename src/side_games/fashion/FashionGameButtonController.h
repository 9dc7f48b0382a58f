// The map's fashion game button: shown while the fashion event runs, with its countdown, and after a level
// win that earned cash a short hint of the cash won, which slides off and fades, then clears its saved
// flags. Its tap runs the action the map gives it (the activation scenario when it is due, else entering
// the fashion scene).
#pragma once
#include <functional>

#include "board/model/data/AnimationConfig.h"
#include "live_events/screens/EventButtonController.h"
#include "platform/rx/Subscription.h"
#include "platform/tween/Tween.h"

namespace tilvane::gui {
class CanvasGroup;
class Text;
}  // namespace tilvane::gui
namespace tilvane::live_events {
class FashionGameManager;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}
namespace tilvane::ui {
class TimerController;
}

namespace tilvane::side_games {

class FashionGameButtonController final : public live_events::EventButtonController {
 public:
  // Set by the layout.
  ui::TimerController* timerController = nullptr;
  gui::CanvasGroup* collectedItemsCanvasGroup = nullptr;
  gui::Text* collectedItemsAmountText = nullptr;
  board::AnimationConfig collectedItemsAnimation{0.4f, 0.3f, 60.0f};

  ~FashionGameButtonController() override;
  void Inject(di::Injector& in) override;

  void Initialize() override;
  void OnClick() override;
  void SetActiveState() override;
  live_events::BaseLiveEventManager* GetLiveEventManager() override;

  void SetOnClick(std::function<void()> onClick) { _onClick = std::move(onClick); }
  void ShowCollectedItems();

 protected:
  void OnDestroy() override;

 private:
  void SetButtonUi();
  void EndHint();

  storage::PlayerPrefsManager* _prefs = nullptr;
  live_events::FashionGameManager* _fashionGameManager = nullptr;
  std::function<void()> _onClick;
  rx::Subscription _remainingTime;
  tween::Tween _hint;
  tween::Tween _slide;
};

}  // namespace tilvane::side_games
