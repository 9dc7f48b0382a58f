/*
 * Runs as a script of steps, each pairing an action with a wait: a tap on the canvas, or the end
 * of one named cat animation. StartTutorial keeps references to the cat, the counter and the
 * enclosing popup frame, then hands the steps to the script. A run ends through FinishTutorial
 * after the last step, or through OnScreenClosed when the frame closes first. Both stop the script
 * and the animation listener, then put the lifted objects back; FinishTutorial is the one that
 * sets the flag HasCondition reads.
 */
#include "meta/flow/CatEventTutorial.h"

#include <utility>

#include "meta/map/tasks/MetaConfigs.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/TrackEntry.h"
#include "platform/core/Log.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/gui/RectTransform.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/ProgressionEventsData.h"
#include "ui/kit/PopupUIController.h"

namespace tilvane::meta::flow::tutorials {

void CatEventTutorial::Inject(di::Injector& in) { InjectCommon(in); }

bool CatEventTutorial::HasCondition() { return !_playerPrefsManager->ProgressionEventsData->IsCatTutorialDone(); }

void CatEventTutorial::StartTutorial(std::function<void()> onComplete) {
  _onComplete = std::move(onComplete);
  core::Log::Warning("[CatEventTutorial]: ends early, started without the cat's screen");
  EndEarly();
}

void CatEventTutorial::StartTutorial(anim::SkeletonAnimation& spine, gui::RectTransform& flowers,
                                     std::function<void()> onComplete) {
  // Clears the previous run first. StopListening and Unlisten reach their events through the old
  // _spine and _screen, so they must run before those references are replaced below, or the old
  // handlers would stay subscribed.
  _script.Stop();
  StopListening();
  Unlisten();
  _onComplete = std::move(onComplete);
  _spine = engine::Ref<anim::SkeletonAnimation>(spine);
  _flowers = engine::Ref<gui::RectTransform>(flowers);
  _flowersLifted = false;
  _spineLifted = false;
  TutorialCanvasController& canvas = CreateCanvas();
  // The screen may close mid-way (the back key): the tutorial then ends, not done.
  ui::PopupUIController* frame = spine.gameObject().GetComponentInParent<ui::PopupUIController>();
  // Kept as a plain Component reference; Unlisten casts it back to the popup type. With no popup
  // above the cat the reference stays empty and no close handler is added.
  _screen = frame != nullptr ? engine::Ref<engine::Component>(*frame) : engine::Ref<engine::Component>();
  if (frame != nullptr) _closed = frame->Closed.Add(WhileAlive([this] { OnScreenClosed(); }));

  // The steps run after this method has returned and capture this by reference, so the config
  // object must outlive the script.
  const meta::tutorials::CatEventTutorialConfig& config = _tutorialConfigs->catEventTutorialsConfig;
  const auto hideText = [this] { Canvas()->HideTextPanel(); };
  _script.Run(
      {{[this, &config] {
          Canvas()->ShowBlurOverlay();
          if (anim::SkeletonAnimation* cat = _spine.Get()) {
            cat->gameObject().SetActive(true);
            cat->GetAnimationState().SetAnimation(AnimationTrack, IdleAnimation, true);
            // She is the one who speaks: above the blur, in her place. The new overlay takes its screen's scale
            // only when it is first laid out, so she keeps her own.
            const engine::Vector3 scale = cat->transform().LocalScale();
            Canvas()->HighlightObject(cat->transform());
            cat->transform().SetLocalScale(scale);
            _spineLifted = true;
          }
          ShowText(config.step1Text, config.step1TextPosition);
        },
        TutorialStepScript::Tap(canvas)},
       {[this, &config] {
          // From here until the fifth step the block overlay stands in for the blur.
          Canvas()->HideBlurOverlay();
          Canvas()->ActiveBlockOverlay();
          ShowText(config.step2Text, config.step2TextPosition);
        },
        TutorialStepScript::Tap(canvas)},
       {hideText, AfterAnimation(Step3StartAnimation, Step3IdleAnimation)},
       {[this, &config] { ShowText(config.step3Text, config.step3TextPosition); }, TutorialStepScript::Tap(canvas)},
       {hideText, AfterAnimation(Step4StartAnimation, Step4IdleAnimation)},
       {[this, &config] { ShowText(config.step4Text, config.step4TextPosition); }, TutorialStepScript::Tap(canvas)},
       {hideText, AfterAnimation(Step4ToStep5Animation, IdleAnimation)},
       {[this, &config] {
          // Swaps the overlays back before the counter is lifted, so the blur is already up when
          // the counter goes above it. If the counter is gone, the text still shows and the step
          // still waits for its tap.
          ShowText(config.step5Text, config.step5TextPosition);
          Canvas()->DeActiveBlockOverlay();
          Canvas()->ShowBlurOverlay();
          if (gui::RectTransform* counter = _flowers.Get()) {
            Canvas()->HighlightObject(counter->transform());
            _flowersLifted = true;
            Canvas()->ShowArrow(*counter, config.flowersArrowAngle, config.flowersArrowOffset, 1);
          }
        },
        TutorialStepScript::Tap(canvas)}},
      [this] { FinishTutorial(); });
}

// Builds a wait for the script: called with `next`, it starts the animations and returns the
// function that cancels the wait. With the cat gone there is nothing to wait for, so `next` runs
// at once and no cancel function is returned.
TutorialStepScript::Wait CatEventTutorial::AfterAnimation(const char* start, const char* idle) {
  return [this, start, idle](std::function<void()> next) -> std::function<void()> {
    anim::SkeletonAnimation* cat = _spine.Get();
    if (cat == nullptr) {
      next();
      return nullptr;
    }
    // Must come before the name and callback are stored, because it clears both. The listener is
    // then added before the animation starts.
    StopListening();
    anim::AnimationState& state = cat->GetAnimationState();
    currentAnimationName = start;
    onCompleteCallback = std::move(next);
    _completeListener = state.Complete.Add([this](anim::TrackEntry& entry) { OnAnimationComplete(entry); });
    state.SetAnimation(AnimationTrack, start, false);
    state.AddAnimation(AnimationTrack, idle, true, 0);
    return [this] { StopListening(); };
  };
}

void CatEventTutorial::OnAnimationComplete(anim::TrackEntry& entry) {
  // While "step_3_start" is awaited, a completion of "step_3_idle" does not match and leaves the
  // wait in place.
  if (currentAnimationName.empty() || entry.AnimationName() != currentAnimationName) return;
  // The callback is moved out first because StopListening empties the member. It runs last, so a
  // wait it may set up is not wiped by that cleanup.
  std::function<void()> callback = std::exchange(onCompleteCallback, nullptr);
  StopListening();
  if (callback) callback();
}

// An id of 0 means no listener is registered, so repeated calls do nothing more. If the cat is
// already gone, only the local state is reset.
void CatEventTutorial::StopListening() {
  if (_completeListener != 0)
    if (anim::SkeletonAnimation* cat = _spine.Get()) cat->GetAnimationState().Complete.Remove(_completeListener);
  _completeListener = 0;
  currentAnimationName.clear();
  onCompleteCallback = nullptr;
}

void CatEventTutorial::Unlisten() {
  if (_closed != 0)
    if (auto* frame = dynamic_cast<ui::PopupUIController*>(_screen.Get())) frame->Closed.Remove(_closed);
  _closed = 0;
  _screen = {};
}

// Each flag is cleared as it is read, so a second call does not reset an object twice. It needs
// the canvas, so it has to run before DestroyCanvas.
void CatEventTutorial::PutBack() {
  TutorialCanvasController* canvas = Canvas();
  if (std::exchange(_flowersLifted, false) && canvas != nullptr)
    if (gui::RectTransform* counter = _flowers.Get()) canvas->ResetObjectHighlight(counter->transform(), false);
  if (std::exchange(_spineLifted, false) && canvas != nullptr)
    if (anim::SkeletonAnimation* cat = _spine.Get()) {
      // As when she was lifted, her scale is saved and restored around the move.
      const engine::Vector3 scale = cat->transform().LocalScale();
      canvas->ResetObjectHighlight(cat->transform(), false);
      cat->transform().SetLocalScale(scale);
    }
}

void CatEventTutorial::OnScreenClosed() {
  // The id is dropped without a Remove call, so a later Unlisten leaves the closing frame's event
  // alone.
  _closed = 0;
  // Without a canvas there is no run to end.
  if (Canvas() == nullptr) return;
  _script.Stop();
  StopListening();
  PutBack();
  _screen = {};
  EndEarly();
}

void CatEventTutorial::FinishTutorial() {
  _script.Stop();
  StopListening();
  Unlisten();
  PutBack();
  if (TutorialCanvasController* canvas = Canvas()) {
    canvas->HideArrow(1);
    canvas->HideBlurOverlay();
    canvas->HideTextPanel();
  }
  // Comes after PutBack, so the cat is hidden once she is back in her own screen.
  if (anim::SkeletonAnimation* cat = _spine.Get()) cat->gameObject().SetActive(false);
  // The screen's action runs before the flag is set, so a HasCondition check made inside it does
  // not yet see this run as done.
  RunOnComplete();
  _playerPrefsManager->ProgressionEventsData->SetIsCatTutorialDone(true);
  DestroyCanvas();
  EndThroughManager();
}

}  // namespace tilvane::meta::flow::tutorials
