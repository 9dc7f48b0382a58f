// The instant showdown popup's result view, shown after a duel: both avatars, both scores, the bar at its
// middle and the winner's name after the winner text, with the win or lose state on its animator. A tap on
// the screen after a loss closes the popup and leaves the duel (OutOfCompetition); after a win it moves to
// RewardMode, closes the popup and drops the chest canvas, whose opening shows the chest's items on the
// rewards screen. When that screen is done the items are granted and the duel is over. One tap counts;
// main thread only.
#pragma once
#include <string>

#include "app/config/LocalizationEntry.h"
#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"
#include "ui/kit/InstantShowDownRewardCanvasController.h"
#include "ui/kit/RewardsCanvasController.h"

namespace tilvane::anim {
class ClipPlayer;
}
namespace tilvane::app {
class StringDatabase;
class UiSfxManager;
}  // namespace tilvane::app
namespace tilvane::economy {
class RewardManager;
}
namespace tilvane::gui {
class Button;
class Image;
class Slider;
class Text;
}  // namespace tilvane::gui
namespace tilvane::social {
class IProfileAvatars;
}
namespace tilvane::ui {
class PopupController;
class UIEventManager;
}  // namespace tilvane::ui

namespace tilvane::live_events {

class InstantShowDownManager;

class InstantShowDownWinnerController final : public engine::Component, public di::IInjectable {
 public:
  static constexpr const char* WinTrigger = "PlayWinState";
  static constexpr const char* LoseTrigger = "PlayLoseState";

  void Inject(di::Injector& in) override;

  // Set by the template; each may be missing.
  gui::Text* _winnerText = nullptr;
  gui::Text* _playerScore = nullptr;
  gui::Text* _opponentScore = nullptr;
  app::LocalizationEntry _winnerLocalizedString;
  gui::Slider* slider = nullptr;
  gui::Button* blocker = nullptr;
  gui::Image* playerAvatar = nullptr;
  gui::Image* opponentAvatar = nullptr;
  anim::ClipPlayer* resultStateAnimator = nullptr;
  ui::PopupController* mainPopup = nullptr;

  void OnTap();

 protected:
  void Start() override;

 private:
  void ShowRewards();

  InstantShowDownManager* _manager = nullptr;
  economy::RewardManager* _rewardManager = nullptr;
  social::IProfileAvatars* _avatars = nullptr;
  const app::StringDatabase* _strings = nullptr;
  app::UiSfxManager* _sfx = nullptr;
  ui::UIEventManager* _uiEventManager = nullptr;
  ui::InstantShowDownRewardCanvasController::Factory* _chestFactory = nullptr;
  ui::RewardsCanvasController::Factory* _rewardsFactory = nullptr;
  bool _tapped = false;
};

}  // namespace tilvane::live_events
