// The map scene's side of what the pass events ask (live_events::IPassMap): the map's default state, the
// finish popups of its queue, the map tasks of the passes' scenarios (task context SeasonPass), their handles
// and their item preview, and the rewards canvas. It attaches itself to both passes for the scene's lifetime. A task the map cannot play is
// logged and counts as played, so a claim never waits on it.
#pragma once
#include <map>
#include <memory>

#include "live_events/season_pass/IPassMap.h"
#include "live_events/season_pass/IPassTaskModel.h"
#include "platform/di/Lifecycle.h"
#include "ui/kit/RewardsCanvasController.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::live_events {
class RewardPassManager;
class SeasonPassManager;
}  // namespace tilvane::live_events

namespace tilvane::meta {

class MapItemPreviewManager;
class MetaGameStateManager;
class PopupManager;
class TaskManager;
struct TaskModel;

class PassMapScreens final : public live_events::IPassMap, public di::IInitializable, public di::IDisposable {
 public:
  PassMapScreens();
  ~PassMapScreens() override;
  void Inject(di::Injector& in);
  void Initialize() override;
  void Dispose() override;

  bool IsMapInDefaultState() const override;
  void QueueFinishPopup(live_events::LiveEventType pass) override;
  void DoSeasonPassTask(int taskNumber, std::function<void()> onComplete) override;
  bool IsTaskDone(int taskNumber) const override;
  void MarkSeasonPassTaskDone(int taskNumber) override;
  void ResetSeasonPassTasks() override;
  // Handles made on first request and kept for the scene's lifetime.
  const live_events::IPassTaskModel* GetSeasonPassTaskModel(int taskNumber) override;
  void PreviewTasks(const std::vector<const live_events::IPassTaskModel*>& tasks, const std::string& title,
                    int blinkTaskNumber, std::function<void()> onFinish) override;
  // The zoom of a preview whose task blinks.
  static constexpr float PreviewZoom = 3.2f;
  void ShowRewards(const std::vector<app::ShopItem>& items, std::function<void()> onClose) override;

 private:
  class TaskHandle;

  live_events::SeasonPassManager* _seasonPassManager = nullptr;
  live_events::RewardPassManager* _rewardPassManager = nullptr;
  MetaGameStateManager* _stateManager = nullptr;
  PopupManager* _popupManager = nullptr;
  TaskManager* _taskManager = nullptr;
  ui::RewardsCanvasController::Factory* _rewardsCanvasFactory = nullptr;
  MapItemPreviewManager* _previewManager = nullptr;
  std::map<int, std::unique_ptr<TaskHandle>> _taskHandles;
};

}  // namespace tilvane::meta
