// The application-wide side of what the live events ask of the screens (ILiveEventScreens): it passes each
// call to the map scene's side while a map scene is loaded (the map binds its own ILiveEventScreens and
// attaches it here for its lifetime). Without a map the game counts as off the map: nothing opens, and a
// scenario asked for ends at once. The rewards screen is the application's own, shown wherever the player is.
// Main thread only.
#pragma once
#include "live_events/ILiveEventScreens.h"
#include "platform/di/Injector.h"
#include "platform/di/Interfaces.h"
#include "ui/kit/RewardsCanvasController.h"

namespace tilvane::live_events {

class LiveEventScreens final : public ILiveEventScreens {
 public:
  using Interfaces = di::Interfaces<ILiveEventScreens>;

  void Inject(di::Injector& in) { in.OptionalWithId(ui::RewardsCanvasController::PrizeInBoxId, _rewardsCanvas); }

  void Attach(ILiveEventScreens* map) { _map = map == this ? nullptr : map; }
  void Detach(ILiveEventScreens* map) {
    if (_map == map) _map = nullptr;
  }
  bool IsAttached() const { return _map != nullptr; }

  bool IsInMapState() const override { return _map && _map->IsInMapState(); }
  void ShowLiveEventPopup() override {
    if (_map) _map->ShowLiveEventPopup();
  }
  void QueueLiveEventPopupNext() override {
    if (_map) _map->QueueLiveEventPopupNext();
  }
  void ShowLiveEventInfoPopup() override {
    if (_map) _map->ShowLiveEventInfoPopup();
  }
  void PlayScenarioTask(int taskNumber, std::function<void()> onDone) override {
    if (_map) {
      _map->PlayScenarioTask(taskNumber, std::move(onDone));
      return;
    }
    if (onDone) onDone();
  }
  void PlayMissionScenarioTask(int taskNumber, std::function<void()> onDone) override {
    if (_map) {
      _map->PlayMissionScenarioTask(taskNumber, std::move(onDone));
      return;
    }
    if (onDone) onDone();
  }
  void SetMapDefaultState() override {
    if (_map) _map->SetMapDefaultState();
  }
  void LiftMissionsPopupSessionLimit() override {
    if (_map) _map->LiftMissionsPopupSessionLimit();
  }

  void ShowRewards(std::vector<app::ShopItem> items, std::function<void()> onCollected) override {
    if (_rewardsCanvas && _rewardsCanvas->CanCreate() && !items.empty()) {
      _rewardsCanvas->Create(std::move(items), std::move(onCollected));
      return;
    }
    if (onCollected) onCollected();
  }

 private:
  ILiveEventScreens* _map = nullptr;
  ui::RewardsCanvasController::Factory* _rewardsCanvas = nullptr;
};

}  // namespace tilvane::live_events
