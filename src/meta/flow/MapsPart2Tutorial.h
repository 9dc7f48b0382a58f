// On a later map: the camera moves onto the place to tap, a hand shows it, and opening the maps popup ends
// the tutorial. Saved as done when it starts, so an interrupted run is not offered again.
#pragma once
#include <cstdint>

#include "meta/flow/MapTutorial.h"

namespace tilvane::app {
class MapData;
}
namespace tilvane::meta {
class CameraMotionController;
class MapManager;
}

namespace tilvane::meta::flow::tutorials {

class MapsPart2Tutorial final : public MapTutorial {
 public:
  void Inject(di::Injector& in);

  [[nodiscard]] bool HasCondition() override;
  void StartTutorial(std::function<void()> onComplete) override;
  void FinishTutorial() override;

  [[nodiscard]] bool IsRunning() const { return _isTutorialRunning; }

 private:
  void Run();
  void Step1();

  MapManager* _mapManager = nullptr;
  app::MapData* _mapData = nullptr;
  CameraMotionController* _cameraMotionController = nullptr;
  bool _isTutorialRunning = false;
  bool _isStep1Started = false;
  std::uint64_t _popupOpened = 0;
};

}  // namespace tilvane::meta::flow::tutorials
