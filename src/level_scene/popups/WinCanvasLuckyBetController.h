// The lucky bet's doubling on the win popup: while the bet runs in the level, each doubled reward (coins and
// the two kinds of pass items) fades in, counts from what the level earned to the bet's multiple of it and
// fades out and goes. Without a running bet the doubling groups are removed at once.
#pragma once
#include <functional>

#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"

namespace tilvane::board {
class SessionDataContainer;
}
namespace tilvane::economy {
class LuckyBetManager;
}
namespace tilvane::gui {
class CanvasGroup;
class Text;
}  // namespace tilvane::gui

namespace tilvane::level {

class WinCanvasLuckyBetController : public engine::Component, public di::IInjectable {
 public:
  static constexpr float FadeInDelay = 0.2f;
  static constexpr float FadeDuration = 0.5f;
  static constexpr float CountDuration = 1.0f;

  // Takes the level's earned amounts as they are now.
  void Inject(di::Injector& in) override;

  // Set by the template; any may be missing.
  gui::CanvasGroup* x2CoinContainer = nullptr;
  gui::CanvasGroup* x2CollectiveItemContainer = nullptr;
  gui::CanvasGroup* x2CollectiveItemRewardPassContainer = nullptr;
  gui::CanvasGroup* x2CashContainer = nullptr;
  gui::Text* x2CoinText = nullptr;
  gui::Text* x2CollectiveItemText = nullptr;
  gui::Text* x2CollectiveItemRewardPassText = nullptr;

  // True while the bet runs in the level; otherwise removes the four doubling groups.
  bool CheckLuckyBet();
  // Starts the three doublings together; `onComplete` runs when the coins' one has gone.
  void InitializeLuckyBet(std::function<void()> onComplete);

 private:
  void Double(gui::CanvasGroup* group, gui::Text* text, int baseAmount, std::function<void()> onComplete);

  economy::LuckyBetManager* _luckyBetManager = nullptr;
  int _coins = 0;
  int _seasonPassItems = 0;
  int _rewardPassItems = 0;
};

}  // namespace tilvane::level
