/*
 * Drives a script of five steps, each moved on by a tap on the tutorial canvas. Steps raise parts
 * of the popup with Lift, which records them in _lifted, and PutBack returns whatever is recorded
 * before the next group is raised. The popup's callbacks switch its tabs between those two
 * actions. FinishTutorial follows the last tap, opens the information and sets the flag that
 * HasCondition reads.
 */
#include "meta/flow/ClanTournamentTutorial.h"

#include <utility>

#include "meta/flow/tutorials/TutorialCanvasController.h"
#include "meta/map/tasks/MetaConfigs.h"
#include "platform/core/Log.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/gui/RectTransform.h"
#include "storage/ClanTournamentEventData.h"
#include "storage/PlayerPrefsManager.h"

namespace tilvane::meta::flow::tutorials {

void ClanTournamentTutorial::Inject(di::Injector& in) { InjectCommon(in); }

bool ClanTournamentTutorial::HasCondition() { return !_playerPrefsManager->ClanTournamentEventData->IsTutorialShown(); }

void ClanTournamentTutorial::StartTutorial(std::function<void()> onComplete) {
  _onComplete = std::move(onComplete);
  core::Log::Warning("[ClanTournamentTutorial]: ends early, started without the popup's parts");
  EndEarly();
}

// Accepts null, so steps can pass a reference's Get() or the crown accessor's result unchecked.
// Only objects really highlighted are recorded, which keeps _lifted an exact list of what PutBack
// must undo.
void ClanTournamentTutorial::Lift(engine::Transform* transform) {
  if (transform == nullptr || Canvas() == nullptr) return;
  Canvas()->HighlightObject(*transform);
  _lifted.emplace_back(transform);
}

// Objects destroyed since they were lifted are skipped. The list is emptied even without a canvas,
// so nothing carries over into a later run.
void ClanTournamentTutorial::PutBack() {
  for (engine::Ref<engine::Transform>& lifted : _lifted)
    if (engine::Transform* transform = lifted.Get(); transform != nullptr && Canvas() != nullptr)
      Canvas()->ResetObjectHighlight(*transform, false);
  _lifted.clear();
}

void ClanTournamentTutorial::StartTutorial(CrownAccessor crownAccessor, engine::Transform& topTeamsParent,
                                           engine::Transform& topTeamsTab, std::function<void()> onMyTeam,
                                           engine::Transform& myTeamParent, engine::Transform& myTeamTab,
                                           std::function<void()> onTopTeams, engine::Transform& infoButton,
                                           std::function<void()> onInfoButton) {
  _script.Stop();
  PutBack();
  // This way of starting takes no completion callback; clearing the member keeps one from an
  // earlier start from lingering. What follows the end is _onInfoButton.
  _onComplete = nullptr;
  _onInfoButton = std::move(onInfoButton);
  TutorialCanvasController& canvas = CreateCanvas();
  const meta::tutorials::ClanTournamentTutorialConfig& config = _tutorialConfigs->clanTournamentTutorialConfig;
  using Ref = engine::Ref<engine::Transform>;
  // Calling an empty std::function throws, so a tab callback left unset is skipped here.
  const auto run = [](const std::function<void()>& action) {
    if (action) action();
  };
  _script.Run(
      {{[this, &config] {
          Canvas()->ShowBlurOverlay();
          ShowText(config.step1LocalizedText, config.step1TextPosition);
        },
        TutorialStepScript::Tap(canvas)},
       {[this, &config, crownAccessor = std::move(crownAccessor)] {
          ShowText(config.step2LocalizedText, config.step2TextPosition);
          // The crown is looked up when this step begins, not when the tutorial starts. Step one
          // lifts nothing, so no PutBack is needed before it.
          if (crownAccessor) Lift(crownAccessor(0));
        },
        TutorialStepScript::Tap(canvas)},
       {[this, &config, parent = Ref(topTeamsParent), tab = Ref(topTeamsTab)] {
          PutBack();
          ShowText(config.step3LocalizedText, config.step3TextPosition);
          Lift(parent.Get());
          Lift(tab.Get());
        },
        TutorialStepScript::Tap(canvas)},
       {[this, &config, run, onMyTeam = std::move(onMyTeam), parent = Ref(myTeamParent), tab = Ref(myTeamTab)] {
          // The list and tab go back into the popup before the callback switches it, so the switch
          // works on its normal layout. The next step keeps the same order.
          PutBack();
          run(onMyTeam);
          ShowText(config.step4LocalizedText, config.step4TextPosition);
          Lift(parent.Get());
          Lift(tab.Get());
        },
        TutorialStepScript::Tap(canvas)},
       {[this, &config, run, onTopTeams = std::move(onTopTeams), info = Ref(infoButton)] {
          PutBack();
          run(onTopTeams);
          ShowText(config.step5LocalizedText, config.step5TextPosition);
          if (engine::Transform* button = info.Get()) {
            Lift(button);
            // The arrow needs a RectTransform to point at; a button without one is lifted but gets
            // no arrow.
            if (auto* rect = button->gameObject().GetComponent<gui::RectTransform>()) Canvas()->ShowArrow(*rect, 0, {0, 0}, 1);
          }
        },
        TutorialStepScript::Tap(canvas)}},
      [this] { FinishTutorial(); });
}

void ClanTournamentTutorial::FinishTutorial() {
  _script.Stop();
  // The callback is taken out before it is called, so finishing again from inside it cannot open
  // the information twice.
  if (auto open = std::exchange(_onInfoButton, nullptr)) open();
  // Needs the canvas, so it comes before DestroyCanvas.
  PutBack();
  if (TutorialCanvasController* canvas = Canvas()) {
    canvas->HideTextPanel();
    canvas->HideArrow(1);
    canvas->HideBlurOverlay();
  }
  _playerPrefsManager->ClanTournamentEventData->SetIsTutorialShown(true);
  DestroyCanvas();
  EndThroughManager();
}

}  // namespace tilvane::meta::flow::tutorials
