/*
 * Passes the medal race's requests on to the map scene's services and keeps no race state of its
 * own. Each service is injected as optional and checked at use: without it an action does nothing
 * and a query answers false.
 */
#include "meta/flow/MedalRaceMapFlow.h"

#include "level_scene/popups/PreLevelPopupFactory.h"
#include "level_scene/selection/LevelModelManager.h"
#include "meta/flow/DefaultStatePersistentJobManager.h"
#include "meta/flow/LiveEventPopupHandlers.h"
#include "meta/flow/MetaSceneData.h"
#include "meta/flow/PopupManager.h"
#include "meta/flow/TutorialManager.h"
#include "platform/di/Injector.h"

namespace tilvane::meta {

void MedalRaceMapFlow::Inject(di::Injector& in) {
  in.Optional(_popupManager)
      .Optional(_tutorialManager)
      .Optional(_jobs)
      .Optional(_metaSceneData)
      .Optional(_levelModelManager);
  // The three factories share one type, so the id alone tells them apart.
  in.OptionalWithId(NormalPreLevelId, _normal)
      .OptionalWithId(HardPreLevelId, _hard)
      .OptionalWithId(SuperHardPreLevelId, _superHard);
}

void MedalRaceMapFlow::ShowPopup(live_events::MedalRacePopupKind kind) {
  if (_popupManager == nullptr) return;
  switch (kind) {
    case live_events::MedalRacePopupKind::Main: _popupManager->ShowPopup<MedalRaceMainPopupHandler>(false); return;
    case live_events::MedalRacePopupKind::Activation:
      _popupManager->ShowPopup<MedalRaceActivationPopupHandler>(false);
      return;
    // None is a valid request that shows nothing.
    case live_events::MedalRacePopupKind::None: return;
  }
}

void MedalRaceMapFlow::ShowPreActivationPopup() {
  if (_popupManager) _popupManager->ShowPopup<MedalRacePreActivationPopupHandler>(false);
}

void MedalRaceMapFlow::OpenPreLevel() {
  const auto level = _levelModelManager ? _levelModelManager->GetCurrentLevelData(app::CoreLevelContext::MedalRace)
                                        : std::optional<board::LevelModelData>{};
  // Without a level manager or level data the difficulty counts as Normal. A Hard level picks
  // _hard, and if that factory is missing no popup opens; there is no fallback to _normal.
  const board::LevelDifficulty difficulty = level ? level->difficulty : board::LevelDifficulty::Normal;
  level::PreLevelPopupFactory* factory = difficulty == board::LevelDifficulty::SuperHard ? _superHard
                                         : difficulty == board::LevelDifficulty::Hard    ? _hard
                                                                                         : _normal;
  if (factory) factory->Create(app::CoreLevelContext::MedalRace, [] {});
}

bool MedalRaceMapFlow::HasTutorial() { return _tutorialManager && _tutorialManager->HasMedalRaceTutorial(); }

// Without a manager playAction is dropped uncalled. HasTutorial answers false in that case, so ask
// it first.
void MedalRaceMapFlow::StartTutorial(std::function<void()> playAction, gui::RectTransform* playButton) {
  if (_tutorialManager) _tutorialManager->StartMedalRaceTutorial(std::move(playAction), playButton);
}

// A job given while there is no job manager is discarded, not kept for later.
void MedalRaceMapFlow::RegisterConsecutiveJob(std::function<void()> job, app::JobSpec spec) {
  if (_jobs) _jobs->RegisterConsecutiveJob(std::move(job), spec);
}

bool MedalRaceMapFlow::IsHintShown() const { return _metaSceneData && _metaSceneData->IsMedalRaceHintShown; }

// The mark lives in the scene data, so without that object it is lost and IsHintShown stays false.
void MedalRaceMapFlow::SetHintShown() {
  if (_metaSceneData) _metaSceneData->IsMedalRaceHintShown = true;
}

}  // namespace tilvane::meta
