/*
 * Runs two kinds of map tutorial over the popup's power-up buttons. The level tutorial is driven
 * by delays: StartTutorial puts up the block overlay, ShowButtons opens the hole, plays the
 * animation and later arms a screen tap that calls FinishTutorial, while _run tells late callbacks
 * that their run is over. The button tutorial is driven by a click: StartTutorial subscribes to
 * the target button, and OnTargetClicked reports the step and finishes. FinishTutorial writes the
 * done flag that HasCondition reads together with the current level; the starts without the
 * popup's parts leave that flag alone.
 */
#include "meta/flow/PowerupTutorialLevel7.h"

#include <algorithm>

#include "analytics/AnalyticsEventEmitter.h"
#include "analytics/TutorialEventEmitter.h"
#include "app/config/DesignConfigs.h"
#include "app/services/CoroutineHandler.h"
#include "meta/map/tasks/MetaConfigs.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/Log.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Button.h"
#include "platform/gui/RectTransform.h"
#include "storage/CoreGameData.h"
#include "storage/MetaGameData.h"
#include "storage/PlayerPrefsManager.h"

namespace tilvane::meta::flow::tutorials {
namespace {

constexpr float ButtonsShowDelay = 0.5f;
// Sent by the level tutorial and by the bomb one, so the two share this step number in analytics.
constexpr int PowerUpStep = 39;
constexpr int DoubleRocketStep = 42;
constexpr int RainbowStep = 40;

// Takes a null transform, so a container that has gone and a container without a parent both come
// out as a null rectangle.
gui::RectTransform* RectOf(engine::Transform* transform) {
  return transform != nullptr ? transform->gameObject().GetComponent<gui::RectTransform>() : nullptr;
}

}  // namespace

void PowerupTutorialLevel7::Inject(di::Injector& in) {
  InjectCommon(in);
  in(_designConfigs)(_coroutineHandler);
  in.Optional(_analyticsEventEmitter);
}

// The level must be equal, not just reached: with a configured level of 7, a player at level 8 is
// no longer offered the tutorial, even if it was never done.
bool PowerupTutorialLevel7::HasCondition() {
  return !_playerPrefsManager->MetaGameData->IsPowerUpTutorialDone() &&
         _playerPrefsManager->CoreGameData->CurrentLevel() == _designConfigs->powerUpTutorialLevelNumber;
}

// The callback is stored before Abort, because Abort runs it as its last step.
void PowerupTutorialLevel7::StartTutorial(std::function<void()> onComplete) {
  _onComplete = std::move(onComplete);
  Abort("started without the popup's buttons");
}

// Clears the callback first, so that one stored by an earlier start cannot run at the end of this
// one. Raising _run separates the runs: if it was 4, the callbacks of this start hold 5, and a
// delay still pending from the earlier start compares 4 with 5 and does nothing.
void PowerupTutorialLevel7::StartTutorial(engine::Transform& buttonsContainer, const std::string& level7TutorialAnimation) {
  _onComplete = nullptr;
  _buttonsContainer = engine::Ref<engine::Transform>(buttonsContainer);
  _animation = level7TutorialAnimation;
  const std::uint64_t run = ++_run;
  CreateCanvas().ActiveBlockOverlay();
  _coroutineHandler->ActionAfterDelay(ButtonsShowDelay, WhileAlive([this, run] {
    if (run == _run) ShowButtons();
  }));
}

void PowerupTutorialLevel7::ShowButtons() {
  TutorialCanvasController* canvas = Canvas();
  if (canvas == nullptr) return;
  // The container is looked up again after the delay, since the popup may have closed in the
  // meantime; the run then ends without its done flag.
  gui::RectTransform* rect = RectOf(_buttonsContainer.Get());
  if (rect == nullptr) return Abort("the popup's buttons went");
  const meta::tutorials::PowerUpsTutorialConfig& config = _tutorialConfigs->powerUpTutorialsConfig;
  ShowText(config.usePowerUpText, config.powerUpTutorialTextPosition);
  canvas->ShowTargetedBlurOverlay(*rect, config.padding, {0, 0}, config.offset, false, false, nullptr);
  // The demonstration is the popup's: it plays on the skeletons under the buttons, and the longest sets the wait.
  float length = 0;
  for (anim::SkeletonAnimation* skeleton : rect->gameObject().GetComponentsInChildren<anim::SkeletonAnimation>(false)) {
    // Skeletons without the animation are passed over. If none has it, length stays 0 and the tap
    // is armed after a zero delay.
    if (!skeleton->HasAnimation(_animation)) continue;
    skeleton->GetAnimationState().SetAnimation(0, _animation, false);
    // The animations start together, so the longest decides: lengths of 1.2 and 2.0 give a wait of
    // 2.0.
    length = std::max(length, skeleton->GetAnimationDuration(_animation));
  }
  // The number is read here and not raised, because the wait belongs to the run that StartTutorial
  // began.
  const std::uint64_t run = _run;
  _coroutineHandler->ActionAfterDelay(length, WhileAlive([this, run] {
    TutorialCanvasController* canvas = Canvas();
    if (run != _run || canvas == nullptr) return;
    // The tap action is set before the block overlay is taken down, so input is only let through
    // once a tap can end the tutorial. The tap checks the run again, as it may come long after
    // this callback.
    canvas->SetOnScreenClickAction(WhileAlive([this, run] {
      if (run == _run) FinishTutorial();
    }));
    canvas->DeActiveBlockOverlay();
  }));
}

// Raises _run first so that pending delays and taps fall away, then removes the canvas and tells
// the manager, and runs the callback last, when the tutorial is already over. The done flag stays
// unset, so HasCondition can still hold on the same level.
void PowerupTutorialLevel7::Abort(const char* reason) {
  core::Log::Warning(std::string("[PowerupTutorialLevel7]: ends early, ") + reason);
  ++_run;
  DestroyCanvas();
  EndThroughManager();
  RunOnComplete();
}

void PowerupTutorialLevel7::FinishTutorial() {
  // From here on a second tap or a late delay holds an old number and cannot finish the tutorial
  // twice.
  ++_run;
  if (_analyticsEventEmitter != nullptr) _analyticsEventEmitter->Tutorial().OnTutorialStep(PowerUpStep);
  _playerPrefsManager->MetaGameData->SetIsPowerUpTutorialDone(true);
  if (TutorialCanvasController* canvas = Canvas()) {
    canvas->HideTargetedBlurOverlay();
    canvas->HideTextPanel();
  }
  DestroyCanvas();
  EndThroughManager();
  RunOnComplete();
}

void PowerUpButtonTutorial::Inject(di::Injector& in) {
  InjectCommon(in);
  in.Optional(_analyticsEventEmitter);
}

// The 0 after the switch is reached only by a value outside the enumerators.
int PowerUpButtonTutorial::LevelNumber(const meta::tutorials::PowerUpsTutorialConfig& config) const {
  switch (_kind) {
    case Kind::Bomb: return config.bombTutorialLevelNumber;
    case Kind::DoubleRocket: return config.doubleRocketTutorialLevelNumber;
    case Kind::Rainbow: return config.rainbowTutorialLevelNumber;
  }
  return 0;
}

// A kind outside the enumerators counts as done, which makes HasCondition false for it.
bool PowerUpButtonTutorial::IsDone() const {
  const storage::MetaGameData& meta = *_playerPrefsManager->MetaGameData;
  switch (_kind) {
    case Kind::Bomb: return meta.IsBombBlasterTutorialDone();
    case Kind::DoubleRocket: return meta.IsDoubleRocketTutorialDone();
    case Kind::Rainbow: return meta.IsRainbowTutorialDone();
  }
  return true;
}

bool PowerUpButtonTutorial::HasCondition() {
  return !IsDone() && _playerPrefsManager->CoreGameData->CurrentLevel() == LevelNumber(_tutorialConfigs->powerUpTutorialsConfig);
}

// No canvas was made and no button was touched by this start, so only the manager and the callback
// are left to serve.
void PowerUpButtonTutorial::StartTutorial(std::function<void()> onComplete) {
  _onComplete = std::move(onComplete);
  core::Log::Warning("[PowerUpButtonTutorial]: ends early, started without the popup's buttons");
  EndThroughManager();
  RunOnComplete();
}

void PowerUpButtonTutorial::StartTutorial(engine::Transform& buttonsContainer, gui::Button& bombButton,
                                          gui::Button& rainbowButton, gui::Button& doubleRocketButton,
                                          std::function<void()> /*onComplete*/) {
  _onComplete = nullptr;
  // The order of this array must match the indices below: bomb 0, rainbow 1, double rocket 2. The
  // other two buttons follow by stepping round modulo 3, so rainbow (1) gives 2 and 0, and double
  // rocket (2) gives 0 and 1.
  gui::Button* buttons[] = {&bombButton, &rainbowButton, &doubleRocketButton};
  const int target = _kind == Kind::Bomb ? 0 : _kind == Kind::Rainbow ? 1 : 2;
  _target = engine::Ref<gui::Button>(buttons[target]);
  _other1 = engine::Ref<gui::Button>(buttons[(target + 1) % 3]);
  _other2 = engine::Ref<gui::Button>(buttons[(target + 2) % 3]);
  TutorialCanvasController& canvas = CreateCanvas();
  SetOthersInteractable(false);
  const meta::tutorials::PowerUpsTutorialConfig& config = _tutorialConfigs->powerUpTutorialsConfig;
  // The arrow stands on the buttons' frame, the container's parent, or on the container when it has none.
  gui::RectTransform* frame = RectOf(buttonsContainer.Parent());
  if (frame == nullptr) frame = RectOf(&buttonsContainer);
  const engine::Vector2 offset = _kind == Kind::Bomb      ? config.bombButtonArrowOffset
                                 : _kind == Kind::Rainbow ? config.rainbowButtonArrowOffset
                                                          : config.doubleRocketButtonArrowOffset;
  // The last argument is the arrow's number, and FinishTutorial hides the arrow by the same number
  // 1.
  if (frame != nullptr) canvas.ShowArrow(*frame, config.powerUpButtonArrowAngle, offset, 1);
  // Unlike the level tutorial, the hole is placed by a configured position and size and not by the
  // button's own rectangle, so a change of the popup's layout needs a change of the config as
  // well.
  canvas.ShowTargetedBlurOverlay(config.targetHighlightPosition, config.targetHighlightSize, {0.5f, 0.5f}, {0.5f, 0.5f},
                                 false, false, nullptr);
  ShowText(_kind == Kind::Bomb      ? config.bombTutorialText
           : _kind == Kind::Rainbow ? config.rainbowTutorialText
                                    : config.doubleRocketTutorialText,
           config.powerUpTutorialTextPosition);
  // The returned id is kept because FinishTutorial needs it to remove the listener.
  _targetClick = _target->onClick.Add([this] { OnTargetClicked(); });
}

// Either button may have gone with the popup by the time it is enabled again, so each is checked
// on its own.
void PowerUpButtonTutorial::SetOthersInteractable(bool interactable) {
  if (gui::Button* button = _other1.Get()) button->interactable = interactable;
  if (gui::Button* button = _other2.Get()) button->interactable = interactable;
}

// The step is reported only on a real tap; a direct call of FinishTutorial sets the flag without
// sending it.
void PowerUpButtonTutorial::OnTargetClicked() {
  if (_analyticsEventEmitter != nullptr)
    _analyticsEventEmitter->Tutorial().OnTutorialStep(_kind == Kind::Bomb      ? PowerUpStep
                                                      : _kind == Kind::Rainbow ? RainbowStep
                                                                               : DoubleRocketStep);
  FinishTutorial();
}

// Undoes what StartTutorial set up, then saves the flag of this kind and frees the manager.
// RunOnComplete is not called here.
void PowerUpButtonTutorial::FinishTutorial() {
  if (TutorialCanvasController* canvas = Canvas()) {
    canvas->HideTargetedBlurOverlay();
    canvas->HideArrow(1);
    canvas->HideTextPanel();
  }
  // An id of 0 stands for no listener. Resetting it below keeps a second call from removing the
  // same listener again.
  if (gui::Button* button = _target.Get(); button != nullptr && _targetClick != 0) button->onClick.Remove(_targetClick);
  _targetClick = 0;
  SetOthersInteractable(true);
  storage::MetaGameData& meta = *_playerPrefsManager->MetaGameData;
  switch (_kind) {
    case Kind::Bomb: meta.SetIsBombBlasterTutorialDone(true); break;
    case Kind::DoubleRocket: meta.SetIsDoubleRocketTutorialDone(true); break;
    case Kind::Rainbow: meta.SetIsRainbowTutorialDone(true); break;
  }
  // The rainbow tutorial keeps its overlay (a later start makes a new one).
  if (_kind != Kind::Rainbow) DestroyCanvas();
  EndThroughManager();
}

}  // namespace tilvane::meta::flow::tutorials
