// The map's side of what the passes' popups ask (live_events::IPassPopupHost): the pass tutorials due when
// a pass popup opens, reopening the season pass popup through the map's queue, and the map preview of the
// pass's scenario rewards. One per map scene.
#pragma once
#include "live_events/season_pass/IPassPopupHost.h"

namespace tilvane::app {
class LocalizationHelper;
}
namespace tilvane::di {
class Injector;
}

namespace tilvane::meta {

class MapItemPreviewManager;
class PopupManager;
class TaskManager;
class TutorialManager;

class PassPopupHost final : public live_events::IPassPopupHost {
 public:
  void Inject(di::Injector& in);

  void HandleProgressOrTutorial(live_events::BaseSeasonPassPopupController& popup, std::function<void()> progress) override;
  void ShowSeasonPassPopup(bool next) override;
  void PreviewMapRewards(const std::vector<int>& taskNumbers, const app::LocalizationEntry& title,
                         std::optional<int> taskNumber, float zoom, std::function<void()> onFinish) override;

 private:
  TutorialManager* _tutorialManager = nullptr;
  PopupManager* _popupManager = nullptr;
  MapItemPreviewManager* _mapItemPreviewManager = nullptr;
  TaskManager* _taskManager = nullptr;
  app::LocalizationHelper* _localization = nullptr;
};

}  // namespace tilvane::meta
