// Shows a level's regions: at the start the camera pans from the last region back to the first, stopping
// showingRegionsDelay seconds at each, and at each region change it moves to the new current region. The cells
// outside the current region are dimmed (and listed in LevelData::HiddenSlots) once a move has ended; during a
// move the old region stays lit. Each callback runs once.
#pragma once
#include <functional>
#include <vector>

#include "app/services/CoroutineHandler.h"
#include "board/model/data/Region.h"
#include "board/presentation/BoardPresentation.h"
#include "platform/di/Injector.h"
#include "platform/di/Interfaces.h"

namespace tilvane::app {
struct Match3PresentationParameters;
}  // namespace tilvane::app
namespace tilvane::board {
class LevelData;
class LevelModel;
class SessionDataContainer;
class Slot;
class SlotContainer;
}  // namespace tilvane::board

namespace tilvane::board_view {

class CameraController;

class RegionChangePresentationHandler : public board::IRegionChangePresentationHandler {
 public:
  using Interfaces = di::Interfaces<board::IRegionChangePresentationHandler>;

  virtual ~RegionChangePresentationHandler() = default;

  void Inject(di::Injector& in);

  // Plays the intro of the level's regions and then runs `callback`.
  virtual void ShowRegionsIntro(std::function<void()> callback);
  // Moves the view to the region just made current and then runs `onComplete`.
  void ShowNextRegion(std::function<void()> onComplete) override;

 private:
  void ShowLastRegion();
  void FinishIntro();
  void ShowHiddenSlots();
  void HideOtherRegionSlots();
  board::LevelData& Level();

  board::SlotContainer* _slotContainer = nullptr;
  board::LevelModel* _levelModel = nullptr;
  board::SessionDataContainer* _sessionDataContainer = nullptr;
  board_view::CameraController* _cameraController = nullptr;
  app::Match3PresentationParameters* _match3PresentationParameters = nullptr;
  app::CoroutineHandler* _coroutineHandler = nullptr;
  app::Coroutine _delayCoroutine{};
  std::vector<board::Region> _regions;
  std::function<void()> _callback;
};

}  // namespace tilvane::board_view
