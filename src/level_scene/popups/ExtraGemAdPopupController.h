// The offer of a rewarded advert after a won level: watched, the zone's reward is shown and granted when the
// player claims it. Closing, claimed or not, leaves the level for the map.
#pragma once
#include "level_scene/popups/LevelStatePopupController.h"
#include "platform/di/PlaceholderFactory.h"

namespace tilvane::di {
class DiContainer;
}
namespace tilvane::economy {
class AdNetworkManager;
class ResourceManager;
}  // namespace tilvane::economy
namespace tilvane::gui {
class Text;
}

namespace tilvane::level {

class ExtraGemAdPopupController : public LevelStatePopupController {
 public:
  class Factory : public di::PlaceholderFactory<ExtraGemAdPopupController*> {};

  void Inject(di::Injector& in) override;

  // Set by the template.
  gui::Button* watchButton = nullptr;
  gui::Text* rewardAmountText = nullptr;

  void OnWatchClick();

 protected:
  void Start() override;
  board::CoreSceneState StateAfterClose() const override { return board::CoreSceneState::Exit; }

 private:
  void OnAdvertComplete();

  economy::AdNetworkManager* _adNetworkManager = nullptr;
  economy::ResourceManager* _resourceManager = nullptr;
  di::DiContainer* _container = nullptr;
  bool _isClaimed = false;
};

}  // namespace tilvane::level
