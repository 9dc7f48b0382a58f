// The races' mini popups in the pre-level popup (KnightRaceMiniPopupController, SpaceRaceMiniPopupController):
// the standings by rank (each place shows the racer whose rank equals its `ranking`, not its list position;
// a rank without a place is skipped), the player's rank decorations, and one of four modes once the 2 s
// connection test answers: no connection, the reward to collect, the race in progress, or the offer to
// start one. The view grows in from nothing once its mode is known; an answer after the view went is
// dropped. Start and collect act on the map through the map's side and close the pre-level popup; in a
// level they ask the map to show the race when it is back. The space race shows "-" and a cross for a
// knocked-out rival. Main thread only.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "board/model/data/AnimationConfig.h"
#include "live_events/screens/IRaceMapFlow.h"
#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/tween/Tween.h"

namespace tilvane::app {
class IGameStateManager;
}
namespace tilvane::engine {
class GameObject;
}
namespace tilvane::gui {
class Button;
class Image;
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

namespace tilvane::live_events {

class KnightRaceNetwork;
class RaceEventManager;

// One place of the standings; set by the template.
struct KnightRaceMiniPopupPersonData {
  int ranking = 0;
  gui::Text* scoreText = nullptr;
  gui::Image* avatarController = nullptr;
  gui::Image* backGroundImage = nullptr;
  engine::GameObject* crossImage = nullptr;
};

class RaceMiniPopupController : public engine::Component, public di::IInjectable {
 public:
  static constexpr float ConnectionTimeOut = 2.0f;
  void Inject(di::Injector& in) override;

  // Set by the template.
  engine::GameObject* inContestMode = nullptr;
  engine::GameObject* preActiveMode = nullptr;
  engine::GameObject* rewardMode = nullptr;
  engine::GameObject* noConnectionMode = nullptr;
  gui::Button* startContestButton = nullptr;
  gui::Button* claimRewardButton = nullptr;
  std::vector<ui::TimerController*> timerControllers;
  std::vector<KnightRaceMiniPopupPersonData> personContainers;
  std::string userPersonBG = "league_row_owner";
  std::string botPersonBG = "league_row";
  engine::Color userScoreTextMaterial{1.0f, 0.86f, 0.3f, 1.0f};
  engine::Color botScoreTextMaterial = engine::Color::White();
  board::AnimationConfig attentionAnimationConfig{0.3f, 0.1f, 0.0f, tween::Ease::OutBack};
  std::vector<engine::GameObject*> firstRankObjects;
  std::vector<engine::GameObject*> secondRankObjects;
  std::vector<engine::GameObject*> thirdRankObjects;

  // The connection test's answer: the mode and the attention animation.
  void ShowMode(bool connected);
  void OnStartContest();
  void OnClaimReward();

 protected:
  explicit RaceMiniPopupController(RaceKind race) : _race(race) {}
  void Start() override;
  void OnDestroy() override;

 private:
  KnightRaceMiniPopupPersonData* Place(int rank);
  void CloseEnclosingPopup();
  bool OnMap() const;

  RaceKind _race;
  RaceEventManager* _manager = nullptr;
  KnightRaceNetwork* _network = nullptr;
  IRaceMapFlow* _flow = nullptr;
  app::IGameStateManager* _gameStateManager = nullptr;
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  social::IProfileAvatars* _avatars = nullptr;
  ui::UIEventManager* _uiEventManager = nullptr;
  ui::UIMessageManager* _messages = nullptr;
  engine::Vector3 _scale{1, 1, 1};
  bool _isSetup = false;
  tween::Tween _attention;
  rx::CompositeDisposable _subscriptions;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

class KnightRaceMiniPopupController final : public RaceMiniPopupController {
 public:
  KnightRaceMiniPopupController() : RaceMiniPopupController(RaceKind::Knight) {}
};

class SpaceRaceMiniPopupController final : public RaceMiniPopupController {
 public:
  SpaceRaceMiniPopupController() : RaceMiniPopupController(RaceKind::Space) {}
};

}  // namespace tilvane::live_events
