// Shows the maps button, then the maps popup's pin of the second map. Tapping the pin saves the tutorial as
// done (the pin's own action switches the map, and the scenario task plays once the new map shows); closing
// the popup instead, or a missing button or popup, ends it without its done flag, so it is offered again.
#pragma once
#include <cstdint>
#include <vector>

#include "meta/flow/MapTutorial.h"

namespace tilvane::app {
class CoroutineHandler;
class MapData;
}
namespace tilvane::engine {
class Transform;
}
namespace tilvane::meta {
class MapButtonController;
class MapManager;
class MapPinController;
class MapPopupController;
class TaskManager;
}

namespace tilvane::meta::flow::tutorials {

class MapsPart1Tutorial final : public MapTutorial {
 public:
  void Inject(di::Injector& in);

  [[nodiscard]] bool HasCondition() override;
  void StartTutorial(std::function<void()> onComplete) override;
  void FinishTutorial() override;

 private:
  void Run();
  void Step1();
  void OnMapButtonClicked();
  void End(bool done);

  MapManager* _mapManager = nullptr;
  app::MapData* _mapData = nullptr;
  TaskManager* _metaTaskManager = nullptr;
  app::CoroutineHandler* _coroutineHandler = nullptr;

  bool _isTutorialRunning = false;
  engine::Ref<MapButtonController> _mapButton;
  engine::Ref<engine::Transform> _mapButtonHighlightTransform;
  engine::Ref<MapPopupController> _mapPopup;
  engine::Ref<MapPinController> _mapPin;
  std::vector<engine::Ref<engine::Transform>> _mapPopupHighlightList;
  std::uint64_t _buttonClicked = 0;
  std::uint64_t _pinClicked = 0;
  std::uint64_t _popupClosed = 0;
  std::uint64_t _mapChanged = 0;
};

}  // namespace tilvane::meta::flow::tutorials
