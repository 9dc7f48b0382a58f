// The races' map popups, twins for the knight race and the space race (same members, each with its own
// manager and the map's handlers of its race):
//  - activation: the event's remaining time while it lives and the rules text with {0} the race's levels;
//    the button shows the main popup when the player races already, else starts a race, whose success shows
//    the main popup and whose failure the failed-to-start message.
//  - main: the track. Every car starts at its last seen score and moves to its score (each after its own
//    random part of the delay, over the authored time), then stores what it showed as seen; a car with
//    nothing new stands at once. A chest stands at the player's car and at each bot whose rank wins one.
//    When the race is won the player's car drives on to the win place (the space race's craft rises to it
//    and shrinks), fades, the chest grows and becomes claimable; a race already seen won shows that at once.
//    Play goes to the next level, info shows the rules with the main popup queued after them, and in
//    LoseMode start-new-game replaces play (the manager is told the loss was seen). The space race shows
//    knocked-out crafts in their knocked-out state and moves no craft while the loading splash shows.
//  - info: the designer's rules only.
//  - chest: the rank's chest picture and its rewards in a bubble that its button opens and closes; the claim
//    area shows once the chest is claimable, and the claim hands the reward to the manager and closes the
//    main popup (the reward is granted when the rewards canvas closes).
// Names and avatars of bots come from other players ("get random accounts"): plain text cut to the design's
// name length, avatars drawn by id (an address is never fetched). Every tween ends with its view; main
// thread only.
#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/config/LocalizationEntry.h"
#include "board/model/data/AnimationConfig.h"
#include "live_events/screens/IRaceMapFlow.h"
#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/tween/Tween.h"
#include "ui/kit/PopupController.h"
#include "ui/kit/ResourceItemController.h"

namespace tilvane::app {
class CoreMetaData;
struct DesignConfigs;
class StringDatabase;
}  // namespace tilvane::app
namespace tilvane::engine {
class GameObject;
class Transform;
}  // namespace tilvane::engine
namespace tilvane::gui {
class Button;
class CanvasGroup;
class Image;
class Slider;
class Text;
}  // namespace tilvane::gui
namespace tilvane::social {
class IProfileAvatars;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}
namespace tilvane::ui {
class TimerController;
class UIEventManager;
class UIMessageManager;
}  // namespace tilvane::ui

namespace tilvane::anim {
class ClipPlayer;
}

namespace tilvane::live_events {

class RaceEventManager;

// One car on the track; set by the template.
struct RacerVisualData {
  gui::Image* avatarController = nullptr;
  gui::Text* avatarDisplayName = nullptr;
  gui::Text* scoreText = nullptr;
  gui::Slider* slider = nullptr;
  engine::GameObject* deActivatedState = nullptr;
  engine::GameObject* activatedState = nullptr;
};

// What the races' popups hold: the race's manager and the map's side.
class RacePopupBase : public ui::PopupController, public di::IInjectable {
 public:
  void Inject(di::Injector& in) override;
  void OnEnterComplete() override {}
  void OnClose() override {}
  void OnCloseComplete() override {}
  RaceKind Race() const { return _race; }

 protected:
  explicit RacePopupBase(RaceKind race) : _race(race) {}
  void Bind(gui::Button* button, std::function<void()> action);
  std::string Text(const app::LocalizationEntry& entry) const;
  std::function<void()> WhileAlive(std::function<void()> action);
  void OnDestroy() override;

  RaceKind _race;
  RaceEventManager* _manager = nullptr;
  IRaceMapFlow* _flow = nullptr;
  ui::UIEventManager* _uiEventManager = nullptr;
  ui::UIMessageManager* _messages = nullptr;
  const app::StringDatabase* _strings = nullptr;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

class RaceChestController : public engine::Component, public di::IInjectable {
 public:
  // A chest sprite per reward rank.
  struct ChestSprite {
    int rank = 0;
    std::string chestImage;
  };
  void Inject(di::Injector& in) override;

  // Set by the template.
  engine::GameObject* bubbleObject = nullptr;
  engine::Transform* rewardsContainer = nullptr;
  gui::Button* openBubbleButton = nullptr;
  gui::Button* closeBubbleButton = nullptr;
  gui::Button* claimRewardButton = nullptr;
  gui::Image* chestImage = nullptr;
  engine::GameObject* rewardButtonContainer = nullptr;
  std::vector<ChestSprite> chestSprites;

  void MakeChestClaimable();
  bool IsClaimable() const;
  int Rank() const { return _rank; }
  void ShowBubble(bool shown);
  void ClaimReward();

 protected:
  explicit RaceChestController(RaceKind race) : _race(race) {}
  void Start() override;

 private:
  RaceKind _race;
  RaceEventManager* _manager = nullptr;
  ui::UIEventManager* _uiEventManager = nullptr;
  ui::ResourceItemController::Factory* _itemFactory = nullptr;
  int _rank = 0;
  std::function<void()> _onRewardClaimed;
  bool _claimable = false;
  bool _claimed = false;
};

class KnightRaceChestController final : public RaceChestController {
 public:
  class Factory : public di::PlaceholderFactory<KnightRaceChestController*, std::function<void()>, int> {};
  KnightRaceChestController() : RaceChestController(RaceKind::Knight) {}
};

class SpaceRaceChestController final : public RaceChestController {
 public:
  class Factory : public di::PlaceholderFactory<SpaceRaceChestController*, std::function<void()>, int> {};
  SpaceRaceChestController() : RaceChestController(RaceKind::Space) {}
};

class RaceActivationPopupController : public RacePopupBase {
 public:
  app::LocalizationEntry descriptionLocalizedString;
  gui::Text* descriptionText = nullptr;
  ui::TimerController* timerController = nullptr;
  gui::Button* button = nullptr;

