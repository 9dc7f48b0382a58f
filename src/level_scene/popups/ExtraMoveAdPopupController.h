// The offer of a rewarded advert to a player giving up a lost level: watched to its reward, the level goes on
// with the zone's extra moves; closed without it, the loss is settled as a give-up would settle it.
#pragma once
#include "level_scene/popups/LevelStatePopupController.h"
#include "platform/di/PlaceholderFactory.h"

namespace tilvane::board {
class GeneralLoseHandler;
class LevelContinuingHandler;
class SessionDataContainer;
}  // namespace tilvane::board
namespace tilvane::economy {
class AdNetworkManager;
}

namespace tilvane::level {

class CoreGameStateManager;

class ExtraMoveAdPopupController : public LevelStatePopupController {
 public:
  class Factory : public di::PlaceholderFactory<ExtraMoveAdPopupController*> {};

  void Inject(di::Injector& in) override;

  // Set by the template.
  gui::Button* watchButton = nullptr;

  bool IsWatched() const { return _isWatched; }
  void OnWatchClick();

  // Watched, the level goes on with the board; otherwise the loss is settled.
  void OnCloseComplete() override;

 protected:
  void Start() override;
  board::CoreSceneState StateAfterClose() const override { return board::CoreSceneState::Board; }

 private:
  void OnAdvertComplete();

  economy::AdNetworkManager* _adNetworkManager = nullptr;
  board::GeneralLoseHandler* _loseHandler = nullptr;
  board::LevelContinuingHandler* _continuingHandler = nullptr;
  board::SessionDataContainer* _sessionDataContainer = nullptr;
  CoreGameStateManager* _coreGameStateManager = nullptr;
  bool _isWatched = false;
};

}  // namespace tilvane::level
