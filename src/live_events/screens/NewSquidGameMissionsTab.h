// The second mission league's missions tab and the views on its main popup.
//
// NewSquidGamePopupMainTabController, when it starts: the shown score (`Score`); the daily bar from the last
// seen daily score to `DailyScore` over `neededDailyScore` (it moves only when the last seen score is below
// both, and on arrival the manager records the seen score, which grants the day's gems once); the daily
// cards, which rewrite `ActiveMissionsIds` (the cards on screen are the day's missions that progress): the
// day's undisappeared missions with a state, available and not done-and-gone, at most
// `numberOfSimultaneousMissions`, and the no-daily-missions text exactly when there is none; one checkmark
// per mission of `GetMissions`, filled for the done missions among the day's.
// `IncreaseScore(icon, onComplete, extraIcon)` flies a card's gem onto the tab's score icon (and the extra
// icon onto the daily bar's gem while the day's reward is not yet received), then counts the score up,
// refreshes the bar and the checkmarks.
//
// NewSquidGameLeagueSliderController: the league's range from the last seen league score to `Score` (a last
// seen score below the league's minimum counts as the minimum); on arrival the seen score becomes `Score`.
// The goal is the next league's lottery prize; the golden league hides the slider, its texts and the goal.
//
// NewSquidGameStaticMissionCardController: a static infinite mission (level play or purchase) on its own
// card; progress not yet shown is submitted when it opens, and a completion flies its gems to the tab. Its
// button opens the next level or the shop.
//
// NewSquidGameLeagueIconController: one league's prize, background and bubble text (any league but silver
// and golden shows the bronze ones), with its lock shown and the prize tinted while the league is locked.
//
// NewSquidGameDailySliderInfoBubbleController: its open look until the daily bar reaches 1, then its locked
// look. Main thread only.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "app/config/LocalizationEntry.h"
#include "app/config/NewSquidGameConfig.h"
#include "live_events/screens/MissionLeagueAnimationConfig.h"
#include "live_events/screens/MissionLeagueMissionCard.h"
#include "platform/core/Event.h"
#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace tilvane::live_events {

class NewSquidGameMissionsManager;
class NewSquidGamePopupMainTabController;
class NewSquidGameScreenData;

struct NewSquidGameCardTraits {
  using Missions = NewSquidGameMissionsManager;
  using Data = NewSquidGameScreenData;
  using Tab = NewSquidGamePopupMainTabController;
  static void Fly(Tab& tab, engine::Transform& icon, engine::GameObject* extraIcon, std::function<void()> landed);
};

class NewSquidGameMissionCardController final : public MissionLeagueMissionCard<NewSquidGameCardTraits> {
 public:
  class Factory
      : public di::PlaceholderFactory<NewSquidGameMissionCardController*, std::function<void()>, const app::SquidGameMission*> {};
};

class NewSquidGameStaticMissionCardController final : public engine::Component, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<NewSquidGameStaticMissionCardController*, const app::SquidGameMission*> {};
  void Inject(di::Injector& in) override;

  engine::GameObject* levelPlayObject = nullptr;
  engine::GameObject* purchaseObject = nullptr;
  gui::Text* titleText = nullptr;
  gui::Button* button = nullptr;
  // The gems that fly to the tab's score and to the daily bar.
  engine::GameObject* extraScoreIcon = nullptr;
  engine::GameObject* secondExtraScoreIcon = nullptr;
  NewSquidGamePopupMainTabController* mainTabController = nullptr;
  MissionLeaguePopupController* popupController = nullptr;

  void OnButtonClick();
  const app::SquidGameMission* Mission() const { return _mission; }

 protected:
  void Start() override;

 private:
  NewSquidGameScreenData* _data = nullptr;
  NewSquidGameMissionsManager* _missions = nullptr;
  ui::UIEventManager* _uiEventManager = nullptr;
  const app::SquidGameMission* _mission = nullptr;
  storage::SquidGameMissionState* _state = nullptr;
};

class NewSquidGameLeagueIconController final : public engine::Component, public di::IInjectable {
 public:
  void Inject(di::Injector& in) override;

  app::SquidLeagueType league = app::SquidLeagueType::Bronze;
  gui::Image* prizeImage = nullptr;
  gui::Image* background = nullptr;
  gui::Text* subtitleText = nullptr;
  gui::Text* bubbleText = nullptr;
  engine::GameObject* bubble = nullptr;
  gui::Button* openButton = nullptr;
  gui::Button* closeButton = nullptr;
  std::vector<engine::GameObject*> lockObjects;
  std::string bronzeBg, silverBg, goldenBg;
  app::LocalizationEntry bronzeLeagueBubbleText, silverLeagueBubbleText, goldenLeagueBubbleText;
  engine::Color unlockedPrizeColor = engine::Color::White();
  engine::Color lockedPrizeColor{0.45f, 0.45f, 0.45f, 1.0f};

