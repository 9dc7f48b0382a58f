/*
 * Runs the live-event tutorials as scripts of steps on a shared overlay canvas. A step pairs an
 * optional action with an optional wait; the wait receives `next`, which moves the script on, and
 * may return a function that takes its subscription back. Buttons and popups needed by later steps
 * sit in engine::Ref members and are fetched again with a null check, since the scene can drop
 * them in between. The finish methods stop the script first, then undo what the steps changed in
 * the game's objects, destroy the canvas and give control back through the manager.
 */
#include "meta/flow/EventTutorials.h"

#include <utility>

#include "app/config/TeamsTournamentConfig.h"
#include "app/services/CoroutineHandler.h"
#include "app/services/IGameStateManager.h"
#include "live_events/WardrobeManager.h"
#include "meta/flow/TutorialManager.h"
#include "meta/flow/WardrobeButtonController.h"
#include "platform/engine/Engine.h"
#include "storage/FashionData.h"
#include "storage/WardrobeData.h"
#include "side_games/fashion/WardrobePopupController.h"
#include <algorithm>
#include <cctype>
#include <string>
#include "live_events/screens/LuckyWheelPopUpController.h"
#include "live_events/screens/RopeController.h"
#include "live_events/screens/RopeItemController.h"
#include "storage/ProgressionEventsData.h"
#include "ui/kit/ParrotPopupController.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "storage/TeamData.h"
#include "meta/map/tasks/MetaConfigs.h"
#include "platform/core/Log.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Button.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/RewardData.h"
#include "ui/kit/PopupUIController.h"

