/*
 * Leads the camera through a level's regions and fades the slots outside the current one. The
 * intro works from a copy of the region list, with each camera move and pause calling
 * ShowLastRegion again until the list is empty and FinishIntro runs the stored callback. The level
 * data's HiddenSlots links the steps: HideOtherRegionSlots refills it, and ShowHiddenSlots fades
 * those slots back in before the next change.
 */
#include "board_view/RegionChangePresentationHandler.h"

#include <algorithm>
#include <unordered_set>

#include "app/config/Match3PresentationParameters.h"
#include "board/model/core/LevelData.h"
#include "board/model/core/SessionDataContainer.h"
#include "board/model/core/SlotContainer.h"
#include "board/model/data/LevelModel.h"
#include "board/model/entities/Slot.h"
#include "board_view/CameraController.h"
#include "board_view/FadeController.h"
#include "board_view/SlotFacade.h"
#include "platform/engine/GameObject.h"

namespace tilvane::board_view {
namespace {

// Null for a slot without a facade or fade controller; such a slot is still recorded as hidden but
// nothing fades.
FadeController* FadeOf(board::Slot& slot) {
  return slot.Facade ? slot.Facade->gameObject().GetComponent<FadeController>() : nullptr;
}

}  // namespace

void RegionChangePresentationHandler::Inject(di::Injector& in) {
  in(_slotContainer)(_levelModel)(_sessionDataContainer);
  in.Optional(_cameraController);
  in.Optional(_match3PresentationParameters);
  in.Optional(_coroutineHandler);
}

board::LevelData& RegionChangePresentationHandler::Level() {
  return _sessionDataContainer->GetData<board::LevelData>();
}

void RegionChangePresentationHandler::ShowRegionsIntro(std::function<void()> callback) {
  _callback = std::move(callback);
  const std::vector<board::Region>& regions = _levelModel->regions;
  if (_cameraController && !regions.empty())
    _cameraController->ChangeCameraViewPortToRegion(regions.back().slotsCoord, false, nullptr);
  ShowHiddenSlots();
  // A single region needs no tour. Regions A, B and C are shown from the back as C, B, A, and then
  // the intro finishes.
  if (regions.size() > 1) {
    _regions = regions;
    ShowLastRegion();
    return;
  }
  FinishIntro();
}

void RegionChangePresentationHandler::ShowLastRegion() {
  // Both the end of the tour and the way out when there is no camera or coroutine handler: the
  // callback still runs.
  if (_regions.empty() || !_cameraController || !_coroutineHandler) {
    _regions.clear();
    FinishIntro();
    return;
  }
  const board::Region region = std::move(_regions.back());
  _regions.pop_back();
  _cameraController->ChangeCameraViewPortToRegion(region.slotsCoord, true, [this] {
    // Drops a pause still pending, so that only one of them leads to the next region.
    if (_delayCoroutine) _coroutineHandler->DisposeCoroutine(_delayCoroutine);
    const float delay = _match3PresentationParameters ? _match3PresentationParameters->showingRegionsDelay : 0.0f;
    _delayCoroutine = _coroutineHandler->ActionAfterDelay(delay, [this] {
      _delayCoroutine = {};
      ShowLastRegion();
    });
  });
}

void RegionChangePresentationHandler::FinishIntro() {
  // Moved out and cleared before the call, so a callback that starts another intro does not have
  // its new callback wiped.
  auto callback = std::move(_callback);
  _callback = nullptr;
  if (callback) callback();
  HideOtherRegionSlots();
}

void RegionChangePresentationHandler::ShowNextRegion(std::function<void()> onComplete) {
  ShowHiddenSlots();
  const board::Region* region = Level().CurrentRegion;
  // The callback comes before the hiding, so a change it makes to the current region decides which
  // slots stay visible.
  auto done = [this, onComplete = std::move(onComplete)] {
    if (onComplete) onComplete();
    HideOtherRegionSlots();
  };
  if (!_cameraController || !region) {
    done();
    return;
  }
  _cameraController->ChangeCameraViewPortToRegion(region->slotsCoord, true, std::move(done));
}

void RegionChangePresentationHandler::ShowHiddenSlots() {
  for (board::Slot* slot : Level().HiddenSlots)
    if (FadeController* fade = FadeOf(*slot)) fade->FadeIn();
}

void RegionChangePresentationHandler::HideOtherRegionSlots() {
  std::vector<board::Slot*>& hidden = Level().HiddenSlots;
  hidden.clear();
  const auto& region = _slotContainer->GetCurrentRegionSlots();
  // The set makes each membership test below a lookup instead of a scan through the region.
  const std::unordered_set<const board::Slot*> inRegion(region.begin(), region.end());
  for (board::Slot* slot : _slotContainer->GetAllSlots()) {
    if (inRegion.contains(slot)) continue;
    hidden.push_back(slot);
    if (FadeController* fade = FadeOf(*slot)) fade->FadeOut();
  }
}

}  // namespace tilvane::board_view
