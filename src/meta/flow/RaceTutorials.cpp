#include "meta/flow/RaceTutorials.h"

#include <utility>

#include "app/config/KnightRaceConfig.h"
#include "app/config/SpaceRaceConfig.h"
#include "meta/map/tasks/MetaConfigs.h"
#include "platform/core/Log.h"
#include "platform/di/Injector.h"
#include "platform/gui/RectTransform.h"
#include "storage/KnightRaceData.h"
#include "storage/LavaQuestData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/SpaceRaceData.h"

namespace tilvane::meta::flow::tutorials {

bool RaceTutorial::HasCondition() { return !Data().IsTutorialDone(); }

void RaceTutorial::StartTutorial(std::function<void()> onComplete) {
  _onComplete = std::move(onComplete);
  core::Log::Warning("[RaceTutorial]: ends early, started without the popup's parts");
  EndThroughManager();
  RunOnComplete();
}

void RaceTutorial::StartTutorial(gui::RectTransform& popupTransform, gui::RectTransform& infoButtonRect,
                                 std::function<void()> step2EndAction) {
  _onComplete = nullptr;
  _popup = engine::Ref<gui::RectTransform>(popupTransform);
  _infoButton = engine::Ref<gui::RectTransform>(infoButtonRect);
  _step2EndAction = std::move(step2EndAction);
  TutorialCanvasController& canvas = CreateCanvas();
  const app::KnightRaceTutorial& config = Config();
  _script.Run({{[this, &config] {
                  TutorialCanvasController* canvas = Canvas();
                  canvas->ShowBlurOverlay();
                  if (gui::RectTransform* popup = _popup.Get())
                    canvas->ShowTargetedBlurOverlay(*popup, config.blurPadding, {0, 0}, config.blurOffset, false, false,
                                                    nullptr);
                  ShowText(config.firstStepText, config.firstStepTextPosition);
                },
                TutorialStepScript::Tap(canvas)},
               {[this, &config] {
                  TutorialCanvasController* canvas = Canvas();
                  canvas->HideTargetedBlurOverlay();
                  ShowText(config.secondStepText, config.secondStepTextPosition);
                  canvas->ShowArrow(config.arrowPosition, config.arrowAnchorMin, config.arrowAnchorMax, config.arrowAngle, 1);
                  if (gui::RectTransform* info = _infoButton.Get()) canvas->ShowTargetedBlurOverlay(*info, false, false, nullptr);
                },
                TutorialStepScript::Tap(canvas)}},
              [this] { FinishTutorial(); });
}

void RaceTutorial::FinishTutorial() {
  _script.Stop();
  if (auto action = std::exchange(_step2EndAction, nullptr)) action();
  Data().SetIsTutorialDone(true);
  if (TutorialCanvasController* canvas = Canvas()) {
    canvas->HideBlurOverlay();
    canvas->HideTargetedBlurOverlay();
    canvas->HideArrow(1);
    canvas->HideTextPanel();
  }
  DestroyCanvas();
  EndThroughManager();
}

void KnightRaceTutorial::Inject(di::Injector& in) {
  InjectCommon(in);
  in(_knightRaceConfig);
}

const app::KnightRaceTutorial& KnightRaceTutorial::Config() const { return _knightRaceConfig->tutorialConfig; }
storage::KnightRaceData& KnightRaceTutorial::Data() const { return *_playerPrefsManager->KnightRaceData; }

void SpaceRaceTutorial::Inject(di::Injector& in) {
  InjectCommon(in);
  in(_spaceRaceConfig);
}

const app::KnightRaceTutorial& SpaceRaceTutorial::Config() const { return _spaceRaceConfig->tutorialConfig; }
storage::KnightRaceData& SpaceRaceTutorial::Data() const { return *_playerPrefsManager->SpaceRaceData; }

void LavaQuestTutorial::Inject(di::Injector& in) { InjectCommon(in); }

bool LavaQuestTutorial::HasCondition() { return !_playerPrefsManager->LavaQuestData->IsTutorialDone(); }

void LavaQuestTutorial::StartTutorial(std::function<void()> onComplete) {
  _onComplete = std::move(onComplete);
  core::Log::Warning("[LavaQuestTutorial]: ends early, started without the info button");
  EndThroughManager();
  RunOnComplete();
}

void LavaQuestTutorial::StartTutorial(gui::RectTransform& infoButtonRect, std::function<void()> openInfoAction) {
  _onComplete = nullptr;
  _infoButton = engine::Ref<gui::RectTransform>(infoButtonRect);
  _openInfoAction = std::move(openInfoAction);
  TutorialCanvasController& canvas = CreateCanvas();
  const auto& config = _tutorialConfigs->lavaQuestTutorialConfig;
  _script.Run({{[this, &config] {
                  TutorialCanvasController* canvas = Canvas();
                  gui::RectTransform* info = _infoButton.Get();
                  canvas->ShowBlurOverlay();
                  if (info == nullptr) return;
                  canvas->ShowTargetedBlurOverlay(*info, false, false, nullptr);
                  canvas->ShowArrowOnTarget(*info, {0, 0}, config.arrowPosition, config.arrowAngle, 1);
                },
                TutorialStepScript::Tap(canvas)}},
              [this] { FinishTutorial(); });
}

void LavaQuestTutorial::FinishTutorial() {
  _script.Stop();
  _playerPrefsManager->LavaQuestData->SetIsTutorialDone(true);
  if (TutorialCanvasController* canvas = Canvas()) {
    canvas->HideBlurOverlay();
    canvas->HideTargetedBlurOverlay();
    canvas->HideArrow(1);
  }
  if (auto action = std::exchange(_openInfoAction, nullptr)) action();
  DestroyCanvas();
  EndThroughManager();
}

}  // namespace tilvane::meta::flow::tutorials
