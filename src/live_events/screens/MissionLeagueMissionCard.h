// A mission card of either mission league (SquidGameMissionCardController, NewSquidGameMissionCardController),
// made by its factory with its destroy action and mission. A referral mission at its invitation limit shows
// the deactivated background and text and ignores taps; a mission without state logs "Mission state is null
// and card is destroyed" and removes itself. It shows the title (targetAmount), the points, the icon, the
// done checkmark, the slider (neither static nor infinite), the reward box (not infinite), the score box
// (infinite) and the button (static). New progress animates, then is submitted; a completion flies the
// points in, plays the checkmark's "goal_complete" and, for a `disappearWhenDone` mission, fades the card out
// and runs its destroy action (the tab rebuilds its cards). The button acts by mission type: the main
// popup's feature transitions, the invitation and static missions, the next level. Main thread only.
#pragma once
#include <functional>
#include <string>

#include "app/config/LocalizationEntry.h"
#include "app/config/SquidGameConfig.h"
#include "live_events/screens/MissionLeagueAnimationConfig.h"
#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"

namespace tilvane::anim {
class SkeletonAnimation;
}
namespace tilvane::engine {
class GameObject;
}
namespace tilvane::gui {
class Button;
class CanvasGroup;
class Image;
class Slider;
class Text;
}  // namespace tilvane::gui
namespace tilvane::social {
class ReferralManager;
}
namespace tilvane::storage {
struct SquidGameMissionState;
}
namespace tilvane::ui {
class UIEventManager;
}

namespace tilvane::live_events {

class MissionLeaguePopupController;

template <class Traits>
class MissionLeagueMissionCard : public engine::Component, public di::IInjectable {
 public:
  using Missions = typename Traits::Missions;
  using Data = typename Traits::Data;
  using Tab = typename Traits::Tab;
  static constexpr const char* MissingStateError = "Mission state is null and card is destroyed";
  static constexpr const char* CompleteAnimation = "goal_complete";

  void Inject(di::Injector& in) override;

  // Set by the template; each may be missing.
  gui::CanvasGroup* canvasGroup = nullptr;
  engine::GameObject* rewardContainer = nullptr;
  gui::Text* rewardText = nullptr;
  engine::GameObject* scoreContainer = nullptr;
  gui::Text* scoreText = nullptr;
  gui::Text* titleText = nullptr;
  gui::Text* buttonLabelText = nullptr;
  engine::GameObject* scoreIcon = nullptr;
  engine::GameObject* buttonObject = nullptr;
  gui::Button* button = nullptr;
  gui::Image* iconImage = nullptr;
  std::string deactivatedReferralBg = "league_card_off";
  app::LocalizationEntry referralDeActive;
  gui::Slider* slider = nullptr;
  engine::GameObject* checkmark = nullptr;
  anim::SkeletonAnimation* checkmarkAnimation = nullptr;
  gui::Image* cardBackgroundImage = nullptr;
  std::string yellowBackground = "league_card_yellow";
  std::string pinkBackground = "league_card_pink";
  MissionLeagueAnimationConfig sliderFillAnimation{0.5f, 0.0f, tween::Ease::OutQuad};

  // The tab's second flight target (the daily bar's gem), second generation only.
  engine::GameObject* extraScoreIcon = nullptr;
  Tab* mainTabController = nullptr;
  MissionLeaguePopupController* popupController = nullptr;

  void SetupUI();
  void UpdateMissionState();
  void OnButtonClick();
  void OnSliderAnimationComplete();
  void OnMissionComplete();
  void OnAllMissionsComplete();
  void DestroyCard();
  int GetTargetValue() const;

  const app::SquidGameMission* Mission() const { return _mission; }
  const storage::SquidGameMissionState* State() const { return _missionState; }
  bool IsReferralMaxLimitReached() const { return _isReferralMaxLimitReached; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  Data* _data = nullptr;
  Missions* _missions = nullptr;
  social::ReferralManager* _referralManager = nullptr;
  ui::UIEventManager* _uiEventManager = nullptr;
  std::function<void()> _onDestroyAction;
  const app::SquidGameMission* _mission = nullptr;
  storage::SquidGameMissionState* _missionState = nullptr;
  bool _isReferralMaxLimitReached = false;
  bool _destroyed = false;
};

}  // namespace tilvane::live_events
