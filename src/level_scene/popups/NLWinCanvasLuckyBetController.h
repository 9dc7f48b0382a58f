// The lucky bet's doubling of a won NL level's medals: while the bet runs in the level the medal group fades
// in, counts the medals up to the bet's multiple, fades out and goes; without a running bet it goes at once.
#pragma once
#include <functional>

#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"

namespace tilvane::economy {
class LuckyBetManager;
}
namespace tilvane::gui {
class CanvasGroup;
class Text;
}  // namespace tilvane::gui

namespace tilvane::level {

class NLWinCanvasLuckyBetController : public engine::Component, public di::IInjectable {
 public:
  static constexpr float FadeInDelay = 0.2f;
  static constexpr float FadeDuration = 0.5f;
  static constexpr float CountDuration = 1.0f;

  void Inject(di::Injector& in) override;

  // Set by the template.
  gui::CanvasGroup* x2MedalContainer = nullptr;
  gui::Text* x2MedalText = nullptr;

  // True while the bet runs in the level; otherwise removes the medal group.
  bool CheckLuckyBet();
  // `onComplete` runs when the group has gone (at once without one).
  void InitializeLuckyBet(std::function<void()> onComplete);

 private:
  economy::LuckyBetManager* _luckyBetManager = nullptr;
  int _medals = 0;
};

}  // namespace tilvane::level
