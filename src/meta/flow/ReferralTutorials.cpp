/*
 * Both tutorials follow one path: StartTutorial stores the completion callback, stops the script,
 * creates the canvas and runs a TutorialStepScript that opens with a configured delay. The
 * script's end leads to FinishTutorial, which sets the stored flag that HasCondition reads, so a
 * finished tutorial is not offered again. A missing scene object leads to EndEarly instead. The
 * two classes share no flag, so finishing one leaves the other available.
 */
#include "meta/flow/ReferralTutorials.h"

#include <utility>

#include "app/services/CoroutineHandler.h"
#include "meta/map/tasks/MetaConfigs.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/RectTransform.h"
#include "storage/CoreGameData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/ReferralData.h"

namespace tilvane::meta::flow::tutorials {

void ReferralMetaTutorial::Inject(di::Injector& in) {
  InjectCommon(in);
  in(_coroutineHandler);
}

// The level bound is inclusive: with a minLevel of 20, level 19 gives false and level 20 gives
// true, as long as the shown flag is unset.
bool ReferralMetaTutorial::HasCondition() {
  return !_playerPrefsManager->ReferralData->IsMetaTutorialShown() &&
         _playerPrefsManager->CoreGameData->CurrentLevel() >= _tutorialConfigs->referralTutorialConfig.minLevel;
}

void ReferralMetaTutorial::StartTutorial(std::function<void()> onComplete) {
  _onComplete = std::move(onComplete);
  _script.Stop();
  CreateCanvas();
  _script.Run({{nullptr, TutorialStepScript::Delay(*_coroutineHandler, _tutorialConfigs->referralTutorialConfig.initialDelay)}},
              [this] { ShowButton(); });
}

// Runs when the delay script ends, so the button is looked up only then and may appear in the
// scene during the delay.
void ReferralMetaTutorial::ShowButton() {
  TutorialCanvasController* canvas = Canvas();
  gui::Button* button = ButtonOfObject(FindNamed("ReferralMetaTutorial", "ReferralButton"));
  // A missing button leaves rect null, so the check below covers a missing button and a missing
  // rect alike.
  gui::RectTransform* rect = button != nullptr ? RectOfObject(&button->gameObject()) : nullptr;
  if (canvas == nullptr || rect == nullptr) return EndEarly();
  const meta::tutorials::ReferralTutorialConfig& config = _tutorialConfigs->referralTutorialConfig;
  canvas->ShowBlurOverlay();
  canvas->ShowTargetedBlurOverlay(*rect, false, true, nullptr);
  canvas->ShowArrow(*rect, config.metaStepArrowAngle, config.metaStepArrowOffset, 1);
  ShowText(config.metaStepText, config.metaStepTextPosition);
  // The button's own listener opens the referral screen as ever; this one only ends the tutorial, once.
  _script.Run({{nullptr, TutorialStepScript::Click(*button)}}, [this] { FinishTutorial(); });
}

void ReferralMetaTutorial::FinishTutorial() {
  _script.Stop();
  if (TutorialCanvasController* canvas = Canvas()) canvas->HideTargetedBlurOverlay();
  // The flag is set before the manager and the completion callback run, so code they trigger that
  // asks HasCondition already gets false.
  _playerPrefsManager->ReferralData->SetIsMetaTutorialShown(true);
  DestroyCanvas();
  EndThroughManager();
  RunOnComplete();
}

void ReferralTutorial::Inject(di::Injector& in) {
  InjectCommon(in);
  in(_coroutineHandler);
}

bool ReferralTutorial::HasCondition() { return !_playerPrefsManager->ReferralData->IsTutorialShown(); }

void ReferralTutorial::StartTutorial(std::function<void()> onComplete) {
  _onComplete = std::move(onComplete);
  _script.Stop();
  TutorialCanvasController& canvas = CreateCanvas();
  const meta::tutorials::ReferralTutorialConfig& config = _tutorialConfigs->referralTutorialConfig;
  struct Point {
    const char* name;
    const app::LocalizationEntry& text;
    engine::Vector2 textPosition;
    float arrowAngle;
    engine::Vector2 arrowOffset;
  };
  // The order of this array is the order of the walk: reward bar, code, share button.
  const Point points[] = {{"RewardsBar", config.step1Text, config.step1TextPosition, config.step1ArrowAngle, config.step1ArrowOffset},
                          {"CodeText", config.step2Text, config.step2TextPosition, config.step2ArrowAngle, config.step2ArrowOffset},
                          {"ShareButton", config.step3Text, config.step3TextPosition, config.step3ArrowAngle, config.step3ArrowOffset}};
  // The delay has no opening action. With the three points added below, the script holds four
  // steps.
  std::vector<TutorialStepScript::Step> steps{{nullptr, TutorialStepScript::Delay(*_coroutineHandler, config.initialDelay)}};
  for (const Point& point : points) {
    // The point is captured by copy because the array is gone once StartTutorial returns. Its text
    // is still a reference into the tutorial configs, which must therefore outlive the script.
    steps.push_back({[this, point] {
                       TutorialCanvasController* canvas = Canvas();
                       gui::RectTransform* rect = RectOfObject(FindNamed("ReferralTutorial", point.name));
                       if (rect == nullptr) {
                         // The script is stopped first, so the remaining points do not follow a
                         // tutorial that has ended.
                         _script.Stop();
                         return EndEarly();
                       }
                       // Clears the previous point's highlight and text before the next target is
                       // shown.
                       canvas->HideTargetedBlurOverlay();
                       canvas->HideTextPanel();
                       canvas->ShowBlurOverlay();
                       canvas->ShowTargetedBlurOverlay(*rect, false, false, nullptr);
                       canvas->ShowArrow(*rect, point.arrowAngle, point.arrowOffset, 1);
                       ShowText(point.text, point.textPosition);
                     },
                     TutorialStepScript::Tap(canvas)});
  }
  _script.Run(std::move(steps), [this] { FinishTutorial(); });
}

void ReferralTutorial::EndUnfinished() {
  // No canvas is taken to mean no run in progress, so closing the screen at such a time changes
  // nothing.
  if (Canvas() == nullptr) return;
  _script.Stop();
  EndEarly();
}

void ReferralTutorial::FinishTutorial() {
  _script.Stop();
  if (TutorialCanvasController* canvas = Canvas()) canvas->HideTargetedBlurOverlay();
  _playerPrefsManager->ReferralData->SetIsTutorialShown(true);
  DestroyCanvas();
  EndThroughManager();
  RunOnComplete();
}

}  // namespace tilvane::meta::flow::tutorials
