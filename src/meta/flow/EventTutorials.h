// The tutorials of the event screens. The teams tournament's walks through the crowns of the first team, the
// top teams, the player's own team (the popup switches its tab) and at last the info button, one tap each;
// each lifted group is put back before the next is lifted. The lucky wheel's explains the wheel in three taps, lets the
// player play one free demonstration spin (the cover over the close button stays until the end), then
// congratulates and hands the wheel back, which goes on as after any collect. The wardrobe's pre-activation
// one points at the map's wardrobe button, whose click then only moves the tutorial on (no message), and says
// when the wardrobe opens; without the button it ends at once, not done. The fashion game's map tutorial, once
// the fashion game's own tutorials are done, brings the player back to the map's play button and ends with
// its press, which still plays. A host screen that closes
// mid-way ends its tutorial, not done. Each is a short table of steps (TutorialStepScript). Main thread only.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "meta/flow/MapTutorial.h"
#include "meta/flow/TutorialStepScript.h"

namespace tilvane::app {
class IGameStateManager;
struct TeamsTournamentConfig;
}
namespace tilvane::live_events {
class WardrobeManager;
}
namespace tilvane::engine {
class Transform;
}
namespace tilvane::gui {
class Button;
}
namespace tilvane::live_events {
class LuckyWheelPopUpController;
class RopeController;
}
namespace tilvane::ui {
class ParrotPopupController;
}

namespace tilvane::app {
class CoroutineHandler;
}
namespace tilvane::meta {
class WardrobeButtonController;
}
namespace tilvane::side_games {
class WardrobePopupController;
}

namespace tilvane::meta::flow::tutorials {

class TeamsTournamentTutorial final : public MapTutorial {
 public:
  void Inject(di::Injector& in);

  [[nodiscard]] bool HasCondition() override;
  // It needs the popup's parts: started without them it ends at once, not done.
  void StartTutorial(std::function<void()> onComplete) override;
  void StartTutorial(engine::Transform& crownsContainer, engine::Transform& topTeams, std::function<void()> changeTabAction,
                     engine::Transform& myTeams, engine::Transform& mainPopup, std::function<void()> openInfoPopup,
                     engine::Transform& infoButton);
  void FinishTutorial() override;
  // Its popup closed before the end: the overlay goes and the done flag stays unset.
  void EndUnfinished();

 private:
  void Lift(engine::Ref<engine::Transform>& lifted, engine::Transform* transform);
  void PutBack(engine::Ref<engine::Transform>& lifted);

  const app::TeamsTournamentConfig* _config = nullptr;
  TutorialStepScript _script;
  engine::Ref<engine::Transform> _crowns;
  engine::Ref<engine::Transform> _topTeams;
  engine::Ref<engine::Transform> _myTeams;
  engine::Ref<engine::Transform> _infoButton;
  engine::Ref<engine::Transform> _lifted;
  std::function<void()> _changeTabAction;
  std::function<void()> _openInfoPopup;
};

class WardrobePreActivationTutorial final : public MapTutorial {
 public:
  void Inject(di::Injector& in);

  // The wardrobe is in its pre-activation phase, the tutorial was not shown and the game is on the map.
  [[nodiscard]] bool HasCondition() override;
  // A start while it runs does nothing.
  void StartTutorial(std::function<void()> onComplete) override;
  void FinishTutorial() override { Finish(true); }

 private:
  void Finish(bool success);

  live_events::WardrobeManager* _wardrobeManager = nullptr;
  app::IGameStateManager* _gameStateManager = nullptr;
  app::CoroutineHandler* _coroutineHandler = nullptr;
  TutorialStepScript _script;
  engine::Ref<WardrobeButtonController> _button;
  bool _isTutorialRunning = false;
};

// Started when the wardrobe's activation popup closes (its condition is always false). It points at the map's
// wardrobe button, whose click then opens the wardrobe itself; inside, the popup's panels are lifted above the
// blur with the navigation held, a change of panel asks for an outfit, and trying one ends it, done. No
// button, no popup or the popup closed mid-way: it ends, not done, so the next activation popup starts it
// again. A start while it runs does nothing.
class WardrobeTutorial final : public MapTutorial {
 public:
  void Inject(di::Injector& in);

