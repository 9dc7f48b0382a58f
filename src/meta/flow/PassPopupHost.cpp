/*
 * Settles what happens between a pass popup and the map around it, keeping no state beyond
 * pointers to injected services. Where a call brings a continuation (`progress` or `onFinish`),
 * each path runs it or hands it on, so the popup's flow is not left hanging. The season pass
 * tutorial ties the methods into a loop: it asks for the map preview, the preview's end queues the
 * popup again, and the reopened popup comes back through `HandleProgressOrTutorial`.
 */
#include "meta/flow/PassPopupHost.h"

#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "app/services/LogHelper.h"
#include "app/text/LocalizationHelper.h"
#include "live_events/screens/BaseSeasonPassPopupController.h"
#include "meta/flow/LiveEventPopupHandlers.h"
#include "meta/flow/MapItemPreviewManager.h"
#include "meta/flow/PopupManager.h"
#include "meta/flow/TutorialManager.h"
#include "meta/map/tasks/TaskManager.h"
#include "platform/di/Injector.h"

namespace tilvane::meta {

void PassPopupHost::Inject(di::Injector& in) {
  in.Optional(_tutorialManager)
      .Optional(_popupManager)
      .Optional(_mapItemPreviewManager)
      .Optional(_taskManager)
      .Optional(_localization);
}

void PassPopupHost::HandleProgressOrTutorial(live_events::BaseSeasonPassPopupController& popup,
                                             std::function<void()> progress) {
  const bool rewardPass = popup.PassType() == live_events::LiveEventType::RewardPass;
  if (!_tutorialManager) {
    progress();
    return;
  }
  // The season pass's part one came back from its map preview: it goes on in the reopened popup.
  if (!rewardPass && _tutorialManager->IsSeasonPassTutorialPartOneStarted() &&
      _tutorialManager->HasSeasonPassTutorialPartOne()) {
    // This case is tested before the usual choice because part one is still not done here, so the
    // code below would start it again from its first step.
    _tutorialManager->ContinueSeasonPassTutorialPartOne(popup, std::move(progress));
    return;
  }
  const bool partOne =
      rewardPass ? _tutorialManager->HasRewardPassTutorialPartOne() : _tutorialManager->HasSeasonPassTutorialPartOne();
  const bool partTwo =
      rewardPass ? _tutorialManager->HasRewardPassTutorialPartTwo() : _tutorialManager->HasSeasonPassTutorialPartTwo();
  if (partOne)
    _tutorialManager->StartPassTutorial(rewardPass, false, popup, std::move(progress));
  else if (partTwo)
    _tutorialManager->StartPassTutorial(rewardPass, true, popup, std::move(progress));
  else
    progress();
}

void PassPopupHost::ShowSeasonPassPopup(bool next) {
  if (!_popupManager) return;
  if (next)
    _popupManager->ShowPopupNext<SeasonPassPopupHandler>();
  else
    _popupManager->ShowPopupLast<SeasonPassPopupHandler>();
}

void PassPopupHost::PreviewMapRewards(const std::vector<int>& taskNumbers, const app::LocalizationEntry& title,
                                      std::optional<int> taskNumber, float zoom, std::function<void()> onFinish) {
  std::vector<const TaskModel*> tasks;
  if (_taskManager) {
    for (const int number : taskNumbers) {
      // An unknown number costs only its own task: for {3, 99} with no task 99, task 3 is still
      // previewed.
      try {
        tasks.push_back(&_taskManager->GetTaskModel(number));
      } catch (const std::exception& e) {
        app::LogHelper::WriteError("[PassPopupHost]: no map task " + std::to_string(number) + ": " + e.what());
      }
    }
  }
  const std::string text = _localization ? _localization->GetTaskTitle(title) : title.defaultValue;
  if (!_mapItemPreviewManager || tasks.empty()) {
    if (onFinish) onFinish();
    return;
  }
  // The preview ends by itself when nothing can be shown; the popup comes back either way.
  auto pending = std::make_shared<std::function<void()>>(std::move(onFinish));
  // Copies of `finish` share one `pending`, so the copy given to the preview and the call below
  // run `onFinish` once at most.
  auto finish = [pending] {
    if (auto action = std::move(*pending)) {
      *pending = nullptr;
      // The shared function is already empty here, so a second finish made during this call does
      // nothing.
      action();
    }
  };
  if (!_mapItemPreviewManager->PreviewWithBlink(tasks, text, {}, finish, taskNumber, zoom)) finish();
}

}  // namespace tilvane::meta