  void OnButtonClicked();

 protected:
  using RacePopupBase::RacePopupBase;
  void Start() override;
  void OnDestroy() override;

 private:
  rx::CompositeDisposable _subscriptions;
};

class KnightRaceActivationPopupController final : public RaceActivationPopupController {
 public:
  class Factory : public di::PlaceholderFactory<KnightRaceActivationPopupController*> {};
  KnightRaceActivationPopupController() : RaceActivationPopupController(RaceKind::Knight) {}
};

class SpaceRaceActivationPopupController final : public RaceActivationPopupController {
 public:
  class Factory : public di::PlaceholderFactory<SpaceRaceActivationPopupController*> {};
  SpaceRaceActivationPopupController() : RaceActivationPopupController(RaceKind::Space) {}
};

class RaceMainPopupController : public RacePopupBase {
 public:
  void Inject(di::Injector& in) override;

  // Set by the template.
  app::LocalizationEntry descriptionLocalizedString;
  app::LocalizationEntry youLocalizedString;
  gui::Text* descriptionText = nullptr;
  gui::Button* playButton = nullptr;
  gui::Button* startNewGameButton = nullptr;
  gui::Button* infoButton = nullptr;
  ui::TimerController* timerController = nullptr;
  std::vector<RacerVisualData> bots;
  RacerVisualData user;
  board::AnimationConfig raceCarAnimationConfig{1.0f, 0.3f, 0.0f, tween::Ease::OutQuad};
  engine::Transform* userChestParent = nullptr;
  engine::Transform* userWinPlace = nullptr;
  engine::Transform* popupContainerTransform = nullptr;
  gui::CanvasGroup* userCarCanvasGroup = nullptr;
  std::vector<engine::Transform*> botsChestParents;
  engine::Vector3 bigChestScale{1.6f, 1.6f, 1.0f};
  float userWinCarMoveDuration = 0.5f;
  float userWinCarFadeDuration = 0.3f;
  float userWinChestDuration = 0.4f;
  // The space race's craft bobs in its lane until it rises to the win place.
  anim::ClipPlayer* floatingAnimation = nullptr;

  RaceChestController* UserChest() const { return _userChest; }
  const std::vector<RaceChestController*>& BotChests() const { return _botChests; }
  // The player's car reached its end with `score` shown.
  void OnUserRaceCarAnimationComplete(int score);

 protected:
  using RacePopupBase::RacePopupBase;
  void Start() override;
  void OnDestroy() override;

 private:
  void SetupView();
  void SetupButtons();
  void SetRacerVisualData(RacerVisualData& car, const std::string& name, const std::string& avatar, int score,
                          int lastSeen, std::function<void(int)> onEnd, bool knockedOut);
  RaceChestController* MakeChest(int rank, engine::Transform* parent);
  void ShowKnockedOut(RacerVisualData& car, bool knockedOut);
  void MoveCar(gui::Slider& slider, float to, float delay, std::function<void()> onArrived);
  float Fraction(int score) const;
  void KillTweens();

  app::CoreMetaData* _coreMetaData = nullptr;
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  const app::DesignConfigs* _designConfigs = nullptr;
  social::IProfileAvatars* _avatars = nullptr;
  KnightRaceChestController::Factory* _knightChestFactory = nullptr;
  SpaceRaceChestController::Factory* _spaceChestFactory = nullptr;
  RaceChestController* _userChest = nullptr;
  std::vector<RaceChestController*> _botChests;
  std::vector<tween::Tween> _tweens;
  rx::CompositeDisposable _subscriptions;
};

class KnightRaceMainPopupController final : public RaceMainPopupController {
 public:
  class Factory : public di::PlaceholderFactory<KnightRaceMainPopupController*> {};
  KnightRaceMainPopupController() : RaceMainPopupController(RaceKind::Knight) {}
};

class SpaceRacePopupController final : public RaceMainPopupController {
 public:
  class Factory : public di::PlaceholderFactory<SpaceRacePopupController*> {};
  SpaceRacePopupController() : RaceMainPopupController(RaceKind::Space) {}
};

// The rules, as the designer wrote them.
class KnightRaceInfoPopupController final : public RacePopupBase {
 public:
  class Factory : public di::PlaceholderFactory<KnightRaceInfoPopupController*> {};
  KnightRaceInfoPopupController() : RacePopupBase(RaceKind::Knight) {}
};

class SpaceRaceInfoPopupController final : public RacePopupBase {
 public:
  class Factory : public di::PlaceholderFactory<SpaceRaceInfoPopupController*> {};
  SpaceRaceInfoPopupController() : RacePopupBase(RaceKind::Space) {}
};

}  // namespace tilvane::live_events
