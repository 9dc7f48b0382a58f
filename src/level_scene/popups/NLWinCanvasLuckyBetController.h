// The lucky bet's doubling of a won NL level's medals: one group, started by the NL medal canvas.
#pragma once
#include "level_scene/popups/LuckyBetDoublingCanvas.h"

namespace tilvane::level {

class NLWinCanvasLuckyBetController : public LuckyBetDoublingCanvas {
 public:
  // Set by the template.
  gui::CanvasGroup* x2MedalContainer = nullptr;
  gui::Text* x2MedalText = nullptr;

  // `onComplete` runs when the group has gone (at once without one).
  void InitializeLuckyBet(std::function<void()> onComplete) {
    Double(x2MedalContainer, x2MedalText, _medals, std::move(onComplete));
  }

 protected:
  void TakeAmounts(const board::LevelEndingData& ending) override;
  void RemoveGroups() override { Remove(x2MedalContainer); }

 private:
  int _medals = 0;
};

}  // namespace tilvane::level