  [[nodiscard]] bool HasCondition() override { return false; }
  void StartTutorial(std::function<void()> onComplete) override;
  void FinishTutorial() override { Finish(true); }

  // Frames the tutorial waits for the wardrobe popup after the button's click.
  static constexpr int PopupWaitFrames = 30;

 private:
  TutorialStepScript::Wait PopupOpened();
  TutorialStepScript::Wait PopupEvent(core::Event<> side_games::WardrobePopupController::*event);
  void LiftPanels();
  void PutPanelsBack();
  void Unlisten();
  void Finish(bool success);

  app::CoroutineHandler* _coroutineHandler = nullptr;
  TutorialStepScript _script;
  engine::Ref<WardrobeButtonController> _button;
  engine::Ref<side_games::WardrobePopupController> _popup;
  std::vector<engine::Ref<engine::Transform>> _lifted;
  std::uint64_t _closed = 0;
  bool _isTutorialRunning = false;
};

class FashionGameMetaTutorial final : public MapTutorial {
 public:
  void Inject(di::Injector& in);

  // The fashion game's third tutorial is done and this one is not.
  [[nodiscard]] bool HasCondition() override;
  void StartTutorial(std::function<void()> onComplete) override;
  void FinishTutorial() override;
  // The mini part, when the fashion game's activation popup has closed: a moment later it points at the map's
  // fashion game button, whose click (its own action runs) ends it; it sets no flag. Without the button it
  // ends at once.
  void StartMiniTutorial();
  static constexpr float MiniTutorialDelay = 0.1f;

 private:
  app::CoroutineHandler* _coroutineHandler = nullptr;
  TutorialStepScript _script;
  engine::Ref<gui::Button> _playButton;
};

class LuckyWheelTutorial final : public MapTutorial {
 public:
  void Inject(di::Injector& in);

  [[nodiscard]] bool HasCondition() override;
  // It needs the popup: started without it it ends at once, not done.
  void StartTutorial(std::function<void()> onComplete) override;
  void StartTutorial(live_events::LuckyWheelPopUpController& popup);
  void FinishTutorial() override;

 private:
  // The popup closed before the end.
  void OnPopupClosed();
  void Unlisten();

  TutorialStepScript _script;
  engine::Ref<live_events::LuckyWheelPopUpController> _popup;
  std::uint64_t _closed = 0;
  std::uint64_t _prize = 0;
};

// Started by the rope that carries the parrot, once the parrot event runs and its tutorial was not shown. It
// holds the screen while the rope falls, then points at the parrot (the rope's chest cannot be opened
// meanwhile); the parrot's click opens its popup as usual, whose row scrolls out and back over the jars, and
// three texts follow, one tap each. The end brings the popup's description and start animations back. A
// start without the rope ends at once, not done.
class ParrotEventTutorial final : public MapTutorial {
 public:
  void Inject(di::Injector& in);

  // The parrot event's client data is active and the tutorial was not shown.
  [[nodiscard]] bool HasCondition() override;
  void StartTutorial(std::function<void()> onComplete) override;
  void StartTutorial(live_events::RopeController& rope, gui::Button& parrotButton);
  void FinishTutorial() override;

 private:
  // The popup the parrot's click opened: the object named in the record, else any parrot popup in the scene.
  ui::ParrotPopupController* FindPopup() const;
  void SetChestInteractable(bool interactable);

  app::CoroutineHandler* _coroutineHandler = nullptr;
  TutorialStepScript _script;
  engine::Ref<live_events::RopeController> _rope;
  engine::Ref<gui::Button> _parrotButton;
  engine::Ref<ui::ParrotPopupController> _parrotPopupController;
  engine::Ref<engine::GameObject> _description;
};

}  // namespace tilvane::meta::flow::tutorials
