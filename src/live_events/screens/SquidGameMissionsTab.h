// The first mission league's game tab and its mission cards.
//
// SquidGamePopupMainTabController, when it starts: the score (`Score`), the week line ({0} week of {1}),
// one card per offered mission that has a state and is not gone, and one step mark per mission of the week
// (`GetMissions`), of which the first k show their fill, k the done missions among all of the week's.
// `IncreaseScore(icon, onComplete)` flies a card's points icon onto the tab's score icon (scoreAnimation's
// duration, delay, easing and scale), then counts the score up over a second and refreshes the marks.
//
// SquidGameMissionCardController, made by its factory with its destroy action and mission: a referral
// mission at its invitation limit shows the deactivated background and text and ignores taps; a mission
// without state logs "Mission state is null and card is destroyed" and removes itself. It shows the title
// (targetAmount), the points, the icon, the done checkmark, the slider (neither static nor infinite), the
// reward box (not infinite), the score box (infinite) and the button (static). New progress animates, then
// is submitted; a completion flies the points in, plays the checkmark's "goal_complete" and, for a
// `disappearWhenDone` mission, fades the card out and rebuilds the tab's cards. The button acts by mission
// type (the main popup's feature transitions, the invitation and static missions, the next level).
// Main thread only.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "app/config/LocalizationEntry.h"
#include "app/config/SquidGameConfig.h"
#include "live_events/screens/MissionLeagueAnimationConfig.h"
#include "live_events/screens/MissionLeagueMissionCard.h"
#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"

namespace tilvane::anim {
class SkeletonAnimation;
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
class SquidGameMissionsManager;
class SquidGameScreenData;
class SquidGamePopupMainTabController;

struct SquidGameCardTraits {
  using Missions = SquidGameMissionsManager;
  using Data = SquidGameScreenData;
  using Tab = SquidGamePopupMainTabController;
  static void Fly(Tab& tab, engine::Transform& icon, engine::GameObject* extraIcon, std::function<void()> landed);
};

class SquidGameMissionCardController final : public MissionLeagueMissionCard<SquidGameCardTraits> {
 public:
  class Factory
      : public di::PlaceholderFactory<SquidGameMissionCardController*, std::function<void()>, const app::SquidGameMission*> {};
};

class SquidGamePopupMainTabController final : public engine::Component, public di::IInjectable {
 public:
  void Inject(di::Injector& in) override;

  gui::Text* descriptionText = nullptr;
  app::LocalizationEntry descriptionString;
  gui::Text* scoreText = nullptr;
  engine::GameObject* scoreIcon = nullptr;
  engine::GameObject* cardsContainer = nullptr;
  engine::GameObject* checkmarksContainer = nullptr;
  std::string checkmarkTemplate;
  MissionLeagueAnimationConfig scoreAnimation{0.6f, 0.0f, tween::Ease::InOutQuad};
  float scoreAnimationDegree = 1.3f;
  MissionLeaguePopupController* popupController = nullptr;

  void IncreaseScore(engine::Transform& currencyIconTransform, std::function<void()> onComplete);
  void IncreaseScore() { UpdateScore(); }
  void UpdateScore();
  void SetupStepCheckmarks(bool instantiate);
  void CreateMissionCards();

  const std::vector<SquidGameMissionCardController*>& Cards() const { return _cards; }
  const std::vector<engine::GameObject*>& Checkmarks() const { return _checkmarks; }
  int CurrentScore() const { return _currentScore; }

 protected:
  void Start() override;

 private:
  SquidGameScreenData* _data = nullptr;
  SquidGameMissionsManager* _missions = nullptr;
  SquidGameMissionCardController::Factory* _cardFactory = nullptr;
  std::vector<SquidGameMissionCardController*> _cards;
  std::vector<engine::GameObject*> _checkmarks;
  int _currentScore = 0;
};

}  // namespace tilvane::live_events
