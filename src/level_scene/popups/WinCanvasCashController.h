// The fashion cash a won level earned, shown only while the fashion game runs and never in the iOS isolate
// mode: a main level's `FashionCash`, or a mini-game level's cash reward (shown only when that level rewards
// cash at all).
#pragma once
#include "level_scene/popups/WinCanvasBarRewardController.h"

namespace tilvane::ui {
class CashBarController;
}

namespace tilvane::level {

class WinCanvasCashController : public WinCanvasBarRewardController {
 public:
  WinCanvasCashController() : WinCanvasBarRewardController(app::ResourceType::Cash, false) {}

  void Inject(di::Injector& in) override;

  // Set by the template.
  ui::CashBarController* cashBar = nullptr;
  anim::SkeletonAnimation* cashAnimation = nullptr;

 protected:
  int LevelAmount(const board::LevelEndingData& ending) const override;
  ui::CoinBarController* Bar() const override;
  anim::SkeletonAnimation* IconAnimation() const override { return cashAnimation; }
};

}  // namespace tilvane::level
