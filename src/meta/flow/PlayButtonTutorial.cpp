/*
 * Runs the play button tutorial as a short chain: StartTutorial stores the callback, puts up the
 * canvas and goes to Step1 at once or when the icons slide in. Step1 finds the button and waits
 * for its click, and OnPlayClicked clears the scene flag and hands over to FinishTutorial. Both
 * ways out, a tap or no button found, destroy the canvas, end through the manager and run the
 * callback, in that order.
 */
#include "meta/flow/PlayButtonTutorial.h"

#include "analytics/AnalyticsEventEmitter.h"
#include "analytics/TutorialEventEmitter.h"
#include "meta/flow/MetaSceneData.h"
#include "meta/flow/TutorialManager.h"
#include "meta/map/tasks/MetaConfigs.h"
#include "platform/core/Log.h"
#include "platform/di/Injector.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/RectTransform.h"

namespace tilvane::meta::flow::tutorials {

void PlayButtonTutorial::Inject(di::Injector& in) {
  InjectCommon(in);
  in(_metaSceneData);
  in.Optional(_analyticsEventEmitter);
}

void PlayButtonTutorial::StartTutorial(std::function<void()> onComplete) {
  _onComplete = std::move(onComplete);
  CreateCanvas().ShowBlurOverlay();
  if (_metaSceneData->AreHudIconsOut) {
    // Waits for one slide-in only: the listener removes itself before Step1, since a second run
    // would add a second click listener.
    _iconsSlideIn = _metaSceneData->OnIconsSlideIn.Add([this] {
      _metaSceneData->OnIconsSlideIn.Remove(_iconsSlideIn);
      _iconsSlideIn = 0;
      Step1();
    });
  } else {
    Step1();
  }
}

void PlayButtonTutorial::Step1() {
  TutorialCanvasController* canvas = Canvas();
  if (canvas == nullptr) return;
  // The map's heads-up display names its play button "PlayButton"; a background of its own comes first.
  engine::GameObject* object = engine::Engine::Current().Find("PlayButtonBackground");
  if (object == nullptr) object = engine::Engine::Current().Find("PlayButton");
  gui::Button* button = object != nullptr ? object->GetComponent<gui::Button>() : nullptr;
  // The found object may only be a frame around the button, so its children are searched too; the
  // hole still follows the object's own rectangle.
  if (button == nullptr && object != nullptr) {
    const auto buttons = object->GetComponentsInChildren<gui::Button>(false);
    if (!buttons.empty()) button = buttons.front();
  }
  auto* rect = object != nullptr ? object->GetComponent<gui::RectTransform>() : nullptr;
  if (button == nullptr || rect == nullptr) {
    core::Log::Warning("[PlayButtonTutorial]: ends early, no play button");
    DestroyCanvas();
    // No slide-in listener can be left on this path, as it was removed before Step1 or never
    // added.
    EndThroughManager();
    RunOnComplete();
    return;
  }
  _playButton = engine::Ref<gui::Button>(button);
  const auto& config = _tutorialConfigs->playButtonTutorialConfig;
  canvas->ShowArrow(config.playButtonArrowPosition, {1, 0}, {1, 0}, config.playButtonArrowAngle, 1);
  canvas->ShowTargetedBlurOverlay(*rect, false, true, nullptr);
  ShowText(config.text, config.textPosition);
  _playClick = button->onClick.Add([this] { OnPlayClicked(); });
}

void PlayButtonTutorial::OnPlayClicked() {
  if (_analyticsEventEmitter != nullptr) _analyticsEventEmitter->Tutorial().OnTutorialStep(33);
  if (TutorialCanvasController* canvas = Canvas()) {
    canvas->HideArrow(1);
    canvas->HideTextPanel();
    canvas->HideTargetedBlurOverlay();
    canvas->HideBlurOverlay();
  }
  if (gui::Button* button = _playButton.Get()) button->onClick.Remove(_playClick);
  _playClick = 0;
  // Cleared before finishing, so the manager and the completion callback already see it false.
  _metaSceneData->ShouldShowPlayButtonTutorial = false;
  FinishTutorial();
}

void PlayButtonTutorial::FinishTutorial() {
  if (_iconsSlideIn != 0) _metaSceneData->OnIconsSlideIn.Remove(_iconsSlideIn);
  _iconsSlideIn = 0;
  DestroyCanvas();
  EndThroughManager();
  RunOnComplete();
}

}  // namespace tilvane::meta::flow::tutorials
