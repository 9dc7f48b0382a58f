// Shows that holding a finger on a renovated object opens its variations: the camera moves onto it, a hand
// holds, and once the variations popup opens (step 37 and the tutorial's finish reported, once) a second text
// waits for it to close. Saved as done when it starts. The foreign edition reads its own record.
#pragma once
#include <cstdint>

#include "meta/flow/MapTutorial.h"

namespace tilvane::analytics {
class AnalyticsEventEmitter;
}
namespace tilvane::app {
struct BuildConfigs;
class MapData;
}
namespace tilvane::meta {
class CameraMotionController;
namespace tutorials {
struct VariationTutorialConfig;
}
}

namespace tilvane::meta::flow::tutorials {

class ObjectVariationTutorial final : public MapTutorial {
 public:
  void Inject(di::Injector& in);

  [[nodiscard]] bool HasCondition() override;
  void StartTutorial(std::function<void()> onComplete) override;
  void FinishTutorial() override;

 private:
  [[nodiscard]] const meta::tutorials::VariationTutorialConfig& Config() const;
  void Step1();
  void OnPopupOpened();
  void OnPopupClosed();

  app::MapData* _data = nullptr;
  analytics::AnalyticsEventEmitter* _analyticsEventEmitter = nullptr;
  app::BuildConfigs* _buildConfigs = nullptr;
  CameraMotionController* _cameraMotionController = nullptr;
  bool _isAnalyticEventSent = false;
  bool _isStep1Started = false;
  std::uint64_t _popupOpen = 0;
  std::uint64_t _popupClose = 0;
};

}  // namespace tilvane::meta::flow::tutorials