  void Setup();
  bool IsLocked() const { return _locked; }

 protected:
  void Start() override;

 private:
  NewSquidGameScreenData* _data = nullptr;
  ui::UIEventManager* _uiEventManager = nullptr;
  bool _locked = false;
};

class NewSquidGameDailySliderInfoBubbleController final : public engine::Component, public di::IInjectable {
 public:
  void Inject(di::Injector& in) override;
  engine::GameObject* bubble = nullptr;
  engine::GameObject* grayLock = nullptr;
  gui::Text* subtitleText = nullptr;
  gui::Button* openButton = nullptr;
  gui::Button* closeButton = nullptr;
  gui::Slider* dailySlider = nullptr;
  app::LocalizationEntry lockedLocalizedString;
  app::LocalizationEntry unlockedLocalizedString;

  bool IsLocked() const { return _locked; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void ShowLook(bool locked);
  ui::UIEventManager* _uiEventManager = nullptr;
  NewSquidGameScreenData* _data = nullptr;
  engine::Ref<gui::Slider> _slider;
  core::Event<float>::Id _subscription = 0;
  bool _locked = false;
};

class NewSquidGameLeagueSliderController final : public engine::Component, public di::IInjectable {
 public:
  void Inject(di::Injector& in) override;
  gui::Slider* slider = nullptr;
  gui::Image* background = nullptr;
  gui::Text* gemCounterText = nullptr;
  gui::Text* leftText = nullptr;
  gui::Text* rightText = nullptr;
  gui::Text* specialLeftText = nullptr;
  gui::Text* specialRightText = nullptr;
  gui::Image* goalPrizeImage = nullptr;
  MissionLeagueAnimationConfig sliderProgressAnimation{0.6f, 0.2f, tween::Ease::OutQuad};

 protected:
  void Start() override;

 private:
  NewSquidGameScreenData* _data = nullptr;
};

class NewSquidGamePopupMainTabController final : public engine::Component, public di::IInjectable {
 public:
  void Inject(di::Injector& in) override;

  gui::Text* scoreText = nullptr;
  engine::GameObject* scoreIcon = nullptr;
  engine::GameObject* extraScoreIcon = nullptr;
  gui::Slider* dailySlider = nullptr;
  gui::Text* dailyMiddleText = nullptr;
  gui::Text* dailyRewardText = nullptr;
  engine::GameObject* cardsContainer = nullptr;
  gui::Text* noDailyMissionsAvailableText = nullptr;
  engine::GameObject* checkmarksContainer = nullptr;
  engine::GameObject* staticCardsContainer = nullptr;
  std::string checkmarkTemplate;
  float dynamicCardsScale = 1.0f;
  MissionLeagueAnimationConfig scoreAnimation{0.6f, 0.0f, tween::Ease::InOutQuad};
  MissionLeagueAnimationConfig sliderProgressAnimation{0.6f, 0.2f, tween::Ease::OutQuad};
  MissionLeaguePopupController* popupController = nullptr;

  void IncreaseScore(engine::Transform& currencyIconTransform, std::function<void()> onComplete,
                     engine::GameObject* extraCurrencyIcon);
  void IncreaseScore();
  // The same count-up (what a completed card asks for after the all-missions check).
  void UpdateScore();
  void CreateDynamicMissionCards();
  void UpdateDailyBar();
  void SetupCheckmarks(bool instantiate);
  void CreateStaticMissionCards();

  const std::vector<NewSquidGameMissionCardController*>& Cards() const { return _cards; }
  const std::vector<NewSquidGameStaticMissionCardController*>& StaticCards() const { return _staticCards; }
  const std::vector<engine::GameObject*>& Checkmarks() const { return _checkmarks; }
  int ShownScore() const { return _shownScore; }

 protected:
  void Start() override;

 private:
  void Fly(engine::Transform& icon, engine::Vector3 destination, std::function<void()> landed);

  NewSquidGameScreenData* _data = nullptr;
  NewSquidGameMissionsManager* _missions = nullptr;
  NewSquidGameMissionCardController::Factory* _cardFactory = nullptr;
  NewSquidGameStaticMissionCardController::Factory* _staticCardFactory = nullptr;
  std::vector<NewSquidGameMissionCardController*> _cards;
  std::vector<NewSquidGameStaticMissionCardController*> _staticCards;
  std::vector<engine::GameObject*> _checkmarks;
  int _shownScore = 0;
};

}  // namespace tilvane::live_events
