// The map scene's side of what the pass events ask (live_events::IPassMap): the map's default state, the
// finish popups of its queue, the map tasks of the passes' scenarios (task context SeasonPass) and the
// rewards canvas. It attaches itself to both passes for the scene's lifetime. A task the map cannot play is
// logged and counts as played, so a claim never waits on it.
#pragma once
#include "live_events/season_pass/IPassMap.h"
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

class MetaGameStateManager;
class PopupManager;
class TaskManager;

class PassMapScreens final : public live_events::IPassMap, public di::IInitializable, public di::IDisposable {
 public:
  void Inject(di::Injector& in);
  void Initialize() override;
  void Dispose() override;

  bool IsMapInDefaultState() const override;
  void QueueFinishPopup(live_events::LiveEventType pass) override;
  void DoSeasonPassTask(int taskNumber, std::function<void()> onComplete) override;
  bool IsTaskDone(int taskNumber) const override;
  void MarkSeasonPassTaskDone(int taskNumber) override;
  void ShowRewards(const std::vector<app::ShopItem>& items, std::function<void()> onClose) override;

 private:
  live_events::SeasonPassManager* _seasonPassManager = nullptr;
  live_events::RewardPassManager* _rewardPassManager = nullptr;
  MetaGameStateManager* _stateManager = nullptr;
  PopupManager* _popupManager = nullptr;
  TaskManager* _taskManager = nullptr;
  ui::RewardsCanvasController::Factory* _rewardsCanvasFactory = nullptr;
};

}  // namespace tilvane::meta
