// A reward canvas of the win popup whose amount goes into a bar of the heads-up display. The reward has
// already been paid (by the level's win handler, or by the mini-game's win), so the bar is held at the
// balance before it and counts up to the balance BarCountDelay seconds after the continue tap. The exit
// animation places its icon's target bone on the bar's target, plays "rotate" for `animationLength` seconds
// and completes. A canvas with nothing to show hides itself, does nothing on continue and completes its exit
// at once, so a popup waiting on it still goes on.
//
// A main level's amount comes from the level's ending data and was multiplied by a running lucky bet; a
// mini-game level's amount is what its rewards list of the canvas's resource, paid as it stands.
#pragma once
#include "app/config/ResourceType.h"
#include "level_scene/popups/WinCanvasRewardController.h"
#include "platform/di/IInjectable.h"

namespace tilvane::anim {
class SkeletonAnimation;
}
namespace tilvane::board {
struct LevelEndingData;
}
namespace tilvane::economy {
class LuckyBetManager;
}
namespace tilvane::gui {
class Text;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}
namespace tilvane::ui {
class CoinBarController;
}

namespace tilvane::level {

class MiniGameManager;

class WinCanvasBarRewardController : public WinCanvasRewardController, public di::IInjectable {
 public:
  static constexpr float BarCountDelay = 0.6f;
  static constexpr const char* TargetBoneName = "target";
  static constexpr const char* RotateAnimation = "rotate";

  void Inject(di::Injector& in) override;

  // Set by the template.
  gui::Text* amountText = nullptr;
  float animationLength = 1.0f;

  int Amount() const { return _amount; }
  bool IsShown() const { return _isShown; }
  void PlayAnimationOnExit(std::function<void()> onComplete) final;
  void OnContinueButtonClick() final;

 protected:
  // `clearsTrackOnExit`: the icon's animation track is emptied when the exit completes.
  WinCanvasBarRewardController(app::ResourceType resource, bool clearsTrackOnExit)
      : _resource(resource), _clearsTrackOnExit(clearsTrackOnExit) {}

  void Start() override;

  // The reward of a main level, as its ending data holds it.
  virtual int LevelAmount(const board::LevelEndingData& ending) const = 0;
  virtual ui::CoinBarController* Bar() const = 0;
  virtual anim::SkeletonAnimation* IconAnimation() const = 0;

  // Whether the mini-game level being won rewards this canvas's resource.
  bool MiniGameRewardsIt() const { return _miniGameRewardsIt; }
  bool _isShown = true;

 private:
  int Balance() const;

  app::ResourceType _resource;
  bool _clearsTrackOnExit;
  economy::LuckyBetManager* _luckyBetManager = nullptr;
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  int _amount = 0;
  bool _miniGameRewardsIt = false;
};

}  // namespace tilvane::level
