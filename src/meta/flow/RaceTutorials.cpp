#include "meta/flow/RaceTutorials.h"

#include <utility>

#include "app/config/KnightRaceConfig.h"
#include "app/config/SpaceRaceConfig.h"
#include "app/services/CoroutineHandler.h"
#include "live_events/InstantShowDownManager.h"
#include "meta/map/tasks/MetaConfigs.h"
#include "platform/core/Log.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/RectTransform.h"
#include "storage/InstantShowDownData.h"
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

void InstantShowDownTutorial::Inject(di::Injector& in) {
  InjectCommon(in);
  in(_instantShowDownManager)(_coroutineHandler);
}

bool InstantShowDownTutorial::HasCondition() {
  return _instantShowDownManager->IsActive && !_playerPrefsManager->InstantShowDownData->IsInstantShowDownTutorialDone() &&
         _instantShowDownManager->GetGameState() == storage::InstantShowDownGameMode::OutOfCompetition;
}

void InstantShowDownTutorial::StartTutorial(std::function<void()> onComplete) {
  _onComplete = std::move(onComplete);
  StartTutorial(nullptr, nullptr);
  RunOnComplete();
}

void InstantShowDownTutorial::StartTutorial(gui::Button* startButton, std::function<void()> startMatch) {
  _startButton = engine::Ref<gui::Button>(startButton);
  _startMatch = std::move(startMatch);
  TutorialCanvasController& canvas = CreateCanvas();
  if (startButton == nullptr) {
    core::Log::Warning("[InstantShowDownTutorial]: ends early, no start button");
    DestroyCanvas();
    EndThroughManager();
    return;
  }
  const auto& config = _tutorialConfigs->instantShowDownTutorialConfig;
  _script.Run({{[this] { Canvas()->ActiveBlockOverlay(); }, TutorialStepScript::Delay(*_coroutineHandler, 0.5f)},
               {[this, &config] {
                  ShowText(config.step1Text, config.step1TextPosition);
                  Canvas()->DeActiveBlockOverlay();
                },
                TutorialStepScript::Tap(canvas)},
               {[this, &config] {
                  TutorialCanvasController* canvas = Canvas();
                  canvas->ShowBlurOverlay();
                  ShowText(config.step2Text, config.step2TextPosition);
                  if (gui::Button* button = _startButton.Get())
                    if (auto* rect = button->gameObject().GetComponent<gui::RectTransform>())
                      canvas->ShowArrowOnTarget(*rect, config.step2ArrowAnchor, {0, 0}, 0, 1);
                },
                // Only the start button's area goes on: the hole catches the click.
                [this, &config](std::function<void()> next) -> std::function<void()> {
                  gui::Button* button = _startButton.Get();
                  auto* rect = button != nullptr ? button->gameObject().GetComponent<gui::RectTransform>() : nullptr;
                  if (rect == nullptr) {
                    next();
                    return nullptr;
                  }
                  Canvas()->ShowTargetedBlurOverlay(*rect, config.step2TargetPadding, {0, 0}, {0, 0}, true, false,
                                                    std::move(next));
                  return nullptr;
                }}},
              [this] { FinishTutorial(); });
}

void InstantShowDownTutorial::FinishTutorial() {
  _script.Stop();
  _playerPrefsManager->InstantShowDownData->SetIsInstantShowDownTutorialDone(true);
  if (TutorialCanvasController* canvas = Canvas()) {
    canvas->HideTargetedBlurOverlay();
    canvas->HideBlurOverlay();
    canvas->HideTextPanel();
    canvas->HideArrow(1);
  }
  if (auto action = std::exchange(_startMatch, nullptr)) action();
  DestroyCanvas();
  EndThroughManager();
}

}  // namespace tilvane::meta::flow::tutorials
