// The coins a won level earned: a main level's `FinalScore` (the lucky bet's multiple already paid), or a
// mini-game level's coin reward. Always shown; the exit spin empties the coin's animation track when done.
#pragma once
#include "level_scene/popups/WinCanvasBarRewardController.h"

namespace tilvane::level {

class WinCanvasCoinController : public WinCanvasBarRewardController {
 public:
  WinCanvasCoinController() : WinCanvasBarRewardController(app::ResourceType::Coin, true) {}

  // Set by the template.
  ui::CoinBarController* coinBar = nullptr;
  anim::SkeletonAnimation* coinAnimation = nullptr;

 protected:
  int LevelAmount(const board::LevelEndingData& ending) const override;
  ui::CoinBarController* Bar() const override { return coinBar; }
  anim::SkeletonAnimation* IconAnimation() const override { return coinAnimation; }
};

}  // namespace tilvane::level
