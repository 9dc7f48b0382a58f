// The map scene's side of the medal race's screens (live_events::IMedalRaceMapFlow): the popup queue's race
// handlers, the medal-race pre-level popups of the three difficulties, the race's tutorial, the heads-up
// display's queue of shows and the map's hint flag. Scene-wide; main thread only.
#pragma once
#include "live_events/screens/IMedalRaceMapFlow.h"
#include "platform/di/Interfaces.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::level {
class LevelModelManager;
class PreLevelPopupFactory;
}  // namespace tilvane::level

namespace tilvane::meta {

class DefaultStatePersistentJobManager;
class MetaSceneData;
class PopupManager;
class TutorialManager;

class MedalRaceMapFlow final : public live_events::IMedalRaceMapFlow {
 public:
  using Interfaces = di::Interfaces<live_events::IMedalRaceMapFlow>;
  // The pre-level layouts of the race's levels.
  static constexpr const char* NormalPreLevelId = "MRNormal";
  static constexpr const char* HardPreLevelId = "MRHard";
  static constexpr const char* SuperHardPreLevelId = "MRSuperHard";

  void Inject(di::Injector& in);

  void ShowPopup(live_events::MedalRacePopupKind kind) override;
  void ShowPreActivationPopup() override;
  void OpenPreLevel() override;
  bool HasTutorial() override;
  void StartTutorial(std::function<void()> playAction, gui::RectTransform* playButton) override;
  void RegisterConsecutiveJob(std::function<void()> job, app::JobSpec spec) override;
  bool IsHintShown() const override;
  void SetHintShown() override;

 private:
  PopupManager* _popupManager = nullptr;
  TutorialManager* _tutorialManager = nullptr;
  DefaultStatePersistentJobManager* _jobs = nullptr;
  MetaSceneData* _metaSceneData = nullptr;
  level::LevelModelManager* _levelModelManager = nullptr;
  level::PreLevelPopupFactory* _normal = nullptr;
  level::PreLevelPopupFactory* _hard = nullptr;
  level::PreLevelPopupFactory* _superHard = nullptr;
};

}  // namespace tilvane::meta
