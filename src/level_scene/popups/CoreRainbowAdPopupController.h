// The offer of a rewarded advert before a lost level is offered again: watched, the next attempt starts with
// a rainbow piece. Closing, watched or not, goes on to the offer to play again.
#pragma once
#include "level_scene/popups/LevelStatePopupController.h"
#include "platform/di/PlaceholderFactory.h"

namespace tilvane::economy {
class AdNetworkManager;
}

namespace tilvane::level {

struct CoreSceneData;

class CoreRainbowAdPopupController : public LevelStatePopupController {
 public:
  class Factory : public di::PlaceholderFactory<CoreRainbowAdPopupController*> {};

  void Inject(di::Injector& in) override;

  // Set by the template.
  gui::Button* watchButton = nullptr;

  void OnWatchClick();

 protected:
  void Start() override;
  board::CoreSceneState StateAfterClose() const override { return board::CoreSceneState::PreRetryPopup; }

 private:
  economy::AdNetworkManager* _adNetworkManager = nullptr;
  CoreSceneData* _coreSceneData = nullptr;
};

}  // namespace tilvane::level
