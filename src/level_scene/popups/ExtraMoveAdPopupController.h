// The offer of a rewarded advert to a player giving up a lost level: watched to its reward, the level goes on
// with the zone's extra moves; closed without it, the loss is settled as a give-up would settle it.
#pragma once
#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "ui/kit/PopupController.h"

namespace tilvane::board {
class GeneralLoseHandler;
class LevelContinuingHandler;
class SessionDataContainer;
}  // namespace tilvane::board
namespace tilvane::economy {
class AdNetworkManager;
}
namespace tilvane::gui {
class Button;
}
namespace tilvane::ui {
class UIEventManager;
}

namespace tilvane::level {

class CoreGameStateManager;
class CoreSceneStateManager;

class ExtraMoveAdPopupController : public ui::PopupController, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<ExtraMoveAdPopupController*> {};

  void Inject(di::Injector& in) override;

  // Set by the template.
  gui::Button* watchButton = nullptr;

  bool IsWatched() const { return _isWatched; }
  void OnWatchClick();

  void OnEnterComplete() override {}
  void OnClose() override {}
  void OnCloseComplete() override;

 protected:
  void Start() override;

 private:
  void OnAdvertComplete();

  economy::AdNetworkManager* _adNetworkManager = nullptr;
  board::GeneralLoseHandler* _loseHandler = nullptr;
  board::LevelContinuingHandler* _continuingHandler = nullptr;
  board::SessionDataContainer* _sessionDataContainer = nullptr;
  CoreGameStateManager* _coreGameStateManager = nullptr;
  CoreSceneStateManager* _coreSceneStateManager = nullptr;
  ui::UIEventManager* _uiEventManager = nullptr;
  bool _isWatched = false;
};

}  // namespace tilvane::level