namespace tilvane::meta::flow::tutorials {

namespace {

// The wardrobe button's click (raised after its own action) goes on.
TutorialStepScript::Wait WardrobeButtonClicked(const engine::Ref<WardrobeButtonController>& handle) {
  // The handle is captured by reference because the wait is built together with the script, when
  // the member is still empty; the step's action fills it just before the wait reads it. The
  // referenced member must therefore outlive the script.
  return [&handle](std::function<void()> next) -> std::function<void()> {
    WardrobeButtonController* button = handle.Get();
    if (button == nullptr) return nullptr;
    const auto id = button->Clicked.Add(std::move(next));
    // The removal holds its own copy of the handle, so it still finds the button after Finish has
    // reset the member.
    return [held = handle, id]() mutable {
      if (WardrobeButtonController* button = held.Get()) button->Clicked.Remove(id);
    };
  };
}

}  // namespace

void TeamsTournamentTutorial::Inject(di::Injector& in) {
  InjectCommon(in);
  in.Optional(_config);
}

bool TeamsTournamentTutorial::HasCondition() { return !_playerPrefsManager->TeamData->IsTeamsTournamentTutorialDone(); }

// This entry has none of the popup's transforms to point at, so it ends at once. The steps run
// from the overload that receives them.
void TeamsTournamentTutorial::StartTutorial(std::function<void()> onComplete) {
  _onComplete = std::move(onComplete);
  core::Log::Warning("[TeamsTournamentTutorial]: ends early, started without the popup's parts");
  EndEarly();
}

void TeamsTournamentTutorial::Lift(engine::Ref<engine::Transform>& lifted, engine::Transform* transform) {
  if (transform == nullptr || Canvas() == nullptr) return;
  Canvas()->HighlightObject(*transform);
  // Recorded after the highlight has been made, so the handle names an object that was really
  // lifted. On the early return it stays as it was.
  lifted = engine::Ref<engine::Transform>(transform);
}

// Clears the handle whether or not the object still exists, so a second call does nothing.
// FinishTutorial relies on this: step 5 has already put the teams back when it calls here again.
void TeamsTournamentTutorial::PutBack(engine::Ref<engine::Transform>& lifted) {
  if (engine::Transform* transform = lifted.Get(); transform != nullptr && Canvas() != nullptr)
    Canvas()->ResetObjectHighlight(*transform, false);
  lifted.Reset();
}

void TeamsTournamentTutorial::StartTutorial(engine::Transform& crownsContainer, engine::Transform& topTeams,
                                            std::function<void()> changeTabAction, engine::Transform& myTeams,
                                            engine::Transform& /*mainPopup*/, std::function<void()> openInfoPopup,
                                            engine::Transform& infoButton) {
  _script.Stop();
  // This overload takes no completion callback. One left from an earlier start is dropped so that
  // it cannot run for this tutorial.
  _onComplete = nullptr;
  _crowns = engine::Ref<engine::Transform>(crownsContainer);
  _topTeams = engine::Ref<engine::Transform>(topTeams);
  _myTeams = engine::Ref<engine::Transform>(myTeams);
  _infoButton = engine::Ref<engine::Transform>(infoButton);
  _changeTabAction = std::move(changeTabAction);
  _openInfoPopup = std::move(openInfoPopup);
  TutorialCanvasController& canvas = CreateCanvas();
  if (_config == nullptr) {
    core::Log::Warning("[TeamsTournamentTutorial]: ends early, no tournament record");
    return EndEarly();
  }
  // The steps capture this reference and run long after the method has returned. It refers to the
  // record inside _config, not to a local copy, so that record must outlive the script.
  const app::TeamsTournamentTutorialConfig& config = _config->tutorialConfig;
  // Resolves a handle when a step runs, not when the script is built, and gives null if the object
  // has gone or has no RectTransform. The steps then leave out the hole or arrow but still show
  // their text.
  const auto rect = [](engine::Ref<engine::Transform>& ref) -> gui::RectTransform* {
    engine::Transform* transform = ref.Get();
    return transform != nullptr ? transform->gameObject().GetComponent<gui::RectTransform>() : nullptr;
  };
  _script.Run(
      {{[this, &config] {
          Canvas()->ShowBlurOverlay();
          ShowText(config.step1.text, config.step1.textPosition);
        },
        TutorialStepScript::Tap(canvas)},
       {[this, &config, rect] {
          if (gui::RectTransform* crowns = rect(_crowns))
            Canvas()->ShowTargetedBlurOverlay(*crowns, {35, 5}, {0, 0}, {3, -30}, false, false, nullptr);
          ShowText(config.step2.text, config.step2.textPosition);
        },
        TutorialStepScript::Tap(canvas)},
       {[this, &config] {
          // The hole from step 2 is closed before the top teams are lifted, so the two ways of
          // pointing do not overlap.
          Canvas()->HideTargetedBlurOverlay();
          Lift(_lifted, _topTeams.Get());
          ShowText(config.step3.text, config.step3.textPosition);
        },
        TutorialStepScript::Tap(canvas)},
       {[this, &config] {
          // The order matters: the top teams go home before the tab changes, and the player's
          // teams are lifted after it, when the new tab is in place. Both use the same _lifted
          // handle, so lifting first would lose track of the top teams.
          PutBack(_lifted);
          if (_changeTabAction) _changeTabAction();
          Canvas()->ShowTargetedBlurOverlay(config.step4.targetPosition, config.step4.targetSize, {0.5f, 0.5f}, {0.5f, 0.5f},
                                            false, false, nullptr);
          Lift(_lifted, _myTeams.Get());
          ShowText(config.step4.text, config.step4.textPosition);
        },
        TutorialStepScript::Tap(canvas)},
       {[this, &config, rect] {
          TutorialCanvasController* canvas = Canvas();
          // Step 4's hole and lifted object are cleared first; the hole on the info button is
          // opened last, after the general blur is gone.
          canvas->HideTargetedBlurOverlay();
          PutBack(_lifted);
          ShowText(config.step5.text, config.step5.textPosition);
          canvas->HideBlurOverlay();
          if (gui::RectTransform* info = rect(_infoButton)) {
            canvas->ShowTargetedBlurOverlay(*info, config.step5InfoPadding, {0, 0}, config.step5TargetOffset, false, true,
                                            nullptr);
            canvas->ShowArrowOnTarget(*info, {0, 0}, config.step5ArrowOffset, config.step5ArrowAngle, 1);
          }
        },
        TutorialStepScript::Tap(canvas)}},
      [this] { FinishTutorial(); });
}

// Ends a tutorial that is cut short. A missing canvas means there is nothing to end. Both
// callbacks are dropped first, so unlike FinishTutorial this path does not open the info popup.
void TeamsTournamentTutorial::EndUnfinished() {
  if (Canvas() == nullptr) return;
  _script.Stop();
  PutBack(_lifted);
  _changeTabAction = nullptr;
  _openInfoPopup = nullptr;
  EndEarly();
}

void TeamsTournamentTutorial::FinishTutorial() {
  _script.Stop();
  PutBack(_lifted);
  _playerPrefsManager->TeamData->SetIsTeamsTournamentTutorialDone(true);
  // The member is emptied before the call, so the popup is opened once even if opening it leads
  // back here. The done flag is already stored by then, so HasCondition fails for anything the
  // popup checks.
  if (auto open = std::exchange(_openInfoPopup, nullptr)) open();
  _changeTabAction = nullptr;
  if (TutorialCanvasController* canvas = Canvas()) {
    canvas->HideBlurOverlay();
    canvas->HideTargetedBlurOverlay();
    canvas->HideArrow(1);
    canvas->HideTextPanel();
  }
  DestroyCanvas();
  EndThroughManager();
}

void WardrobePreActivationTutorial::Inject(di::Injector& in) {
  InjectCommon(in);
  in(_coroutineHandler);
  in.Optional(_wardrobeManager).Optional(_gameStateManager);
}

bool WardrobePreActivationTutorial::HasCondition() {
  // The two optional managers are tested first; the later terms dereference them and rely on the
  // short circuit.
  return _wardrobeManager != nullptr && _gameStateManager != nullptr && _wardrobeManager->IsInPreActivationPhase() &&
         !_playerPrefsManager->WardrobeData->IsPreActivationTutorialShown() &&
         _gameStateManager->CurrentState().Value() == app::GameState::Map;
}

void WardrobePreActivationTutorial::StartTutorial(std::function<void()> onComplete) {
  // A start during a running tutorial is ignored, and its onComplete is not stored; the first
  // caller's callback stays in place.
  if (_isTutorialRunning) return;
  _isTutorialRunning = true;
  _onComplete = std::move(onComplete);
  TutorialCanvasController& canvas = CreateCanvas();
  const meta::tutorials::WardrobePreActivationTutorialConfig& config = _tutorialConfigs->wardrobePreActivationTutorialConfig;
  canvas.ShowBlurOverlay();
  _script.Run(
      {{nullptr, TutorialStepScript::Delay(*_coroutineHandler, config.step1Delay)},
       {[this, &config] {
          // The button is looked for after the delay, not at the start, so one that appears in the
          // meantime is still found.
          auto* button = engine::Engine::Current().FindObjectOfType<WardrobeButtonController>();
          // The button's picture is the button itself: the hole and the arrow go on it.
          auto* rect = button != nullptr ? button->gameObject().GetComponent<gui::RectTransform>() : nullptr;
          if (rect == nullptr) {
            core::Log::Warning("[WardrobePreActivationTutorial]: ends early, no wardrobe button in the scene");
            _script.Stop();
            // Ending with false leaves the shown flag unset, so the tutorial can be offered again.
            return Finish(false);
          }
          // Must be set in this action: the step's wait reads the same member to subscribe to the
          // click.
          _button = engine::Ref<WardrobeButtonController>(button);
          TutorialCanvasController* canvas = Canvas();
          canvas->ShowTargetedBlurOverlay(*rect, false, false, nullptr);
          ShowText(config.step1Text, config.step1TextPosition);
          canvas->ShowArrowOnTarget(*rect, {0, 0}, config.step1ArrowOffset, config.step1ArrowAngle, 1);
          // Switched back in the last step and once more in Finish, which covers a script that
          // stops before getting there.
          button->SetForceDisableClickAction(true);
        },
        WardrobeButtonClicked(_button)},
       {[this] {
          Canvas()->HideArrow(1);
          Canvas()->HideTextPanel();
        },
        TutorialStepScript::Delay(*_coroutineHandler, config.step2Delay)},
       {[this, &config] { ShowText(config.step2Text, config.step2TextPosition); }, TutorialStepScript::Tap(canvas)},
       {[this] {
          Canvas()->HideTextPanel();
          if (WardrobeButtonController* button = _button.Get()) button->SetForceDisableClickAction(false);
          Canvas()->HideTargetedBlurOverlay();
        },
        nullptr}},
      [this] { Finish(true); });
}

// Serves both the completed and the broken-off run; the argument decides only whether the shown
// flag is stored. The running flag is cleared before RunOnComplete, so the callback may start the
// tutorial again without meeting the guard in StartTutorial.
void WardrobePreActivationTutorial::Finish(bool success) {
  _script.Stop();
  if (WardrobeButtonController* button = _button.Get()) button->SetForceDisableClickAction(false);
  _button.Reset();
  if (success) _playerPrefsManager->WardrobeData->SetIsPreActivationTutorialShown(true);
  DestroyCanvas();
  _isTutorialRunning = false;
  EndThroughManager();
  RunOnComplete();
}

void WardrobeTutorial::Inject(di::Injector& in) {
  InjectCommon(in);
  in(_coroutineHandler);
}

void WardrobeTutorial::StartTutorial(std::function<void()> onComplete) {
  if (_isTutorialRunning) return;
  _isTutorialRunning = true;
  _onComplete = std::move(onComplete);
  // Handles from an earlier run are cleared, so the steps and Finish cannot act on its button,
  // popup or panels.
  _button.Reset();
  _popup.Reset();
  _lifted.clear();
  TutorialCanvasController& canvas = CreateCanvas();
  // Holds input until the first step has its hole and arrow in place; that step takes the block
  // away.
  canvas.ActiveBlockOverlay();
  canvas.ShowBlurOverlay();
  auto* button = engine::Engine::Current().FindObjectOfType<WardrobeButtonController>();
  // The button's picture is the button itself (its first child is its caption): the hole and arrow go on it.
  auto* rect = button != nullptr ? button->gameObject().GetComponent<gui::RectTransform>() : nullptr;
  if (rect == nullptr) {
    core::Log::Warning("[WardrobeTutorial]: ends early, no wardrobe button in the scene");
    return Finish(false);
  }
  _button = engine::Ref<WardrobeButtonController>(button);
  const meta::tutorials::WardrobeTutorialConfig& config = _tutorialConfigs->wardrobeTutorialConfig;
  _script.Run(
      {{[this, rect, &config] {
          TutorialCanvasController* canvas = Canvas();
          canvas->ShowTargetedBlurOverlay(*rect, false, false, nullptr);
          canvas->DeActiveBlockOverlay();
          ShowText(config.step1Text, config.step1TextPosition);
          canvas->ShowArrowOnTarget(*rect, {0.5f, 1.0f}, {0, 0}, 0, 1);
          // Lifted again in the next step, after the click has been seen, and in Finish for a run
          // that stops between the two.
          if (WardrobeButtonController* button = _button.Get()) button->SetForceNoActivation(true);
        },
        WardrobeButtonClicked(_button)},
       {[this] {
          TutorialCanvasController* canvas = Canvas();
          canvas->HideTextPanel();
          canvas->HideArrow(1);
          canvas->HideTargetedBlurOverlay();
          if (WardrobeButtonController* button = _button.Get()) button->SetForceNoActivation(false);
        },
        PopupOpened()},
       {[this] {
          // PopupOpened goes on whether it found the popup or ran out of looks, so an empty handle
          // here is the sign that the popup did not come.
          side_games::WardrobePopupController* popup = _popup.Get();
          if (popup == nullptr) {
            core::Log::Warning("[WardrobeTutorial]: ends early, the wardrobe popup did not open");
            _script.Stop();
            return Finish(false);
          }
          if (ui::PopupUIController* frame = popup->GetPopupUIController())
            _closed = frame->Closed.Add(WhileAlive([this] {
              // The id is zeroed first so that Unlisten, called by Finish, does not try to remove
              // the listener whose event is being raised right now.
              _closed = 0;
              if (_isTutorialRunning) Finish(false);
            }));
          // The player stays on this page while the panels are lifted. The last step and Finish
          // both turn navigation back on.
          popup->SetNavigationButtonsInteractability(false);
          LiftPanels();
        },
        PopupEvent(&side_games::WardrobePopupController::PanelChanging)},
       {[this, &config] { ShowText(config.step3Text, config.step3TextPosition); },
        PopupEvent(&side_games::WardrobePopupController::OutfitInteracted)},
       {[this] {
          // The panels return and navigation comes back here, before Finish repeats both; the
          // repeat is harmless because PutPanelsBack has emptied its list.
          Canvas()->HideTextPanel();
          PutPanelsBack();
          if (side_games::WardrobePopupController* popup = _popup.Get()) popup->SetNavigationButtonsInteractability(true);
        },
        nullptr}},
      [this] { Finish(true); });
}

TutorialStepScript::Wait WardrobeTutorial::PopupOpened() {
  // The popup queue may show the wardrobe a few frames after the click: look each frame, then go on either way.
  return [this](std::function<void()> next) -> std::function<void()> {
    // Shared by the look function and the returned cancel function. Cancelling sets it to false,
    // and a look already scheduled then returns without calling `next`.
    auto token = std::make_shared<bool>(true);
    // The function has to reschedule itself, so it lives in a shared_ptr and refers to itself
    // through a weak_ptr; a strong self-reference would keep it alive forever. The pending timer
    // and the cancel function hold the strong references.
    auto look = std::make_shared<std::function<void(int)>>();
    *look = [this, next, token, weakLook = std::weak_ptr<std::function<void(int)>>(look)](int left) {
      if (!*token) return;
      auto* popup = engine::Engine::Current().FindObjectOfType<side_games::WardrobePopupController>();
      // The first look happens at once with left equal to PopupWaitFrames, and the look with left
      // at 0 is the last. A value of 3 would thus give four looks: 3, 2, 1, 0.
      if (popup != nullptr || left <= 0) {
        *token = false;
        _popup = engine::Ref<side_games::WardrobePopupController>(popup);
        return next();
      }
      if (auto again = weakLook.lock())
        _coroutineHandler->ActionAfterDelay(WhileAlive([again, left] { (*again)(left - 1); }), 1);
    };
    (*look)(PopupWaitFrames);
    return [token, look] { *token = false; };
  };
}

// Takes a pointer to the event member, so one wait serves both PanelChanging and OutfitInteracted.
// _popup is read when the wait begins, because it is still empty while the script is being built.
// The removal function keeps a copy of the handle and does not depend on the member.
TutorialStepScript::Wait WardrobeTutorial::PopupEvent(core::Event<> side_games::WardrobePopupController::*event) {
  return [this, event](std::function<void()> next) -> std::function<void()> {
    side_games::WardrobePopupController* popup = _popup.Get();
    if (popup == nullptr) return nullptr;
    const auto id = (popup->*event).Add(std::move(next));
    return [handle = _popup, event, id]() mutable {
      if (side_games::WardrobePopupController* popup = handle.Get()) (popup->*event).Remove(id);
    };
  };
}

void WardrobeTutorial::LiftPanels() {
  side_games::WardrobePopupController* popup = _popup.Get();
  engine::Transform* container = popup != nullptr ? popup->PopupPanelContainer() : nullptr;
  TutorialCanvasController* canvas = Canvas();
  if (container == nullptr || canvas == nullptr) return;
  // The children are gathered before any is lifted, so that lifting cannot disturb the walk by
  // index.
  std::vector<engine::Transform*> panels;
  for (int i = 0; i < container->ChildCount(); ++i) {
    engine::Transform* child = container->GetChild(i);
    std::string name = child->gameObject().Name();
    // Lower-cased so the match ignores case: a child called "OutfitPreview" contains "preview" and
    // stays in the popup. The unsigned char parameter matters, since std::tolower is undefined for
    // negative char values.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (name.find("preview") == std::string::npos) panels.push_back(child);
  }
  // Lifted where they stand, their scale kept: the overlay keeps a lifted object's place on the screen.
  for (engine::Transform* panel : panels) {
    // Read before HighlightObject and written back after it, so whatever scale the overlay leaves
    // on the panel is replaced by its own.
    const engine::Vector3 scale = panel->LocalScale();
    canvas->HighlightObject(*panel);
    panel->SetLocalScale(scale);
    _lifted.emplace_back(panel);
  }
}

void WardrobeTutorial::PutPanelsBack() {
  TutorialCanvasController* canvas = Canvas();
  for (auto& handle : _lifted)
    if (engine::Transform* panel = handle.Get(); panel != nullptr && canvas != nullptr) canvas->ResetObjectHighlight(*panel, false);
  // Emptying the list makes a second call do nothing, so the last step and Finish can both call
  // this.
  _lifted.clear();
}

void WardrobeTutorial::Unlisten() {
  side_games::WardrobePopupController* popup = _popup.Get();
  // The listener sits on the popup's frame, so it is reached through the popup; if either is gone
  // there is nothing to remove, and the id is zeroed all the same.
  if (popup != nullptr && _closed != 0)
    if (ui::PopupUIController* frame = popup->GetPopupUIController()) frame->Closed.Remove(_closed);
  _closed = 0;
}

void WardrobeTutorial::Finish(bool success) {
  _script.Stop();
  // Has to come before _popup is reset below, because it finds the frame through that handle.
  Unlisten();
  if (WardrobeButtonController* button = _button.Get()) button->SetForceNoActivation(false);
  // Panels still lifted go home first, so a closing popup takes them with it.
  PutPanelsBack();
  if (side_games::WardrobePopupController* popup = _popup.Get()) popup->SetNavigationButtonsInteractability(true);
  _button.Reset();
  _popup.Reset();
  if (success) _playerPrefsManager->WardrobeData->SetIsTutorialDone(true);
  DestroyCanvas();
  _isTutorialRunning = false;
  EndThroughManager();
  RunOnComplete();
}

void FashionGameMetaTutorial::Inject(di::Injector& in) {
  InjectCommon(in);
  in(_coroutineHandler);
}

bool FashionGameMetaTutorial::HasCondition() {
  const storage::FashionData& data = *_playerPrefsManager->FashionData;
  // Due between two stored flags: after the third fashion tutorial is done and until this one is.
  return data.IsThirdTutorialDone() && !data.IsMetaTutorialDone();
}

void FashionGameMetaTutorial::StartTutorial(std::function<void()> onComplete) {
  _onComplete = std::move(onComplete);
  _script.Stop();
  TutorialCanvasController& canvas = CreateCanvas();
  canvas.ShowBlurOverlay();
  const meta::tutorials::FashionGameMetaTutorialConfig& config = _tutorialConfigs->fashionGameMetaTutorialConfig;
  const meta::tutorials::PlayButtonTutorialConfig& play = _tutorialConfigs->playButtonTutorialConfig;
  // The press on Play passes through the hole and both plays and ends the tutorial: a tap-anywhere layer
  // would lie over the hole and take that press, so that Play needed a second tap.
  auto playPressed = [this](std::function<void()> next) -> std::function<void()> {
    // Read when the wait begins: the action of the same step finds the button and stores it just
    // before.
    gui::Button* button = _playButton.Get();
    if (button == nullptr) return nullptr;
    return TutorialStepScript::Click(*button)(std::move(next));
  };
  _script.Run({{nullptr, TutorialStepScript::Delay(*_coroutineHandler, play.initialDelay)},
               {[this, &config, &play] {
                  gui::Button* button = ButtonOfObject(FindNamed("FashionGameMetaTutorial", "PlayButton"));
                  gui::RectTransform* rect = button != nullptr ? RectOfObject(&button->gameObject()) : nullptr;
                  if (rect == nullptr) {
                    // Without a Play button there is nothing to press, so the script is stopped
                    // before EndEarly and its wait is not left to start.
                    _script.Stop();
                    return EndEarly();
                  }
                  _playButton = engine::Ref<gui::Button>(*button);
                  TutorialCanvasController* canvas = Canvas();
                  ShowText(config.step2Text, config.step2TextPosition);
                  canvas->ShowArrow(play.playButtonArrowPosition, {1, 0}, {1, 0}, play.playButtonArrowAngle, 1);
                  canvas->ShowTargetedBlurOverlay(*rect, {7, 7}, {0, 0}, {-10, 0}, false, true, nullptr);
                },
                playPressed}},
              [this] { FinishTutorial(); });
}

// Points at the fashion game's button on the map. It does not store the meta tutorial's done flag,
// so HasCondition can still hold for the full tutorial afterwards. It shares _script and
// _playButton with that tutorial, which is why any running script is stopped first.
void FashionGameMetaTutorial::StartMiniTutorial() {
  _onComplete = nullptr;
  _script.Stop();
  const meta::tutorials::FashionGameMetaTutorialConfig& config = _tutorialConfigs->fashionGameMetaTutorialConfig;
  auto buttonPressed = [this](std::function<void()> next) -> std::function<void()> {
    gui::Button* button = _playButton.Get();
    if (button == nullptr) return nullptr;
    return TutorialStepScript::Click(*button)(std::move(next));
  };
  _script.Run({{nullptr, TutorialStepScript::Delay(*_coroutineHandler, MiniTutorialDelay)},
               {[this, &config] {
                  engine::GameObject* object = FindNamed("FashionGameMetaTutorial", "FashionGameButton");
                  gui::Button* button = ButtonOfObject(object);
                  gui::RectTransform* rect = RectOfObject(object);
                  if (button == nullptr || rect == nullptr) {
                    _script.Stop();
                    EndEarly();
                    // Nothing else brings the map back to its queue: the button's press would have left it.
                    return _tutorialManager->ResumeIdleMap();
                  }
                  _playButton = engine::Ref<gui::Button>(*button);
                  // Created after the button has been found, whereas StartTutorial creates its
                  // canvas before the delay. During MiniTutorialDelay this tutorial therefore puts
                  // nothing over the map.
                  TutorialCanvasController& canvas = CreateCanvas();
                  canvas.ShowBlurOverlay();
                  canvas.ShowTargetedBlurOverlay(*rect, false, true, nullptr);
                  canvas.ShowArrow(*rect, config.fashionGameButtonArrowAngle, config.fashionGameButtonArrowOffset, 1);
                  ShowText(config.step1Text, config.step1TextPosition);
                },
                buttonPressed}},
              [this] {
                // The press ends it with just the canvas and the manager's turn; no completion
                // callback is run, as none was taken.
                DestroyCanvas();
                EndThroughManager();
              });
}

void FashionGameMetaTutorial::FinishTutorial() {
  _script.Stop();
  if (TutorialCanvasController* canvas = Canvas()) {
    canvas->HideBlurOverlay();
    canvas->HideArrow(1);
    canvas->HideTextPanel();
    canvas->HideTargetedBlurOverlay();
  }
  _playButton.Reset();
  // Stored before the manager and the completion callback take over, so neither sees the tutorial
  // as still due.
  _playerPrefsManager->FashionData->SetIsMetaTutorialDone(true);
  DestroyCanvas();
  EndThroughManager();
  RunOnComplete();
}

void LuckyWheelTutorial::Inject(di::Injector& in) { InjectCommon(in); }

bool LuckyWheelTutorial::HasCondition() { return !_playerPrefsManager->RewardData->IsLuckyWheelTutorialDone(); }

void LuckyWheelTutorial::StartTutorial(std::function<void()> onComplete) {
  _onComplete = std::move(onComplete);
  core::Log::Warning("[LuckyWheelTutorial]: ends early, started without the popup");
  EndEarly();
}

void LuckyWheelTutorial::StartTutorial(live_events::LuckyWheelPopUpController& popup) {
  _script.Stop();
  // Runs while _popup still names the previous popup, so a listener left there is removed before
  // the handle is replaced.
  Unlisten();
  _onComplete = nullptr;
  _popup = engine::Ref<live_events::LuckyWheelPopUpController>(popup);
  TutorialCanvasController& canvas = CreateCanvas();
  if (ui::PopupUIController* frame = popup.GetPopupUIController())
    _closed = frame->Closed.Add(WhileAlive([this] { OnPopupClosed(); }));
  const meta::tutorials::LuckyWheelTutorialConfig& config = _tutorialConfigs->luckyWheelTutorialConfig;
  // Each step asks for the popup again instead of keeping a pointer, since the player may have
  // closed it between two taps.
  const auto wheel = [this]() { return _popup.Get(); };
  // Shrinks the stop button to nothing instead of deactivating it, so the object stays active
  // while it cannot be seen.
  const auto hideStop = [wheel] {
    if (live_events::LuckyWheelPopUpController* popup = wheel(); popup != nullptr && popup->stopButton != nullptr)
      popup->stopButton->transform().SetLocalScale({0, 0, 0});
  };
  _script.Run(
      {{[this, wheel, hideStop, &config] {
          Canvas()->ShowBlurOverlay();
          if (live_events::LuckyWheelPopUpController* popup = wheel()) {
            // Stays on for the whole script; FinishTutorial turns it off.
            if (popup->closeBlocker != nullptr) popup->closeBlocker->gameObject().SetActive(true);
            popup->EnableBackKey();
            popup->PlayCharactersIdle();
          }
          hideStop();
          ShowText(config.step1Text, config.step1TextPosition);
        },
        TutorialStepScript::Tap(canvas)},
       {[this, &config] { ShowText(config.step2Text, config.step2TextPosition); }, TutorialStepScript::Tap(canvas)},
       {[this, &config] { ShowText(config.step3Text, config.step3TextPosition); }, TutorialStepScript::Tap(canvas)},
       // The demonstration spin: the wheel refreshes without new fields and turns slowly; the player stops it
       // and collects its prize.
       {[this, wheel] {
          // The text and the blur go away so the player has the wheel in view for the spin; the
          // step after it brings the blur back.
          Canvas()->HideTextPanel();
          Canvas()->HideBlurOverlay();
          if (live_events::LuckyWheelPopUpController* popup = wheel()) {
            popup->SetUi(false);
            popup->SpinTheWheel(true);
          }
        },
        [this, wheel](std::function<void()> next) -> std::function<void()> {
          live_events::LuckyWheelPopUpController* popup = wheel();
          if (popup == nullptr) return nullptr;
          // The id is kept in a member, and the removal function zeroes it, so a second removal
          // has no effect.
          _prize = popup->OnTutorialPrizeCollected.Add(std::move(next));
          return [this, wheel] {
            if (live_events::LuckyWheelPopUpController* popup = wheel(); popup != nullptr && _prize != 0)
              popup->OnTutorialPrizeCollected.Remove(_prize);
            _prize = 0;
          };
        }},
       {[this, wheel, hideStop, &config] {
          // The demonstration is over: the stop button is hidden again, and the wheel is spun with
          // false where the demonstration passed true.
          hideStop();
          if (live_events::LuckyWheelPopUpController* popup = wheel()) {
            popup->PlayCharactersIdle();
            popup->SpinTheWheel(false);
          }
          Canvas()->ShowBlurOverlay();
          ShowText(config.step5Text, config.step5TextPosition);
        },
        TutorialStepScript::Tap(canvas)}},
      [this] { FinishTutorial(); });
}

void LuckyWheelTutorial::Unlisten() {
  live_events::LuckyWheelPopUpController* popup = _popup.Get();
  if (popup != nullptr && _closed != 0)
    if (ui::PopupUIController* frame = popup->GetPopupUIController()) frame->Closed.Remove(_closed);
  _closed = 0;
}

void LuckyWheelTutorial::OnPopupClosed() {
  // The event is being raised, so its id is forgotten first. A missing canvas means the tutorial
  // has already ended and there is nothing left to stop.
  _closed = 0;
  if (Canvas() == nullptr) return;
  _script.Stop();
  EndEarly();
}

void LuckyWheelTutorial::FinishTutorial() {
  _script.Stop();
  // Taken off before the popup's state is restored, so closing the popup later does not reach
  // OnPopupClosed.
  Unlisten();
  _playerPrefsManager->RewardData->SetIsLuckyWheelTutorialDone(true);
  if (live_events::LuckyWheelPopUpController* popup = _popup.Get()) {
    popup->EndTutorial();
    popup->EnableBackKey();
    if (popup->closeBlocker != nullptr) popup->closeBlocker->gameObject().SetActive(false);
  }
  if (TutorialCanvasController* canvas = Canvas()) {
    canvas->HideTextPanel();
    canvas->HideBlurOverlay();
  }
  DestroyCanvas();
  EndThroughManager();
}

void ParrotEventTutorial::Inject(di::Injector& in) {
  InjectCommon(in);
  in(_coroutineHandler);
}

bool ParrotEventTutorial::HasCondition() {
  storage::ProgressionEventsData& data = *_playerPrefsManager->ProgressionEventsData;
  // Needs the event to be active in the stored client data and the tutorial not yet done.
  return data.ParrotLiveEventClientData().isActive && !data.IsParrotTutorialDone();
}

void ParrotEventTutorial::StartTutorial(std::function<void()> onComplete) {
  _onComplete = std::move(onComplete);
  core::Log::Warning("[ParrotEventTutorial]: ends early, started without the rope");
  EndEarly();
}

// Tries the configured object name first. If the name is empty, no such object exists or the
// object lacks the component, it falls back to the first popup of this type in the scene, so the
// result may still be null.
ui::ParrotPopupController* ParrotEventTutorial::FindPopup() const {
  const std::string& name = _tutorialConfigs->parrotEventTutorialsConfig.parrotPopupObjectName;
  if (!name.empty())
    if (engine::GameObject* object = engine::Engine::Current().Find(name))
      if (auto* popup = object->GetComponent<ui::ParrotPopupController>()) return popup;
  return engine::Engine::Current().FindObjectOfType<ui::ParrotPopupController>();
}

// Does nothing if the rope, its chest or the chest's button is missing, so steps can call it
// without checks of their own.
void ParrotEventTutorial::SetChestInteractable(bool interactable) {
  live_events::RopeController* rope = _rope.Get();
  if (rope == nullptr || rope->islandTreasureChestController == nullptr) return;
  if (gui::Button* chest = ButtonOfObject(&rope->islandTreasureChestController->gameObject()))
    chest->interactable = interactable;
}

void ParrotEventTutorial::StartTutorial(live_events::RopeController& rope, gui::Button& parrotButton) {
  _script.Stop();
  _onComplete = nullptr;
  _rope = engine::Ref<live_events::RopeController>(rope);
  _parrotButton = engine::Ref<gui::Button>(parrotButton);
  // Emptied so that FinishTutorial cannot restore a popup or description remembered from an
  // earlier run.
  _parrotPopupController = {};
  _description = {};
  TutorialCanvasController& canvas = CreateCanvas();
  const meta::tutorials::ParrotEventTutorialConfig& config = _tutorialConfigs->parrotEventTutorialsConfig;
  _script.Run(
      {// The rope falls with the screen held.
       {[this] { Canvas()->ActiveBlockOverlay(); }, TutorialStepScript::On(rope.OnRopeAnimFinished)},
       {[this, &config] {
          Canvas()->DeActiveBlockOverlay();
          // Keeps the chest from being pressed while the player is led to the parrot; the next
          // step turns it back on.
          SetChestInteractable(false);
          ShowText(config.step1Text, config.step1TextPosition);
          Canvas()->ShowBlurOverlay();
          gui::Button* parrot = _parrotButton.Get();
          // The hole and the arrow are fitted to the button's parent, not to the button itself, so
          // they follow the size of the whole holder.
          engine::Transform* parent = parrot != nullptr ? parrot->transform().Parent() : nullptr;
          auto* rect = parent != nullptr ? parent->gameObject().GetComponent<gui::RectTransform>() : nullptr;
          if (rect == nullptr) return;
          Canvas()->ShowTargetedBlurOverlay(*rect, config.step1Padding, {0, 0}, {0, 0}, false, true, nullptr);
          Canvas()->ShowArrowOnTarget(*rect, config.step1ArrowOffset, {0, 0}, config.step1ArrowAngle, 1);
        },
        TutorialStepScript::Click(parrotButton)},
       // The parrot's own action opens its popup.
       {[this, &config] {
          // Off from the first press until FinishTutorial, so the popup cannot be opened a second
          // time during the explanation.
          if (gui::Button* parrot = _parrotButton.Get()) parrot->interactable = false;
          Canvas()->HideTargetedBlurOverlay();
          Canvas()->HideBlurOverlay();
          SetChestInteractable(true);
          Canvas()->HideTextPanel();
          Canvas()->HideArrow(1);
          // Input is held through the delay and the scrolling that follows; the step that shows
          // the jars releases it.
          Canvas()->ActiveBlockOverlay();
          ShowText(config.step2Text, config.step2TextPosition);
        },
        TutorialStepScript::Delay(*_coroutineHandler, config.step2Delay)},
       {[this] {
          // Looked up after step2Delay, which gives the parrot's own action time to bring the
          // popup up.
          _parrotPopupController = engine::Ref<ui::ParrotPopupController>(FindPopup());
          ui::ParrotPopupController* popup = _parrotPopupController.Get();
          if (popup == nullptr) {
            core::Log::Warning("[ParrotEventTutorial]: the parrot popup is not in the scene");
            return;
          }
          if (popup->description != nullptr) {
            // The description gets a handle of its own, so FinishTutorial can turn it back on even
            // when the popup controller has gone.
            _description = engine::Ref<engine::GameObject>(*popup->description);
            popup->description->SetActive(false);
          }
          popup->SetScrollbar(1);
        },
        [this](std::function<void()> next) -> std::function<void()> {
          // With no popup the script moves on at once; otherwise `next` is handed over as the
          // scroll's completion callback. There is no subscription to take back, so both paths
          // return null.
          ui::ParrotPopupController* popup = _parrotPopupController.Get();
          if (popup == nullptr) {
            next();
            return nullptr;
          }
          popup->SetScrollViewPosition(0, 1, 1, WhileAlive(std::move(next)));
          return nullptr;
        }},
       {[this, &config] {
          Canvas()->DeActiveBlockOverlay();
          Canvas()->HideTextPanel();
          Canvas()->HideBlurOverlay();
          if (ui::ParrotPopupController* popup = _parrotPopupController.Get()) {
            const auto jarParent = [popup](std::size_t index) -> gui::RectTransform* {
              // Fewer jars than expected is allowed: with one jar, index 1 is past the end, the
              // result is null and the second arrow is left out.
              if (index >= popup->jars.size() || popup->jars[index] == nullptr) return nullptr;
              engine::Transform* parent = popup->jars[index]->transform().Parent();
              return parent != nullptr ? parent->gameObject().GetComponent<gui::RectTransform>() : nullptr;
            };
            if (gui::RectTransform* first = jarParent(0))
              Canvas()->ShowArrowOnTarget(*first, {0, 0}, config.step3Jar1ArrowOffset, config.step3JarArrowAngle, 1);
            if (gui::RectTransform* second = jarParent(1))
              Canvas()->ShowArrowOnTarget(*second, {0, 0}, config.step3JarArrowOffset, config.step3JarArrowAngle, 2);
          }
          ShowText(config.step3Text, config.step3TextPosition);
        },
        TutorialStepScript::Tap(canvas)},
       {[this, &config] {
          // The two jar arrows were shown under the numbers 1 and 2, so each has to be hidden by
          // its own number.
          Canvas()->HideArrow(1);
          Canvas()->HideArrow(2);
          ShowText(config.step4Text, config.step4TextPosition);
        },
        TutorialStepScript::Tap(canvas)},
       {[this, &config] { ShowText(config.step5Text, config.step5TextPosition); }, TutorialStepScript::Tap(canvas)}},
      [this] { FinishTutorial(); });
}

void ParrotEventTutorial::FinishTutorial() {
  _script.Stop();
  if (gui::Button* parrot = _parrotButton.Get()) parrot->interactable = true;
  // A popup that is still there ends the tutorial for itself; if it has gone, the description
  // hidden earlier is switched on directly, provided it still exists.
  if (ui::ParrotPopupController* popup = _parrotPopupController.Get())
    popup->EndTutorial();
  else if (engine::GameObject* description = _description.Get())
    description->SetActive(true);
  _playerPrefsManager->ProgressionEventsData->SetIsParrotTutorialDone(true);
  DestroyCanvas();
  EndThroughManager();
  RunOnComplete();
}

}  // namespace tilvane::meta::flow::tutorials
